#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace drovank {

// Whether a control shows its keyboard mark: `KeyMark.shown` on the item that takes the focus.
// It shows while the item has the focus and the focus came from the keyboard: by Tab, Backtab
// or a shortcut, or handed over as a popup, dialog, drawer or page opened or closed, when the
// last press in the window before that was a key's (Escape, Return, Enter or Space closing it)
// and not a mouse button's or a touch (a tap on an option, on the dim outside, on a back
// button). Focus handed back that way is no "visual focus" to Qt Quick, which a mark reading
// `visualFocus` alone loses exactly when the keyboard needs it; focus that comes back as the
// window is activated again, or from a press on the item, shows no mark.
//
// An item that keeps the focus while what it opened is open (a dropdown and its list) names
// that popup once with `handBackAfter(popup)`: each time it closes, the mark follows the press
// that closed it. The window's last press is `PressWatch`'s. It is an attached object, not an
// item: it adds no item to the scene.
class KeyMark : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("KeyMark is an attached property only.")
  QML_ATTACHED(drovank::KeyMark)
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

 public:
  explicit KeyMark(QObject* parent = nullptr);

  bool shown() const { return shown_; }

  // Calls handBack() each time `popup` (a QML Popup) closes.
  Q_INVOKABLE void handBackAfter(QObject* popup);

  static KeyMark* qmlAttachedProperties(QObject* object);

 signals:
  void shownChanged();

 public slots:
  // What the item opened has closed while the item kept the focus: the mark follows the press
  // that closed it.
  void handBack();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setShown(bool shown);
  // Starts noting the presses of the window the item is in.
  void watchWindow(QQuickWindow* window);
  bool lastPressByKey() const;

  QPointer<QQuickItem> item_;
  bool shown_ = false;
};

}  // namespace drovank
