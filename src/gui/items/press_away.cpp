#include "items/press_away.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

namespace drovank {

namespace {

// Whether a point of a window's scene lies on a popup shown in it.
bool onPopup(const QQuickWindow* window, QPointF scenePosition) {
  for (const QQuickItem* layer : window->contentItem()->childItems()) {
    if (!layer->inherits("QQuickOverlay")) continue;
    for (const QQuickItem* popup : layer->childItems()) {
      if (popup->isVisible() && popup->contains(popup->mapFromScene(scenePosition))) return true;
    }
  }
  return false;
}

}  // namespace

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
  if (!item_->contains(item_->mapFromScene(at)) && !onPopup(window_, at)) emit pressed();
  return false;
}

}  // namespace drovank
