#pragma once

#include <QObject>
#include <QQuickItem>

namespace drovank {

// The attached object of this class (QQuickAccessibleAttached, ...) an object carries, or null.
// Qt Quick keeps an object's attached objects among its children and gives most of them no
// public C++ type, so they are found by class name.
inline QObject* attachedOf(const QObject* owner, const char* className) {
  for (QObject* child : owner->children()) {
    if (child->inherits(className)) return child;
  }
  return nullptr;
}

// The item an object holds in a property (Qt's own items give theirs no public C++ interface,
// so they are reached by property name), or null; null for no object.
inline QQuickItem* itemOf(const QObject* object, const char* property) {
  return object ? object->property(property).value<QQuickItem*>() : nullptr;
}

}  // namespace drovank
