#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/app_root.h"
#include "items/bar_stack.h"
#include "screen/page_driver.h"
#include "state/roster.h"
#include "state/state.h"

namespace drovank::testing {

// Every test process lives in an empty home of its own, made before main() and so before the
// application reads any path: what the tests see (the file dialogs' folder, documents,
// preferences) never depends on the user's files, and a home full of exported builds changes
// nothing.
class PrivateHome {
 public:
  PrivateHome() {
    if (!folder_.isValid()) qFatal("no temporary home: %s", qPrintable(folder_.errorString()));
    qputenv("HOME", QFile::encodeName(folder_.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_DOCUMENTS_DIR"}) {
      qunsetenv(name);
    }
  }
  QString path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};
inline const PrivateHome privateHome;

// Gives the offscreen platform these screens, each at (x, y) with room for `size` and
// `ratio` device pixels per point (the platform scales a screen by its logical dots per inch
// over 96). Before the QGuiApplication is made.
struct OffscreenScreen {
  qreal ratio = 1;
  QPoint at;
  QSize size;
};
inline void useOffscreenScreens(const QList<OffscreenScreen>& wanted) {
  QJsonArray screens;
  for (const OffscreenScreen& screen : wanted) {
    screens.append(QJsonObject{{"name", QString("screen %1").arg(screen.ratio)},
                               {"x", screen.at.x()},
                               {"y", screen.at.y()},
                               {"width", screen.size.width()},
                               {"height", screen.size.height()},
                               {"logicalDpi", qRound(96 * screen.ratio)},
                               {"logicalBaseDpi", 96}});
  }
  const QString config = privateHome.path() + "/screens.json";
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson()) < 0) {
    qFatal("cannot write %s", qPrintable(config));
  }
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

// Tests keep their preferences apart from the user's: test mode for every standard path, and
// the preference store in this process's own home, so test binaries running side by side (and
// other builds' tests) never clear each other's preferences.
inline void usePrivateSettings() {
  QStandardPaths::setTestModeEnabled(true);
  const QString folder = privateHome.path() + "/.config";
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  QCoreApplication::setOrganizationName("Drovank");
  QCoreApplication::setApplicationName("Drovank");
}

// Any warning printed during the test function now running fails it: a binding loop, an input
// left out, a mouse event outside the window. QTest forgets this after each function, so call
// it from init(). None is excepted; one that is no fault would be named here, with its reason.
inline void failOnWarnings() {
  QTest::failOnWarning(QRegularExpression(".*", QRegularExpression::DotMatchesEverythingOption));
}

inline void clearSettings() {
  QSettings settings;
  settings.clear();
  settings.sync();
}

// The page of a running app, driven without Page's header.
inline PageDriver pageOf(AppRoot& root) {
  return PageDriver(root.page());
}

// The character a page's state shows: the one its last rebuild derived from the theme id.
inline QString currentCharacter(const MyHomePageState& state) {
  return QString::fromStdString(state.currentcharacter);
}

// The ten character ids of the roster, in theme order.
inline QStringList rosterCharacters() {
  QStringList ids;
  for (const game::RosterEntry& entry : game::kRoster) {
    ids.append(
        QString::fromUtf8(entry.character.data(), static_cast<qsizetype>(entry.character.size())));
  }
  return ids;
}

// Where an item lies in its window's scene.
inline QRectF sceneRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The point in the middle of an item, in its window's scene.
inline QPoint centreOf(const QQuickItem* item) {
  return sceneRect(item).center().toPoint();
}

// Scrolls the Flickables around `item` that scroll, the innermost first, to bring its top to
// `top` in the scene, as far as their bounds allow.
inline void scrollTopTo(QQuickItem* item, qreal top) {
  for (QQuickItem* frame = item->parentItem(); frame; frame = frame->parentItem()) {
    if (!frame->inherits("QQuickFlickable") || !frame->property("interactive").toBool()) continue;
    const qreal lowest =
        std::max(0.0, frame->property("contentHeight").toReal() +
                          frame->property("bottomMargin").toReal() - frame->height());
    const qreal contentY = frame->property("contentY").toReal() + sceneRect(item).top() - top;
    frame->setProperty("contentY", std::clamp(contentY, 0.0, lowest));
  }
}

// Opens a dropdown's list and gives its view once the list is open; null where it does not open.
inline QQuickItem* openedList(QQuickItem* dropdown) {
  auto* popup = dropdown ? dropdown->property("popup").value<QObject*>() : nullptr;
  if (!popup) return nullptr;
  QMetaObject::invokeMethod(popup, "open");
  if (!QTest::qWaitFor([popup] { return popup->property("opened").toBool(); })) return nullptr;
  return popup->property("contentItem").value<QQuickItem*>();
}

inline QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
  if (!root) return nullptr;
  if (root->objectName() == objectName) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findItem(child, objectName)) return found;
  }
  return nullptr;
}

