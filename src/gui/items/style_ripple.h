#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQuickItem;

namespace drovank {

// Finds the ripple the Material style draws a control's hover, focus and press highlight with:
// the control's background itself (a tool button), or an item inside its background (a
// dropdown, a list entry) or its indicator (a check box). HighlightFace.qml hides it and stands
// in for it under the software renderer, which draws it in the wrong place.
//
// QML reads it as `StyleRipple.of(control)`.
class StyleRipple : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit StyleRipple(QObject* parent = nullptr) : QObject(parent) {}

  // The control's ripple; null when the style draws it none.
  Q_INVOKABLE static QQuickItem* of(QQuickItem* control);
};

}  // namespace drovank
