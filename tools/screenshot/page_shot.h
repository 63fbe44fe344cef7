#pragma once

// Grabbing the app's window for the screenshot tool: the window as it is, or the whole page.

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <functional>

namespace pageshot {

// The item of this object name under root, itself included, shown or not; null for none.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

// Scrolls every shown row that scrolls sideways (a frame with contentX and maxContentX whose
// content is wider than itself) to its end, so a picture shows where its content ends.
// Returns how many it scrolled.
int scrollRowsToEnd(QQuickItem* root);

// Waits until the window has drawn this many frames, asking for each; false after 10 s.
bool waitForFrames(QQuickWindow& window, int frames);

// The whole page: the app bar and the bottom bar as the window shows them, and between them
// the body's content from top to bottom, one window view at a time, each grabbed after this
// many frames. The page's scroll bar is left out, and the floating analysis button is drawn
// once, where the first view shows it. The page is scrolled back where it was. beforeGrab,
// when given, runs before each view is grabbed (rows made as the page scrolls are then there).
QImage grabFullPage(QQuickWindow& window, int frames, const std::function<void()>& beforeGrab = {});

}  // namespace pageshot
