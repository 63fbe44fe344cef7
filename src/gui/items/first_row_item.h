#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include "items/chosen_item.h"

namespace drovank {

// Shows the first row of a model of one row (a row's part, handed over as a child model) as
// one item made from `component`, where a Repeater would cost a delegate model, its contexts
// and a wrapper per row. The item gets the row's `roles` as its properties of the same names,
// when made and whenever the row changes; it is made when the model has a row shown and goes
// when the row does. Sized by the item's own width and height, so it stands in a positioner as
// a delegate would, and takes no room without a row.
// The base is named in full: the QML type registrar does not find it by the namespace alone.
class FirstRowItem : public drovank::ChosenItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
  Q_PROPERTY(QStringList roles READ roles WRITE setRoles NOTIFY rolesChanged)
  // The row's kind ("" without a row), for an owner that picks the component by it.
  Q_PROPERTY(QString kind READ kind NOTIFY kindChanged)

 public:
  explicit FirstRowItem(QQuickItem* parent = nullptr);

  QAbstractItemModel* model() const { return model_; }
  void setModel(QAbstractItemModel* model);
  QStringList roles() const { return roles_; }
  void setRoles(const QStringList& roles);
  QString kind() const { return kind_; }

 signals:
  void modelChanged();
  void rolesChanged();
  void kindChanged();

 protected:
  bool makeItem() const override;
  QVariantMap initialProperties() const override;

 private:
  // The row shown now: row 0 when the model has one that is present.
  bool hasRow() const;
  void readRoles();
  void readKind();
  // The model's rows came, went or were reordered: the item follows.
  void follow();
  void onDataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);

  QPointer<QAbstractItemModel> model_;
  QStringList roles_;
  // The model's role numbers of `roles_`, and of the row's kind and presence (-1: none).
  QHash<int, QByteArray> roleNumbers_;
  int kindRole_ = -1;
  int presentRole_ = -1;
  QString kind_;
};

}  // namespace drovank