// Every item under `root`, itself included, that `wanted` picks, shown or not.
inline QList<QQuickItem*> findItems(QQuickItem* root,
                                    const std::function<bool(QQuickItem*)>& wanted) {
  QList<QQuickItem*> found;
  const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (wanted(item)) found.append(item);
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  if (root) visit(root);
  return found;
}

// Searches the scene and every popup: a closed popup (the drawer) is not part of the scene.
// One bar of a BarStack, by its row id, as drawn at this moment: its left edge and width
// (0 for a parked one), its target width; all -1 when the stack has no such row.
struct ShownBar {
  qreal left = -1;
  qreal width = -1;
  qreal target = -1;
};
inline ShownBar shownBar(const QQuickItem* item, const QString& id) {
  const auto* bars = qobject_cast<const BarStack*>(item);
  const qsizetype i = bars ? bars->ids().indexOf(id) : -1;
  if (i < 0) return {};
  return {bars->shownLefts().value(i).toReal(), bars->shownWidths().value(i).toReal(),
          bars->widths().value(i).toReal()};
}

inline QQuickItem* findItem(QQuickWindow* window, const QString& objectName) {
  if (!window) return nullptr;
  if (QQuickItem* found = findItem(window->contentItem(), objectName)) return found;
  for (QObject* object : window->findChildren<QObject*>()) {
    if (!object->inherits("QQuickPopup")) continue;
    auto* popupItem = object->property("contentItem").value<QQuickItem*>();
    if (QQuickItem* found = findItem(popupItem, objectName)) return found;
  }
  return nullptr;
}

// Opens the side drawer and waits until it is open; null when it does not open. Its entries
// are made the first time it shows.
inline QObject* openDrawer(QQuickWindow* window) {
  QObject* drawer = window->findChild<QObject*>("drawer");
  if (!drawer) return nullptr;
  QMetaObject::invokeMethod(drawer, "open");
  if (!QTest::qWaitFor([&] { return drawer->property("opened").toBool(); })) return nullptr;
  return drawer;
}

// The popups of `window` open now, with the list of `control` where one is given (a dropdown's
// `popup`, which is the box's own and no child of the window).
inline QList<QObject*> openPopups(QQuickWindow* window, QQuickItem* control = nullptr) {
  QObjectList popups = window->findChildren<QObject*>();
  if (control) popups << control->property("popup").value<QObject*>();
  QList<QObject*> open;
  for (QObject* object : popups) {
    if (object && object->inherits("QQuickPopup") && object->property("opened").toBool()) {
      open << object;
    }
  }
  return open;
}

// Waits until the popup of that object name is open; null when it does not open.
inline QObject* openedPopup(QQuickWindow* window, const char* name) {
  QObject* popup = nullptr;
  const bool opened = QTest::qWaitFor([&] {
    popup = window->contentItem()->findChild<QObject*>(name);
    return popup && popup->property("opened").toBool();
  });
  return opened ? popup : nullptr;
}

// Clicks a corner of `window` that `popup` (a QML Popup) leaves to its dim; false where the
// popup covers every corner tried.
inline bool clickBesidePopup(QQuickWindow* window, QObject* popup) {
  const QRectF covered =
      sceneRect(popup->property("contentItem").value<QQuickItem*>()->parentItem());
  const QRect corners = QRect(QPoint(), window->size()).adjusted(5, 5, -5, -5);
  for (QPoint corner : {corners.topLeft(), corners.topRight(), corners.bottomLeft()}) {
    if (!covered.contains(corner)) {
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, corner);
      return true;
    }
  }
  return false;
}

// Presses Tab until `stop` holds the focus, 200 times at most; the item that held the focus
// just before the last Tab (null when none was pressed).
inline QQuickItem* tabUntil(QQuickWindow* window, QQuickItem* stop) {
  QQuickItem* before = nullptr;
  for (int i = 0; i < 200 && window->activeFocusItem() != stop; ++i) {
    before = window->activeFocusItem();
    QTest::keyClick(window, Qt::Key_Tab);
  }
  return before;
}

// The app as the gui tests run it: a Linux desktop in English, in a window of `size` (with any
// services the options swap in).
inline AppRootOptions englishDesktop(QSize size, AppRootOptions options = {}) {
  options.platform = Platform::Linux;
  options.deviceLocale = [] { return QLocale(QLocale::English); };
  options.windowSize = size;
  return options;
}

