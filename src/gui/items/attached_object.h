#pragma once

#include <QObject>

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

}  // namespace drovank
