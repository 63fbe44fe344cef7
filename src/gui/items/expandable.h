#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace drovank {

// Tells assistive tools that an item opens and closes something, and whether it is open:
// `Expandable.expanded: section.open` on the item that carries its `Accessible` role and name.
// Qt Quick's `Accessible` has no such state, so an item with this attached object gets an
// accessible interface of ours (installed with the first one made) that reads the role, name,
// description, state and actions from the item's `Accessible` as Qt Quick's own does, and adds
// the expandable, expanded and collapsed state bits. A change of `expanded` is sent on as a
// state change.
//
// It is an attached object, not an item: it adds no item to the scene.
class Expandable : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Expandable is an attached property only.")
  QML_ATTACHED(drovank::Expandable)
  Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

 public:
  explicit Expandable(QObject* parent = nullptr);

  bool expanded() const { return expanded_; }
  void setExpanded(bool expanded);

  // The attached object of an item, or null when it has none.
  static Expandable* of(const QObject* object);

  static Expandable* qmlAttachedProperties(QObject* object);

 signals:
  void expandedChanged();

 private:
  bool expanded_ = false;
};

}  // namespace drovank
