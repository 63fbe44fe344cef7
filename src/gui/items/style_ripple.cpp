#include "items/style_ripple.h"

#include <QQuickItem>
#include <QVariant>

namespace drovank {

namespace {

bool isRipple(const QQuickItem* item) {
  return item && item->inherits("QQuickMaterialRipple");
}

// `part` itself when it is a ripple, else its first child that is one: the style puts a ripple
// right on a control's part or directly inside it, never deeper.
QQuickItem* rippleIn(QQuickItem* part) {
  if (!part || isRipple(part)) return part;
  for (QQuickItem* child : part->childItems()) {
    if (isRipple(child)) return child;
  }
  return nullptr;
}

}  // namespace

QQuickItem* StyleRipple::of(QQuickItem* control) {
  if (!control) return nullptr;
  for (const char* part : {"background", "indicator"}) {
    if (QQuickItem* ripple = rippleIn(control->property(part).value<QQuickItem*>())) {
      return ripple;
    }
  }
  return nullptr;
}

}  // namespace drovank
