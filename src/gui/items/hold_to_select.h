#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <functional>

class QInputEvent;
class QQuickWindow;

namespace drovank {

class HoldToSelectAttached;

// Turns the texts of a window selectable the way a reader expects: a press held still for half a
// second over a selectable text calls its startSelecting(position, selectWord) with the word
// under it, and a right click, however long held, calls it at the release with no word (the
// menu, nothing selected). One watcher per window stands in for a pointer handler on each of
// the hundreds of texts a page shows; it only watches, every press still goes where it went
// before.
//
// A press belongs to what stands on top, in time as in place: the text taken is the first
// selectable item a press meets, in the order the window hands it a press, and none where
// something above the text at that point takes that press itself (a popup shown, modal or not,
// whose area holds the point, from the moment it is about to show until it is about to hide; an
// item that accepts the press's button, or a touch; a pointer handler of the press's device and
// button that acts rather than watches; a Flickable moving fast enough that Qt lets the press
// stop it), nor any beneath a modal popup until the popup is hidden (Qt gives its dim every
// press while it fades out). A text that does not show (an opacity of 0 down its parents) is
// passed over, and so is the blank part of a painted text that is not selecting (beside its
// lines or below them) for a left press or a finger: what lies beneath has the press. A right
// click there is the text's. A text that selects already (its `selecting` is true: a painted
// text, a plain text's editor) takes the mouse's left button itself, to select by dragging; a
// right click or a finger's hold there calls its startSelecting again.
//
// The keys come back when a selection it started ends: it keeps what held the keyboard's focus
// before the selection's first text took it (a selection moving on to another text, or asking
// for the menu again, keeps it), and the text, as its selection ends, calls selectionEnds()
// before it lets the focus go. Where the selection still holds the focus (the text, what it
// holds, a menu it owns), the focus goes straight back, so no watcher of the window's focus sees
// it pass by the window's root.
//
// A held press is a tap or a hold, never both: the one decision is made here, at kHoldMs, from
// the press's and the release's timestamps (or by the hold's timer while the press lasts), and
// what lies beneath a text and taps (a section's header, a card) reads it through the attached
// `HoldToSelect.isTap()` as its tap comes.
class HoldToSelect : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("HoldToSelect is made by the window; QML reads its attached object only.")
  QML_ATTACHED(drovank::HoldToSelectAttached)

 public:
  static constexpr int kHoldMs = 500;

  explicit HoldToSelect(QQuickWindow* window);

  // A press: a mouse button's, or a finger's.
  struct Press {
    bool touch = false;
    Qt::MouseButton button = Qt::LeftButton;
  };
  // The selectable text a press at a point of the window's scene would select, or null.
  QQuickItem* selectableAt(QPointF scenePosition, Press press) const;
  // Whether the window's press now ending (or the last one) is a tap for what lies under the
  // press: not when it was held until a text started selecting.
  bool pressIsTap() const { return tap_; }
  // The window's watcher, or null.
  static HoldToSelect* of(const QQuickWindow* window);

  // `text` (a selectable text, or what holds the editor selecting over it) ends its selection,
  // and still has the keys where it had them: where the selection this watcher started last
  // is the text's, and the window's focus lies in it (the text, an item of it, a popup it owns),
  // the focus goes back to what held it before, if that still shows and takes it; marked as
  // Tab's after a key, plainly after a press. Nothing is revealed or scrolled.
  void selectionEnds(QQuickItem* text);
  // Whether the keys are on their way back now (a focus watcher moves nothing for it).
  bool handingKeysBack() const { return handingBack_; }

  // The time, in milliseconds, a press or a release happened at: the event's own by default. A
  // test may set another, as Qt's test touch events carry the time they were sent at.
  using Clock = std::function<quint64(const QInputEvent&)>;
  void setClock(Clock clock) { clock_ = std::move(clock); }

  static HoldToSelectAttached* qmlAttachedProperties(QObject* object);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void press(QPointF at, Press how, quint64 timestamp);
  void move(QPointF at);
  void release(QPointF at, quint64 timestamp);
  void start(QPointF at, bool selectWord);

  quint64 timeOf(const QInputEvent& event) const;

  QQuickWindow* window_;
  Clock clock_;
  QTimer hold_;
  QPointF pressedAt_;
  quint64 pressedTime_ = 0;
  QPointer<QQuickItem> pressedText_;  // the selectable text under the press
  QPointer<QQuickItem> selection_;    // the text this watcher started selecting last
  QPointer<QQuickItem> keysBefore_;   // what held the keys before that selection
  bool handingBack_ = false;
  bool pressed_ = false;
  bool right_ = false;
  bool tap_ = true;
};

// `HoldToSelect` on any item or pointer handler of a window: what its window's watcher decided
// of the press now ending.
class HoldToSelectAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit HoldToSelectAttached(QObject* owner);

  // Read as a tap comes: false when the press was held to select a text.
  Q_INVOKABLE bool isTap() const;
  // The owner, a selectable text, ends its selection: see HoldToSelect::selectionEnds().
  Q_INVOKABLE void selectionEnds() const;
  // Whether the window's keys are on their way back as a selection ends.
  Q_INVOKABLE bool handingKeysBack() const;

 private:
  QQuickItem* ownerItem() const;
  // The watcher of the owner's window, or null.
  HoldToSelect* watcher() const;
  QObject* owner_;
};

}  // namespace drovank
