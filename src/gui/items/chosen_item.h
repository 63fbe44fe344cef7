#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantMap>

namespace drovank {

// Shows one item made from `component`, remade when the component changes; sized by that item.
// An owner that picks one of several components by a row's kind is a ChosenItem itself (no
// wrapper item per row), declares them in its own file and hands the chosen one here. The item
// is made in the component's own context, so bound components keep reaching their file's ids,
// which a Loader cannot give them; and unlike a one-item Repeater it costs no delegate model.
//
// Made here rather than by the component's createObject(): a component keeps the state of its
// last creation (arrays sized by every object and binding of the file that declares it) for as
// long as it lives, some kilobytes per row and far more for a page column. The incubator used
// here takes that state with it.
class ChosenItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(
      QQmlComponent* component READ component WRITE setComponent NOTIFY componentChanged REQUIRED)
  Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
  // The item is made as wide as this one and follows its width.
  Q_PROPERTY(
      bool itemFillsWidth READ itemFillsWidth WRITE setItemFillsWidth NOTIFY itemFillsWidthChanged)

 public:
  explicit ChosenItem(QQuickItem* parent = nullptr);

  QQmlComponent* component() const { return component_; }
  void setComponent(QQmlComponent* component);
  QQuickItem* item() const { return item_; }
  bool itemFillsWidth() const { return itemFillsWidth_; }
  void setItemFillsWidth(bool fills);

 signals:
  void componentChanged();
  void itemChanged();
  void itemFillsWidthChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

  // Makes the item anew (none when there is no component or makeItem() says no).
  void remake();
  // Whether an item is to be made now, and the properties it is made with.
  virtual bool makeItem() const { return true; }
  virtual QVariantMap initialProperties() const { return {}; }
  // Sized by the item's own size rather than its implicit size (an item that sets its width
  // and height itself, as a delegate standing in a positioner does).
  void setSizedByItem() { sizedByItem_ = true; }

 private:
  void followImplicitSize();

  QPointer<QQmlComponent> component_;
  QPointer<QQuickItem> item_;
  bool itemFillsWidth_ = false;
  bool sizedByItem_ = false;
};

}  // namespace drovank
