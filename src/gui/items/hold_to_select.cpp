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

// Whether an item takes a press itself: it accepts buttons or touch, or a pointer handler of its
// own may act on one. Qt makes an item with pointer handlers accept every button and touch, so
// such an item is judged by its handlers (a hover handler and a point handler only watch: the
// page's swipe feed lies over the whole grid), unless it is one of Qt's own pressable items.
bool takesPresses(const QQuickItem* item) {
  bool handled = false;
  for (const QObject* child : item->children()) {
    if (!child->inherits("QQuickPointerHandler")) continue;
    handled = true;
    if (!child->inherits("QQuickHoverHandler") && !child->inherits("QQuickPointHandler") &&
        child->property("enabled").toBool()) {
      return true;
    }
  }
  const bool accepts = item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
  if (!handled) return accepts;
  return accepts && (item->inherits("QQuickControl") || item->inherits("QQuickMouseArea") ||
                     item->inherits("QQuickFlickable") || item->inherits("QQuickTextInput") ||
                     item->inherits("QQuickTextEdit"));
}

// What a press at a scene point meets first within an item, the item included, in the order
// the window hands it a press (the topmost child first, an item after its children): a
// selectable text, or an item that takes the press itself and so holds off every text beneath.
struct Hit {
  QQuickItem* text = nullptr;
  bool taken = false;
  bool found() const { return text || taken; }
};

// An item's children, the topmost first: by z, and of equal z the later one.
QList<QQuickItem*> childrenTopFirst(const QQuickItem* item) {
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  std::reverse(children.begin(), children.end());
  return children;
}

Hit hitWithin(QQuickItem* item, QPointF scenePosition) {
  if (!item->isVisible() || !item->isEnabled()) return {};
  const bool inside = item->contains(item->mapFromScene(scenePosition));
  if (item->clip() && !inside) return {};
  for (QQuickItem* child : childrenTopFirst(item)) {
    if (const Hit hit = hitWithin(child, scenePosition); hit.found()) return hit;
  }
  if (!inside) return {};
  if (isSelectable(item)) return {.text = item};
  if (takesPresses(item)) return {.taken = true};
  return {};
}

// What a press meets first on the popups of the overlay, which itself covers the window only to
// watch for presses outside them. A popup that is not open (on its way out, as a menu fades)
// takes no press.
Hit hitOnPopups(QQuickItem* overlay, QPointF scenePosition) {
  if (!overlay->isVisible()) return {};
  for (QQuickItem* shown : childrenTopFirst(overlay)) {
    // A popup's item is owned by the popup.
    const QVariant opened = shown->parent() ? shown->parent()->property("opened") : QVariant();
    if (opened.isValid() && !opened.toBool()) continue;
    if (const Hit hit = hitWithin(shown, scenePosition); hit.found()) return hit;
  }
  return {};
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
  // Never early: a coarse timer may come a twentieth sooner, while the release is judged by
  // the time the events say.
  hold_.setTimerType(Qt::PreciseTimer);
  connect(&hold_, &QTimer::timeout, this, [this] {
    pressed_ = false;
    tap_ = false;
    start(pressedAt_, true);
  });
  // On the application, which sees a window's events before any filter of the window's own: an
  // open menu filters the window's presses, and takes those that close it.
  qGuiApp->installEventFilter(this);
}

HoldToSelect* HoldToSelect::of(const QQuickWindow* window) {
  return window ? window->findChild<HoldToSelect*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

HoldToSelectAttached* HoldToSelect::qmlAttachedProperties(QObject* object) {
  return new HoldToSelectAttached(object);
}

QQuickItem* HoldToSelect::selectableAt(QPointF scenePosition) const {
  for (QQuickItem* layer : childrenTopFirst(window_->contentItem())) {
    if (layer->inherits("QQuickOverlay")) {
      if (const Hit hit = hitOnPopups(layer, scenePosition); hit.found()) return hit.text;
      if (modalOpen(layer)) return nullptr;
    } else if (const Hit hit = hitWithin(layer, scenePosition); hit.found()) {
      return hit.text;
    }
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
          press(at, mouse->button() == Qt::RightButton, false, timeOf(*mouse));
        }
      } else if (event->type() == QEvent::MouseMove) {
        move(at);
      } else {
        release(at, timeOf(*mouse));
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
        press(at, false, true, timeOf(*touch));
      } else if (event->type() == QEvent::TouchUpdate) {
        move(at);
      } else {
        release(at, timeOf(*touch));
      }
      break;
    }
    default:
      break;
  }
  return false;
}

quint64 HoldToSelect::timeOf(const QInputEvent& event) const {
  return clock_ ? clock_(event) : event.timestamp();
}

// The text is the one the press meets first (selectableAt). The mouse's left button on a painted
// text that is selecting already is the text's own (it selects by dragging), never held.
void HoldToSelect::press(QPointF at, bool right, bool touch, quint64 timestamp) {
  pressedAt_ = at;
  pressedTime_ = timestamp;
  right_ = right;
  tap_ = true;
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

// A right click selects where it is let go. A left press or a touch held as long as the hold
// (by the events' times) is a hold, though the hold's timer has not come yet (the window was
// busy): the word under the press is selected now.
void HoldToSelect::release(QPointF at, quint64 timestamp) {
  if (!pressed_) return;
  hold_.stop();
  pressed_ = false;
  if (right_) {
    start(at, false);
  } else if (timestamp >= pressedTime_ && timestamp - pressedTime_ >= quint64{kHoldMs}) {
    tap_ = false;
    start(pressedAt_, true);
  }
}

void HoldToSelect::start(QPointF at, bool selectWord) {
  QQuickItem* text = pressedText_;
  pressedText_ = nullptr;
  if (!text || !text->isVisible()) return;
  QMetaObject::invokeMethod(text, "startSelecting", Q_ARG(QPointF, text->mapFromScene(at)),
                            Q_ARG(bool, selectWord));
}

HoldToSelectAttached::HoldToSelectAttached(QObject* owner) : QObject(owner), owner_(owner) {}

bool HoldToSelectAttached::isTap() const {
  // A pointer handler's parent is the item it handles presses for.
  for (QObject* object = owner_; object; object = object->parent()) {
    if (const auto* item = qobject_cast<const QQuickItem*>(object)) {
      const HoldToSelect* hold = HoldToSelect::of(item->window());
      return !hold || hold->pressIsTap();
    }
  }
  return true;
}

}  // namespace drovank
