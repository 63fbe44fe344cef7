/*
 * Builds a picture of a whole scrolling page by moving the body item's contentY one view height at
 * a time. After each move it waits for redrawn frames, grabs the window and paints the newly shown
 * strip into one tall image at the grab's device pixel ratio. The app bar comes from the first
 * grab and the bottom bar from the last.
 */
#include "page_shot.h"

#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace pageshot {

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
  if (!root) return nullptr;
  if (root->objectName() == objectName) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findItem(child, objectName)) return found;
  }
  return nullptr;
}

int scrollRowsToEnd(QQuickItem* root) {
  if (!root || !root->isVisible()) return 0;
  int scrolled = 0;
  const QVariant end = root->property("maxContentX");
  if (end.isValid() && root->property("overflows").toBool() &&
      root->property("contentX").isValid()) {
    root->setProperty("contentX", end);
    ++scrolled;
  }
  for (QQuickItem* child : root->childItems()) scrolled += scrollRowsToEnd(child);
  return scrolled;
}

// Each swapped frame asks for another update so drawing keeps going; the 10000 ms timer ends the
// loop if frames stop, and the result then reports the shortfall.
bool waitForFrames(QQuickWindow& window, int frames) {
  int swapped = 0;
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
    if (++swapped >= frames) loop.quit();
    window.update();
  });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  window.update();
  loop.exec();
  return swapped >= frames;
}

QImage grabFullPage(QQuickWindow& window, int frames, const std::function<void()>& beforeGrab) {
  QQuickItem* body = findItem(window.contentItem(), "pageBody");
  if (!body) return window.grabWindow();
  // Rounding to whole logical pixels keeps the strips meeting without gaps or overlaps.
  const double viewTop = std::round(body->mapToScene(QPointF(0, 0)).y());
  const double viewHeight = std::floor(body->height());
  const double contentHeight = std::ceil(body->property("contentHeight").toReal());
  const double originY = body->property("originY").toReal();
  const QVariant restoreY = body->property("contentY");
  if (contentHeight <= viewHeight) return window.grabWindow();

  // The scroll bar would show up in every view, and so would the floating button, which
  // stands where the first view shows it.
  QQuickItem* scrollBar = findItem(window.contentItem(), "pageScrollBar");
  if (scrollBar) scrollBar->setVisible(false);
  QQuickItem* button = findItem(window.contentItem(), "analysisButton");
  const bool buttonShown = button && button->isVisible();

  QImage page;
  double ratio = 1;
  QPainter painter;
  const auto copy = [&](const QImage& shot, double fromY, double height, double toY) {
    const QRectF target(0, toY * ratio, page.width(), height * ratio);
    const QRectF source(0, fromY * ratio, shot.width(), height * ratio);
    painter.drawImage(target, shot, source);
  };
  for (double y = 0;; y += viewHeight) {
    // The last view is clamped so it never scrolls past the content: with contentHeight 1500 and
    // viewHeight 700, y = 0, 700, 1400 shows 0, 700, 800, and there skip is 600, so only the final
    // 100 rows are copied.
    const double shown = std::min(y, contentHeight - viewHeight);
    body->setProperty("contentY", originY + shown);
    waitForFrames(window, frames);
    if (beforeGrab) {
      beforeGrab();
      waitForFrames(window, frames);
    }
    const QImage shot = window.grabWindow();
    if (page.isNull()) {
      ratio = shot.devicePixelRatio();
      // The window's own height plus the content beyond one view fits the app bar, all content and
      // the footer.
      const double height = window.height() + contentHeight - viewHeight;
      page = QImage(shot.width(), static_cast<int>(std::lround(height * ratio)), shot.format());
      page.fill(Qt::white);
      painter.begin(&page);
      copy(shot, 0, viewTop, 0);  // the app bar
      // Hidden only after the first grab, so that grab still holds it and later ones do not.
      if (button) button->setVisible(false);
    }
    // The part of this view not shown by the one before (the last view overlaps it).
    const double skip = y - shown;
    copy(shot, viewTop + skip, viewHeight - skip, viewTop + y);
    if (shown + viewHeight >= contentHeight) {
      // The footer is whatever of the window lies below the body, taken from this last grab.
      const double footer = window.height() - viewTop - viewHeight;
      copy(shot, viewTop + viewHeight, footer, viewTop + contentHeight);
      break;
    }
  }
  painter.end();
  body->setProperty("contentY", restoreY);
  if (scrollBar) scrollBar->setVisible(true);
  if (button) button->setVisible(buttonShown);
  return page;
}

}  // namespace pageshot
