#pragma once

#include <QtQml/qqmlregistration.h>

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace drovank {

// Whether the last press in a window came from a key or from a pointer (a mouse button, a
// touch, a stylus). Only presses count: a pointer that merely moves decides nothing, and before
// any press the answer is "not a key". A window's presses are watched from the first time
// anything asks about them, by an event filter on the window, so a press is noted before any
// item of the window sees it: whatever the press makes happen (a focus change, a popup closed)
// already reads it.
//
// QML reads it as the attached property `PressWatch.lastByKey`, on any item of the window.
class PressWatch : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("PressWatch is an attached property only.")
  QML_ATTACHED(drovank::PressWatch)
  Q_PROPERTY(bool lastByKey READ lastByKey NOTIFY lastByKeyChanged)

 public:
  // Starts watching `window`'s presses, when nothing does yet.
  static void watch(QQuickWindow* window);
  // Whether `window`'s last press was a key's; false for no window.
  static bool lastPressByKey(QQuickWindow* window);
  // Counts what moves the focus now as a key's, until the next press: an assistive tool's
  // set-focus action, which moves the focus as Tab would and presses nothing.
  static void noteKeyInput(QQuickWindow* window);

  // Of the window the item this is attached to is in.
  bool lastByKey() const;

  static PressWatch* qmlAttachedProperties(QObject* object);

 signals:
  void lastByKeyChanged();

 private:
  explicit PressWatch(QObject* parent);
  void followWindow(QQuickWindow* window);

  QPointer<QQuickItem> item_;
  QMetaObject::Connection presses_;
};

}  // namespace drovank
