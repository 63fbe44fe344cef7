/*
 * Makes the one item of a ChosenItem from its component, through a synchronous incubator that
 * parents the object to the host before its bindings run, and keeps the host's implicit size
 * following that item. Setting the component or finishing construction calls remake(), which drops
 * the old item, asks the subclass hooks makeItem() and initialProperties(), creates the new item
 * and connects its size signals. Width filling is applied when the item is made, when
 * itemFillsWidth turns on and whenever the host's width changes.
 */
#include "items/chosen_item.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QtDebug>

namespace drovank {

namespace {

// Puts the new object under its host before its bindings run, as createObject(host) does.
class HostedIncubator : public QQmlIncubator {
 public:
  HostedIncubator(QQuickItem& host, bool fillWidth)
      : QQmlIncubator(QQmlIncubator::Synchronous), host_(host), fillWidth_(fillWidth) {}

 protected:
  // Runs before the object's bindings are evaluated, so bindings to its parent or width already
  // see the host.
  void setInitialState(QObject* object) override {
    object->setParent(&host_);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
      item->setParentItem(&host_);
      if (fillWidth_) item->setWidth(host_.width());
    }
  }

 private:
  QQuickItem& host_;
  bool fillWidth_;
};

}  // namespace

ChosenItem::ChosenItem(QQuickItem* parent) : QQuickItem(parent) {}

void ChosenItem::setComponent(QQmlComponent* component) {
  if (component_ == component) return;
  component_ = component;
  emit componentChanged();
  // Before construction finishes no item is made; componentComplete() makes the first one.
  if (isComponentComplete()) remake();
}

void ChosenItem::setItemFillsWidth(bool fills) {
  if (itemFillsWidth_ == fills) return;
  itemFillsWidth_ = fills;
  // Only when turned on: turning it off leaves the item at its last width.
  if (item_ && fills) item_->setWidth(width());
  emit itemFillsWidthChanged();
}

void ChosenItem::componentComplete() {
  QQuickItem::componentComplete();
  remake();
}

void ChosenItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (item_ && itemFillsWidth_ && newGeometry.width() != oldGeometry.width()) {
    item_->setWidth(newGeometry.width());
  }
}

void ChosenItem::remake() {
  if (item_) {
    // The old item lives on until deleteLater runs, so its size signals are cut first and no
    // longer drive this item's implicit size.
    disconnect(item_, nullptr, this, nullptr);
    item_->deleteLater();
    item_ = nullptr;
  }
  if (component_ && makeItem()) {
    HostedIncubator incubator(*this, itemFillsWidth_);
    incubator.setInitialProperties(initialProperties());
    // In synchronous mode the object is complete, or has failed, when create() returns.
    component_->create(incubator, component_->creationContext());
    if (incubator.isError()) {
      for (const QQmlError& error : incubator.errors()) qWarning().noquote() << error.toString();
    }
    QObject* made = incubator.object();
    // As createObject() leaves it: QML may destroy() it (its parent still keeps it alive).
    if (made) QQmlEngine::setObjectOwnership(made, QQmlEngine::JavaScriptOwnership);
    item_ = qobject_cast<QQuickItem*>(made);
    // A made object that is not an item cannot be shown, so it is deleted.
    if (made && !item_) made->deleteLater();
  }
  if (item_ && sizedByItem_) {
    connect(item_, &QQuickItem::widthChanged, this, &ChosenItem::followImplicitSize);
    connect(item_, &QQuickItem::heightChanged, this, &ChosenItem::followImplicitSize);
  } else if (item_) {
    connect(item_, &QQuickItem::implicitWidthChanged, this, &ChosenItem::followImplicitSize);
    connect(item_, &QQuickItem::implicitHeightChanged, this, &ChosenItem::followImplicitSize);
  }
  // Also runs with no item, which sets the host's implicit size to 0 by 0.
  followImplicitSize();
  emit itemChanged();
}

void ChosenItem::followImplicitSize() {
  if (!item_) {
    setImplicitSize(0, 0);
  } else if (sizedByItem_) {
    setImplicitSize(item_->width(), item_->height());
  } else {
    setImplicitSize(item_->implicitWidth(), item_->implicitHeight());
  }
}

}  // namespace drovank
