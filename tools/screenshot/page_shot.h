#pragma once

// Grabbing the app's window for the screenshot tool: the window as it is, or the whole page.

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace pageshot {

// The item of this object name under root, itself included, shown or not; null for none.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

// Waits until the window has drawn this many frames, asking for each; false after 10 s.
bool waitForFrames(QQuickWindow& window, int frames);

// The whole page: the app bar and the bottom bar as the window shows them, and between them
// the body's content from top to bottom, one window view at a time, each grabbed after this
// many frames. The page's scroll bar is left out, and the floating analysis button is drawn
// once, where the first view shows it. The page is scrolled back where it was.
QImage grabFullPage(QQuickWindow& window, int frames);

}  // namespace pageshot
