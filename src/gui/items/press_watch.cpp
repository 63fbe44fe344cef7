/*
 * Tracks, per window, whether the last press came from a key or a pointer. A WindowPresses object,
 * a direct child of the window, filters the window's events and is made the first time anything
 * asks. The static PressWatch functions and each attached PressWatch all reach it through
 * WindowPresses::of(). An attached PressWatch follows its item from window to window and passes on
 * that window's changes.
 */
#include "items/press_watch.h"

#include <QtQml/qqml.h>

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace drovank {

namespace {

// One window's presses: an event filter on the window, which sees each event before the window
// hands it to an item.
class WindowPresses : public QObject {
  Q_OBJECT

 public:
  // Parented to the window, so it lives as long as the window does, and of() finds it again as
  // that direct child.
  explicit WindowPresses(QQuickWindow& window) : QObject(&window) {
    window.installEventFilter(this);
  }

  // The window's watch, made the first time one is asked for.
  static WindowPresses& of(QQuickWindow& window) {
    auto* presses = window.findChild<WindowPresses*>(QString(), Qt::FindDirectChildrenOnly);
    return presses ? *presses : *new WindowPresses(window);
  }

  bool lastByKey() const { return lastByKey_; }

  // Emits only on a real change, so a run of key presses notifies once.
  void note(bool byKey) {
    if (lastByKey_ == byKey) return;
    lastByKey_ = byKey;
    emit changed();
  }

 signals:
  void changed();

 protected:
  // Always returns false: it only notes the kind of press and lets the window deliver the event as
  // usual.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        note(true);
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
      case QEvent::TabletPress:
        note(false);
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

void PressWatch::watch(QQuickWindow* window) {
  if (window) WindowPresses::of(*window);
}

// Asking already starts the watch, so a window no one asked about before reads false until a key
// press.
bool PressWatch::lastPressByKey(QQuickWindow* window) {
  return window && WindowPresses::of(*window).lastByKey();
}

void PressWatch::noteKeyInput(QQuickWindow* window) {
  if (window) WindowPresses::of(*window).note(true);
}

PressWatch::PressWatch(QObject* parent)
    : QObject(parent), item_(qobject_cast<QQuickItem*>(parent)) {
  if (!item_) return;
  connect(item_, &QQuickItem::windowChanged, this, &PressWatch::followWindow);
  followWindow(item_->window());
}

PressWatch* PressWatch::qmlAttachedProperties(QObject* object) {
  return new PressWatch(object);
}

bool PressWatch::lastByKey() const {
  return lastPressByKey(item_ ? item_->window() : nullptr);
}

// The change is announced even when nothing else moved, since the new window's last press may
// differ from the old one's.
void PressWatch::followWindow(QQuickWindow* window) {
  disconnect(presses_);
  if (window) {
    presses_ = connect(&WindowPresses::of(*window), &WindowPresses::changed, this,
                       &PressWatch::lastByKeyChanged);
  }
  emit lastByKeyChanged();
}

}  // namespace drovank

#include "press_watch.moc"
