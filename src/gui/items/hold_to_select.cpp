#include "items/hold_to_select.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "items/painted_text.h"
#include "items/press_away.h"
#include "items/press_watch.h"

namespace drovank {

namespace {

// A selectable text that shows: one whose opacity, multiplied down from its parents, is 0 (a
// digit box's caption resting inside the empty box) takes no selection.
bool isSelectable(const QQuickItem* item) {
  if (item->metaObject()->indexOfMethod("startSelecting(QPointF,bool)") < 0) return false;
  qreal opacity = 1;
  for (const QQuickItem* up = item; up && opacity > 0; up = up->parentItem()) {
    opacity *= up->opacity();
  }
  return opacity > 0;
}

// Whether a pointer handler may act on the press, as Qt decides it: enabled, for the press's
// device and pointer, and for the mouse's button (a finger's press is any handler's, whatever
// buttons it takes). A hover, point or wheel handler only watches.
bool handlerTakes(const QObject* handler, const HoldToSelect::Press& press) {
  if (handler->inherits("QQuickHoverHandler") || handler->inherits("QQuickPointHandler") ||
      handler->inherits("QQuickWheelHandler") || !handler->property("enabled").toBool()) {
    return false;
  }
  const auto device =
      press.touch ? QInputDevice::DeviceType::TouchScreen : QInputDevice::DeviceType::Mouse;
  const auto pointer =
      press.touch ? QPointingDevice::PointerType::Finger : QPointingDevice::PointerType::Generic;
  const QVariant devices = handler->property("acceptedDevices");
  if (devices.isValid() && !(devices.toInt() & static_cast<int>(device))) return false;
  const QVariant pointers = handler->property("acceptedPointerTypes");
  if (pointers.isValid() && !(pointers.toInt() & static_cast<int>(pointer))) return false;
  const QVariant buttons = handler->property("acceptedButtons");
  return press.touch || !buttons.isValid() || (buttons.toInt() & press.button) != 0;
}

// Whether an item takes the press itself, as Qt decides it: a mouse press of a button it
// accepts; a touch when it accepts touch, or the left button a touch stands in for. Qt makes an
// item with pointer handlers accept every button and touch, so such an item is judged by its
// handlers, unless it is one of Qt's own pressable items.
bool takesPress(const QQuickItem* item, const HoldToSelect::Press& press) {
  bool handled = false;
  for (const QObject* child : item->children()) {
    if (!child->inherits("QQuickPointerHandler")) continue;
    handled = true;
    if (handlerTakes(child, press)) return true;
  }
  const Qt::MouseButtons buttons = item->acceptedMouseButtons();
  const bool accepts = press.touch ? item->acceptTouchEvents() || (buttons & Qt::LeftButton) != 0
                                   : (buttons & press.button) != 0;
  if (!handled) return accepts;
  return accepts && (item->inherits("QQuickControl") || item->inherits("QQuickMouseArea") ||
                     item->inherits("QQuickFlickable") || item->inherits("QQuickTextInput") ||
                     item->inherits("QQuickTextEdit"));
}

// Whether a press on a Flickable's items stops the Flickable's movement rather than pressing
// what lies beneath, by Qt's rule for it: the Flickable moves faster than kStopsAtSpeed pixels
// a second on an axis where it is not overshooting its bounds. (Qt 6.4 still hands such a press
// on to an item that takes presses; a text takes none, so the press is the Flickable's.) Read
// before the press reaches the Flickable, which stops at it.
bool stopsAMove(const QQuickItem* item) {
  constexpr qreal kStopsAtSpeed = 100;
  if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool() ||
      !item->property("moving").toBool()) {
    return false;
  }
  const auto fast = [item](const char* velocity, const char* overshoot) {
    return std::abs(item->property(velocity).toReal()) > kStopsAtSpeed &&
           item->property(overshoot).toReal() == 0;
  };
  return fast("horizontalVelocity", "horizontalOvershoot") ||
         fast("verticalVelocity", "verticalOvershoot");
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

// Whether a press at a scene point falls on the blank part of a painted text that is not
// selecting (beside its lines, or below the last): no word is there for a left press or a
// finger, and what lies beneath has the press. A right click there is the text's.
bool onBlankPart(const QQuickItem* item, QPointF scenePosition, const HoldToSelect::Press& press) {
  const auto* painted = qobject_cast<const PaintedText*>(item);
  const bool right = !press.touch && press.button == Qt::RightButton;
  return painted && !right && !painted->selecting() &&
         !painted->drawnAt(painted->mapFromScene(scenePosition));
}

Hit hitWithin(QQuickItem* item, QPointF scenePosition, const HoldToSelect::Press& press) {
  if (!item->isVisible() || !item->isEnabled()) return {};
  const bool inside = item->contains(item->mapFromScene(scenePosition));
  if (item->clip() && !inside) return {};
  // A moving Flickable keeps the press from its items.
  if (inside && stopsAMove(item)) return {.taken = true};
  for (QQuickItem* child : childrenTopFirst(item)) {
    if (const Hit hit = hitWithin(child, scenePosition, press); hit.found()) return hit;
  }
  if (!inside) return {};
  if (isSelectable(item) && !onBlankPart(item, scenePosition, press)) return {.text = item};
  if (takesPress(item, press)) return {.taken = true};
  return {};
}

// What the overlay shows, the topmost first, each with the popup it belongs to: a popup's item
// is owned by the popup, and the dim of a modal popup stands just below its popup's item.
struct Shown {
  QQuickItem* item;
  const QObject* popup;
};
std::vector<Shown> shownOn(const QQuickItem* overlay) {
  const QList<QQuickItem*> items = overlay->childItems();
  std::vector<Shown> shown(static_cast<std::size_t>(items.size()));
  // From the last item back, each takes the nearest popup at or after it.
  const QObject* popup = nullptr;
  for (qsizetype i = items.size() - 1; i >= 0; --i) {
    const QObject* owner = items[i]->parent();
    if (owner && owner->inherits("QQuickPopup")) popup = owner;
    shown[static_cast<std::size_t>(i)] = {items[i], popup};
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Shown& a, const Shown& b) { return a.item->z() < b.item->z(); });
  std::reverse(shown.begin(), shown.end());
  return shown;
}

// A popup shows from the moment it is about to show (its opening transition included) until it
// is about to hide; on its way out (a menu fading, while its exit transition runs) neither it
// nor its dim takes a press.
bool popupShows(const Shown& shown) {
  if (!shown.item->isVisible()) return false;
  if (!shown.popup) return true;
  if (!shown.popup->property("visible").toBool()) return false;
  const auto* exit = shown.popup->property("exit").value<QObject*>();
  return !(exit && exit->property("running").toBool());
}

// What a press meets first on the popups of the overlay, which itself covers the window only to
// watch for presses outside them.
Hit hitOnPopups(QQuickItem* overlay, QPointF scenePosition, const HoldToSelect::Press& press) {
  if (!overlay->isVisible()) return {};
  for (const Shown& shown : shownOn(overlay)) {
    if (!popupShows(shown)) continue;
    if (const Hit hit = hitWithin(shown.item, scenePosition, press); hit.found()) return hit;
  }
  return {};
}

// Whether a modal popup in the overlay takes every press outside it: until it is hidden, as Qt
// gives its dim every press while it fades out too.
bool modalOpen(const QQuickItem* overlay) {
  const std::vector<Shown> shown = shownOn(overlay);
  return std::any_of(shown.begin(), shown.end(), [](const Shown& one) {
    return one.item->isVisible() && one.popup && one.popup->property("visible").toBool() &&
           one.popup->property("modal").toBool();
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

QQuickItem* HoldToSelect::selectableAt(QPointF scenePosition, Press press) const {
  for (QQuickItem* layer : childrenTopFirst(window_->contentItem())) {
    if (layer->inherits("QQuickOverlay")) {
      if (const Hit hit = hitOnPopups(layer, scenePosition, press); hit.found()) return hit.text;
      if (modalOpen(layer)) return nullptr;
    } else if (const Hit hit = hitWithin(layer, scenePosition, press); hit.found()) {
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
          press(at, {.button = mouse->button()}, timeOf(*mouse));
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
        press(at, {.touch = true}, timeOf(*touch));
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

// The text is the one the press meets first (selectableAt). The mouse's left button on a text
// that is selecting already (a painted text, a plain text's editor) is the text's own (it
// selects by dragging), never held. A right press is never held either: it is a right click
// however long it lasts.
void HoldToSelect::press(QPointF at, Press how, quint64 timestamp) {
  pressedAt_ = at;
  pressedTime_ = timestamp;
  right_ = !how.touch && how.button == Qt::RightButton;
  tap_ = true;
  pressedText_ = selectableAt(at, how);
  pressed_ = pressedText_ != nullptr &&
             (right_ || how.touch || !pressedText_->property("selecting").toBool());
  if (pressed_ && !right_) hold_.start();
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
  // A new selection notes what holds the keys; one that goes on (on another text, or asking
  // for the menu again) keeps what held them before its first text.
  if (!selection_) {
    QQuickItem* focus = window_->activeFocusItem();
    keysBefore_ = focus == window_->contentItem() ? nullptr : focus;
  }
  selection_ = text;
  QMetaObject::invokeMethod(text, "startSelecting", Q_ARG(QPointF, text->mapFromScene(at)),
                            Q_ARG(bool, selectWord));
}

void HoldToSelect::selectionEnds(QQuickItem* text) {
  // Another text's selection goes on (this one ended as the next took the focus), or none
  // this watcher started.
  if (!text || !selection_ || (selection_ != text && !text->isAncestorOf(selection_))) return;
  const QPointer<QQuickItem> before = keysBefore_;
  selection_ = nullptr;
  keysBefore_ = nullptr;
  QQuickItem* focus = window_->activeFocusItem();
  if (!focus || (!ownedBy(focus, text) && !text->isAncestorOf(focus))) return;
  if (!before || !before->isVisible() || !before->isEnabled() || before->window() != window_) {
    return;
  }
  handingBack_ = true;
  before->forceActiveFocus(PressWatch::lastPressByKey(window_) ? Qt::TabFocusReason
                                                               : Qt::OtherFocusReason);
  handingBack_ = false;
}

HoldToSelectAttached::HoldToSelectAttached(QObject* owner) : QObject(owner), owner_(owner) {}

// A pointer handler's parent is the item it handles presses for.
QQuickItem* HoldToSelectAttached::ownerItem() const {
  for (QObject* object = owner_; object; object = object->parent()) {
    if (auto* item = qobject_cast<QQuickItem*>(object)) return item;
  }
  return nullptr;
}

HoldToSelect* HoldToSelectAttached::watcher() const {
  const QQuickItem* item = ownerItem();
  return item ? HoldToSelect::of(item->window()) : nullptr;
}

bool HoldToSelectAttached::isTap() const {
  const HoldToSelect* hold = watcher();
  return !hold || hold->pressIsTap();
}

void HoldToSelectAttached::selectionEnds() const {
  if (HoldToSelect* hold = watcher()) hold->selectionEnds(ownerItem());
}

bool HoldToSelectAttached::handingKeysBack() const {
  const HoldToSelect* hold = watcher();
  return hold && hold->handingKeysBack();
}

}  // namespace drovank
