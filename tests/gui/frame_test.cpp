// The page frame with the real QML: the grid placed by the layout rules at several window
// sizes, the drawer by mouse and keyboard (character, language), drags that feed the hidden
// swipe sequence without taking a slider's or the page's drag, the message bar, and keyboard
// focus scrolling the page where a press, a tap or a drag never does.

#include <QtQml/qqml.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "app/app_root.h"
#include "common/palette.h"
#include "gui_test_support.h"
#include "items/hold_to_select.h"
#include "items/key_mark.h"
#include "items/painted_text.h"
#include "items/text_block.h"
#include "models/keyed_list_model.h"
#include "screen/page_driver.h"
#include "screen/swipe_detector.h"
#include "services/theme_switcher.h"
#include "state/state_json.h"

using namespace drovank;
using drovank::testing::centreOf;
using drovank::testing::findItem;
using drovank::testing::itemUnder;
using drovank::testing::sceneRect;
using drovank::testing::scrollTopTo;
using drovank::testing::settledGrab;

namespace {

constexpr int kTextRole = KeyedListModel::roleOf(screen::Field::text);
constexpr int kHeaderRole = KeyedListModel::roleOf(screen::Field::header);

QColor swatch(const char* name, int shade) {
  return QColor::fromRgb(materialColor(name, shade).value_or(0));
}

// A role of the row with this id in one of the page's panel models.
QVariant rowRole(const PageDriver& page, const QString& panel, const QString& rowId, int role) {
  KeyedListModel* model = page.panel(panel);
  for (int i = 0; model && i < model->rowCount(); ++i) {
    const QModelIndex index = model->index(i);
    if (model->data(index, KeyedListModel::RowIdRole).toString() == rowId) {
      return model->data(index, role);
    }
  }
  return QString("<no row %1>").arg(rowId);
}

// A mouse drag through the given points, in moves of at most 10 pixels.
void mouseDrag(QQuickWindow* window, QPoint from, const QList<QPoint>& through) {
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
  QPoint at = from;
  for (const QPoint& to : through) {
    const QPoint step = to - at;
    const int moves = std::max(1, std::max(std::abs(step.x()), std::abs(step.y())) / 10);
    for (int i = 1; i <= moves; ++i) QTest::mouseMove(window, at + step * i / moves, 5);
    at = to;
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at, 5);
}

QPoint strokeOf(screen::Direction direction, int length) {
  switch (direction) {
    case screen::Direction::Left:
      return {-length, 0};
    case screen::Direction::Right:
      return {length, 0};
    case screen::Direction::Up:
      return {0, -length};
    case screen::Direction::Down:
      return {0, length};
  }
  return {};
}

QString accessibleName(QQuickItem* item) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item);
  return a ? a->text(QAccessible::Name) : QString("<not accessible>");
}

// An item by its type and the nearest name around it, to tell where the focus went.
QString itemName(const QQuickItem* item) {
  if (!item) return "nothing";
  const QQuickItem* named = item;
  while (named->objectName().isEmpty() && named->parentItem()) named = named->parentItem();
  return QString("%1 in '%2'").arg(item->metaObject()->className(), named->objectName());
}

// The first option chip shown, or null.
QQuickItem* firstOptionChip(QQuickWindow* window) {
  const QList<QQuickItem*> chips = testing::findItems(window->contentItem(), [](QQuickItem* i) {
    return i->objectName().startsWith("option.") && i->property("kind").toString() == "chip" &&
           i->isVisible();
  });
  return chips.isEmpty() ? nullptr : chips.first();
}

const char* const kColumns[] = {"character", "equipment", "stats", "damage", "tools"};

// Where each Flickable of a window stood at one moment.
using ScrollPlaces = QList<std::pair<QPointer<QQuickItem>, qreal>>;

ScrollPlaces scrollPlaces(QQuickWindow* window) {
  ScrollPlaces places;
  for (QQuickItem* flickable : testing::findItems(window->contentItem(), [](QQuickItem* item) {
         return item->inherits("QQuickFlickable");
       })) {
    places.append({flickable, flickable->property("contentY").toReal()});
  }
  return places;
}

// The Flickables of `before` that stand elsewhere now, each named by itself or the nearest
// named item around it, with where it went; empty when none has moved.
QString movedSince(const ScrollPlaces& before) {
  QStringList moved;
  for (const auto& [flickable, contentY] : before) {
    if (!flickable) continue;
    const qreal now = flickable->property("contentY").toReal();
    if (qFuzzyCompare(now + 1, contentY + 1)) continue;
    const QQuickItem* named = flickable;
    while (named->objectName().isEmpty() && named->parentItem()) named = named->parentItem();
    moved << QString("%1 from %2 to %3").arg(named->objectName()).arg(contentY).arg(now);
  }
  return moved.join("; ");
}

// The touch screen the tests tap and drag on.
QPointingDevice* finger() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return device;
}

// A vertical drag by `dy` from `from`, by the mouse or a finger, in moves of 10 pixels.
void verticalDrag(QQuickWindow* window, QPoint from, int dy, bool byTouch) {
  if (!byTouch) {
    mouseDrag(window, from, {from + QPoint(0, dy)});
    return;
  }
  const int moves = std::max(1, std::abs(dy) / 10);
  QTest::touchEvent(window, finger()).press(0, from);
  for (int i = 1; i <= moves; ++i) {
    QTest::qWait(5);
    QTest::touchEvent(window, finger()).move(0, from + QPoint(0, dy * i / moves));
  }
  QTest::qWait(5);
  QTest::touchEvent(window, finger()).release(0, from + QPoint(0, dy));
}

// Where a slider's handle stands, in the slider's own coordinates: half a handle in from
// either end of its track at the ends.
QPointF handleCentre(QQuickItem* slider, qreal position) {
  const qreal track = slider->property("availableWidth").toReal();
  return {slider->property("leftPadding").toReal() + 6.5 + position * (track - 13),
          slider->height() / 2};
}

// The innermost Flickable around `item` that scrolls; null where none does.
QQuickItem* scrollingFrame(QQuickItem* item) {
  for (QQuickItem* frame = item->parentItem(); frame; frame = frame->parentItem()) {
    if (frame->inherits("QQuickFlickable") && frame->property("interactive").toBool()) {
      return frame;
    }
  }
  return nullptr;
}

// How far a Flickable can scroll on from where it stands, towards its content's end.
qreal roomBelow(QQuickItem* flickable) {
  const auto at = [flickable](const char* name) { return flickable->property(name).toReal(); };
  const qreal lowest =
      std::max(at("originY") - at("topMargin"),
               at("originY") + at("contentHeight") + at("bottomMargin") - flickable->height());
  return lowest - at("contentY");
}

// The state's fields whose values differ between two pictures of it.
QStringList changedFields(const nlohmann::ordered_json& before,
                          const nlohmann::ordered_json& after) {
  QStringList changed;
  for (const auto& [key, value] : before.items()) {
    if (!after.contains(key) || after.at(key) != value) changed << QString::fromStdString(key);
  }
  for (const auto& [key, value] : after.items()) {
    if (!before.contains(key)) changed << QString::fromStdString(key);
  }
  return changed;
}

// The keyboard marks showing in the window, its open popups included: a control's KeyMark,
// Qt's visual focus, a focus ring, a section header's border.
QStringList marksShown(QQuickWindow* window) {
  QStringList marks;
  for (QQuickItem* item :
       testing::findItems(window->contentItem(), [](QQuickItem* i) { return i->isVisible(); })) {
    const auto* keyMark = qobject_cast<KeyMark*>(qmlAttachedPropertiesObject<KeyMark>(item, false));
    const bool marked = (keyMark && keyMark->shown()) || item->property("visualFocus").toBool() ||
                        item->objectName() == "focusRing" ||
                        (item->objectName() == "sectionHeader" &&
                         QQmlProperty::read(item, "border.width").toReal() > 0);
    if (marked) {
      const QQuickItem* named = item;
      while (named->objectName().isEmpty() && named->parentItem()) named = named->parentItem();
      marks << QString("%1 (%2)").arg(named->objectName(), item->metaObject()->className());
    }
  }
  return marks;
}

}  // namespace

class FrameTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  QQuickWindow* start(QSize size) {
    root_ = testing::startApp(testing::englishDesktop(size));
    return root_->window();
  }
  PageDriver page() { return PageDriver(root_->page()); }

  QQuickItem* column(const char* name) {
    return findItem(root_->window(), QString("gridColumn.") + name);
  }

  QObject* openDrawer() { return testing::openDrawer(root_->window()); }

  // Brings the keyboard to `stop` as Tab does: the stop before it takes the focus, and Tab moves
  // it on.
  void tabTo(QQuickItem* stop) {
    stop->nextItemInFocusChain(false)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(root_->window(), Qt::Key_Tab);
  }

  // A drawer entry's button, by its row id.
  QQuickItem* drawerEntry(const QString& rowId) {
    return findItem(findItem(root_->window(), rowId), "drawerEntry");
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() {
    testing::clearSettings();
    testing::failOnWarnings();
  }
  void cleanup() { root_.reset(); }

  // Columns 1 to 5 as {x, y, width, height}; -1 where the height is the content's own and y
  // follows the line above.
  void gridFollowsTheLayoutRules_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRectF>>("expected");
    QTest::addColumn<bool>("innerScrolling");
    QTest::newRow("900 wide: stacked") << QSize(900, 800)
                                       << QList<QRectF>{{0, 0, 900, 800},
                                                        {0, -1, 900, -1},
                                                        {0, -1, 900, -1},
                                                        {0, -1, 900, -1},
                                                        {0, -1, 900, -1}}
                                       << false;
    QTest::newRow("1000x700: side by side, H at least 800") << QSize(1000, 700)
                                                            << QList<QRectF>{{0, 0, 250, 800},
                                                                             {250, 0, 250, -1},
                                                                             {500, 0, 250, -1},
                                                                             {750, 0, 250, -1},
                                                                             {0, -1, 500, -1}}
                                                            << false;
    QTest::newRow("1400x1100: H 900, columns 2-4 scroll inside")
        << QSize(1400, 1100)
        << QList<QRectF>{{0, 0, 350, 900},
                         {350, 0, 350, 900},
                         {700, 0, 350, 900},
                         {1050, 0, 350, 900},
                         {0, 900, 700, -1}}
        << true;
  }
  void gridFollowsTheLayoutRules() {
    QFETCH(QSize, size);
    QFETCH(QList<QRectF>, expected);
    QFETCH(bool, innerScrolling);
    start(size);

    qreal lineBottom = 0;  // the bottom of the lines placed so far
    for (int c = 0; c < 5; ++c) {
      QQuickItem* item = column(kColumns[c]);
      QVERIFY2(item, kColumns[c]);
      const QRectF want = expected[c];
      const QRectF got(item->x(), item->y(), item->width(), item->height());
      // QTest::toString hands over a new[] string: the test owns it.
      const std::unique_ptr<char[]> shown(QTest::toString(got));
      const QByteArray where = QByteArray(kColumns[c]) + " at " + shown.get();
      QCOMPARE_GT(got.height(), 0);
      QVERIFY2(qFuzzyCompare(got.x() + 1, want.x() + 1), where);
      QVERIFY2(qFuzzyCompare(got.width(), want.width()), where);
      if (want.height() >= 0) QVERIFY2(qFuzzyCompare(got.height(), want.height()), where);
      if (want.y() >= 0) {
        QVERIFY2(qFuzzyCompare(got.y() + 1, want.y() + 1), where);
      } else {
        QVERIFY2(qFuzzyCompare(got.y() + 1, lineBottom + 1), where);
      }
      lineBottom = std::max(lineBottom, got.bottom());
      // Only the panel-high columns beside the first scroll inside themselves.
      auto* flickable = item->property("flickable").value<QQuickItem*>();
      const bool scrolls = c >= 1 && c <= 3 && innerScrolling;
      QCOMPARE(flickable->property("interactive").toBool(), scrolls);
    }
    QQuickItem* grid = findItem(root_->window(), "pageGrid");
    QCOMPARE(grid->height(), lineBottom);
    QCOMPARE(findItem(root_->window(), "pageBody")->property("contentHeight").toReal(), lineBottom);
  }

  void resizingMovesTheColumns() {
    QQuickWindow* window = start({1400, 1100});
    window->resize(900, 1300);
    QTRY_COMPARE(column("tools")->width(), 900.0);
    QCOMPARE(column("character")->height(), 1100.0);  // H follows the height too
    QCOMPARE(column("equipment")->y(), 1100.0);
  }

  // A column's scroll bar handle, faded out while idle, is out of the scene: a change of the
  // panels' height does not repaint its strip. It comes back while the column scrolls.
  void idleColumnScrollHandleLeavesTheScene() {
    start({1400, 900});
    QQuickItem* bar = findItem(column("damage"), "columnScrollBar");
    QVERIFY(bar);
    auto* handle = bar->property("contentItem").value<QQuickItem*>();
    QVERIFY(handle);
    page().act("selectcharacter/hutao");
    QTRY_VERIFY(bar->property("size").toReal() < 1);  // the column has more than it shows
    QCOMPARE(handle->opacity(), 0.0);
    QVERIFY(!handle->isVisible());

    bar->setProperty("active", true);
    QTRY_VERIFY(handle->opacity() > 0);
    QVERIFY(handle->isVisible());
    bar->setProperty("active", false);
    QTRY_COMPARE(handle->opacity(), 0.0);  // faded out after a pause
    QVERIFY(!handle->isVisible());
  }

  void choosingACharacterChangesThemeAndNumbers() {
    QQuickWindow* window = start({1400, 1100});
    QObject* drawer = openDrawer();
    QVERIFY(drawer);
    const QString ganyuAtk = rowRole(page(), "basic", "basic.atk", kHeaderRole).toString();
    QQuickItem* chip = findItem(window, "appbar.version");
    QCOMPARE(chip->property("text").toString(), QString("ver Ganyu 1.1"));
    QCOMPARE(chip->property("color").value<QColor>(), swatch("blue", 500));

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreOf(drawerEntry("drawer.character.hutao")));

    QCOMPARE(root_->themes().themeId(), 4);
    QCOMPARE(chip->property("text").toString(), QString("ver Hu Tao 1.1"));
    QCOMPARE(chip->property("color").value<QColor>(), swatch("red", 500));
    auto* appBarBackground =
        findItem(window, "appBar")->property("background").value<QQuickItem*>();
    QCOMPARE(appBarBackground->property("color").value<QColor>(), swatch("red", 500));
    QVERIFY(rowRole(page(), "basic", "basic.atk", kHeaderRole).toString() != ganyuAtk);
    // The drawer stays open, its header and marks follow the new character.
    QVERIFY(drawer->property("opened").toBool());
    QCOMPARE(findItem(window, "drawer.header")->property("caption").toString(), QString("Hu Tao"));
    QVERIFY(findItem(window, "drawer.character.hutao")->property("selected").toBool());
    QVERIFY(!findItem(window, "drawer.character.ganyu")->property("selected").toBool());
  }

  // The version chip's text at its own size, whole inside the chip, at the desktop widths in
  // every language: nothing scales it under the least text size there.
  void versionChipReadsAtDesktopWidths_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("language");
    for (const QString language : {"en", "ja-JP", "zh-Hans"}) {
      for (int width : {992, 1200, 1400}) {
        QTest::newRow(qPrintable(QString("%1 %2").arg(language).arg(width))) << width << language;
      }
    }
  }
  void versionChipReadsAtDesktopWidths() {
    QFETCH(int, width);
    QFETCH(QString, language);
    QQuickWindow* window = start({width, 900});
    page().act("selectcharacter/raiden");
    page().act("setlanguage/" + language);
    testing::drawNextFrame(window);
    QQuickItem* text = findItem(window, "appbar.version");
    QVERIFY(text);
    const qreal drawn = text->property("font").value<QFont>().pixelSize() *
                        sceneRect(text).height() / text->height();
    QVERIFY2(
        drawn >= 11 - 0.01,
        qPrintable(QString("%1 drawn at %2 px").arg(text->property("text").toString()).arg(drawn)));
    const QRectF chip = sceneRect(text->parentItem());
    QVERIFY(chip.contains(sceneRect(text)));
    QVERIFY(sceneRect(findItem(window, "appBar")).contains(chip));
  }

  void localeChangeRetranslatesThePanels() {
    QQuickWindow* window = start({1400, 1100});
    QVERIFY(openDrawer());
    QCOMPARE(rowRole(page(), "basic", "basic.title", kTextRole).toString(), QString("Basic Panel"));

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreOf(drawerEntry("drawer.language.ja-JP")));

    QCOMPARE(page().localeTag(), QString("ja-JP"));
    QCOMPARE(rowRole(page(), "basic", "basic.title", kTextRole).toString(), QString("基本パネル"));
    QCOMPARE(findItem(window, "drawer.section.character")->property("text").toString(),
             QString("キャラクター"));
    QCOMPARE(findItem(window, "appbar.version")->property("text").toString(),
             QString("ver 甘雨 1.1"));
    QVERIFY(findItem(window, "drawer.language.ja-JP")->property("selected").toBool());
    QVERIFY(!findItem(window, "drawer.language.en")->property("selected").toBool());
    // The shared labels follow too: a selectable text's menu, the message bar's close action.
    QQuickItem* selectable = nullptr;
    std::function<void(QQuickItem*)> findSelectable = [&](QQuickItem* item) {
      if (!selectable && QByteArray(item->metaObject()->className()).startsWith("SelectableText")) {
        selectable = item;
      }
      for (QQuickItem* child : item->childItems()) findSelectable(child);
    };
    findSelectable(window->contentItem());
    QVERIFY(selectable);
    QVERIFY(QMetaObject::invokeMethod(selectable, "startSelecting", Q_ARG(QPointF, QPointF(1, 1)),
                                      Q_ARG(bool, false)));
    QObject* menu = selectable->property("menu").value<QObject*>();
    QVERIFY(menu);
    QCOMPARE(menu->findChild<QObject*>("copyItem")->property("text").toString(), QString("コピー"));
    QCOMPARE(menu->findChild<QObject*>("selectAllItem")->property("text").toString(),
             QString("すべて選択"));
    QVERIFY(QMetaObject::invokeMethod(selectable, "stopSelecting"));
    QCOMPARE(findItem(window, "messageBar")->property("closeLabel").toString(), QString("閉じる"));
  }

  // The menu button opens the drawer with Return and Enter as with Space.
  void menuButtonOpensTheDrawerFromTheKeyboard() {
    QQuickWindow* window = start({1400, 1100});
    QObject* drawer = window->findChild<QObject*>("drawer");
    QQuickItem* button = findItem(window, "menuButton");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      button->forceActiveFocus(Qt::TabFocusReason);
      QTest::keyClick(window, key);
      QTRY_VERIFY2(drawer->property("opened").toBool(), qPrintable(QString::number(key)));
      QMetaObject::invokeMethod(drawer, "close");
      QTRY_VERIFY(!drawer->property("visible").toBool());
    }
  }

  // Assistive tools can tell the five artifact slots' controls apart, in the current language;
  // the drawer has a name too.
  void controlsNameTheirSlot() {
    QQuickWindow* window = start({1400, 1100});
    auto nameOf = [&](const QString& objectName) {
      QQuickItem* item = findItem(window, objectName);
      if (QQuickItem* inner = findItem(item, "slider")) item = inner;
      return item ? accessibleName(item) : "<no " + objectName + ">";
    };
    auto drawerName = [&] {
      QObject* drawer = window->findChild<QObject*>("drawer");
      auto* content = drawer->property("contentItem").value<QQuickItem*>();
      return content ? accessibleName(content->parentItem()) : QString("<no drawer>");
    };
    QCOMPARE(drawerName(), QString("Menu"));
    struct Expected {
      const char* objectName;
      const char* english;
      const char* japanese;
    };
    const Expected expected[] = {
        {"card.artifacts.flower.icon", "Flower", "生の花"},
        {"slider.artifacts.flower.star", "Flower: star rarity", "生の花：星の数"},
        {"slider.artifacts.flower.lv", "Flower: level", "生の花：レベル"},
        {"card.artifacts.flower.substats", "Flower: sub-stats", "生の花：サブステータス"},
        {"slider.artifacts.circlet.star", "Circlet: star rarity", "理の冠：星の数"},
        {"card.artifacts.goblet.substats", "Goblet: sub-stats", "空の杯：サブステータス"},
    };
    for (const Expected& e : expected) QCOMPARE(nameOf(e.objectName), QString(e.english));

    root_->localization().setLocale(*supportedLocaleByTag("ja-JP"));
    for (const Expected& e : expected) {
      QTRY_COMPARE(nameOf(e.objectName), QString::fromUtf8(e.japanese));
    }
    QCOMPARE(drawerName(), QString("メニュー"));
  }

  // The drawer's entries are made when it first shows, also when it is dragged out from the
  // window's left edge rather than opened by its button.
  void drawerDraggedOutShowsItsEntries() {
    QQuickWindow* window = start({1400, 1100});
    QObject* drawer = window->findChild<QObject*>("drawer");
    QVERIFY(!findItem(window, "drawer.character.ganyu"));
    const QPoint edge(1, 500);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, edge);
    for (int step = 1; step <= 10; ++step)
      QTest::mouseMove(window, edge + QPoint(25 * step, 0), 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, edge + QPoint(250, 0), 10);
    QTRY_VERIFY(drawer->property("opened").toBool());
    QVERIFY(drawerEntry("drawer.character.ganyu"));
    QCOMPARE(window->activeFocusItem(), drawerEntry("drawer.character.ganyu"));
  }

  void drawerWorksFromTheKeyboard() {
    QQuickWindow* window = start({1400, 1100});
    QVERIFY(openDrawer());
    // The keyboard starts on the current character.
    QTRY_COMPARE(window->activeFocusItem(), drawerEntry("drawer.character.ganyu"));
    QCOMPARE(accessibleName(window->activeFocusItem()), QString("Ganyu"));

    // Up from the first entry stays there: the heading and the header take no focus.
    QTest::keyClick(window, Qt::Key_Up);
    QCOMPARE(window->activeFocusItem(), drawerEntry("drawer.character.ganyu"));
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(window->activeFocusItem(), drawerEntry("drawer.character.yoimiya"));
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(window->activeFocusItem(), drawerEntry("drawer.character.ayaka"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(root_->themes().themeId(), 2);

    // Down past the last character skips the languages' heading.
    for (int i = 0; i < 8; ++i) QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(window->activeFocusItem(), drawerEntry("drawer.language.en"));
  }

  void dragsGoToTheirControlsAndTheSwipeSequence() {
    QQuickWindow* window = start({900, 500});
    QQuickItem* body = findItem(window, "pageBody");
    // The tools column is at the bottom of the stacked page.
    body->setProperty("contentY", body->property("contentHeight").toReal() - body->height());
    QQuickItem* slider = findItem(findItem(window, "tools.statscale"), "slider");
    QVERIFY(slider);
    QTRY_VERIFY(slider->mapToScene(QPointF(0, 0)).y() < body->height());
    const qreal scrolled = body->property("contentY").toReal();

    // From the handle at 10 to the left end, with a wobble that a page scroll would take.
    const QPointF handle(slider->width() - 10, slider->height() / 2);
    const QPoint from = slider->mapToScene(handle).toPoint();
    const QPoint leftEnd = slider->mapToScene(QPointF(0, slider->height() / 2)).toPoint();
    mouseDrag(window, from, {from + QPoint(-60, 12), leftEnd});
    QCOMPARE(page().state().statscale, 1);
    QCOMPARE(body->property("contentY").toReal(), scrolled);

    // A drag elsewhere scrolls the page.
    const QPoint empty = body->mapToScene(QPointF(100, 30)).toPoint();
    mouseDrag(window, empty, {empty + QPoint(0, 150)});
    QTRY_VERIFY(body->property("contentY").toReal() < scrolled - 50);
  }

  void swipeSequenceOverTheGridShowsAMessage() {
    QQuickWindow* window = start({1400, 1100});
    QQuickItem* bar = findItem(window, "messageBar");
    QVERIFY(!bar->isVisible());

    // The build's strokes, each 150 long, traced over the third column.
    QPoint at(760, 300);
    const QPoint from = at;
    QList<QPoint> path;
    for (screen::Direction d : screen::spoilerDirections()) path << (at += strokeOf(d, 150));
    mouseDrag(window, from, path);

    QVERIFY(page().state().spoilermode);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->property("text").toString(), QString("Unreleased Content Mode Activated"));
    QCOMPARE(bar->property("color").value<QColor>(), swatch("red", 500));

    // A later message waits its turn; the white cross hides the one showing, and the next
    // comes up.
    emit page().messageRequested("Second", swatch("blue", 500));
    QCOMPARE(bar->property("text").toString(), QString("Unreleased Content Mode Activated"));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(bar, "messageBarClose")));
    QCOMPARE(bar->property("text").toString(), QString("Second"));
    QCOMPARE(bar->property("color").value<QColor>(), swatch("blue", 500));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(bar, "messageBarClose")));
    QVERIFY(!bar->isVisible());
  }

  // Under the software renderer the style's shadow layers draw nothing: the floating button and
  // a dropdown's list are drawn with faces of our own, which that renderer shows.
  void analysisButtonShowsItsDisc() {
    QQuickWindow* window = start({800, 900});
    QQuickItem* button = findItem(window, "analysisButton");
    QVERIFY(button && button->isVisible());
    const QImage shot = window->grabWindow();
    const auto at = [&](QPointF p) {
      return shot.pixelColor(button->mapToScene(p).toPoint() * shot.devicePixelRatio());
    };
    // Inside the disc (the style's 6 px inset all round), clear of the white mark at its centre.
    QCOMPARE(at({10, 28}), page().primaryColor());
    QCOMPARE(at({28, 8}), page().primaryColor());
    QCOMPARE(at({28, 47}), page().primaryColor());
  }

  // The focus frame of a control the keyboard reaches: a ring one colour all round, standing
  // `inset` in from the edges of the item it marks (out from them where negative; the tool
  // buttons mark their face), drawn over what was there and nothing beside it. Where the
  // control's style also lights it for the keyboard's focus (`lit`), as it does for the pointer
  // over it, the ring stands over that highlight.
  void keyboardFocusDrawsTheFrameOnTheControlsEdge_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("onFace");
    QTest::addColumn<QMarginsF>("inset");
    QTest::addColumn<bool>("lit");
    QTest::newRow("menu button") << "menuButton" << false << QMarginsF(4, 4, 4, 4) << true;
    QTest::newRow("tool button ring")
        << "tools.import" << true << QMarginsF(-4, -4, -4, -4) << false;
    QTest::newRow("dropdown") << "dropdown" << false << QMarginsF() << true;
  }
  void keyboardFocusDrawsTheFrameOnTheControlsEdge() {
    QFETCH(QString, control);
    QFETCH(bool, onFace);
    QFETCH(QMarginsF, inset);
    QFETCH(bool, lit);
    QQuickWindow* window = start({1400, 2400});
    // The first of that name in sight, so that its focus scrolls nothing.
    const QRectF inSight(QPointF(0, 0), window->size());
    const QList<QQuickItem*> named = testing::findItems(window->contentItem(), [&](QQuickItem* i) {
      return i->objectName() == control && i->isVisible() && inSight.contains(sceneRect(i));
    });
    QVERIFY(!named.isEmpty());
    QQuickItem* item = named.first();
    QQuickItem* marked = onFace ? item->property("background").value<QQuickItem*>() : item;
    QRectF edge = sceneRect(marked);
    if (control == "dropdown") {
      inset.setTop(item->property("topInset").toReal());
      inset.setBottom(item->property("bottomInset").toReal());
    }
    edge = edge.marginsRemoved(inset);
    // The highlight alone, as the pointer over the control lights it.
    QImage highlighted;
    if (lit) {
      item->setProperty("hoverEnabled", true);
      QTest::mouseMove(window, centreOf(item));
      highlighted = settledGrab(window);
    }
    testing::parkPointer(window);
    const QImage before = settledGrab(window);
    item->forceActiveFocus(Qt::TabFocusReason);
    const QImage after = settledGrab(window);

    // The ring is 2 px wide, its outer edge on `edge`: at each side's middle, the ring's
    // pixel, then the pixels just outside and just inside it.
    const QPointF mid = edge.center();
    struct Side {
      QPointF ring, outside, inside;
    };
    const std::array<Side, 4> sides{{
        {{edge.left() + 1, mid.y()}, {edge.left() - 1, mid.y()}, {edge.left() + 3, mid.y()}},
        {{edge.right() - 1, mid.y()}, {edge.right() + 1, mid.y()}, {edge.right() - 3, mid.y()}},
        {{mid.x(), edge.top() + 1}, {mid.x(), edge.top() - 1}, {mid.x(), edge.top() + 3}},
        {{mid.x(), edge.bottom() - 1}, {mid.x(), edge.bottom() + 1}, {mid.x(), edge.bottom() - 3}},
    }};
    const auto pixel = [](const QImage& image, QPointF p) {
      return image.pixelColor((p * image.devicePixelRatio()).toPoint());
    };
    // Where a pixel differs, the item drawn there.
    const auto where = [&](QPointF p) {
      return QString("at %1,%2, over %3").arg(p.x()).arg(p.y()).arg(itemUnder(window, p));
    };
    const QColor ring = pixel(after, sides[0].ring);
    for (const Side& side : sides) {
      QVERIFY2(pixel(before, side.ring) != ring, qPrintable(where(side.ring)));
      QVERIFY2(pixel(after, side.ring) == ring, qPrintable(where(side.ring)));
      QVERIFY2(pixel(after, side.outside) == pixel(before, side.outside),
               qPrintable(where(side.outside)));
      QVERIFY2(pixel(after, side.inside) == pixel(lit ? highlighted : before, side.inside),
               qPrintable(where(side.inside)));
    }
  }

  void dropdownListHasABackground() {
    QQuickWindow* window = start({1400, 1800});
    // An artifact's main stat, in sight at this size.
    const QList<QQuickItem*> shown =
        testing::findItems(window->contentItem(), [window](QQuickItem* i) {
          return i->objectName() == "dropdown" && i->isVisible() &&
                 QRect(QPoint(), window->size()).contains(centreOf(i));
        });
    QVERIFY(!shown.isEmpty());
    QQuickItem* dropdown = shown.first();
    QVERIFY(dropdown);
    // A red backdrop over the whole page: the list's background must hide it.
    QQmlComponent red(root_->engine());
    red.setData("import QtQuick\nRectangle { color: \"red\"; z: 1000 }", QUrl());
    std::unique_ptr<QQuickItem> backdrop(qobject_cast<QQuickItem*>(red.create()));
    backdrop->setParentItem(window->contentItem());
    backdrop->setSize(window->size());

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(dropdown));
    QObject* popup = dropdown->property("popup").value<QObject*>();
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* background = popup->property("background").value<QQuickItem*>();
    QVERIFY(background);
    const QImage shot = window->grabWindow();
    // Near the list's right edge, beside its options' texts.
    const QPoint inside =
        background->mapToScene(QPointF(background->width() - 6, background->height() / 2))
            .toPoint();
    QVERIFY2(shot.pixelColor(inside * shot.devicePixelRatio()) != QColor(Qt::red),
             "the list shows the page behind it");
  }

  // A message bar lifts the floating analysis button above it, at every width.
  void messageBarNeverCoversTheAnalysisButton() {
    QQuickWindow* window = start({1400, 1100});
    QQuickItem* bar = findItem(window, "messageBar");
    QQuickItem* button = findItem(window, "analysisButton");
    auto rectOf = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const QRectF alone = rectOf(button);
    emit page().messageRequested("A message long enough to wrap on a narrow window, and then some",
                                 swatch("red", 500));
    for (QSize size : {QSize(1400, 1100), QSize(400, 800)}) {
      window->resize(size);
      QTRY_COMPARE(window->size(), size);
      QTRY_VERIFY(bar->isVisible());
      // The window takes its new size before its content is laid out again: until the bar
      // spans the window, the bar and the button stand where the last size put them.
      QTRY_COMPARE(bar->width(), qreal(window->width()));
      QTRY_VERIFY2(!rectOf(button).intersects(rectOf(bar)),
                   qPrintable(QString::number(size.width())));
    }
    // Where "×" stands at the last size.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(bar, "messageBarClose")));
    QVERIFY(!bar->isVisible());
    window->resize(1400, 1100);
    QTRY_COMPARE(rectOf(button), alone);
  }

  void keyboardFocusScrollsThePage() {
    QQuickWindow* window = start({900, 500});
    QQuickItem* body = findItem(window, "pageBody");
    QCOMPARE(body->property("contentY").toReal(), 0.0);
    QQuickItem* slider = findItem(findItem(window, "tools.dmgscale"), "slider");
    QVERIFY(slider->mapToItem(body, QPointF(0, 0)).y() > body->height());

    tabTo(slider);
    QCOMPARE(window->activeFocusItem(), slider);
    const QRectF shown = slider->mapRectToItem(body, slider->boundingRect());
    QCOMPARE_GE(shown.top(), 0.0);
    QCOMPARE_LE(shown.bottom(), body->height());

    // The drawer's list, too short for its entries, follows Tab down to the last one.
    QVERIFY(openDrawer());
    QQuickItem* list = findItem(window, "drawerList");
    // Tab goes to an entry the list has made: one beyond its edge it makes a while after it
    // scrolled, so each key waits for the next entry down.
    const auto nextEntryMade = [&] {
      QQuickItem* focused = window->activeFocusItem();
      if (!focused || !focused->parentItem()) return false;
      const int count = list->property("count").toInt();
      for (int i = focused->parentItem()->property("index").toInt() + 1; i < count; ++i) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                  Q_ARG(int, i));
        if (!row) return false;
        if (row->property("isEntry").toBool()) return findItem(row, "drawerEntry") != nullptr;
      }
      return true;
    };
    for (int i = 0; i < 13; ++i) {
      QTRY_VERIFY(nextEntryMade());
      QTest::keyClick(window, Qt::Key_Tab);
    }
    QQuickItem* website = drawerEntry("drawer.website");
    QVERIFY(website);
    QCOMPARE(window->activeFocusItem(), website);
    QCOMPARE_LE(website->mapRectToItem(list, website->boundingRect()).bottom(), list->height());
  }

  // Tab goes round every stop of the page, and each control it reaches is shown whole: inside
  // the window, inside every clipping frame around it, and clear of the floating button and of
  // a message bar while one shows. The page's last row, the scale sliders, sits under both.
  void tabbedControlsStayInSight_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("withBar");
    for (QSize size : {QSize(390, 844), QSize(1400, 900)}) {
      const QByteArray name =
          QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
      QTest::newRow(name) << size << false;
      QTest::newRow(name + ", a message showing") << size << true;
    }
  }
  void tabbedControlsStayInSight() {
    QFETCH(QSize, size);
    QFETCH(bool, withBar);
    QQuickWindow* window = start(size);
    QQuickItem* button = findItem(window, "analysisButton");
    QQuickItem* bar = findItem(window, "messageBar");
    if (withBar) {
      QGuiApplication::clipboard()->setText("not a build");
      page().act("pastebuild");
      QTRY_VERIFY(bar->isVisible());
    }
    // A stop of the frame's own that may stand over the page.
    const auto onTop = [&](QQuickItem* item) {
      return item == button || button->isAncestorOf(item) || bar->isAncestorOf(item);
    };

    QQuickItem* first = findItem(window, "menuButton");
    first->forceActiveFocus(Qt::TabFocusReason);
    int stops = 0;
    QStringList hidden;
    do {
      QQuickItem* focused = window->activeFocusItem();
      QVERIFY(focused);
      ++stops;
      const QRectF shown = sceneRect(focused);
      QString fault;
      if (!QRectF(QPointF(0, 0), window->size()).contains(shown)) fault = "outside the window";
      for (QQuickItem* frame = focused->parentItem(); frame && fault.isEmpty();
           frame = frame->parentItem()) {
        if (frame->clip() && !sceneRect(frame).contains(shown)) fault = "clipped";
      }
      if (!onTop(focused) && shown.intersects(sceneRect(button))) fault = "under the button";
      if (withBar && !onTop(focused) && shown.intersects(sceneRect(bar))) fault = "under the bar";
      if (!fault.isEmpty()) {
        const std::unique_ptr<char[]> at(QTest::toString(shown));
        hidden << QString("%1 %2 at %3").arg(accessibleName(focused), fault, at.get());
      }
      QTest::keyClick(window, Qt::Key_Tab);
    } while (window->activeFocusItem() != first && stops < 200);
    QVERIFY2(
        hidden.isEmpty(),
        qPrintable(QString("%1 of %2 stops: ").arg(hidden.size()).arg(stops) + hidden.join("; ")));
    QCOMPARE_GT(stops, 60);
  }

  // While a message bar shows, the page scrolls on until its last row stands above the bar;
  // once the bar goes, the page is back within its usual bounds.
  void pageScrollsItsLastRowAboveAMessageBar() {
    QQuickWindow* window = start({390, 844});
    QQuickItem* body = findItem(window, "pageBody");
    QQuickItem* bar = findItem(window, "messageBar");
    QQuickItem* slider = findItem(window, "tools.dmgscale");
    const qreal room = body->property("bottomMargin").toReal();  // the floating button's
    QGuiApplication::clipboard()->setText("not a build");
    page().act("pastebuild");
    QTRY_VERIFY(bar->isVisible());
    // The scroll bar's handle dragged to the bottom of the window.
    QQuickItem* scrollBar = findItem(window, "pageScrollBar");
    const QPoint grip = scrollBar->mapToScene(QPointF(scrollBar->width() / 2, 10)).toPoint();
    const QPoint end(grip.x(), window->height() - 1);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(window, (grip + end) / 2, 5);
    QTest::mouseMove(window, end, 5);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end, 5);
    const qreal sliderBottom = slider->mapToScene(QPointF(0, slider->height())).y();
    QCOMPARE_LE(sliderBottom, bar->mapToScene(QPointF(0, 0)).y());

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(bar, "messageBarClose")));
    QVERIFY(!bar->isVisible());
    QCOMPARE(body->property("bottomMargin").toReal(), room);
    const qreal lowest = body->property("contentHeight").toReal() + room - body->height();
    QTRY_COMPARE(body->property("contentY").toReal(), lowest);
  }

  // A message bar raised from the keyboard does not cover the control that raised it: the page
  // scrolls the control clear. Raised by a click, it leaves the page where it is.
  void aBarRaisedFromTheKeyboardLeavesItsControlInSight() {
    QQuickWindow* window = start({1400, 900});
    QQuickItem* body = findItem(window, "pageBody");
    QQuickItem* bar = findItem(window, "messageBar");
    QQuickItem* paste = findItem(window, "tools.paste");
    QGuiApplication::clipboard()->setText("not a build");
    // Tab brings the button in at the window's bottom edge.
    tabTo(paste);
    QCOMPARE(window->activeFocusItem(), paste);
    const qreal contentY = body->property("contentY").toReal();
    QCOMPARE_GT(sceneRect(paste).bottom(), window->height() - 40);
    QCOMPARE_LE(sceneRect(paste).bottom(), window->height());

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(paste));
    QTRY_VERIFY(bar->isVisible());
    QTest::qWait(50);
    QCOMPARE(body->property("contentY").toReal(), contentY);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(bar, "messageBarClose")));
    QTRY_VERIFY(!bar->isVisible());

    tabTo(paste);
    QCOMPARE(window->activeFocusItem(), paste);
    QTest::keyClick(window, Qt::Key_Space);
    QTRY_VERIFY(bar->isVisible());
    QTRY_VERIFY(!sceneRect(paste).intersects(sceneRect(bar)));
  }

  // A tap on a card opens what the card opens, and no Flickable moves: not as the card takes
  // the focus, though it lies partly beneath the floating button or past the window's bottom
  // edge, nor as the focus comes back to it when the mouse closes what opened. Closed by
  // Escape, the card shows the keyboard's mark.
  void aTapNeverMovesThePage_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("card");
    QTest::addColumn<bool>("underButton");  // else beneath the window's bottom edge
    QTest::addColumn<int>("shown");         // the height of the card in sight, from its top
    QTest::addColumn<bool>("closedByKey");
    QTest::addColumn<bool>("byTouch");  // the card tapped by a finger, not the mouse
    struct Place {
      QSize size;
      const char* card;
      bool underButton;
      int shown;
    };
    const Place places[] = {
        {{420, 800}, "card.equipment.setB", true, 20},
        {{420, 800}, "card.equipment.setB", true, 50},
        {{420, 800}, "card.equipment.setB", true, 100},
        {{1280, 800}, "card.artifacts.flower.substats", false, 40},
    };
    for (const Place& place : places) {
      for (const bool byKey : {false, true}) {
        const QString row = QString("%1x%2, %3 px above the %4, closed by %5")
                                .arg(place.size.width())
                                .arg(place.size.height())
                                .arg(place.shown)
                                .arg(place.underButton ? "button" : "window's edge",
                                     byKey ? "Escape" : "a click beside it");
        QTest::newRow(qPrintable(row)) << place.size << QString(place.card) << place.underButton
                                       << place.shown << byKey << false;
      }
    }
    QTest::newRow("420x800, 50 px above the button, touched, closed by a click beside it")
        << QSize(420, 800) << QString("card.equipment.setB") << true << 50 << false << true;
  }
  void aTapNeverMovesThePage() {
    QFETCH(QSize, size);
    QFETCH(QString, card);
    QFETCH(bool, underButton);
    QFETCH(int, shown);
    QFETCH(bool, closedByKey);
    QFETCH(bool, byTouch);
    QQuickWindow* window = start(size);
    QQuickItem* item = findItem(window, card);
    QQuickItem* button = findItem(window, "analysisButton");
    QVERIFY(item && button);
    const qreal edge = underButton ? sceneRect(button).top() : window->height();
    scrollTopTo(item, edge - shown);
    QCOMPARE(sceneRect(item).top(), edge - shown);
    QCOMPARE_GT(sceneRect(item).bottom(), edge);
    if (underButton) QVERIFY(sceneRect(item).intersects(sceneRect(button)));
    const QPoint tap =
        QPointF(sceneRect(item).center().x(), sceneRect(item).top() + shown / 2.0).toPoint();
    const ScrollPlaces before = scrollPlaces(window);
    const QList<QObject*> openBefore = testing::openPopups(window);
    // A key pressed before, which moves nothing: the tap itself must tell the page it came
    // from no key.
    QTest::keyClick(window, Qt::Key_Shift);
    QVERIFY2(movedSince(before).isEmpty(), qPrintable(movedSince(before)));

    if (byTouch) {
      QTest::touchEvent(window, finger()).press(0, tap);
      QTest::touchEvent(window, finger()).release(0, tap);
    } else {
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, tap);
    }
    QString moved = movedSince(before);
    QVERIFY2(moved.isEmpty(), qPrintable("tapped: " + moved));
    QPointer<QObject> picker;
    QTRY_VERIFY(([&] {
      for (QObject* open : testing::openPopups(window)) {
        if (!openBefore.contains(open)) picker = open;
      }
      return !picker.isNull();
    }()));
    moved = movedSince(before);
    QVERIFY2(moved.isEmpty(), qPrintable("picker open: " + moved));

    if (closedByKey) {
      QTest::keyClick(window, Qt::Key_Escape);
    } else {
      QVERIFY2(testing::clickBesidePopup(window, picker), "the picker covers the window");
    }
    QTRY_VERIFY(!picker || !picker->property("visible").toBool());
    QTRY_COMPARE(window->activeFocusItem(), item);
    // The mark is the card's wider border.
    QCOMPARE(QQmlProperty::read(item, "border.width").toReal() > 1, closedByKey);
    if (!closedByKey) {
      QTest::qWait(50);
      moved = movedSince(before);
      QVERIFY2(moved.isEmpty(), qPrintable("picker closed: " + moved));
    }
  }

  // A text's menu that the pointer opened moves nothing as it closes: a right click on a painted
  // text that lies partly under the floating button, or a few pixels above a column's bottom
  // edge, then Escape or an entry chosen by the keys, then Escape again, which ends selecting,
  // leaves every Flickable where it stood and the text where it was in the window.
  void aTextMenuThePointerOpenedMovesNothing_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("underButton");  // else 3 px above the window's bottom edge
    QTest::addColumn<bool>("byEntry");      // the menu closed by an entry the keys chose
    for (const bool underButton : {true, false}) {
      for (const bool byEntry : {false, true}) {
        QTest::addRow("%s, %s", underButton ? "under the button at 420x800" : "at 1280x800's edge",
                      byEntry ? "an entry chosen by keys" : "Escape")
            << (underButton ? QSize(420, 800) : QSize(1280, 800)) << underButton << byEntry;
      }
    }
  }
  void aTextMenuThePointerOpenedMovesNothing() {
    QFETCH(QSize, size);
    QFETCH(bool, underButton);
    QFETCH(bool, byEntry);
    QQuickWindow* window = start(size);
    QQuickItem* button = findItem(window, "analysisButton");
    QVERIFY(button);
    // A damage row's figures, across the button where it floats, that the page can bring there.
    const qreal edge = underButton ? sceneRect(button).top() : window->height();
    TextBlock* text = nullptr;
    qreal top = 0;
    for (QQuickItem* item : testing::findItems(findItem(window, "gridColumn.damage"),
                                               [](QQuickItem* i) { return i->isVisible(); })) {
      auto* block = qobject_cast<TextBlock*>(item);
      if (!block || block->width() < 100 || !scrollingFrame(block)) continue;
      if (underButton && !(sceneRect(block).left() < sceneRect(button).right() &&
                           sceneRect(block).right() > sceneRect(button).left())) {
        continue;
      }
      top = underButton ? edge - block->height() / 2 : edge - 3 - block->height();
      scrollTopTo(block, top);
      if (qFuzzyCompare(sceneRect(block).top(), top)) {
        text = block;
        break;
      }
    }
    QVERIFY(text);
    const QRectF placed = sceneRect(text);
    const QPoint at =
        QPointF(underButton ? sceneRect(button).left() - 4 : placed.left() + 10, placed.top() + 4)
            .toPoint();
    QVERIFY(placed.contains(at));
    const ScrollPlaces before = scrollPlaces(window);
    // What moved since the start, said with the step; empty where nothing did.
    const auto movedAt = [&](const char* step) {
      QString moved = movedSince(before);
      if (sceneRect(text) != placed) moved += " the text";
      return moved.isEmpty() ? moved : QString(step) + ": " + moved;
    };

    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
    QVERIFY(text->selecting());
    QPointer<QObject> menu = text->property("menu").value<QObject*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY2(movedAt("menu open").isEmpty(), qPrintable(movedAt("menu open")));
    if (byEntry) {
      QTest::keyClick(window, Qt::Key_Down);
      QTest::keyClick(window, Qt::Key_Return);
    } else {
      QTest::keyClick(window, Qt::Key_Escape);
    }
    QTRY_VERIFY(!menu->property("visible").toBool());
    QTRY_VERIFY(text->hasActiveFocus());
    QVERIFY(text->selecting());
    QTest::qWait(50);
    QVERIFY2(movedAt("menu closed").isEmpty(), qPrintable(movedAt("menu closed")));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!text->selecting());
    QTest::qWait(50);
    QVERIFY2(movedAt("selecting ended").isEmpty(), qPrintable(movedAt("selecting ended")));
  }

  // The keys come back where they were whenever a selection the pointer started ends: by
  // Escape after Escape, or by a press on a blank part of the page (between two columns) with
  // the text's menu open or closed; three selections in a row, in a plain and in a painted
  // text, the keys on a slider (Left moves it again after each), a chip or a dropdown. A press
  // that ends the selection on another slider leaves the keys there. The keys are back as the
  // ending press or key is handled, and stay once the menu has faded; the follower's focus is
  // the window's, nothing moved, and no warning is printed (a binding loop included).
  void theKeysComeBackWhenASelectionEnds_data() {
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("ending");
    for (const char* kind : {"plain", "painted"}) {
      for (const char* ending : {"Escape, Escape", "blank, menu open", "blank, menu closed"}) {
        QTest::addRow("slider, %s, %s", kind, ending) << "slider" << kind << ending;
      }
    }
    QTest::addRow("chip, plain, Escape, Escape") << "chip"
                                                 << "plain"
                                                 << "Escape, Escape";
    QTest::addRow("chip, painted, blank, menu open") << "chip"
                                                     << "painted"
                                                     << "blank, menu open";
    QTest::addRow("dropdown, painted, Escape, Escape") << "dropdown"
                                                       << "painted"
                                                       << "Escape, Escape";
    QTest::addRow("dropdown, plain, blank, menu closed") << "dropdown"
                                                         << "plain"
                                                         << "blank, menu closed";
    for (const char* kind : {"plain", "painted"}) {
      QTest::addRow("slider, %s, another slider", kind) << "slider" << kind << "another slider";
    }
  }
  void theKeysComeBackWhenASelectionEnds() {
    QFETCH(QString, holder);
    QFETCH(QString, kind);
    QFETCH(QString, ending);
    QQuickWindow* window = start({1400, 900});
    const auto sliderOf = [&](const char* row) {
      return findItem(findItem(window, row), "slider");
    };
    QQuickItem* slider = sliderOf("slider.equipment.weaponlv");
    QQuickItem* otherSlider = sliderOf("slider.equipment.weaponref");
    QQuickItem* keys = slider;
    if (holder == "chip") {
      keys = firstOptionChip(window);
    } else if (holder == "dropdown") {
      keys = findItem(findItem(window, "dropdown.artifacts.sands.mainstat"), "dropdown");
    }
    QVERIFY(slider && otherSlider && keys);
    if (keys == slider) {
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                        slider->mapToScene(QPointF(4, slider->height() / 2)).toPoint());
    } else {
      keys->forceActiveFocus(Qt::TabFocusReason);
    }
    QCOMPARE(window->activeFocusItem(), keys);
    // The page's focus follower (the drawer's stands in the drawer, out of the window while shut).
    QQuickItem* follower = nullptr;
    for (QQuickItem* item : window->findChildren<QQuickItem*>()) {
      if (QByteArray(item->metaObject()->className()).startsWith("FocusFollower") &&
          item->window() == window) {
        follower = item;
      }
    }
    QVERIFY(follower);

    // A text of the kind in sight that a right click reaches.
    HoldToSelect* hold = HoldToSelect::of(window);
    QQuickItem* text = nullptr;
    QPoint at;
    for (QQuickItem* item : testing::findItems(window->contentItem(), [&](QQuickItem* i) {
           const bool painted = qobject_cast<PaintedText*>(i) != nullptr;
           return i->isVisible() && painted == (kind == "painted") &&
                  i->metaObject()->indexOfMethod("startSelecting(QPointF,bool)") >= 0;
         })) {
      const QRectF placed = sceneRect(item);
      at = item->mapToScene({10, item->height() / 2}).toPoint();
      if (placed.width() > 40 && QRectF(0, 0, window->width(), window->height()).contains(placed) &&
          hold->selectableAt(at, {.button = Qt::RightButton}) == item) {
        text = item;
        break;
      }
    }
    QVERIFY(text);
    // A blank point between the stats and the damage columns, level with the window's middle.
    const QPoint blank(column("damage")->mapToScene({2, 0}).x(), window->height() / 2);
    QVERIFY2(!testing::drawnAt(window->contentItem(), blank, false),
             qPrintable(itemUnder(window, blank)));
    QVERIFY(!hold->selectableAt(blank, {.button = Qt::RightButton}));

    const ScrollPlaces before = scrollPlaces(window);
    QQuickItem* const expected = ending == "another slider" ? otherSlider : keys;
    for (int round = 1; round <= 3; ++round) {
      QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
      QVERIFY(text->property("selecting").toBool());
      QPointer<QObject> menu = text->property("menu").value<QObject*>();
      QVERIFY(menu);
      QTRY_VERIFY(menu->property("opened").toBool());
      if (ending != "blank, menu open" && ending != "another slider") {
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!menu || !menu->property("visible").toBool());
        QVERIFY(text->property("selecting").toBool());
      }
      if (ending == "Escape, Escape") {
        QTest::keyClick(window, Qt::Key_Escape);
      } else {
        QTest::mouseClick(
            window, Qt::LeftButton, Qt::NoModifier,
            ending == "another slider"
                ? otherSlider->mapToScene(QPointF(4, otherSlider->height() / 2)).toPoint()
                : blank);
      }
      QVERIFY2(!text->property("selecting").toBool(), qPrintable(QString::number(round)));
      QVERIFY2(
          window->activeFocusItem() == expected,
          qPrintable(QString("round %1: %2").arg(round).arg(itemName(window->activeFocusItem()))));
      QTRY_VERIFY(!menu || !menu->property("visible").toBool());
      QVERIFY2(window->activeFocusItem() == expected,
               qPrintable(QString("round %1, the menu gone: %2")
                              .arg(round)
                              .arg(itemName(window->activeFocusItem()))));
      QCOMPARE(follower->property("focusItem").value<QQuickItem*>(), expected);
      if (expected == slider) {
        const qreal position = slider->property("position").toReal();
        QTest::keyClick(window, position > 0.5 ? Qt::Key_Left : Qt::Key_Right);
        QVERIFY(slider->property("position").toReal() != position);
      }
    }
    QTest::qWait(50);
    const QString moved = movedSince(before);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
  }

  // A press, a tap or a drag on a control that lies partly beneath the floating button or
  // past the window's bottom edge takes the focus where the control is: no Flickable moves
  // under the pointer, nor as a dropdown's list opens.
  void pressingAControlPartlyOutOfSightLeavesThePage_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("underButton");  // else beneath the window's bottom edge
    QTest::addColumn<QString>("action");    // "press", "tap" or "drag"
    struct Control {
      const char* row;
      const char* control;
      QStringList actions;
    };
    const Control controls[] = {
        {"slider.artifacts.sands.star", "slider", {"press", "tap", "drag"}},
        {"dropdown.artifacts.sands.mainstat", "dropdown", {"press", "tap"}},
    };
    for (const Control& c : controls) {
      for (const bool underButton : {true, false}) {
        const QSize size = underButton ? QSize(390, 844) : QSize(1280, 800);
        for (const QString& action : c.actions) {
          const QString row =
              QString("%1 %2, %3")
                  .arg(c.control, underButton ? "under the button" : "past the edge", action);
          QTest::newRow(qPrintable(row))
              << size << QString(c.row) << QString(c.control) << underButton << action;
        }
      }
    }
  }
  void pressingAControlPartlyOutOfSightLeavesThePage() {
    QFETCH(QSize, size);
    QFETCH(QString, row);
    QFETCH(QString, control);
    QFETCH(bool, underButton);
    QFETCH(QString, action);
    QQuickWindow* window = start(size);
    QQuickItem* button = findItem(window, "analysisButton");
    QQuickItem* item = findItem(findItem(window, row), control);
    QVERIFY(item);
    // Its middle, where a slider's track runs, 5 px above the button's top or the window's
    // bottom edge: its lower half beneath it.
    const qreal edge = underButton ? sceneRect(button).top() : window->height();
    scrollTopTo(item, edge - 5 - item->height() / 2);
    QCOMPARE(sceneRect(item).center().y(), edge - 5);
    if (underButton) QVERIFY(sceneRect(item).intersects(sceneRect(button)));
    const QPoint at = item->mapToScene(QPointF(4, item->height() / 2)).toPoint();
    const ScrollPlaces before = scrollPlaces(window);
    // A key pressed before, which moves nothing: the press itself must tell the page it came
    // from no key.
    QTest::keyClick(window, Qt::Key_Shift);
    QString moved = movedSince(before);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    if (action == "press") {
      QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
      QCOMPARE(window->activeFocusItem(), item);
      moved = movedSince(before);
      QVERIFY2(moved.isEmpty(), qPrintable("held: " + moved));
      QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    } else if (action == "tap") {
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    } else {
      // The handle, dragged sideways over most of the track.
      const qreal position = item->property("position").toReal();
      const qreal track = item->property("availableWidth").toReal();
      const QPointF handle(item->property("leftPadding").toReal() + position * track,
                           item->height() / 2);
      const QPoint from = item->mapToScene(handle).toPoint();
      const QPoint sideways = QPointF((position < 0.5 ? 0.7 : -0.7) * track, 0).toPoint();
      mouseDrag(window, from, {from + sideways});
      QVERIFY(item->property("position").toReal() != position);
    }
    QCOMPARE(window->activeFocusItem(), item);
    moved = movedSince(before);
    QVERIFY2(moved.isEmpty(), qPrintable("released: " + moved));

    if (control == "dropdown") {
      auto* list = item->property("popup").value<QObject*>();
      QTRY_VERIFY(list->property("opened").toBool());
      moved = movedSince(before);
      QVERIFY2(moved.isEmpty(), qPrintable("list open: " + moved));
    }
  }

  // A vertical drag of 200 px that begins on a control, by the mouse or a finger, scrolls the
  // Flickable under it and changes nothing: not a field of the build, though it began on a
  // slider's track or its handle; no popup opens and no keyboard mark shows.
  void aDragThatScrollsChangesNothing_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("byTouch");
    const std::pair<const char*, QSize> places[] = {
        {"character level, its track", {420, 800}},
        {"refinement, its track", {420, 800}},
        {"enemy level, 3 px right of its handle's centre", {420, 800}},
        {"flower level in its column, its track", {1280, 800}},
        {"a sub-stat editor's slider, its track", {420, 800}},
        {"a dropdown", {420, 800}},
        {"a set card", {420, 800}},
        {"an option chip", {420, 800}},
        {"a section header", {420, 800}},
        {"a drawer entry", {420, 800}},
        {"a sub-stat editor's arrow", {420, 800}},
    };
    for (const auto& [place, size] : places) {
      for (const bool byTouch : {false, true}) {
        QTest::newRow(qPrintable(QString("%1x%2, %3, by %4")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(place, byTouch ? "touch" : "the mouse")))
            << size << QString(place) << byTouch;
      }
    }
  }
  void aDragThatScrollsChangesNothing() {
    QFETCH(QSize, size);
    QFETCH(QString, place);
    QFETCH(bool, byTouch);
    QQuickWindow* window = start(size);
    // The control and the point of it where the drag begins, in its own coordinates.
    QQuickItem* item = nullptr;
    QPointF point;
    // A slider's track, as far from its handle as the track goes.
    const auto onTrack = [](QQuickItem* slider) {
      const qreal position = slider->property("position").toReal();
      return handleCentre(slider, position > 0.5 ? 0.1 : 0.9);
    };
    // Of the visible items `wanted` picks in an open popup, the one nearest 3/5 down the window.
    const auto inPopup = [&](const std::function<bool(QQuickItem*)>& wanted) {
      const QList<QQuickItem*> found = testing::findItems(
          window->contentItem(), [&](QQuickItem* i) { return i->isVisible() && wanted(i); });
      const auto off = [&](QQuickItem* i) {
        return std::abs(sceneRect(i).center().y() - window->height() * 0.6);
      };
      const auto nearest = std::min_element(found.begin(), found.end(),
                                            [&](auto* a, auto* b) { return off(a) < off(b); });
      return nearest == found.end() ? nullptr : *nearest;
    };
    const auto openEditor = [&] {
      page().act("_showSimpleDialog2");
      QObject* editor = nullptr;
      return QTest::qWaitFor([&] {
        editor = window->contentItem()->findChild<QObject*>("subStatEditor");
        return editor && editor->property("opened").toBool();
      });
    };
    const auto sliderOf = [&](const char* name) {
      return findItem(findItem(window, name), "slider");
    };

    if (place.startsWith("character level")) {
      item = sliderOf("slider.character.level");
      point = onTrack(item);
    } else if (place.startsWith("refinement")) {
      item = sliderOf("slider.equipment.weaponref");
      point = onTrack(item);
    } else if (place.startsWith("enemy level")) {
      item = sliderOf("row.enemydefence.enemylv");
      point = handleCentre(item, item->property("position").toReal()) + QPointF(3, 0);
    } else if (place.startsWith("flower level")) {
      item = sliderOf("slider.artifacts.flower.lv");
      point = onTrack(item);
    } else if (place.startsWith("a sub-stat editor's slider")) {
      QVERIFY(openEditor());
      item = inPopup([](QQuickItem* i) {
        return i->objectName() == "slider" && i->parentItem() &&
               i->parentItem()->objectName().startsWith("slider.substat");
      });
      QVERIFY(item);
      point = onTrack(item);
    } else if (place == "a sub-stat editor's arrow") {
      QVERIFY(openEditor());
      item = inPopup([](QQuickItem* i) { return i->objectName().startsWith("arrow."); });
    } else if (place == "a dropdown") {
      item = findItem(findItem(window, "dropdown.artifacts.sands.mainstat"), "dropdown");
    } else if (place == "a set card") {
      item = findItem(window, "card.equipment.setB");
    } else if (place == "an option chip") {
      item = firstOptionChip(window);
      QVERIFY(item);
    } else if (place == "a section header") {
      const QList<QQuickItem*> headers = testing::findItems(
          window->contentItem(),
          [](QQuickItem* i) { return i->objectName() == "sectionHeader" && i->isVisible(); });
      QVERIFY(headers.size() > 2);
      item = headers[2];
    } else if (place == "a drawer entry") {
      QVERIFY(openDrawer());
      item = inPopup([](QQuickItem* i) {
        return i->objectName() == "drawerEntry" && i->parentItem() &&
               i->parentItem()->objectName().startsWith("drawer.character.");
      });
    }
    QVERIFY2(item, qPrintable(place));
    if (point.isNull()) point = QPointF(item->width() / 2, item->height() / 2);
    // On the page, the control goes to the window's middle, room for the drag above it; in a
    // popup it stays where the popup put it.
    bool inAPopup = false;
    for (QQuickItem* up = item; up && !inAPopup; up = up->parentItem()) {
      inAPopup = up->inherits("QQuickPopupItem");
    }
    if (!inAPopup) scrollTopTo(item, window->height() / 2 - point.y());
    testing::drawNextFrame(window);
    const QPoint from = item->mapToScene(point).toPoint();
    QVERIFY2(from.y() >= 220 && from.y() < window->height(),
             qPrintable(QString("the drag would begin at y %1").arg(from.y())));
    QQuickItem* frame = scrollingFrame(item);
    QVERIFY2(frame, "no Flickable scrolls under the control");
    const qreal scrolled = frame->property("contentY").toReal();
    QVERIFY2(roomBelow(frame) >= 50, qPrintable(QString("room %1").arg(roomBelow(frame))));

    const nlohmann::ordered_json fieldsBefore = stateToJson(page().state());
    const QList<QObject*> openBefore = testing::openPopups(window);
    const QStringList marksBefore = marksShown(window);
    QVERIFY2(marksBefore.isEmpty(), qPrintable(marksBefore.join(", ")));

    verticalDrag(window, from, -200, byTouch);
    QTest::qWait(50);

    QCOMPARE_GE(frame->property("contentY").toReal(), scrolled + 50);
    const QStringList changed = changedFields(fieldsBefore, stateToJson(page().state()));
    QVERIFY2(changed.isEmpty(), qPrintable("changed: " + changed.join(", ")));
    QCOMPARE(testing::openPopups(window), openBefore);
    const QStringList marks = marksShown(window);
    QVERIFY2(marks.isEmpty(), qPrintable("marked: " + marks.join(", ")));
  }

  // A slider still takes what is meant for it: a sideways drag of its handle carries it and
  // stores where it lands, a click on its track puts the handle there. A continuous slider
  // stores the whole part of the value its track stands for where the drag ends.
  void aSliderStillTakesItsDragsAndClicks_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("dragged");   // else clicked
    QTest::addColumn<double>("target");  // the value the track stands for where the pointer ends
    QTest::addColumn<int>("stored");
    QTest::newRow("refinement, its handle dragged to the right end")
        << "slider.equipment.weaponref"
        << "weaponref" << true << 5.0 << 5;
    QTest::newRow("character level, a click on its track at 30") << "slider.character.level"
                                                                 << "level" << false << 30.0 << 30;
    QTest::newRow("enemy level, its handle dragged to between 57 and 58")
        << "row.enemydefence.enemylv"
        << "enemylv" << true << 57.5 << 57;
  }
  void aSliderStillTakesItsDragsAndClicks() {
    QFETCH(QString, row);
    QFETCH(QString, field);
    QFETCH(bool, dragged);
    QFETCH(double, target);
    QFETCH(int, stored);
    QQuickWindow* window = start({420, 800});
    QQuickItem* slider = findItem(findItem(window, row), "slider");
    QVERIFY(slider);
    scrollTopTo(slider, window->height() / 2);
    testing::drawNextFrame(window);
    const qreal low = slider->property("minimumValue").toReal();
    const qreal high = slider->property("maximumValue").toReal();
    const QPoint to =
        slider->mapToScene(handleCentre(slider, (target - low) / (high - low))).toPoint();

    if (dragged) {
      const QPoint handle =
          slider->mapToScene(handleCentre(slider, slider->property("position").toReal())).toPoint();
      mouseDrag(window, handle, {to});
    } else {
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, to);
    }
    QCOMPARE(stateToJson(page().state()).at(field.toStdString()).get<int>(), stored);
    QTRY_COMPARE(slider->property("value").toReal(), qreal(stored));
  }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
