/*
 * Feeds row 0 of a model to a ChosenItem: the model's row signals go to follow() and its data
 * signal to onDataChanged(), and the base's makeItem() and initialProperties() hooks make an item
 * only while row 0 exists and is present, seeded with the values of the chosen roles. follow()
 * remakes the item when the row comes or goes; onDataChanged() sets only the changed roles on the
 * existing item.
 */
#include "items/first_row_item.h"

#include "items/model_rows.h"

namespace drovank {

FirstRowItem::FirstRowItem(QQuickItem* parent) : ChosenItem(parent) {
  // Must be set before the first remake(), which picks the size signals to connect by it.
  setSizedByItem();
}

void FirstRowItem::setModel(QAbstractItemModel* model) {
  if (model == model_) return;
  if (model_) disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  if (model_) {
    using M = QAbstractItemModel;
    connect(model_, &M::dataChanged, this, &FirstRowItem::onDataChanged);
    for (auto signal : {&M::rowsInserted, &M::rowsRemoved}) {
      connect(model_, signal, this, &FirstRowItem::follow);
    }
    connect(model_, &M::rowsMoved, this, &FirstRowItem::follow);
    connect(model_, &M::modelReset, this, &FirstRowItem::follow);
    connect(model_, &M::layoutChanged, this, &FirstRowItem::follow);
    connect(model_, &QObject::destroyed, this, &FirstRowItem::follow);
  }
  readRoles();
  emit modelChanged();
  follow();
}

void FirstRowItem::setRoles(const QStringList& roles) {
  if (roles == roles_) return;
  roles_ = roles;
  readRoles();
  emit rolesChanged();
  if (isComponentComplete()) remake();
}

void FirstRowItem::readRoles() {
  roleNumbers_.clear();
  // -1 marks a role the model lacks: without a kind role the kind stays empty, without a present
  // role row 0 always counts as shown.
  kindRole_ = presentRole_ = -1;
  if (!model_) return;
  for (const QString& name : roles_) {
    const QByteArray key = name.toUtf8();
    const int role = roleByName(*model_, key);
    // Names the model has no role for are skipped, so they are never set on the item.
    if (role >= 0) roleNumbers_.insert(role, key);
  }
  kindRole_ = roleByName(*model_, "kind");
  presentRole_ = roleByName(*model_, "present");
}

bool FirstRowItem::hasRow() const {
  if (!model_ || model_->rowCount() == 0) return false;
  return presentRole_ < 0 || model_->index(0, 0).data(presentRole_).toBool();
}

void FirstRowItem::readKind() {
  const QString kind =
      hasRow() && kindRole_ >= 0 ? model_->index(0, 0).data(kindRole_).toString() : QString();
  if (kind == kind_) return;
  kind_ = kind;
  emit kindChanged();
}

bool FirstRowItem::makeItem() const {
  return hasRow();
}

QVariantMap FirstRowItem::initialProperties() const {
  QVariantMap properties;
  // remake() calls this only after makeItem() is true, so row 0 exists here.
  const QModelIndex index = model_->index(0, 0);
  for (auto it = roleNumbers_.begin(); it != roleNumbers_.end(); ++it) {
    properties.insert(QString::fromUtf8(it.value()), index.data(it.key()));
  }
  return properties;
}

void FirstRowItem::follow() {
  // The owner may pick another component by the kind: that remakes the item by itself.
  readKind();
  // Until construction finishes only the kind is kept current; componentComplete() makes the item.
  if (!isComponentComplete()) return;
  // Example: a row that turns present while there is no item gives true != false, so the item is
  // made; with a row and an item both, a move or reset may have put another row at 0, so every
  // role is set again.
  if (hasRow() != (item() != nullptr)) {
    remake();
  } else if (item()) {
    onDataChanged(model_->index(0, 0), model_->index(0, 0), {});
  }
}

void FirstRowItem::onDataChanged(const QModelIndex& first, const QModelIndex& last,
                                 const QList<int>& roles) {
  // Only ranges that include row 0 matter; a change of rows 3 to 5 is ignored.
  if (first.row() > 0 || last.row() < 0) return;
  // An empty roles list means any role may have changed.
  if (presentRole_ >= 0 && (roles.isEmpty() || roles.contains(presentRole_))) {
    if (hasRow() != (item() != nullptr)) {
      follow();
      return;
    }
  }
  if (roles.isEmpty() || roles.contains(kindRole_)) readKind();
  QQuickItem* shown = item();
  if (!shown) return;
  const QModelIndex index = model_->index(0, 0);
  for (auto it = roleNumbers_.begin(); it != roleNumbers_.end(); ++it) {
    if (roles.isEmpty() || roles.contains(it.key())) {
      shown->setProperty(it.value().constData(), index.data(it.key()));
    }
  }
}

}  // namespace drovank