// Waits until every panel the page makes after its first frame is made.
inline bool waitForLaterPanels(QQuickWindow* window) {
  return QTest::qWaitFor([window] {
    return findItems(window->contentItem(),
                     [](QQuickItem* item) { return item->property("laterPending").toBool(); })
        .isEmpty();
  });
}

// The real app started the way the app starts, its window shown with every panel made.
inline std::unique_ptr<AppRoot> startApp(const AppRootOptions& options) {
  auto root = std::make_unique<AppRoot>(options);
  if (!root->start()) qFatal("the app root did not start");
  if (!QTest::qWaitForWindowExposed(root->window())) qFatal("the window was not shown");
  if (!waitForLaterPanels(root->window())) qFatal("the panels below the fold were not made");
  return root;
}

// The real app on an 800×900 window; any QML warning from the app's own module fails the
// running test.
inline std::unique_ptr<AppRoot> startScreenApp(AppRootOptions options = {}) {
  QTest::failOnWarning(QRegularExpression("qrc:/Drovank/"));
  return startApp(englishDesktop({800, 900}, std::move(options)));
}

// Asks the window for a frame and waits until it is drawn.
inline void drawNextFrame(QQuickWindow* window) {
  QSignalSpy frames(window, &QQuickWindow::frameSwapped);
  window->update();
  if (!frames.wait(2000)) qFatal("no frame was drawn");
}

// How long the style's fades take at most (a highlight fades out in 333 ms): a picture taken
// sooner after a change may show a fade that has not started yet.
constexpr int kFadesMs = 500;

// Takes the mouse out of the window, off every control, so that nothing stays hovered: a move
// outside alone leaves hovered what the window's corner touches.
inline void parkPointer(QQuickWindow* window) {
  QTest::mouseMove(window, QPoint(-20, -20));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(window, &leave);
}

// A grab of the window once it has settled: past the style's fades, then two frames in a row
// drawn alike, trying 20 frames or 2 s at most (a frame may still be on its way from what
// start-up or the last step did).
inline QImage settledGrab(QQuickWindow* window) {
  QTest::qWait(kFadesMs);
  QElapsedTimer clock;
  clock.start();
  QImage last = window->grabWindow();
  for (int frame = 0; frame < 20 && clock.elapsed() < 2000; ++frame) {
    drawNextFrame(window);
    QImage next = window->grabWindow();
    if (next == last) break;
    last = std::move(next);
  }
  return last;
}

// The topmost item under `item` that draws something at a point of the scene, in the order
// the items are painted; popups' overlay covers the window and counts only while one is open.
inline QQuickItem* drawnAt(QQuickItem* item, QPointF point, bool popupOpen) {
  QList<QQuickItem*> children = item->childItems();
  // Painted in order of z, and among equals in the children's order: the last painted first.
  std::stable_sort(children.begin(), children.end(),
                   [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->isVisible() || (!popupOpen && (*child)->inherits("QQuickOverlay"))) continue;
    if (QQuickItem* drawn = drawnAt(*child, point, popupOpen)) return drawn;
  }
  const bool draws = item->flags().testFlag(QQuickItem::ItemHasContents);
  return draws && item->contains(item->mapFromScene(point)) ? item : nullptr;
}

// The item drawn at a point of the scene, with the named items around it, to tell where a
// pixel came from.
inline QString itemUnder(QQuickWindow* window, QPointF point) {
  QQuickItem* item = drawnAt(window->contentItem(), point, !openPopups(window).isEmpty());
  if (!item) return "nothing";
  QStringList chain;
  for (QQuickItem* up = item; up && chain.size() < 4; up = up->parentItem()) {
    if (up == item || !up->objectName().isEmpty()) {
      chain << QString("%1 '%2'").arg(up->metaObject()->className(), up->objectName());
    }
  }
  return chain.join(" in ");
}

// One QML file of the screen (a path under qrc:/Drovank/screen/qml/), made in the running app's
// engine and shown over its window, laid out by the frame that follows.
inline QQuickItem* showScreenFile(AppRoot& root, const QString& file, qreal width) {
  QQmlComponent component(root.engine(), QUrl("qrc:/Drovank/screen/qml/" + file));
  auto* item = qobject_cast<QQuickItem*>(component.create());
  if (!item) qFatal("%s", qPrintable(component.errorString()));
  item->setParent(root.window()->contentItem());
  item->setParentItem(root.window()->contentItem());
  item->setZ(1);
  item->setWidth(width);
  drawNextFrame(root.window());
  return item;
}

}  // namespace drovank::testing
