#include "items/press_away.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

namespace drovank {

namespace {

// Whether a point of a window's scene lies on a popup shown in it that `item` owns: the popup's
// own item (owned by the popup), not a dim (which the overlay owns).
bool onOwnPopup(const QQuickWindow* window, const QQuickItem* item, QPointF scenePosition) {
  for (const QQuickItem* layer : window->contentItem()->childItems()) {
    if (!layer->inherits("QQuickOverlay")) continue;
    for (const QQuickItem* shown : layer->childItems()) {
      const QObject* popup = shown->parent();
      if (popup && popup->inherits("QQuickPopup") && ownedBy(popup, item) && shown->isVisible() &&
          shown->contains(shown->mapFromScene(scenePosition))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool ownedBy(const QObject* object, const QObject* owner) {
  for (; object; object = object->parent()) {
    if (object == owner) return true;
  }
  return false;
}

PressAway::PressAway(QObject* parent) : QObject(parent) {}

PressAway::~PressAway() {
  watch(nullptr);
}

void PressAway::setItem(QQuickItem* item) {
  if (item == item_) return;
  disconnect(windowChange_);
  item_ = item;
  if (item) windowChange_ = connect(item, &QQuickItem::windowChanged, this, &PressAway::watch);
  watch(item ? item->window() : nullptr);
  emit itemChanged();
}

// On the application, which sees a window's events before any filter of the window's own: an
// open menu filters the window's presses, and takes the one that closes it.
void PressAway::watch(QQuickWindow* window) {
  if (window == window_) return;
  if (window_) qGuiApp->removeEventFilter(this);
  window_ = window;
  if (window) qGuiApp->installEventFilter(this);
}

bool PressAway::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || !item_) return false;
  QPointF at;
  if (event->type() == QEvent::MouseButtonPress) {
    at = static_cast<QMouseEvent*>(event)->scenePosition();
  } else if (event->type() == QEvent::TouchBegin) {
    const auto* touch = static_cast<QTouchEvent*>(event);
    if (touch->points().isEmpty()) return false;
    at = touch->points().first().scenePosition();
  } else {
    return false;
  }
  if (!item_->contains(item_->mapFromScene(at)) && !onOwnPopup(window_, item_, at)) emit pressed();
  return false;
}

}  // namespace drovank
