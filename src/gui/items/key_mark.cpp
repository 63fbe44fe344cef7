/*
 * Shows a control's keyboard mark from the reason its item gains the focus. The item's own focus
 * events are watched: a focus-out always hides the mark, and a focus-in shows it for Tab, Backtab
 * or a shortcut, or as a popup hands focus over, when `PressWatch` says the window's last press
 * was a key. handBack() applies that same key-or-press rule when a popup named by handBackAfter()
 * closes.
 */
#include "items/key_mark.h"

#include <QtQml/qqml.h>

#include <QFocusEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "items/press_watch.h"

namespace drovank {

KeyMark::KeyMark(QObject* parent) : QObject(parent), item_(qobject_cast<QQuickItem*>(parent)) {
  // Attached to something that is not an item: nothing is watched, and `shown` stays false.
  if (!item_) return;
  item_->installEventFilter(this);
  connect(item_, &QQuickItem::windowChanged, this, &KeyMark::watchWindow);
  // windowChanged fires only on later moves, so the item's current window, possibly null, is
  // watched here once.
  watchWindow(item_->window());
}

KeyMark* KeyMark::qmlAttachedProperties(QObject* object) {
  return new KeyMark(object);
}

void KeyMark::watchWindow(QQuickWindow* window) {
  PressWatch::watch(window);
}

bool KeyMark::lastPressByKey() const {
  return PressWatch::lastPressByKey(item_ ? item_->window() : nullptr);
}

void KeyMark::handBackAfter(QObject* popup) {
  // By name: Popup's class is private. A list closed as its box goes away reaches this
  // object, which goes with the box, before anything of the box's QML does.
  if (popup) connect(popup, SIGNAL(closed()), this, SLOT(handBack()), Qt::UniqueConnection);
}

void KeyMark::handBack() {
  if (item_ && item_->hasActiveFocus()) setShown(lastPressByKey());
}

void KeyMark::setShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  emit shownChanged();
}

bool KeyMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched != item_) return false;
  if (event->type() == QEvent::FocusOut) {
    setShown(false);
  } else if (event->type() == QEvent::FocusIn) {
    switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason:
        setShown(true);
        break;
      // Focus handed back as a popup opens or closes: shown only when a key made the last press.
      case Qt::PopupFocusReason:
        setShown(lastPressByKey());
        break;
      default:
        setShown(false);
        break;
    }
  }
  // Only watches: the item still receives every focus event.
  return false;
}

}  // namespace drovank
