#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

class QQuickWindow;

namespace drovank {

// Turns the texts of a window selectable the way a reader expects: a press held still for half a
// second, or a right click, over a selectable text calls its startSelecting(position,
// selectWord) (a held press selects the word under it). One watcher per window stands in for a
// pointer handler on each of the hundreds of texts a page shows; it only watches, every press
// still goes where it went before.
//
// A selectable text is any item with that method; the one taken is the topmost under the
// press, never one below an open modal popup.
class HoldToSelect : public QObject {
  Q_OBJECT

 public:
  static constexpr int kHoldMs = 500;

  explicit HoldToSelect(QQuickWindow* window);

  // The selectable text under a point of the window's scene, or null.
  QQuickItem* selectableAt(QPointF scenePosition) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void press(QPointF at, bool right, bool touch);
  void move(QPointF at);
  void release(QPointF at);
  void start(QPointF at, bool selectWord);

  QQuickWindow* window_;
  QTimer hold_;
  QPointF pressedAt_;
  QPointer<QQuickItem> pressedText_;  // the selectable text under the press
  bool pressed_ = false;
  bool right_ = false;
};

}  // namespace drovank
