#include "items/hold_to_select.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>
#include <algorithm>

#include "items/painted_text.h"

namespace drovank {

namespace {

bool isSelectable(const QQuickItem* item) {
  return item->metaObject()->indexOfMethod("startSelecting(QPointF,bool)") >= 0;
}

// The topmost selectable item at a scene point within item, item included.
QQuickItem* selectableWithin(QQuickItem* item, QPointF scenePosition) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  const bool inside = item->contains(item->mapFromScene(scenePosition));
  if (item->clip() && !inside) return nullptr;
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* found = selectableWithin(*child, scenePosition)) return found;
  }
  return inside && isSelectable(item) ? item : nullptr;
}

// Whether an open popup in the overlay takes every press outside it.
bool modalOpen(const QQuickItem* overlay) {
  const QList<QQuickItem*> shown = overlay->childItems();
  return std::any_of(shown.begin(), shown.end(), [](const QQuickItem* item) {
    // A popup's item is owned by the popup, which says whether it is modal.
    return item->isVisible() && item->parent() && item->parent()->property("modal").toBool();
  });
}

}  // namespace

HoldToSelect::HoldToSelect(QQuickWindow* window) : QObject(window), window_(window) {
  hold_.setSingleShot(true);
  hold_.setInterval(kHoldMs);
  connect(&hold_, &QTimer::timeout, this, [this] {
    pressed_ = false;
    start(pressedAt_, true);
  });
  window->installEventFilter(this);
}

QQuickItem* HoldToSelect::selectableAt(QPointF scenePosition) const {
  QQuickItem* root = window_->contentItem();
  QList<QQuickItem*> layers = root->childItems();
  std::stable_sort(layers.begin(), layers.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (QQuickItem* found = selectableWithin(*layer, scenePosition)) return found;
    if ((*layer)->inherits("QQuickOverlay") && modalOpen(*layer)) return nullptr;
  }
  return nullptr;
}

bool HoldToSelect::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A touch the platform also sent as a mouse event is watched as a touch.
      if (mouse->pointingDevice() &&
          mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
        break;
      }
      const QPointF at = mouse->scenePosition();
      if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
          press(at, mouse->button() == Qt::RightButton, false);
        }
      } else if (event->type() == QEvent::MouseMove) {
        move(at);
      } else {
        release(at);
      }
      break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
      auto* touch = static_cast<QTouchEvent*>(event);
      if (touch->pointCount() != 1 || event->type() == QEvent::TouchCancel) {
        hold_.stop();
        pressed_ = false;
        break;
      }
      const QPointF at = touch->point(0).scenePosition();
      if (event->type() == QEvent::TouchBegin) {
        press(at, false, true);
      } else if (event->type() == QEvent::TouchUpdate) {
        move(at);
      } else {
        release(at);
      }
      break;
    }
    default:
      break;
  }
  return false;
}

// The text is the one under the press: a modal popup that a press outside closes still holds
// it off. The mouse's left button on a painted text that is selecting already is the text's own
// (it selects by dragging), so it is never held.
void HoldToSelect::press(QPointF at, bool right, bool touch) {
  pressedAt_ = at;
  right_ = right;
  pressedText_ = selectableAt(at);
  const auto* painted = qobject_cast<const PaintedText*>(pressedText_.data());
  pressed_ = pressedText_ != nullptr && (right || touch || !painted || !painted->selecting());
  if (pressed_) hold_.start();
}

// A press that moves away is a drag, never a hold or a click.
void HoldToSelect::move(QPointF at) {
  if (!pressed_) return;
  const qreal threshold = QGuiApplication::styleHints()->startDragDistance();
  if (QLineF(pressedAt_, at).length() > threshold) {
    hold_.stop();
    pressed_ = false;
  }
}

void HoldToSelect::release(QPointF at) {
  if (!pressed_) return;
  hold_.stop();
  pressed_ = false;
  if (right_) start(at, false);
}

void HoldToSelect::start(QPointF at, bool selectWord) {
  QQuickItem* text = pressedText_;
  pressedText_ = nullptr;
  if (!text || !text->isVisible()) return;
  QMetaObject::invokeMethod(text, "startSelecting", Q_ARG(QPointF, text->mapFromScene(at)),
                            Q_ARG(bool, selectWord));
}

}  // namespace drovank
