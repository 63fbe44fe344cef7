#include "items/key_mark.h"

#include <QtQml/qqml.h>

#include <QFocusEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace drovank {

namespace {

// Notes, for one window, whether its last press came from a key or from a pointer. Only
// presses count: a pointer that merely moves decides nothing.
class PressWatch : public QObject {
  Q_OBJECT

 public:
  explicit PressWatch(QQuickWindow& window) : QObject(&window) { window.installEventFilter(this); }

  // The window's watch, made the first time one is asked for.
  static PressWatch& of(QQuickWindow& window) {
    auto* watch = window.findChild<PressWatch*>(QString(), Qt::FindDirectChildrenOnly);
    return watch ? *watch : *new PressWatch(window);
  }

  bool lastByKey() const { return lastByKey_; }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        lastByKey_ = true;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
      case QEvent::TabletPress:
        lastByKey_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool lastByKey_ = false;
};

}  // namespace

KeyMark::KeyMark(QObject* parent) : QObject(parent), item_(qobject_cast<QQuickItem*>(parent)) {
  if (!item_) return;
  item_->installEventFilter(this);
  connect(item_, &QQuickItem::windowChanged, this, &KeyMark::watchWindow);
  watchWindow(item_->window());
}

KeyMark* KeyMark::qmlAttachedProperties(QObject* object) {
  return new KeyMark(object);
}

void KeyMark::watchWindow(QQuickWindow* window) {
  if (window) PressWatch::of(*window);
}

bool KeyMark::lastPressByKey() const {
  QQuickWindow* window = item_ ? item_->window() : nullptr;
  return window && PressWatch::of(*window).lastByKey();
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
      case Qt::PopupFocusReason:
        setShown(lastPressByKey());
        break;
      default:
        setShown(false);
        break;
    }
  }
  return false;
}

}  // namespace drovank

#include "key_mark.moc"
