// The generic screen components in a window of their own: bars that survive a rebuild and ease
// from their old width, controls that report only what the user did (a slider given an
// out-of-range number, a dropdown, a chip that does not flip itself), the kind-chosen option
// control, and the copy menu of a selectable text.
//
// Each scene is a QML string that imports the app's own QML module, as the screen does.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

#include "gui_test_support.h"
#include "items/bar_stack.h"
#include "items/hold_to_select.h"
#include "items/legend_block.h"
#include "items/line_icon.h"
#include "items/painted_text.h"
#include "items/text_block.h"
#include "models/keyed_list_model.h"
#include "view/slider_track.h"

using namespace drovank;
using drovank::testing::findItem;
using drovank::testing::sceneRect;
using drovank::testing::shownBar;
using screen::Field;
using screen::Row;
namespace kinds = screen::kinds;

namespace {

QUrl sceneUrl() {
  return QUrl(QStringLiteral("qrc:/componentstest/TestScene.qml"));
}

Row bar(const std::string& id, double width, screen::Rgb colour = 0x81d4fa) {
  return {id, kinds::Bar{.color = colour, .width = width}};
}

Row entry(const std::string& id, const std::string& title, const std::string& value) {
  return {id, kinds::Legend{.color = 0x81d4fa, .title = title, .value = value}};
}

Row atkBlock(double weaponBar) {
  return {"basic.atk", kinds::Block{.header = "ATK: 800 + 300 = 1100",
                                    .entries = {entry("basic.atk.0", "Character", "800.0"),
                                                entry("basic.atk.1", "Weapon", "300.0")},
                                    .bars = {bar("basic.atk.bar0", 40),
                                             bar("basic.atk.bar1", weaponBar, 0xffb74d)}}};
}

// Where a text block has laid each of its pieces.
QList<QRectF> pieceRectsOf(const TextBlock* block) {
  QList<QRectF> made;
  for (const QVariant& r : block->pieceRects()) made << r.toRectF();
  return made;
}

// The touch screen the rows hold a finger on.
QPointingDevice* finger() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return device;
}

const QVariantList kHeadingPieces = {QVariantList{QVariantMap{{"text", "Charged Attack DMG"}}}};

void click(QQuickWindow* window, QQuickItem* item, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF centre(item->width() / 2, item->height() / 2);
  QTest::mouseClick(window, button, Qt::NoModifier, item->mapToScene(centre).toPoint());
}

}  // namespace

class ComponentsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<KeyedListModel> model_;

  // Makes the scene's root with the given inputs and shows it in the window.
  QQuickItem* show(const QByteArray& qml, const QVariantMap& inputs = {}) {
    QQmlComponent component(engine_.get());
    component.setData(qml, sceneUrl());
    QObject* object = component.createWithInitialProperties(inputs);
    if (!object) {
      qWarning() << component.errors();
      return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    item->setParent(window_->contentItem());
    item->setParentItem(window_->contentItem());
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) return nullptr;
    return item;
  }

  QQuickItem* find(const QString& objectName) { return findItem(window_.get(), objectName); }

  // Shows a level slider ("Lv: 80", 1 to 90 over the step indices 0..9) standing at a position
  // with its key stops, and any further inputs.
  QQuickItem* showLevelSlider(qreal position, int stepUp, int stepDown, QVariantMap inputs = {}) {
    inputs.insert({{"label", "Lv: 80"},
                   {"bubble", "80"},
                   {"position", position},
                   {"stepUp", stepUp},
                   {"stepDown", stepDown},
                   {"pageUp", -1.0},
                   {"pageDown", -1.0},
                   {"min", 1.0},
                   {"max", 90.0},
                   {"number", 80.0},
                   {"steps", 9}});
    return show("import QtQuick\nimport Drovank\nSliderControl { width: 300 }", inputs);
  }

  // Shows a BreakdownBlock of the given width over the first row of model_ (a "block" row).
  QQuickItem* showBreakdown(int width, const QString& header) {
    return show("import QtQuick\nimport Drovank\nBreakdownBlock { width: " +
                    QByteArray::number(width) + " }",
                {{"text", header},
                 {"entries", QVariant::fromValue<QObject*>(model_->childModel(0, Field::entries))},
                 {"bars", QVariant::fromValue<QObject*>(model_->childModel(0, Field::bars))}});
  }

 private slots:
  void initTestCase() {
    testing::usePrivateSettings();
    QQuickStyle::setStyle("Material");
  }

  void init() {
    testing::failOnWarnings();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/"));
    window_ = std::make_unique<QQuickWindow>();
    new HoldToSelect(window_.get());
    window_->resize(500, 400);
    model_ = std::make_unique<KeyedListModel>();
  }

  void cleanup() {
    window_.reset();
    model_.reset();
    engine_.reset();
  }

  void barSurvivesRebuildAndEasesFromOldWidth() {
    model_->setRows({atkBlock(20)});
    QQuickItem* block = showBreakdown(400, "ATK: 800 + 300 = 1100");
    QVERIFY(block);
    QQuickItem* bars = find("breakdownBars");
    auto* legend = qobject_cast<LegendBlock*>(find("legend"));
    QVERIFY(bars && legend);
    QCOMPARE(shownBar(bars, "basic.atk.bar1").width, 20.0);
    QCOMPARE(shownBar(bars, "basic.atk.bar1").left, 40.0);  // after the first bar: they add up
    QCOMPARE(legend->entryIds(), (QStringList{"basic.atk.0", "basic.atk.1"}));
    // Assistive tools read the entries' words, title then value.
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(legend);
    QVERIFY(named);
    QCOMPARE(named->text(QAccessible::Name), QString("Character 800.0 Weapon 300.0"));

    QList<qreal> widths;
    QObject noting;  // ends the connection with this test, however it ends
    connect(qobject_cast<BarStack*>(bars), &BarStack::shownChanged, &noting,
            [&] { widths << shownBar(bars, "basic.atk.bar1").width; });
    model_->setRows({atkBlock(120)});
    QTRY_COMPARE(shownBar(bars, "basic.atk.bar1").width, 120.0);

    QCOMPARE(find("breakdownBars"), bars);
    QCOMPARE(find("legend"), static_cast<QQuickItem*>(legend));
    // Eased from 20 through widths in between, never jumping back to nothing.
    QVERIFY2(std::any_of(widths.begin(), widths.end(), [](qreal w) { return w > 20 && w < 120; }),
             "no width between the old and the new one");
    QVERIFY(std::is_sorted(widths.begin(), widths.end()));
    QVERIFY(widths.first() >= 20);
  }

  // A rebuild that leaves the bars as they were (a caption changed, say) starts no easing:
  // an easing asks the window for a frame after each frame, for half a second.
  void unchangedBarsAskForNoFrames() {
    model_->setRows({atkBlock(20)});
    QVERIFY(showBreakdown(400, "ATK"));
    QQuickItem* bars = find("breakdownBars");
    QVERIFY(bars);
    QSignalSpy steps(bars, SIGNAL(shownChanged()));
    Row renamed = atkBlock(20);
    renamed.as<kinds::Block>().entries[1].as<kinds::Legend>().value = "301.0";
    model_->setRows({renamed});
    QTest::qWait(100);
    QCOMPARE(steps.count(), 0);
  }

  // A rebuild that changes every entry updates the legend once, and by the next frame even
  // where nothing asks for its entries (each changed row of the model signals on its own).
  void rebuildUpdatesLegendOnceByTheNextFrame() {
    model_->setRows({atkBlock(20)});
    QVERIFY(showBreakdown(400, "ATK"));
    auto* legend = qobject_cast<LegendBlock*>(find("legend"));
    QVERIFY(legend);
    const qreal before = legend->implicitWidth();
    QSignalSpy content(legend, SIGNAL(contentChanged()));
    Row wider = atkBlock(20);
    for (Row& shown : wider.as<kinds::Block>().entries)
      shown.as<kinds::Legend>().value = "123456789.0";
    model_->setRows({wider});
    QTRY_VERIFY(legend->implicitWidth() > before);
    QCOMPARE(content.count(), 1);
    QCOMPARE(legend->entryTexts(), (QStringList{"Character 123456789.0", "Weapon 123456789.0"}));
  }

  // An entry that goes leaves its legend entry and bar parked, hidden and taking no room; the
  // next new entry shows in them instead of in new ones, and its bar eases from the old width.
  void vanishedEntriesLendTheirPlacesToNewOnes() {
    model_->setRows({atkBlock(20)});
    QVERIFY(showBreakdown(400, "ATK"));
    auto* legend = qobject_cast<LegendBlock*>(find("legend"));
    auto* bars = qobject_cast<BarStack*>(find("breakdownBars"));
    QVERIFY(legend && bars);

    Row without = atkBlock(20);
    without.as<kinds::Block>().entries.pop_back();
    without.as<kinds::Block>().bars.pop_back();
    model_->setRows({without});
    QCOMPARE(legend->entryIds(), QStringList{"basic.atk.0"});
    QCOMPARE(shownBar(bars, "basic.atk.bar1").width, 0.0);
    QCOMPARE(bars->property("count").toInt(), 1);
    // The rows are as wide as what is left shown: one entry, one bar of 40.
    const qreal entryWidth = legend->entryRects().value(0).toRectF().width();
    QTRY_COMPARE(find("breakdownScroll")->property("contentWidth").toDouble(),
                 std::max(entryWidth, 40.0));

    Row other = atkBlock(20);
    other.as<kinds::Block>().entries.back() = entry("basic.atk.7", "Plume", "311.0");
    other.as<kinds::Block>().bars.back() = bar("basic.atk.bar7", 60, 0xe91e63);
    model_->setRows({other});
    QCOMPARE(legend->entryIds(), (QStringList{"basic.atk.0", "basic.atk.7"}));
    QCOMPARE(bars->ids(), (QStringList{"basic.atk.bar0", "basic.atk.bar7"}));
    QVERIFY(shownBar(bars, "basic.atk.bar7").width < 60);  // easing from the parked bar's 20
    QTRY_COMPARE(shownBar(bars, "basic.atk.bar7").width, 60.0);
  }

  void unusableWidthsDrawNothingAndTakeNoRoom() {
    std::vector<Row> rows = {bar("b0", -5), bar("b1", std::nan("")), bar("b2", 30)};
    model_->setRows(rows);
    QVERIFY(show("import QtQuick\nimport Drovank\nBreakdownBlock { width: 400 }",
                 {{"text", ""},
                  {"entries", QVariant::fromValue<QObject*>(nullptr)},
                  {"bars", QVariant::fromValue<QObject*>(model_.get())}}));
    QQuickItem* bars = find("breakdownBars");
    QCOMPARE(shownBar(bars, "b0").width, 0.0);
    QCOMPARE(shownBar(bars, "b1").width, 0.0);
    QCOMPARE(shownBar(bars, "b2").left, 0.0);
    QCOMPARE(shownBar(bars, "b2").width, 30.0);
    QCOMPARE(bars->implicitWidth(), 30.0);
  }

  void wideBreakdownScrollsSideways() {
    model_->setRows({atkBlock(900)});
    QVERIFY(showBreakdown(300, "ATK"));
    QQuickItem* frame = find("breakdownScroll");
    QVERIFY(frame);
    QCOMPARE(frame->width(), 300.0);
    QCOMPARE(frame->property("contentWidth").toDouble(), 940.0);
    QVERIFY(find("horizontalScrollBar")->isVisible());
  }

  // Inside a page that scrolls vertically, a wide frame takes sideways drags and wheels and
  // leaves vertical ones to the page; it never scrolls past either end.
  void wideFrameScrollsSidewaysAndLeavesVerticalScrollingToThePage() {
    QQuickItem* page = show(
        "import QtQuick\nimport Drovank\n"
        "Flickable { width: 300; height: 200; contentHeight: 1000\n"
        "  ScrollFrame { objectName: 'frame'; width: 300\n"
        "    Rectangle { width: 900; height: 40; color: 'red' } } }");
    QVERIFY(page);
    QQuickItem* frame = find("frame");
    QVERIFY(frame);
    QVERIFY(find("horizontalScrollBar")->isVisible());
    const auto wheel = [&](QPoint angle) {
      QWheelEvent event(QPointF(150, 20), window_->mapToGlobal(QPointF(150, 20)), QPoint(), angle,
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QGuiApplication::sendEvent(window_.get(), &event);
    };

    wheel(QPoint(0, -120));  // down
    QTRY_VERIFY(page->property("contentY").toReal() > 0);
    QCOMPARE(frame->property("contentX").toReal(), 0.0);

    page->setProperty("contentY", 0);
    wheel(QPoint(-120, 0));  // right
    QVERIFY(frame->property("contentX").toReal() > 0);
    QCOMPARE(page->property("contentY").toReal(), 0.0);

    // Drags to the left go to the end and no further: three of 280 cover more than the 600.
    for (int drag = 0; drag < 3; ++drag) {
      QTest::mousePress(window_.get(), Qt::LeftButton, {}, QPoint(290, 20));
      for (int x = 280; x >= 10; x -= 10) QTest::mouseMove(window_.get(), QPoint(x, 21));
      QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, QPoint(10, 21));
    }
    QCOMPARE(frame->property("contentX").toReal(), 600.0);
    QCOMPARE(page->property("contentY").toReal(), 0.0);

    // The scroll bar thickens while pointed at, its strip and a few pixels above it included.
    QQuickItem* bar = find("horizontalScrollBar");
    QCOMPARE(bar->height(), 4.0);
    const QPoint overBar = bar->mapToScene(QPointF(bar->width() / 2, -3)).toPoint();
    QTest::mouseMove(window_.get(), overBar);
    QTRY_COMPARE(bar->height(), 6.0);
    QTest::mouseMove(window_.get(), QPoint(150, 10));
    QTRY_COMPARE(bar->height(), 4.0);
  }

  // The slider stands where its row says and reports only what the user does: a key goes to
  // the row's stop on its side (none at an end), a drag or a continuous slider's key to where
  // the handle lands.
  void sliderReportsOnlyUserMoves() {
    QQuickItem* control = showLevelSlider(79.0 / 89.0 * 9.0, 9, 7);
    QVERIFY(control);
    QQuickItem* slider = find("slider");
    QSignalSpy moved(control, SIGNAL(moved(QVariant)));
    QCOMPARE(slider->property("stepIndex").toDouble(), 79.0 / 89.0 * 9.0);
    control->setProperty("position", 9.0);
    QCOMPARE(slider->property("stepIndex").toDouble(), 9.0);
    QCOMPARE(moved.count(), 0);

    slider->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Right);
    QTest::keyClick(window_.get(), Qt::Key_Down);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(0).first().toInt(), 9);
    QCOMPARE(moved.at(1).first().toInt(), 7);
    control->setProperty("stepUp", -1);
    QTest::keyClick(window_.get(), Qt::Key_Up);
    QCOMPARE(moved.count(), 2);
    // The owner's next position shows.
    control->setProperty("position", 4.0);
    QCOMPARE(slider->property("stepIndex").toDouble(), 4.0);

    // Continuous: Qt's own key moves one unit.
    control->setProperty("steps", 0);
    control->setProperty("position", 50.0);
    QTest::keyClick(window_.get(), Qt::Key_Right);
    QCOMPARE(moved.count(), 3);
    QCOMPARE(moved.at(2).first().toDouble(), 51.0);
    QCOMPARE(moved.count(), 3);
  }

  // A drag carries the handle from stop to stop and reports the stop it lands on, clamped at
  // the ends; assistive tools read the slider's name and where it stands.
  void sliderDragSnapsToStopsAndTellsItsValue() {
    QQuickItem* control = showLevelSlider(4.0, 5, 3, {{"accessibleName", "Level"}});
    QVERIFY(control);
    QQuickItem* slider = find("slider");
    QSignalSpy moved(control, SIGNAL(moved(QVariant)));
    // The handle's centre at a position: half a handle in from either end of the track.
    const auto at = [&](qreal position) {
      const qreal track = slider->property("availableWidth").toReal();
      const qreal x = slider->property("leftPadding").toReal() + 6.5 + position / 9 * (track - 13);
      return slider->mapToScene({x, slider->height() / 2}).toPoint();
    };
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, at(4));
    QTest::mouseMove(window_.get(), at(6.3));
    QCOMPARE(slider->property("stepIndex").toDouble(), 6.0);
    QTest::mouseMove(window_.get(), at(12) + QPoint(40, 0));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, at(12) + QPoint(40, 0));
    QVERIFY(moved.count() >= 2);
    QCOMPARE(moved.first().first().toInt(), 6);
    QCOMPARE(moved.last().first().toInt(), 9);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Level"));
  }

  // A drag that leaves the track vertically first is no slider's, also with no Flickable to
  // take it: the handle stays where it stood before the press and nothing is reported, though
  // the drag later runs sideways. A press released where it was put the handle there.
  void sliderLeftVerticallyStaysWhereItWas() {
    QQuickItem* control = showLevelSlider(4.0, 5, 3);
    QVERIFY(control);
    QQuickItem* slider = find("slider");
    QSignalSpy moved(control, SIGNAL(moved(QVariant)));
    const QPoint track =
        slider->mapToScene({slider->width() * 0.9, slider->height() / 2}).toPoint();
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, track);
    for (int step = 1; step <= 4; ++step) {
      QTest::mouseMove(window_.get(), track + QPoint(-2 * step, 8 * step));
    }
    QTest::mouseMove(window_.get(), track + QPoint(-100, 32));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, track + QPoint(-100, 32));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(slider->property("stepIndex").toDouble(), 4.0);
    QVERIFY(!slider->property("pressed").toBool());

    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, track);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toInt(), 8);
  }

  // Assistive tools read the slider in its field's terms, not the step it stands on; a value
  // they write takes the handle to the nearest stop and reports it as a move, and their step
  // is one stop wide.
  void sliderTellsAndTakesItsFieldsValue() {
    QQuickItem* control = showLevelSlider(79.0 / 89.0 * 9.0, 9, 7);
    QVERIFY(control);
    QSignalSpy moved(control, SIGNAL(moved(QVariant)));
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(find("slider"))->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 80.0);
    QCOMPARE(value->minimumValue().toDouble(), 1.0);
    QCOMPARE(value->maximumValue().toDouble(), 90.0);
    QCOMPARE(value->minimumStepSize().toDouble(), 89.0 / 9.0);

    for (const auto& [set, stop] : {std::pair{44.0, 4}, {-7.0, 0}, {1000.0, 9}}) {
      value->setCurrentValue(set);
      QCOMPARE(moved.last().first().toInt(), stop);
      // Not stored: the owner's position shows again.
      QCOMPARE(find("slider")->property("stepIndex").toDouble(), 79.0 / 89.0 * 9.0);
    }
    QCOMPARE(moved.count(), 3);
    value->setCurrentValue(qQNaN());
    QCOMPARE(moved.count(), 3);
  }

  // The bubble over the handle shows the row's bubble text while the slider is held, follows
  // it while held, and hides on release; a slider never pressed has none.
  void sliderBubbleShowsWhileHeld() {
    QQuickItem* control = showLevelSlider(4.0, 5, 3);
    QVERIFY(control);
    QVERIFY(!find("sliderBubble"));
    QQuickItem* slider = find("slider");
    const QPoint handle =
        slider->mapToScene({slider->width() * 4.0 / 9.0, slider->height() / 2}).toPoint();
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, handle);
    QQuickItem* bubble = find("sliderBubble");
    QVERIFY(bubble);
    QVERIFY(bubble->isVisible());
    const auto shown = [&] { return bubble->childItems().value(0)->property("text").toString(); };
    QCOMPARE(shown(), QString("80"));
    control->setProperty("bubble", "90");
    QCOMPARE(shown(), QString("90"));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, handle);
    QVERIFY(!bubble->isVisible());
  }

  // A control made after the window is up, then narrowed from a wide window to a narrow one:
  // the caption stands beside where it fits, at its own one-line width, and above where even two
  // lines beside would not fit, and deciding that never reads back what the decision sets (a
  // binding loop warns and fails).
  void captionPlaceFollowsTheWidthWithoutLoop_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    QTest::newRow("slider")
        << QByteArray(
               "SliderControl { width: parent.width; besideWhenRoom: true; "
               "bubble: ''; position: 0; "
               "stepUp: -1; stepDown: -1; pageUp: -1; pageDown: -1; min: 0; max: 100; steps: 0; "
               "label: 'DEF reduction from every debuff and every talent on the enemy' }")
        << QString("sliderLabel") << QString("slider");
    QTest::newRow("dropdown")
        << QByteArray(
               "DropdownControl { width: parent.width; besideWhenRoom: true; number: 1; "
               "options: parent.choices; label: 'The level of the enemy you are fighting against "
               "right now' }")
        << QString("dropdownCaption") << QString("dropdown");
  }
  void captionPlaceFollowsTheWidthWithoutLoop() {
    QFETCH(QByteArray, control);
    QFETCH(QString, caption);
    QFETCH(QString, field);
    OptionListModel options({{"Lv 1", 1}, {"Lv 100", 100}});
    window_->resize(1400, 400);
    QQuickItem* root =
        show("import QtQuick\nItem { width: parent ? parent.width : 0; property var choices }",
             {{"choices", QVariant::fromValue(&options)}});
    QVERIFY(root);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QQmlComponent component(engine_.get());
    component.setData("import QtQuick\nimport Drovank\n" + control, sceneUrl());
    std::unique_ptr<QObject> made(component.beginCreate(qmlContext(root)));
    QVERIFY2(made, qPrintable(component.errorString()));
    auto* item = qobject_cast<QQuickItem*>(made.get());
    item->setParentItem(root);
    component.completeCreate();
    QQuickItem* text = findItem(item, caption);
    QQuickItem* beside = findItem(item, field);
    QVERIFY(text && beside);

    // Beside at the width the caption reports for itself on one line, plus the gap; above,
    // over the whole width.
    const auto besideAtOwnWidth = [&] {
      return beside->x() > 0 && text->width() == std::ceil(text->implicitWidth()) + 8;
    };
    QTRY_COMPARE(item->width(), 1400.0);
    QVERIFY(besideAtOwnWidth());
    window_->resize(250, 400);
    QTRY_COMPARE(item->width(), 250.0);
    QTRY_COMPARE(text->width(), 250.0);
    QCOMPARE(beside->x(), 0.0);
    window_->resize(1400, 400);
    QTRY_VERIFY(besideAtOwnWidth());
    QTest::qWait(50);  // a late warning would come with the next frames
  }

  void dropdownShowsStoredValueAndReportsPicks() {
    OptionListModel options({{"Lv 80", 80}, {"Lv 90", 90}});
    QQuickItem* control =
        show("import QtQuick\nimport Drovank\nDropdownControl { width: 300 }",
             {{"label", "Level"}, {"number", 90.0}, {"options", QVariant::fromValue(&options)}});
    QVERIFY(control);
    QQuickItem* box = find("dropdown");
    QSignalSpy activated(control, SIGNAL(activated(QVariant)));
    QCOMPARE(box->property("displayText").toString(), QString("Lv 90"));

    control->setProperty("number", 85.0);  // on no option: the bare number
    QCOMPARE(box->property("displayText").toString(), QString("85"));
    control->setProperty("number", 80.0);
    QCOMPARE(box->property("displayText").toString(), QString("Lv 80"));
    QCOMPARE(activated.count(), 0);

    // A pick is reported; until the owner stores it the dropdown keeps showing the stored one.
    box->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Down);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toInt(), 90);
    QCOMPARE(box->property("displayText").toString(), QString("Lv 80"));
    control->setProperty("number", 90.0);
    QCOMPARE(box->property("displayText").toString(), QString("Lv 90"));

    // Translated options (a language change) show at once, and so does the widest of them.
    const qreal narrow = box->implicitWidth();
    QVERIFY(options.retext({{"Stufe 80", 80}, {"Maximalstufe 90", 90}}));
    QCOMPARE(box->property("displayText").toString(), QString("Maximalstufe 90"));
    QVERIFY(box->implicitWidth() > narrow);
    // Other options keep showing the stored value, not the first.
    OptionListModel others({{"Lv 70", 70}, {"Lv 90", 90}});
    control->setProperty("options", QVariant::fromValue(&others));
    QTRY_COMPARE(box->property("displayText").toString(), QString("Lv 90"));
    QCOMPARE(activated.count(), 1);
  }

  // The box is exactly as wide as the box's own widest-text policy would make it, for texts
  // of several scripts, trailing spaces included, before and after new texts.
  void dropdownIsAsWideAsItsWidestOption() {
    OptionListModel options({{"Lv 1", 1}, {"ATK  ", 2}, {"Electro DMG Bonus", 3}});
    QQuickItem* row = show(
        "import QtQuick\nimport QtQuick.Controls\nimport Drovank\n"
        "Row { property alias measured: measured; required property OptionListModel choices\n"
        "  DropdownControl { label: ''; number: 1; options: choices }\n"
        "  ComboBox { id: measured; model: choices; textRole: 'text'\n"
        "             implicitContentWidthPolicy: ComboBox.WidestText } }",
        {{"choices", QVariant::fromValue(&options)}});
    QVERIFY(row);
    QQuickItem* box = find("dropdown");
    auto* measured = row->property("measured").value<QQuickItem*>();
    QVERIFY(box && measured);
    QCOMPARE(box->implicitWidth(), measured->implicitWidth());

    QVERIFY(options.retext({{"Lv 1", 1}, {"攻撃力  ", 2}, {"雷元素ダメージ・バフ", 3}}));
    // The box measures new data only when its policy or font changes.
    measured->setProperty("implicitContentWidthPolicy", 0);
    measured->setProperty("implicitContentWidthPolicy", 1);
    QCOMPARE(box->implicitWidth(), measured->implicitWidth());
  }

  void chipAsksButDoesNotFlip() {
    QQuickItem* chip =
        show("import QtQuick\nimport Drovank\nChip {}", {{"text", "Rust"}, {"selected", false}});
    QVERIFY(chip);
    QSignalSpy toggled(chip, SIGNAL(toggled(bool)));
    QQuickItem* check = findItem(chip, "chipCheck");

    click(window_.get(), chip);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.first().first().toBool(), true);
    QCOMPARE(chip->property("selected").toBool(), false);
    QVERIFY(!check->isVisible());

    chip->setProperty("selected", true);  // the owner agreed
    QVERIFY(check->isVisible());
    chip->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.last().first().toBool(), false);
    QCOMPARE(chip->property("selected").toBool(), true);
  }

  // A label wraps only when the line is too narrow for it, selected or not, whatever widths the
  // line went through (a chip is made before its line has a width); and never with a binding
  // loop, which init turns into a failure.
  void chipLabelWrapsOnlyWhenTheLineIsTooNarrow() {
    QQuickItem* chip = show("import QtQuick\nimport Drovank\nChip {}",
                            {{"text", "Grimheart stacks"}, {"selected", true}, {"maxWidth", 0}});
    QVERIFY(chip);
    QQuickItem* label = findItem(chip, "chipLabel");
    const auto lines = [label] { return label->property("lineCount").toInt(); };
    for (const bool selected : {true, false, true}) {
      chip->setProperty("selected", selected);
      chip->setProperty("maxWidth", 400);
      QCOMPARE(lines(), 1);
      // The row of check and label is laid out on the next polish.
      QTRY_VERIFY(chip->implicitWidth() > 100 && chip->implicitWidth() < 400);
      chip->setProperty("maxWidth", 90);
      QVERIFY(lines() > 1);
      QTRY_COMPARE(chip->implicitWidth(), 90.0);
    }
  }

  void optionControlDrawsEachKindAndRelaysItsAction() {
    Row chip{"options.rust", kinds::Chip{.label = "Rust", .action = "switchchipselected/rustOn"}};
    const Row slider{"tools.statscale",
                     screen::withTrack(kinds::Slider{.label = "Stat scale",
                                                     .bubble = "10",
                                                     .action = "sliderchanged/statscale",
                                                     .number = 10,
                                                     .min = 1,
                                                     .max = 10,
                                                     .steps = 9})};
    model_->setRows({chip, slider});
    QQuickItem* list = show(R"(
pragma ComponentBehavior: Bound
import QtQuick
import Drovank
Column {
    id: list
    required property var rows
    property var reports: []
    width: 300
    Repeater {
        model: list.rows
        delegate: OptionControl {
            required property string rowId
            objectName: rowId
            width: list.width
            onActed: (action, value) => list.reports = list.reports.concat([action, value])
        }
    }
}
)",
                            {{"rows", QVariant::fromValue<QObject*>(model_.get())}});
    QVERIFY(list);
    QQuickItem* chipControl = find("options.rust");
    QVERIFY(chipControl);
    QCOMPARE(chipControl->height(), chipControl->property("shown").value<QQuickItem*>()->height());
    click(window_.get(), chipControl->property("shown").value<QQuickItem*>());
    QCOMPARE(list->property("reports").toList(), (QVariantList{"switchchipselected/rustOn", true}));

    // The same row turned into a text line: the control redraws as its new kind.
    chip.body = kinds::Text{.text = "Rust: off"};
    model_->setRows({chip, slider});
    QCOMPARE(find("options.rust"), chipControl);
    QTRY_COMPARE(chipControl->property("shown").value<QQuickItem*>()->property("text").toString(),
                 QString("Rust: off"));
    // The slider stands where its row puts it, and its keys go to the row's stops.
    QQuickItem* statscale = findItem(find("tools.statscale"), "slider");
    QVERIFY(statscale);
    QCOMPARE(statscale->property("stepIndex").toDouble(), 9.0);
    statscale->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Right);  // at the end: nothing
    QTest::keyClick(window_.get(), Qt::Key_Left);
    QCOMPARE(list->property("reports").toList(),
             (QVariantList{"switchchipselected/rustOn", true, "sliderchanged/statscale", 8}));
  }

  // The chosen item is made in its component's own context (it reaches the file's ids), sized
  // by what it shows, remade when the component changes with the old one gone, and, filling
  // the width, follows its host's width. A later component is made when it is handed over.
  void chosenItemMakesItsComponentInItsOwnContext() {
    QQuickItem* root = show(R"(
import QtQuick
import Drovank
Item {
    id: root
    property string word: "first"
    property alias host: host
    property Component small: Component { Text { text: root.word } }
    property Component big: Component { Rectangle { implicitWidth: 120; implicitHeight: 40 } }
    ChosenItem {
        id: host
        width: 200
        component: root.small
    }
}
)");
    QVERIFY(root);
    auto* host = root->property("host").value<QQuickItem*>();
    QPointer<QQuickItem> first = host->property("item").value<QQuickItem*>();
    QVERIFY(first);
    QCOMPARE(first->parentItem(), host);
    QCOMPARE(first->parent(), host);
    QCOMPARE(first->property("text").toString(), QString("first"));
    root->setProperty("word", "second");
    QCOMPARE(first->property("text").toString(), QString("second"));
    QCOMPARE(host->implicitWidth(), first->implicitWidth());

    QSignalSpy remade(host, SIGNAL(itemChanged()));
    host->setProperty("component", root->property("big"));
    QCOMPARE(remade.size(), 1);
    auto* second = host->property("item").value<QQuickItem*>();
    QVERIFY(second && second != first);
    QCOMPARE(host->implicitWidth(), 120.0);
    QCOMPARE(host->implicitHeight(), 40.0);
    second->setImplicitHeight(60);
    QCOMPARE(host->implicitHeight(), 60.0);
    QTRY_VERIFY(first.isNull());
    QCOMPARE(second->width(), 120.0);

    host->setProperty("itemFillsWidth", true);
    QCOMPARE(second->width(), 200.0);
    host->setWidth(250);
    QCOMPARE(second->width(), 250.0);

    host->setProperty("component", QVariant::fromValue<QQmlComponent*>(nullptr));
    QCOMPARE(host->property("item").value<QQuickItem*>(), nullptr);
    QCOMPARE(host->implicitHeight(), 0.0);
  }

  // A part handed over as a model of one row: its item is made with the listed roles, follows
  // the row's changes, goes with the row (taking no room) and comes back with it; a kind-chosen
  // component remakes it as the other kind.
  void firstRowItemShowsItsModelsRow() {
    QStandardItemModel model;
    model.setItemRoleNames({{Qt::UserRole, "rowId"},
                            {Qt::UserRole + 1, "kind"},
                            {Qt::UserRole + 2, "text"},
                            {Qt::UserRole + 3, "present"}});
    const auto makeRow = [](const QString& kind, const QString& text) {
      auto* row = new QStandardItem;
      row->setData("part.a", Qt::UserRole);
      row->setData(kind, Qt::UserRole + 1);
      row->setData(text, Qt::UserRole + 2);
      row->setData(true, Qt::UserRole + 3);
      return row;
    };
    model.appendRow(makeRow("text", "Flower"));
    QQuickItem* host = show(R"(
import QtQuick
import Drovank
FirstRowItem {
    id: part
    roles: ["rowId", "text"]
    component: kind === "text" ? plain : boxed
    property Component plain: Component {
        Text { required property string rowId; objectName: rowId; width: 80; height: 20 }
    }
    property Component boxed: Component {
        Text { required property string rowId; objectName: "boxed." + rowId; width: 120; height: 40 }
    }
}
)",
                            {{"model", QVariant::fromValue<QAbstractItemModel*>(&model)}});
    QVERIFY(host);
    QPointer<QQuickItem> shown = host->property("item").value<QQuickItem*>();
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), QString("part.a"));
    QCOMPARE(shown->property("text").toString(), QString("Flower"));
    // Sized by the item's own size, not its implicit one.
    QCOMPARE(host->implicitWidth(), 80.0);
    QCOMPARE(host->implicitHeight(), 20.0);

    model.item(0)->setData("Plume", Qt::UserRole + 2);
    QCOMPARE(host->property("item").value<QQuickItem*>(), shown.data());
    QCOMPARE(shown->property("text").toString(), QString("Plume"));

    // A row that is no longer shown, then none at all: no item, no room.
    model.item(0)->setData(false, Qt::UserRole + 3);
    QCOMPARE(host->property("item").value<QQuickItem*>(), nullptr);
    QCOMPARE(host->implicitHeight(), 0.0);
    QTRY_VERIFY(shown.isNull());
    model.removeRow(0);
    QCOMPARE(host->property("item").value<QQuickItem*>(), nullptr);
    model.appendRow(makeRow("text", "Sands"));
    shown = host->property("item").value<QQuickItem*>();
    QVERIFY(shown);
    QCOMPARE(shown->property("text").toString(), QString("Sands"));

    model.item(0)->setData("box", Qt::UserRole + 1);
    shown = host->property("item").value<QQuickItem*>();
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), QString("boxed.part.a"));
    QCOMPARE(shown->property("text").toString(), QString("Sands"));
    QCOMPARE(host->implicitWidth(), 120.0);
  }

  // Runs are plain text: what styling would read as markup is shown and copied as it stands,
  // and the words alone name the line.
  void textBlockKeepsItsRunsPlainText() {
    const QVariantList runs = {
        QVariantMap{{"text", "Crit & <b>"}},
        QVariantMap{{"text", "\"2.0\""}, {"color", QColor(0x0288d1)}},
        QVariantMap{{"text", ""}, {"color", QColor(0xf44336)}},
    };
    auto* text = qobject_cast<TextBlock*>(
        show("import QtQuick\nimport Drovank\nTextBlock {}", {{"pieces", QVariantList{runs}}}));
    QVERIFY(text);
    QCOMPARE(text->property("plainText").toString(), QString("Crit & <b>\"2.0\""));
    QCOMPARE(text->shownText(), QString("Crit & <b>\"2.0\""));
  }

  // A panel card looks exactly as one rounded rectangle of its colour, at whole and fractional
  // sizes and places, and after a resize (it is drawn as rounded ends under an opaque middle).
  void panelCardLooksLikeOneRoundedCard_data() {
    QTest::addColumn<QRectF>("place");
    QTest::addColumn<qreal>("resizedHeight");
    QTest::newRow("whole") << QRectF(10, 10, 200, 120) << 90.0;
    QTest::newRow("fractional") << QRectF(10.3, 20.7, 199.5, 120.6) << 150.25;
    QTest::newRow("lower than two radii") << QRectF(4.5, 3.5, 150.5, 12) << 17.0;
  }
  void panelCardLooksLikeOneRoundedCard() {
    QFETCH(QRectF, place);
    QFETCH(qreal, resizedHeight);
    constexpr int kApart = 240;
    QQuickItem* scene = show(
        "import QtQuick\nimport Drovank\nRectangle {\n"
        "  width: 500; height: 400; color: Theme.pageColor\n"
        "  PanelCard { objectName: 'card' }\n"
        "  Rectangle { objectName: 'plain'; radius: Theme.cardRadius; color: Theme.panelCardColor "
        "}\n"
        "}");
    QVERIFY(scene);
    QQuickItem* card = find("card");
    QQuickItem* plain = find("plain");
    QVERIFY(card && plain);
    const auto putAt = [&](const QRectF& rect) {
      card->setPosition(rect.topLeft());
      card->setSize(rect.size());
      plain->setPosition(rect.topLeft() + QPointF(kApart, 0));
      plain->setSize(rect.size());
    };
    const auto sameLook = [&](const QRectF& rect) {
      const QImage shot = window_->grabWindow();
      const QRect area = rect.toAlignedRect().adjusted(-2, -2, 2, 2);
      return shot.copy(area) == shot.copy(area.translated(kApart, 0));
    };
    putAt(place);
    QVERIFY(sameLook(place));
    const QRectF resized(place.topLeft(), QSizeF(place.width(), resizedHeight));
    putAt(resized);
    QVERIFY(sameLook(resized.united(place)));
  }

  // What a painted text shows on the screen follows it: a new colour, nothing at no width, and
  // all again at its width.
  void paintedTextRepaintsWhatChanged() {
    const QVariantList runs = {QVariantMap{{"text", "WWWW"}}};
    QQuickItem* text =
        show("import QtQuick\nimport Drovank\nTextBlock { pixelSize: 40; color: 'black' }",
             {{"pieces", QVariantList{runs}}});
    QVERIFY(text);
    struct Ink {
      int black = 0;
      int red = 0;
    };
    const auto ink = [&] {
      const QImage shot = window_->grabWindow().convertToFormat(QImage::Format_RGB32);
      Ink seen;
      for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
          const QColor c = shot.pixelColor(x, y);
          if (c.red() < 60 && c.green() < 60) ++seen.black;
          if (c.red() > 200 && c.green() < 60) ++seen.red;
        }
      }
      return seen;
    };
    const int fullWidth = static_cast<int>(text->width());
    QVERIFY(fullWidth > 0);
    const Ink first = ink();
    QVERIFY(first.black > 100);
    QCOMPARE(first.red, 0);

    text->setProperty("color", QColor(Qt::red));
    const Ink red = ink();
    QCOMPARE(red.black, 0);
    QVERIFY(red.red > 100);

    text->setWidth(0);
    QCOMPARE(ink().red, 0);
    text->setWidth(fullWidth);
    QCOMPARE(ink().red, red.red);
  }

  // The text hides under the editor while it lives (the editor shows it in the text's colour)
  // and afterwards follows its colour's binding again.
  void selectableTextOffersCopyAndSelectAllOnly() {
    QQuickItem* text = show(
        "import QtQuick\nimport Drovank\nSelectableText { property color tone: 'red'; color: tone "
        "}",
        {{"text", "Crit: 1649.3"}});
    QVERIFY(text);
    QVERIFY(!text->property("selecting").toBool());
    QVERIFY(text->findChildren<QQuickItem*>().isEmpty());  // no editor until wanted

    click(window_.get(), text, Qt::RightButton);
    QVERIFY(text->property("selecting").toBool());
    QCOMPARE(text->property("color").value<QColor>().alpha(), 0);
    QObject* menu = text->property("menu").value<QObject*>();
    QVERIFY(menu);
    QCOMPARE(menu->parent()->property("color").value<QColor>(), QColor("red"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QCOMPARE(menu->property("count").toInt(), 2);

    // Nothing selected: Copy takes the whole text.
    QGuiApplication::clipboard()->clear();
    QMetaObject::invokeMethod(menu->findChild<QObject*>("copyItem"), "triggered");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Crit: 1649.3"));

    QMetaObject::invokeMethod(text, "stopSelecting");
    QVERIFY(!text->property("selecting").toBool());
    QCOMPARE(text->property("color").value<QColor>(), QColor("red"));
    text->setProperty("tone", QColor("blue"));
    QCOMPARE(text->property("color").value<QColor>(), QColor("blue"));
  }

  // The window's watcher: a press held still over a text selects the word under it; a press
  // that moves away is a drag, and a text under a modal popup is out of reach until the popup
  // is hidden: while it fades out, Qt still gives its dim every press.
  void heldPressSelectsTheWordUnderIt() {
    QQuickItem* root = show(
        "import QtQuick\nimport QtQuick.Controls\nimport Drovank\n"
        "Item { width: 400; height: 300\n"
        "  SelectableText { objectName: 'held'; text: 'Crit Rate' }\n"
        "  Popup { objectName: 'modal'; modal: true; y: 200; width: 50; height: 50 } }");
    QVERIFY(root);
    QQuickItem* text = find("held");
    const QPoint onRate = text->mapToScene({text->width() * 0.8, text->height() / 2}).toPoint();

    QTest::mousePress(window_.get(), Qt::LeftButton, {}, onRate);
    QTest::mouseMove(window_.get(), onRate + QPoint(0, 40));
    QTest::qWait(HoldToSelect::kHoldMs + 100);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, onRate + QPoint(0, 40));
    QVERIFY(!text->property("selecting").toBool());

    QTest::mousePress(window_.get(), Qt::LeftButton, {}, onRate);
    QTRY_VERIFY(text->property("selecting").toBool());
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, onRate);
    auto* editor = text->property("editor").value<QObject*>();
    QVERIFY(editor);
    QCOMPARE(editor->property("selectedText").toString(), QString("Rate"));
    QMetaObject::invokeMethod(text, "stopSelecting");
    QVERIFY(!text->property("selecting").toBool());

    QObject* popup = root->findChild<QObject*>("modal");
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());
    click(window_.get(), text, Qt::RightButton);
    QVERIFY(!text->property("selecting").toBool());

    // Fading out, the popup's dim still holds the text off, from a right click and a hold.
    QMetaObject::invokeMethod(popup, "close");
    QVERIFY(popup->property("visible").toBool());
    click(window_.get(), text, Qt::RightButton);
    QVERIFY(!text->property("selecting").toBool());
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, onRate);
    QVERIFY(popup->property("visible").toBool());
    QTest::qWait(HoldToSelect::kHoldMs + 100);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, onRate);
    QVERIFY(!text->property("selecting").toBool());

    // Hidden, it holds off nothing.
    QTRY_VERIFY(!popup->property("visible").toBool());
    click(window_.get(), text, Qt::RightButton);
    QVERIFY(text->property("selecting").toBool());
  }

  // How a press is made in the rows below: by the mouse's left button held `held` ms (by the
  // events' times, not by waiting), by a finger held as long (by the watcher's clock), or by a
  // right click.
  void pressFor(const QString& how, QPoint at, int held) {
    if (how == "right") {
      QTest::mouseClick(window_.get(), Qt::RightButton, {}, at);
    } else if (how == "mouse") {
      QTest::mousePress(window_.get(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, at, held);
    } else {
      quint64 now = 100000;
      HoldToSelect::of(window_.get())->setClock([&now](const QInputEvent&) { return now; });
      QTest::touchEvent(window_.get(), finger()).press(0, at, window_.get());
      now += held;
      QTest::touchEvent(window_.get(), finger()).release(0, at, window_.get());
      HoldToSelect::of(window_.get())->setClock(nullptr);
    }
  }

  // A press belongs to what stands on top, in time as in place: held on an entry of a
  // dropdown's list, open or still opening, by the mouse or a finger, it picks the entry; a
  // right click there picks nothing. The painted text under the list selects nothing either way.
  void aPressOnAListIsTheLists_data() {
    QTest::addColumn<bool>("opening");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("picks");
    for (const bool opening : {false, true}) {
      const char* list = opening ? "opening" : "open";
      QTest::addRow("%s, held mouse", list) << opening << "mouse" << true;
      QTest::addRow("%s, held finger", list) << opening << "finger" << true;
      QTest::addRow("%s, right click", list) << opening << "right" << false;
    }
  }
  void aPressOnAListIsTheLists() {
    QFETCH(bool, opening);
    QFETCH(QString, how);
    QFETCH(bool, picks);
    QVERIFY(
        show("import QtQuick\nimport QtQuick.Controls.Material\nimport Drovank\n"
             "Item { width: 400; height: 400\n"
             "  SelectableBlock { objectName: 'block'; x: 20; y: 70; width: 300 }\n"
             "  ComboBox { objectName: 'box'; x: 20; y: 10; width: 200\n"
             "    Material.elevation: 0\n"
             "    property int picked: -1\n"
             "    model: ['HP%', 'ATK%', 'DEF%', 'Elemental Mastery']\n"
             "    onActivated: (index) => picked = index } }"));
    auto* block = qobject_cast<TextBlock*>(find("block"));
    QQuickItem* box = find("box");
    QVERIFY(block && box);
    block->setPieces(kHeadingPieces);
    QTRY_VERIFY(block->height() > 0);
    QQuickItem* list = nullptr;
    if (opening) {
      auto* popup = box->property("popup").value<QObject*>();
      QMetaObject::invokeMethod(popup, "open");
      QTest::qWait(20);  // laid out, well inside its opening
      QVERIFY(popup->property("visible").toBool());
      QVERIFY(!popup->property("opened").toBool());
      list = popup->property("contentItem").value<QQuickItem*>();
    } else {
      list = testing::openedList(box);
    }
    QVERIFY(list);
    const QPoint at = block->mapToScene({60, block->height() / 2}).toPoint();
    QVERIFY2(sceneRect(list).contains(at), "the list does not cover the text");
    const QPointF inList = list->property("contentItem").value<QQuickItem*>()->mapFromScene(at);
    int entry = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, entry), Q_ARG(qreal, inList.x()),
                              Q_ARG(qreal, inList.y()));
    QVERIFY(entry >= 0);

    pressFor(how, at, HoldToSelect::kHoldMs + 200);
    QCOMPARE(box->property("picked").toInt(), picks ? entry : -1);
    QVERIFY(!block->selecting());
    QTest::qWait(HoldToSelect::kHoldMs + 100);  // nor later, when a hold's timer would come
    QVERIFY(!block->selecting());
  }

  // A text inside an open popup stands on top of it: a right click there selects it, in a modal
  // dialog and in a popup that is not modal alike.
  void aTextInsideAPopupStaysSelectable_data() {
    QTest::addColumn<bool>("modal");
    QTest::newRow("modal dialog") << true;
    QTest::newRow("popup") << false;
  }
  void aTextInsideAPopupStaysSelectable() {
    QFETCH(bool, modal);
    QQuickItem* root = show(
        "import QtQuick\nimport QtQuick.Controls.Material\nimport Drovank\n"
        "Item { width: 400; height: 400\n"
        "  SelectableText { objectName: 'beneath'; x: 60; y: 60; "
        "text: 'Crit Rate beneath the popup' }\n"
        "  Popup { objectName: 'popup'; x: 40; y: 40; width: 300; height: 200\n"
        "    Material.elevation: 0\n"
        "    SelectableText { objectName: 'inside'; text: 'Crit Rate' } } }");
    QVERIFY(root);
    QObject* popup = root->findChild<QObject*>("popup");
    QVERIFY(popup);
    popup->setProperty("modal", modal);
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());
    QQuickItem* inside = findItem(window_.get(), "inside");
    QVERIFY(inside);
    QTest::mouseClick(window_.get(), Qt::RightButton, {}, testing::centreOf(inside));
    QVERIFY(inside->property("selecting").toBool());
    QVERIFY(!find("beneath")->property("selecting").toBool());
  }

  // A right click on another text while a text's menu is open moves the selection and the menu
  // to that text, as editors do; the first text stops selecting.
  void aRightClickMovesTheSelectionToAnotherText_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("painted to painted") << "paintedOne"
                                        << "paintedTwo";
    QTest::newRow("plain to painted") << "plain"
                                      << "paintedTwo";
    QTest::newRow("painted to plain") << "paintedOne"
                                      << "plain";
  }
  void aRightClickMovesTheSelectionToAnotherText() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(
        show("import QtQuick\nimport Drovank\n"
             "Item { width: 400; height: 400\n"
             "  SelectableBlock { objectName: 'paintedOne'; x: 20; y: 20; width: 300 }\n"
             "  SelectableText { objectName: 'plain'; x: 20; y: 170; text: 'Crit Rate' }\n"
             "  SelectableBlock { objectName: 'paintedTwo'; x: 20; y: 340; width: 300 } }"));
    for (const char* name : {"paintedOne", "paintedTwo"}) {
      qobject_cast<TextBlock*>(find(name))->setPieces(kHeadingPieces);
    }
    QQuickItem* from = find(first);
    QQuickItem* to = find(second);
    QTest::mouseClick(window_.get(), Qt::RightButton, {}, from->mapToScene({10, 5}).toPoint());
    QVERIFY(from->property("selecting").toBool());
    QPointer<QObject> menu = from->property("menu").value<QObject*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());

    QTest::mouseClick(window_.get(), Qt::RightButton, {}, to->mapToScene({10, 5}).toPoint());
    QTRY_VERIFY(!from->property("selecting").toBool());
    QVERIFY(to->property("selecting").toBool());
    auto* moved = to->property("menu").value<QObject*>();
    QVERIFY(moved);
    QTRY_VERIFY(moved->property("opened").toBool());
    QTRY_VERIFY(!menu || !menu->property("visible").toBool());
  }

  // A held press on a section's heading is a tap or a hold, never both and never neither: on a
  // word, shorter than the hold it opens the section, as long or longer it selects the word and
  // leaves the section shut; where no word lies it is a tap however long, as a slow click on a
  // button is: on the heading's padding, and on the blank part of a heading of its own (a
  // tile's painted row, as wide as the tile, right of its words). A plain title (an options
  // section's) selects as a heading of its own does.
  void aHeldPressOnAHeadingIsATapOrAHold_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("selects");
    for (const char* heading : {"its own", "title"}) {
      for (const char* how : {"mouse", "finger"}) {
        for (const int held : {HoldToSelect::kHoldMs - 1, HoldToSelect::kHoldMs,
                               HoldToSelect::kHoldMs + 1, 3 * HoldToSelect::kHoldMs}) {
          const bool hold = held >= HoldToSelect::kHoldMs;
          QTest::addRow("%s, %s on a word, %d ms", heading, how, held)
              << heading << how << "word" << held << hold;
          QTest::addRow("%s, %s on the padding, %d ms", heading, how, held)
              << heading << how << "padding" << held << false;
        }
        QTest::addRow("%s, %s on the padding, 1200 ms", heading, how)
            << heading << how << "padding" << 1200 << false;
      }
    }
    for (const char* how : {"mouse", "finger"}) {
      for (const int held : {HoldToSelect::kHoldMs - 1, 1000, 3000}) {
        QTest::addRow("its own, %s beside its words, %d ms", how, held)
            << "its own" << how << "blank" << held << false;
      }
    }
  }
  void aHeldPressOnAHeadingIsATapOrAHold() {
    QFETCH(QString, heading);
    QFETCH(QString, how);
    QFETCH(QString, where);
    QFETCH(int, held);
    QFETCH(bool, selects);
    QQuickItem* section =
        heading == "title"
            ? show(
                  "import QtQuick\nimport Drovank\n"
                  "Section { width: 400; title: 'Character Options' }")
            : show(
                  "import QtQuick\nimport Drovank\n"
                  "Section { width: 400; title: 'Charged Attack'\n"
                  "  headerContent: SelectableBlock { objectName: 'heading'; width: 300 } }");
    QVERIFY(section);
    if (heading == "its own") qobject_cast<TextBlock*>(find("heading"))->setPieces(kHeadingPieces);
    QQuickItem* text = find(heading == "title" ? "sectionTitle" : "heading");
    QQuickItem* header = find("sectionHeader");
    QVERIFY(text && header);
    QTRY_VERIFY(text->height() > 0);
    QPoint at = header->mapToScene({3, header->height() / 2}).toPoint();
    if (where == "word") {
      at = text->mapToScene({30, text->height() / 2}).toPoint();
    } else if (where == "blank") {
      QVERIFY(qobject_cast<TextBlock*>(text)->lineWidth() < text->width() - 40);
      at = text->mapToScene({text->width() - 20, text->height() / 2}).toPoint();
    }

    pressFor(how, at, held);
    QCOMPARE(text->property("selecting").toBool(), selects);
    QCOMPARE(section->property("open").toBool(), !selects);
    // The header's button tells the title: assistive tools pass the text over.
    if (heading == "title") {
      QVERIFY(QQmlProperty::read(text, "Accessible.ignored", qmlContext(text)).toBool());
    }
  }

  // The same on a card's text: held shorter than the hold, the card is tapped; as long or longer,
  // the word is selected and the card is not tapped.
  void aHeldPressOnACardsTextIsATapOrAHold_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("held");
    for (const char* how : {"mouse", "finger"}) {
      for (const int held : {HoldToSelect::kHoldMs - 1, HoldToSelect::kHoldMs}) {
        QTest::addRow("%s, %d ms", how, held) << how << held;
      }
    }
  }
  void aHeldPressOnACardsTextIsATapOrAHold() {
    QFETCH(QString, how);
    QFETCH(int, held);
    QQuickItem* card = show(
        "import QtQuick\nimport Drovank\n"
        "InputCard { width: 200; height: 100; property int taps: 0; onTapped: taps++\n"
        "  SelectableText { objectName: 'line'; x: 20; y: 40; text: 'Please click to set' } }");
    QVERIFY(card);
    QQuickItem* line = find("line");
    QVERIFY(line);
    pressFor(how, line->mapToScene({10, line->height() / 2}).toPoint(), held);
    const bool holds = held >= HoldToSelect::kHoldMs;
    QCOMPARE(line->property("selecting").toBool(), holds);
    QCOMPARE(card->property("taps").toInt(), holds ? 0 : 1);
  }

  // A drag that starts on a painted text that is not selecting scrolls the page and selects
  // nothing, however long it lasts.
  void aDragOverATextScrollsThePage_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("finger") << "finger";
  }
  void aDragOverATextScrollsThePage() {
    QFETCH(QString, how);
    QVERIFY(
        show("import QtQuick\nimport Drovank\n"
             "Flickable { objectName: 'page'; width: 400; height: 300; contentHeight: 1000\n"
             "  SelectableBlock { objectName: 'block'; x: 20; y: 150; width: 300 } }"));
    auto* block = qobject_cast<TextBlock*>(find("block"));
    QQuickItem* page = find("page");
    QVERIFY(block && page);
    block->setPieces(kHeadingPieces);
    QTRY_VERIFY(block->height() > 0);
    QPoint at = block->mapToScene({30, block->height() / 2}).toPoint();

    quint64 now = 100000;
    HoldToSelect::of(window_.get())->setClock([&now](const QInputEvent&) { return now; });
    const auto restore = qScopeGuard([&] { HoldToSelect::of(window_.get())->setClock(nullptr); });
    if (how == "mouse") {
      QTest::mousePress(window_.get(), Qt::LeftButton, {}, at);
    } else {
      QTest::touchEvent(window_.get(), finger()).press(0, at, window_.get());
    }
    for (int step = 0; step < 10; ++step) {
      at -= QPoint(0, 10);
      now += 50;
      if (how == "mouse") {
        QTest::mouseMove(window_.get(), at, 16);
      } else {
        QTest::touchEvent(window_.get(), finger()).move(0, at, window_.get());
        QTest::qWait(16);
      }
    }
    now += 2 * HoldToSelect::kHoldMs;
    if (how == "mouse") {
      QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, at);
    } else {
      QTest::touchEvent(window_.get(), finger()).release(0, at, window_.get());
    }
    QVERIFY(page->property("contentY").toReal() > 30);
    QVERIFY(!block->selecting());
  }

  // A hold that the watcher's timer decides, while the press lasts: the word is selected, and
  // what lies beneath and taps (a heading's header, a card) counts the release as no tap.
  void aHoldThroughItsTimerSelectsAndTapsNothing_data() {
    QTest::addColumn<QString>("under");
    QTest::addColumn<QString>("how");
    for (const char* under : {"heading", "card"}) {
      for (const char* how : {"mouse", "finger"}) {
        QTest::addRow("%s, %s", under, how) << under << how;
      }
    }
  }
  void aHoldThroughItsTimerSelectsAndTapsNothing() {
    QFETCH(QString, under);
    QFETCH(QString, how);
    const bool heading = under == "heading";
    QQuickItem* root =
        heading ? show(
                      "import QtQuick\nimport Drovank\n"
                      "Section { width: 400; title: 'Charged Attack'\n"
                      "  headerContent: SelectableBlock { objectName: 'text'; width: 300 } }")
                : show(
                      "import QtQuick\nimport Drovank\n"
                      "InputCard { width: 200; height: 100; property int taps: 0\n"
                      "  onTapped: taps++\n"
                      "  SelectableText { objectName: 'text'; x: 20; y: 40; text: 'Crit Rate' } }");
    QVERIFY(root);
    QQuickItem* text = find("text");
    QVERIFY(text);
    if (heading) qobject_cast<TextBlock*>(text)->setPieces(kHeadingPieces);
    QTRY_VERIFY(text->height() > 0);
    const QPoint at = text->mapToScene({10, text->height() / 2}).toPoint();
    if (how == "mouse") {
      QTest::mousePress(window_.get(), Qt::LeftButton, {}, at);
      QTRY_VERIFY(text->property("selecting").toBool());
      QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, at);
    } else {
      QTest::touchEvent(window_.get(), finger()).press(0, at, window_.get());
      QTRY_VERIFY(text->property("selecting").toBool());
      QTest::touchEvent(window_.get(), finger()).release(0, at, window_.get());
    }
    QVERIFY(text->property("selecting").toBool());
    if (heading) {
      QVERIFY(!root->property("open").toBool());
    } else {
      QCOMPARE(root->property("taps").toInt(), 0);
    }
  }

  // A press let go where it began taps once however long it was held, as a slow click on a
  // button does: on a chip, on a card (the weapon's, a set's, an artifact's icon: a card with a
  // picture) and on the padding of a card that holds lines of text. By the mouse the release
  // carries the time held; a finger is held in real time.
  void aClickOfAnyLengthIsAClick_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("held");
    for (const char* target : {"chip", "card", "card padding"}) {
      for (const char* how : {"mouse", "finger"}) {
        for (const int held : {850, 1500, 3000}) {
          QTest::addRow("%s, %s, %d ms", target, how, held) << target << how << held;
        }
      }
    }
  }
  void aClickOfAnyLengthIsAClick() {
    QFETCH(QString, target);
    QFETCH(QString, how);
    QFETCH(int, held);
    QQuickItem* item = nullptr;
    QPoint at;
    if (target == "chip") {
      item = show(
          "import QtQuick\nimport Drovank\n"
          "Chip { text: 'Crit'; selected: false; property int taps: 0\n"
          "  onToggled: taps++ }");
      QVERIFY(item);
      at = testing::centreOf(item);
    } else {
      item = show(
          "import QtQuick\nimport Drovank\n"
          "InputCard { width: 200; height: 100; property int taps: 0; onTapped: taps++\n"
          "  SelectableText { visible: " +
          QByteArray(target == "card" ? "false" : "true") +
          "; x: 20; y: 40; text: 'Please click to set' } }");
      QVERIFY(item);
      at = item->mapToScene({6, 90}).toPoint();
    }
    if (how == "mouse") {
      QTest::mousePress(window_.get(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, at, held);
    } else {
      QTest::touchEvent(window_.get(), finger()).press(0, at, window_.get());
      QTest::qWait(held);
      QTest::touchEvent(window_.get(), finger()).release(0, at, window_.get());
    }
    QCOMPARE(item->property("taps").toInt(), 1);
  }

  // The message bar owns every press on its area: a click, a hold or a right click there
  // reaches neither the button nor the text beneath it; its "×" still closes it, and the wheel
  // over it still scrolls the page.
  void theMessageBarTakesEveryPressOnItsArea_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("held");
    QTest::newRow("click") << "mouse" << 0;
    QTest::newRow("mouse held 1 s") << "mouse" << 1000;
    QTest::newRow("finger held 1 s") << "finger" << 1000;
    QTest::newRow("right click") << "right" << 0;
  }
  void theMessageBarTakesEveryPressOnItsArea() {
    QFETCH(QString, how);
    QFETCH(int, held);
    QVERIFY(
        show("import QtQuick\nimport QtQuick.Controls.Material\nimport Drovank\n"
             "Item { width: 500; height: 400\n"
             "  Flickable { objectName: 'page'; anchors.fill: parent; contentHeight: 1000\n"
             "    Button { objectName: 'importButton'; x: 10; y: 330; width: 200\n"
             "      text: 'Import Data'; property int clicks: 0; onClicked: clicks++ }\n"
             "    SelectableBlock { objectName: 'text'; x: 260; y: 350; width: 200 } }\n"
             "  MessageBar { objectName: 'bar'; anchors.left: parent.left\n"
             "    anchors.right: parent.right; anchors.bottom: parent.bottom\n"
             "    color: 'red'; text: 'That is not a build.'\n"
             "    property int closes: 0; onClosed: closes++ } }"));
    QQuickItem* button = find("importButton");
    auto* text = qobject_cast<TextBlock*>(find("text"));
    QQuickItem* bar = find("bar");
    QVERIFY(button && text && bar);
    text->setPieces(kHeadingPieces);
    QTRY_VERIFY(text->height() > 0);
    const QRectF covered = sceneRect(bar);
    const QPoint onButton(static_cast<int>(sceneRect(button).center().x()),
                          static_cast<int>(covered.top()) + 4);
    const QPoint onText = text->mapToScene({30, 4}).toPoint();
    QVERIFY(sceneRect(button).contains(onButton) && covered.contains(onButton));
    QVERIFY(covered.contains(onText));

    pressFor(how, onButton, held);
    pressFor(how, onText, held);
    QTest::qWait(HoldToSelect::kHoldMs + 100);  // nor later, when a hold's timer would come
    QCOMPARE(button->property("clicks").toInt(), 0);
    QVERIFY(!text->selecting());

    QQuickItem* page = find("page");
    QWheelEvent wheel(onText, window_->mapToGlobal(onText), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window_.get(), &wheel);
    QTRY_VERIFY(page->property("contentY").toReal() > 0);

    click(window_.get(), find("messageBarClose"));
    QCOMPARE(bar->property("closes").toInt(), 1);
  }

  // A press that stops a page moving fast is the page's: held still past the hold, it selects
  // nothing.
  void aPressThatStopsAFlickSelectsNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("finger") << "finger";
  }
  void aPressThatStopsAFlickSelectsNothing() {
    QFETCH(QString, how);
    QVERIFY(
        show("import QtQuick\nimport Drovank\n"
             "Flickable { objectName: 'page'; width: 400; height: 300; contentHeight: 6000\n"
             "  SelectableText { objectName: 'text'; width: 400; wrapMode: Text.Wrap\n"
             "    text: 'Crit Rate 45.0% '.repeat(1500) } }"));
    QQuickItem* page = find("page");
    QQuickItem* text = find("text");
    QVERIFY(page && text);
    QVERIFY(text->height() > 3000);
    QMetaObject::invokeMethod(page, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -4000));
    QTRY_VERIFY(page->property("contentY").toReal() > 50);
    // Faster than Qt lets a press through to what lies beneath (100 pixels a second).
    QVERIFY(std::abs(page->property("verticalVelocity").toReal()) > 500);
    const QPoint at(200, 150);
    if (how == "mouse") {
      QTest::mousePress(window_.get(), Qt::LeftButton, {}, at);
      QTest::qWait(HoldToSelect::kHoldMs + 150);
      QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, at);
    } else {
      QTest::touchEvent(window_.get(), finger()).press(0, at, window_.get());
      QTest::qWait(HoldToSelect::kHoldMs + 150);
      QTest::touchEvent(window_.get(), finger()).release(0, at, window_.get());
    }
    QVERIFY(!page->property("moving").toBool());
    QVERIFY(!text->property("selecting").toBool());
  }

  // An empty digit box keeps its caption unseen over it: a hold or a right click there selects
  // nothing; once the caption shows, it selects.
  void anUnseenCaptionTakesNoSelection() {
    QQuickItem* field = show("import QtQuick\nimport Drovank\nDigitField { x: 20; y: 20 }",
                             {{"label", "Stacks"}, {"shownText", ""}, {"maxLength", 3}});
    QVERIFY(field);
    QQuickItem* caption = find("digitLabel");
    QVERIFY(caption);
    const QPoint at = caption->mapToScene({5, caption->height() / 2}).toPoint();
    pressFor("mouse", at, HoldToSelect::kHoldMs + 100);
    pressFor("right", at, 0);
    QVERIFY(!caption->property("selecting").toBool());

    field->setProperty("shownText", "12");
    QTRY_COMPARE(caption->opacity(), 1.0);
    pressFor("right", at, 0);
    QVERIFY(caption->property("selecting").toBool());
  }

  // An item over a text holds off only the presses it takes, as Qt hands them out: one that
  // takes right clicks only lets a held left press select the text beneath; a finger's press is
  // a tap handler's whatever its buttons, and goes to a mouse area only as its left button.
  void anItemHoldsOffOnlyThePressesItTakes_data() {
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("selects");
    QTest::newRow("mouse area, held left") << "MouseArea"
                                           << "mouse" << true;
    QTest::newRow("mouse area, right click") << "MouseArea"
                                             << "right" << false;
    QTest::newRow("mouse area, held finger") << "MouseArea"
                                             << "finger" << true;
    QTest::newRow("tap handler, held left") << "TapHandler"
                                            << "mouse" << true;
    QTest::newRow("tap handler, right click") << "TapHandler"
                                              << "right" << false;
    QTest::newRow("tap handler, held finger") << "TapHandler"
                                              << "finger" << false;
  }
  void anItemHoldsOffOnlyThePressesItTakes() {
    QFETCH(QString, cover);
    QFETCH(QString, how);
    QFETCH(bool, selects);
    const QByteArray over =
        cover == "MouseArea"
            ? "  MouseArea { anchors.fill: parent; acceptedButtons: Qt.RightButton }\n"
            : "  Item { anchors.fill: parent\n"
              "    TapHandler { acceptedButtons: Qt.RightButton } }\n";
    QVERIFY(
        show("import QtQuick\nimport Drovank\n"
             "Item { width: 400; height: 300\n"
             "  SelectableText { objectName: 'text'; x: 20; y: 20; text: 'Crit Rate' }\n" +
             over + "}"));
    QQuickItem* text = find("text");
    QVERIFY(text);
    pressFor(how, text->mapToScene({10, text->height() / 2}).toPoint(),
             HoldToSelect::kHoldMs + 100);
    QCOMPARE(text->property("selecting").toBool(), selects);
  }

  // A press anywhere outside a selecting text ends its selection, for a plain text as for a
  // painted one: on a blank part of the page, a chip, the page's scroll bar, or the press that
  // closes the text's open menu. No highlight stays, the text gives up the keys, and nothing
  // scrolls.
  void bothKindsOfTextLetGoAlike_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where");
    for (const char* text : {"plain", "painted"}) {
      for (const char* where : {"blank", "chip", "scroll bar", "closing the menu", "right click"}) {
        QTest::addRow("%s, %s", text, where) << text << where;
      }
    }
  }
  void bothKindsOfTextLetGoAlike() {
    QFETCH(QString, text);
    QFETCH(QString, where);
    QVERIFY(
        show("import QtQuick\nimport QtQuick.Controls.Material\nimport Drovank\n"
             "Flickable { objectName: 'page'; width: 500; height: 400; contentHeight: 1000\n"
             "  ScrollBar.vertical: ScrollBar { objectName: 'scrollBar'\n"
             "    policy: ScrollBar.AlwaysOn }\n"
             "  SelectableText { objectName: 'plain'; x: 20; y: 20; text: 'Basic Panel' }\n"
             "  SelectableBlock { objectName: 'painted'; x: 20; y: 80; width: 300 }\n"
             "  Chip { objectName: 'chip'; x: 20; y: 200; text: 'Switch'; selected: false }\n"
             "  Rectangle { objectName: 'control'; x: 20; y: 260; width: 80; height: 30\n"
             "    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons } } }"));
    qobject_cast<TextBlock*>(find("painted"))->setPieces(kHeadingPieces);
    QQuickItem* selecting = find(text);
    QQuickItem* page = find("page");
    QTRY_VERIFY(selecting->height() > 0);
    QTest::mouseClick(window_.get(), Qt::RightButton, {},
                      selecting->mapToScene({10, selecting->height() / 2}).toPoint());
    QVERIFY(selecting->property("selecting").toBool());
    QPointer<QObject> menu = selecting->property("menu").value<QObject*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    if (where != "closing the menu") {
      QTest::keyClick(window_.get(), Qt::Key_Escape);
      QTRY_VERIFY(!menu || !menu->property("visible").toBool());
      QVERIFY(selecting->property("selecting").toBool());
    }
    const QMap<QString, QPoint> points = {
        {"blank", {300, 300}},
        {"chip", testing::centreOf(find("chip"))},
        {"scroll bar",
         testing::centreOf(find("scrollBar")->property("contentItem").value<QQuickItem*>())},
        {"closing the menu", {300, 300}},
        {"right click", testing::centreOf(find("control"))},
    };
    QTest::mouseClick(window_.get(), where == "right click" ? Qt::RightButton : Qt::LeftButton, {},
                      points.value(where));
    QVERIFY(!selecting->property("selecting").toBool());
    QQuickItem* focused = window_->activeFocusItem();
    QVERIFY(!focused || (focused != selecting && !selecting->isAncestorOf(focused)));
    QCOMPARE(page->property("contentY").toReal(), 0.0);
  }

  // A text selecting inside a modal dialog (as the shared link is) lets go at a press anywhere
  // else in the dialog, as a text on the page does: a click or a right click on the dialog's
  // blank part, or a click on its button, with the text's menu open.
  void bothKindsOfTextLetGoInsideADialog_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where");
    for (const char* text : {"plain", "painted"}) {
      for (const char* where : {"blank", "right click on the blank", "button"}) {
        QTest::addRow("%s, %s", text, where) << text << where;
      }
    }
  }
  void bothKindsOfTextLetGoInsideADialog() {
    QFETCH(QString, text);
    QFETCH(QString, where);
    QVERIFY(
        show("import QtQuick\nimport QtQuick.Controls.Material\nimport Drovank\n"
             "Item { width: 500; height: 400\n"
             "  Popup { objectName: 'dialog'; modal: true; x: 40; y: 40; width: 420; height: 320\n"
             "    closePolicy: Popup.CloseOnEscape\n"
             "    SelectableText { objectName: 'plain'; x: 10; y: 10; text: 'Share this link' }\n"
             "    SelectableBlock { objectName: 'painted'; x: 10; y: 60; width: 300 }\n"
             "    Button { objectName: 'button'; x: 10; y: 200; text: 'Copy Link' } } }"));
    QObject* dialog = window_->contentItem()->findChild<QObject*>("dialog");
    QVERIFY(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    QTRY_VERIFY(dialog->property("opened").toBool());
    qobject_cast<TextBlock*>(find("painted"))->setPieces(kHeadingPieces);
    QQuickItem* selecting = find(text);
    QTRY_VERIFY(selecting->height() > 0);
    // A hold selects a word, and the menu opens.
    pressFor("mouse", selecting->mapToScene({10, selecting->height() / 2}).toPoint(),
             HoldToSelect::kHoldMs + 100);
    QVERIFY(selecting->property("selecting").toBool());
    QPointer<QObject> menu = selecting->property("menu").value<QObject*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());

    QQuickItem* button = find("button");
    // The dialog's lower right corner, clear of the menu.
    const QPoint blank(430, 330);
    const auto* menuItem = menu->property("contentItem").value<QQuickItem*>()->parentItem();
    QVERIFY(!sceneRect(menuItem).contains(blank));
    QVERIFY(!HoldToSelect::of(window_.get())->selectableAt(blank, {.button = Qt::RightButton}));
    QTest::mouseClick(window_.get(),
                      where == "right click on the blank" ? Qt::RightButton : Qt::LeftButton, {},
                      where == "button" ? testing::centreOf(button) : blank);
    QVERIFY(!selecting->property("selecting").toBool());
    if (auto* painted = qobject_cast<PaintedText*>(selecting)) {
      QVERIFY(painted->selectionBoxes().empty());
    } else {
      QVERIFY(selecting->findChildren<QQuickItem*>().isEmpty() ||
              !selecting->property("editor").value<QObject*>());
      QVERIFY(selecting->property("color").value<QColor>().alpha() > 0);
    }
    QVERIFY(dialog->property("visible").toBool());
  }

  // A right click is a right click however long it is held: on a text that is not selecting it
  // selects no word, and the menu opens at the release with nothing selected, so Copy gives
  // the whole text. The hold's timer runs out while the button is down (in real time).
  // Beside a painted text's words a right click is the text's all the same.
  void aRightClickIsARightClickHoweverLong_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("beside");
    for (const char* text : {"plain", "painted"}) {
      for (const int held : {0, 800}) {
        QTest::addRow("%s, %d ms", text, held) << text << held << false;
      }
    }
    QTest::addRow("painted, beside its words") << "painted" << 0 << true;
  }
  void aRightClickIsARightClickHoweverLong() {
    QFETCH(QString, text);
    QFETCH(int, held);
    QFETCH(bool, beside);
    QVERIFY(
        show("import QtQuick\nimport Drovank\n"
             "Item { width: 500; height: 400\n"
             "  SelectableText { objectName: 'plain'; x: 20; y: 20\n"
             "    text: 'Crit Rate:5.0% + 40.0% = 45.0%' }\n"
             "  SelectableBlock { objectName: 'painted'; x: 20; y: 80; width: 400 } }"));
    qobject_cast<TextBlock*>(find("painted"))->setPieces(kHeadingPieces);
    QQuickItem* item = find(text);
    QTRY_VERIFY(item->height() > 0);
    const QString whole = text == "plain" ? "Crit Rate:5.0% + 40.0% = 45.0%" : "Charged Attack DMG";
    const QPoint at =
        item->mapToScene({beside ? item->width() - 10 : 40, item->height() / 2}).toPoint();
    QTest::mousePress(window_.get(), Qt::RightButton, {}, at);
    QTest::qWait(held);
    QVERIFY(!item->property("selecting").toBool());
    QTest::mouseRelease(window_.get(), Qt::RightButton, {}, at);
    QVERIFY(item->property("selecting").toBool());
    QObject* menu = item->property("menu").value<QObject*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    const QString selected =
        text == "plain"
            ? item->property("editor").value<QObject*>()->property("selectedText").toString()
            : qobject_cast<PaintedText*>(item)->selectedText();
    QCOMPARE(selected, QString());
    QGuiApplication::clipboard()->clear();
    QMetaObject::invokeMethod(menu->findChild<QObject*>("copyItem"), "triggered");
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
  }

  // A pointer resting on the message bar hovers nothing beneath it: a button there shows no
  // hover, as it does where the bar leaves it uncovered.
  void theMessageBarTakesTheHover() {
    QVERIFY(
        show("import QtQuick\nimport QtQuick.Controls.Material\nimport Drovank\n"
             "Item { width: 500; height: 400\n"
             "  Button { objectName: 'importButton'; x: 10; y: 330; width: 200; height: 60\n"
             "    hoverEnabled: true; text: 'Import Data' }\n"
             "  MessageBar { objectName: 'bar'; anchors.left: parent.left\n"
             "    anchors.right: parent.right; anchors.bottom: parent.bottom\n"
             "    color: 'red'; text: 'That is not a build.' } }"));
    QQuickItem* button = find("importButton");
    const QRectF covered = sceneRect(find("bar"));
    const QRectF placed = sceneRect(button);
    QVERIFY(placed.top() < covered.top() - 4 && covered.top() < placed.bottom());
    const QPoint uncovered(placed.center().x(), placed.top() + 2);
    const QPoint under(placed.center().x(), covered.top() + 4);
    QTest::mouseMove(window_.get(), uncovered);
    QTRY_VERIFY(button->property("hovered").toBool());
    QTest::mouseMove(window_.get(), under);
    QTRY_VERIFY(!button->property("hovered").toBool());
    QTest::qWait(50);
    QVERIFY(!button->property("hovered").toBool());
  }

  // A hold or a double click picks the same word in a plain text as in a painted one: the word
  // at the character under the press, by Unicode's word boundaries, so a figure is one word.
  void bothKindsOfTextPickTheSameWord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<int>("under");  // the character pressed
    QTest::addColumn<QString>("word");
    const QString crit = "Crit Rate:5.0% + 40.0% = 45.0%";
    const QString atk = "Base ATK: 1071.0";
    for (const char* text : {"plain", "painted"}) {
      for (const char* how : {"hold", "double click"}) {
        QTest::addRow("%s, %s, the point of 40.0", text, how)
            << text << how << crit << static_cast<int>(crit.indexOf("40.0") + 2) << "40.0";
        QTest::addRow("%s, %s, the last 0 of 40.0", text, how)
            << text << how << crit << static_cast<int>(crit.indexOf("40.0") + 3) << "40.0";
        QTest::addRow("%s, %s, the 7 of 1071.0", text, how)
            << text << how << atk << static_cast<int>(atk.indexOf("1071.0") + 2) << "1071.0";
      }
    }
  }
  void bothKindsOfTextPickTheSameWord() {
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(QString, whole);
    QFETCH(int, under);
    QFETCH(QString, word);
    QQuickItem* item = nullptr;
    if (text == "plain") {
      item = show("import QtQuick\nimport Drovank\nSelectableText { x: 20; y: 20 }",
                  {{"text", whole}});
    } else {
      item = show("import QtQuick\nimport Drovank\nSelectableBlock { x: 20; y: 20; width: 400 }");
      qobject_cast<TextBlock*>(item)->setPieces(
          QVariantList{QVariant(QVariantList{QVariantMap{{"text", whole}}})});
    }
    QVERIFY(item);
    QTRY_VERIFY(item->height() > 0);
    const QFontMetricsF metrics(item->property("font").value<QFont>());
    const qreal x = metrics.horizontalAdvance(whole.left(under)) +
                    metrics.horizontalAdvance(whole.at(under)) / 2;
    const QPoint at = item->mapToScene({x, item->height() / 2}).toPoint();
    if (how == "hold") {
      pressFor("mouse", at, HoldToSelect::kHoldMs + 100);
    } else {
      QTest::mouseClick(window_.get(), Qt::RightButton, {}, at);  // selecting, then the menu away
      QPointer<QObject> menu = item->property("menu").value<QObject*>();
      QVERIFY(menu);
      QTRY_VERIFY(menu->property("opened").toBool());
      QTest::keyClick(window_.get(), Qt::Key_Escape);
      QTRY_VERIFY(!menu->property("visible").toBool());
      QVERIFY(item->property("selecting").toBool());
      QTest::mouseDClick(window_.get(), Qt::LeftButton, {}, at);
    }
    QVERIFY(item->property("selecting").toBool());
    const QString selected =
        text == "plain"
            ? item->property("editor").value<QObject*>()->property("selectedText").toString()
            : qobject_cast<PaintedText*>(item)->selectedText();
    QCOMPARE(selected, word);
  }

  // The text menu stands out from the page: under the software renderer, which drops the style's
  // shadow, it has a card's thin edge.
  void theTextMenuHasAnEdge() {
    QQuickItem* text = show("import QtQuick\nimport Drovank\nSelectableText { x: 20; y: 20 }",
                            {{"text", "Crit Rate"}});
    QVERIFY(text);
    click(window_.get(), text, Qt::RightButton);
    auto* menu = text->property("menu").value<QObject*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    auto* face = menu->property("background").value<QQuickItem*>();
    QVERIFY(face);
    QVERIFY(!face->property("layer").value<QObject*>()->property("enabled").toBool());
    QObject* border = face->property("border").value<QObject*>();
    QCOMPARE(border->property("width").toReal(), 1.0);
    QCOMPARE(border->property("color").value<QColor>(), QColor("#e0e0e0"));
  }

  // Pieces wrap between each other, never inside one: a piece that does not fit after another
  // starts the next line, and a piece wider than the block makes the block as wide as it is.
  // Each piece is styled on its own.
  void textBlockWrapsBetweenPiecesNeverInsideOne() {
    const auto run = [](const QString& text, QVariant colour = {}) {
      QVariantMap made{{"text", text}};
      if (colour.isValid()) made.insert("color", colour);
      return made;
    };
    const QVariantList pieces = {
        QVariantList{run("Non-Crit: "), run("1.0", QColor(0x0288d1))},
        QVariantList{},  // empty: takes no room
        QVariantList{run("Expectation: "), run("& <2.0>", QColor(0xf44336))},
        QVariantList{run("Crit: "), run("\"3.0\"", QColor::fromRgba(0x80ff0000))},
    };
    auto* block = qobject_cast<TextBlock*>(
        show("import QtQuick\nimport Drovank\nTextBlock { spacing: 4 }", {{"pieces", pieces}}));
    QVERIFY(block);

    block->setWidth(2000);
    QList<QRectF> at = pieceRectsOf(block);
    QCOMPARE(at.size(), 4);
    QCOMPARE(at[1].width(), 0.0);
    const qreal lineHeight = at[0].height();
    QVERIFY(lineHeight > 10);
    QCOMPARE(block->implicitHeight(), lineHeight);
    QCOMPARE(at[2].left(), at[0].right() + 4);
    QCOMPARE(at[3].left(), at[2].right() + 4);
    QCOMPARE(block->implicitWidth(), std::max({at[0].width(), at[2].width(), at[3].width()}));

    block->setWidth(at[2].right() + 1);  // the third does not fit after the second
    at = pieceRectsOf(block);
    QCOMPARE(at[2].top(), 0.0);
    QCOMPARE(at[3].topLeft(), QPointF(0, lineHeight + 4));
    QCOMPARE(block->implicitHeight(), 2 * lineHeight + 4);

    block->setWidth(10);  // narrower than any piece: one piece a line, none cut
    at = pieceRectsOf(block);
    QCOMPARE(at[3].top(), 2 * (lineHeight + 4));
    for (const QRectF& r : at) QVERIFY(r.right() <= block->implicitWidth());

    // Words: every piece, the empty one too; as shown (and copied): the empty piece left out,
    // and a line begun for the width adds nothing.
    QCOMPARE(block->property("plainText").toString(),
             QString("Non-Crit: 1.0  Expectation: & <2.0> Crit: \"3.0\""));
    QCOMPARE(block->shownText(), QString("Non-Crit: 1.0 Expectation: & <2.0> Crit: \"3.0\""));
  }

  // A group of parts stays whole on one line, starting a new line rather than breaking, and
  // wraps between its parts only when wider than a line; stacked, every group starts a line.
  // The parts of a group read as one text, groups joined by the separator.
  void textBlockKeepsAGroupWholeWhereItFits() {
    const auto part = [](const QString& text) { return QVariantList{QVariantMap{{"text", text}}}; };
    const QVariantList pieces = {
        QVariantList{part("Burst:"), part("(12%) ")},
        QVariantList{part("+ Bonus:"), part("(3.00%)")},
    };
    auto* block = qobject_cast<TextBlock*>(
        show("import QtQuick\nimport Drovank\nTextBlock { separator: '' }", {{"pieces", pieces}}));
    QVERIFY(block);
    QCOMPARE(block->property("plainText").toString(), QString("Burst:(12%) + Bonus:(3.00%)"));
    block->setWidth(2000);
    QList<QRectF> at = pieceRectsOf(block);
    QCOMPARE(at.size(), 4);
    const qreal line = at[0].height();
    for (const QRectF& r : at) QCOMPARE(r.top(), 0.0);
    QCOMPARE(block->property("lineWidth").toReal(), at[3].right());
    const qreal group2 = at[3].right() - at[2].left();

    // The second group fits no more after the first, but would after its first part: it
    // starts the next line whole.
    block->setWidth(at[2].right() + 1);
    at = pieceRectsOf(block);
    QCOMPARE(at[2].topLeft(), QPointF(0, line));
    QCOMPARE(at[3].top(), line);

    // Narrower than a group: its parts wrap between each other.
    block->setWidth(group2 - 1);
    at = pieceRectsOf(block);
    QCOMPARE(at[1].top(), 0.0);
    QCOMPARE(at[2].topLeft(), QPointF(0, line));
    QCOMPARE(at[3].topLeft(), QPointF(0, 2 * line));

    // Stacked: one group a line however wide the block.
    block->setWidth(2000);
    block->setProperty("stacked", true);
    at = pieceRectsOf(block);
    QCOMPARE(at[1].top(), 0.0);
    QCOMPARE(at[2].topLeft(), QPointF(0, line));
    QCOMPARE(block->implicitHeight(), 2 * line);
  }

  // A list chooses how its rows stand before they are made: the widest of its rows' pieces on
  // one line, parked rows left out, measured again as rows change. Widths kept per row follow
  // the rows: a row's new pieces, a row put before it and a new font are all seen.
  void widestLineMeasuresEveryShownRowOfAModel() {
    enum { Pieces = Qt::UserRole + 1, Present };
    QStandardItemModel rows;
    rows.setItemRoleNames({{Pieces, "valuePieces"}, {Present, "present"}});
    const auto addRow = [&](const QStringList& texts, bool present) {
      QVariantList pieces;
      for (const QString& text : texts)
        pieces << QVariant(QVariantList{QVariantMap{{"text", text}}});
      auto* item = new QStandardItem;
      item->setData(pieces, Pieces);
      item->setData(present, Present);
      rows.appendRow(item);
    };
    const auto piecesOf = [](const QStringList& texts) {
      QVariantList pieces;
      for (const QString& text : texts)
        pieces << QVariant(QVariantList{QVariantMap{{"text", text}}});
      return pieces;
    };
    addRow({"Crit: 1.0", "Crit: 2.0"}, true);
    addRow({"Crit: 10.0", "Crit: 20.0", "Crit: 30.0"}, true);
    addRow({"Crit: 10000.0", "Crit: 20000.0", "Crit: 30000.0"}, false);
    QQuickItem* scene = show(
        "import QtQuick\nimport Drovank\nItem {\n"
        "  property alias measure: measure; property alias wide: wide\n"
        "  WidestLine { id: measure; role: 'valuePieces'; spacing: 4 }\n"
        "  TextBlock { id: wide; spacing: 4 } }");
    QVERIFY(scene);
    auto* measure = scene->property("measure").value<QQuickItem*>();
    auto* wide = scene->property("wide").value<QQuickItem*>();
    measure->setProperty("model", QVariant::fromValue<QObject*>(&rows));
    const auto widthOf = [&](int row) {
      wide->setProperty("pieces", rows.item(row)->data(Pieces));
      return wide->property("lineWidth").toReal();
    };
    QTRY_COMPARE(measure->property("widest").toReal(), widthOf(1));
    rows.item(2)->setData(true, Present);
    QTRY_COMPARE(measure->property("widest").toReal(), widthOf(2));
    rows.removeRow(2);
    QTRY_COMPARE(measure->property("widest").toReal(), widthOf(1));

    // The widest row narrows: the other one is now the widest.
    rows.item(1)->setData(piecesOf({"C: 1"}), Pieces);
    QTRY_COMPARE(measure->property("widest").toReal(), widthOf(0));
    // A row put first moves the kept widths down, its own measured anew.
    auto* first = new QStandardItem;
    first->setData(piecesOf({"Crit: 100.0", "Crit: 200.0", "Crit: 300.0"}), Pieces);
    first->setData(true, Present);
    rows.insertRow(0, first);
    QTRY_COMPARE(measure->property("widest").toReal(), widthOf(0));
    // Hiding a row drops it, keeping the others' widths; a larger font widens every row.
    rows.item(0)->setData(false, Present);
    QTRY_COMPARE(measure->property("widest").toReal(), widthOf(1));
    measure->setProperty("pixelSize", 30);
    wide->setProperty("pixelSize", 30);
    QTRY_COMPARE(measure->property("widest").toReal(), widthOf(1));
  }

  // With a wrap width, a piece wider than it breaks at its spaces, or between Chinese and
  // Japanese characters, into lines no wider than it, drawn in its runs' colours, and what
  // follows goes on after its last line; its widest unbroken stretch, not the whole piece, sets
  // the implicit width. A single word wider than the wrap width stands alone at a line's start.
  void textBlockWrapsAWidePieceWhereItsLanguageBreaks() {
    const auto run = [](const QString& text, QVariant colour = {}) {
      QVariantMap made{{"text", text}};
      if (colour.isValid()) made.insert("color", colour);
      return made;
    };
    const QColor red(0xf44336);
    const QString words = "Charged Aim Shoot Damage ";
    const QVariantList pieces = {
        QVariantList{QVariantList{run(words), run("Frostflake", red)}, QVariantList{run("(9%)")}}};
    auto* block = qobject_cast<TextBlock*>(
        show("import QtQuick\nimport Drovank\nTextBlock { separator: '' }", {{"pieces", pieces}}));
    QVERIFY(block);
    block->setWidth(2000);
    QCOMPARE(block->pieceLines().size(), 2u);  // no wrap width: never inside a piece
    const qreal whole = block->pieceLines()[0].rect.width();
    const qreal figure = block->pieceLines()[1].rect.width();

    const qreal wrap = whole / 2;
    block->setProperty("wrapWidth", wrap);
    QVERIFY(block->implicitWidth() < wrap);
    block->setWidth(wrap);
    std::vector<TextBlock::TextLine> lines = block->pieceLines();
    QVERIFY(lines.size() >= 3);
    QString joined;
    qreal top = -1;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      QVERIFY2(lines[i].rect.right() <= wrap, qPrintable(lines[i].text));
      QCOMPARE(lines[i].rect.left(), 0.0);
      QVERIFY(lines[i].rect.top() > top);
      top = lines[i].rect.top();
      if (i + 2 < lines.size()) QVERIFY2(lines[i].text.endsWith(' '), qPrintable(lines[i].text));
      joined += lines[i].text;
    }
    QCOMPARE(joined, words + "Frostflake");
    const TextBlock::TextLine last = lines[lines.size() - 2];
    const TextBlock::TextLine after = lines.back();
    QCOMPARE(after.text, QString("(9%)"));
    if (last.rect.right() + figure <= wrap) {
      QCOMPARE(after.rect.topLeft(), QPointF(last.rect.right(), last.rect.top()));
    } else {
      QCOMPARE(after.rect.topLeft(), QPointF(0, last.rect.bottom()));
    }
    QCOMPARE(block->implicitHeight(), after.rect.bottom());

    // Drawn where the lines lie, each run in its colour.
    QImage image(QSize(qCeil(wrap) + 1, qCeil(block->implicitHeight()) + 1),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      block->paint(&painter);
    }
    QRectF inked;
    QRectF inRed;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (pixel.alpha() < 128) continue;
        inked |= QRectF(x, y, 1, 1);
        if (pixel.red() > 150 && pixel.green() < 120) inRed |= QRectF(x, y, 1, 1);
      }
    }
    QVERIFY(!inRed.isEmpty());
    QRectF frostflake;  // the line that holds the red word
    for (const TextBlock::TextLine& line : lines) {
      if (line.text.contains("Frostflake")) frostflake = line.rect;
    }
    QVERIFY(frostflake.adjusted(-1, -1, 1, 1).contains(inRed));
    QVERIFY(inked.top() < lines.front().rect.bottom() && inked.bottom() > frostflake.top());

    // A word wider than the wrap width alone passes it, from a line's start; Japanese breaks
    // between its characters.
    const QString longWord = "Supercalifragilisticexpialidocious";
    block->setProperty("pieces", QVariantList{QVariantList{run(longWord + " Bonus")}});
    block->setProperty("wrapWidth", 0);
    block->setWidth(2000);
    const qreal wordWidth = block->pieceLines()[0].rect.width() / 2;  // roughly: half of it
    block->setProperty("wrapWidth", wordWidth);
    block->setWidth(wordWidth);
    lines = block->pieceLines();
    QCOMPARE(lines.size(), 2u);
    QCOMPARE(lines[0].text, longWord + " ");
    QCOMPARE(lines[0].rect.left(), 0.0);
    QCOMPARE(block->implicitWidth(), lines[0].rect.width());
    QCOMPARE(lines[1].text, QString("Bonus"));

    const QString japanese = QString::fromUtf8("通常攻撃ダメージ一周あたり");
    block->setProperty("pieces", QVariantList{QVariantList{run(japanese)}});
    block->setProperty("wrapWidth", 0);
    block->setWidth(2000);
    const qreal narrow = block->pieceLines()[0].rect.width() / 3;
    block->setProperty("wrapWidth", narrow);
    block->setWidth(narrow);
    lines = block->pieceLines();
    QVERIFY(lines.size() >= 3);
    joined.clear();
    for (const TextBlock::TextLine& line : lines) {
      QVERIFY2(line.rect.right() <= narrow, qPrintable(line.text));
      joined += line.text;
    }
    QCOMPARE(joined, japanese);
  }

  // A hidden block (a kept row of another character) shapes nothing until it is shown, and
  // then shows what it was given meanwhile, in the font it was given meanwhile.
  void hiddenBlockCatchesUpWhenShown() {
    QQuickItem* holder = show(
        "import QtQuick\nimport Drovank\n"
        "Item { visible: false; TextBlock { objectName: 'block' } }");
    QVERIFY(holder);
    auto* block = qobject_cast<TextBlock*>(find("block"));
    QVERIFY(block);
    const QVariantList pieces = {QVariantList{QVariantMap{{"text", "Crit: 7416.3"}}}};
    block->setProperty("pieces", pieces);
    block->setProperty("pixelSize", 30);
    QCOMPARE(block->implicitWidth(), 0.0);

    holder->setVisible(true);
    const qreal shown = block->implicitWidth();
    QVERIFY(shown > 0);
    QCOMPARE(block->pieceRects().value(0).toRectF().width(), shown);
    QVERIFY(block->implicitHeight() > 30);
    block->setProperty("pixelSize", 15);  // shown: at once
    QVERIFY(block->implicitWidth() < shown);
  }

  // New pieces keep the runs whose words stay (a number across a change of language), but
  // never in a font the block no longer has: here the size changes while hidden, then the
  // words.
  void keptRunsFollowTheFont() {
    QQuickItem* holder = show(
        "import QtQuick\nimport Drovank\n"
        "Row { TextBlock { objectName: 'block' } TextBlock { objectName: 'fresh'; pixelSize: 30 "
        "} "
        "}");
    QVERIFY(holder);
    QQuickItem* block = find("block");
    QQuickItem* fresh = find("fresh");
    QVERIFY(block && fresh);
    const auto piece = [](const QString& label) {
      return QVariantList{QVariantList{QVariantMap{{"text", label}},
                                       QVariantMap{{"text", "7416.3"}, {"color", "red"}}}};
    };
    block->setProperty("pieces", piece("Crit: "));
    holder->setVisible(false);
    block->setProperty("pixelSize", 30);
    block->setProperty("pieces", piece("Kritisch: "));
    fresh->setProperty("pieces", piece("Kritisch: "));
    holder->setVisible(true);
    QVERIFY(fresh->implicitWidth() > 0);
    QCOMPARE(block->implicitWidth(), fresh->implicitWidth());
    QCOMPARE(block->implicitHeight(), fresh->implicitHeight());
  }

  // On exit the application deletes its children in turn, the painted texts' font watch among
  // them, possibly before texts that are its children too: such a text goes quietly, and texts
  // made afterwards still follow the application font.
  void paintedTextOutlivesTheFontWatch() {
    QQuickItem* early = show("import QtQuick\nimport Drovank\nTextBlock {}");
    QVERIFY(early);
    delete qApp->findChild<QObject*>("applicationFontWatch", Qt::FindDirectChildrenOnly);
    delete early;
    QQuickItem* later = show("import QtQuick\nimport Drovank\nTextBlock {}");
    QVERIFY(later);
    const QFont before = QGuiApplication::font();
    QFont serif = before;
    serif.setFamilies({"DejaVu Serif"});
    QGuiApplication::setFont(serif);
    const QStringList families = later->property("font").value<QFont>().families();
    QGuiApplication::setFont(before);
    QCOMPARE(families, QStringList{"DejaVu Serif"});
  }

  // A new application font (a change of language sets one) reaches the shown blocks: their
  // font at once, their layout by the next frame or as soon as it is read; words given after
  // it (the new language's) are shaped in it, the runs they keep (a number) included.
  void blocksFollowTheApplicationFont() {
    const auto piece = [](const QString& label) {
      return QVariantList{QVariantList{QVariantMap{{"text", label}},
                                       QVariantMap{{"text", "7416.3"}, {"color", "red"}}}};
    };
    const auto blocks = [&](const QString& first, const QString& second) {
      QQuickItem* row = show(
          "import QtQuick\nimport Drovank\n"
          "Row { property alias a: a; property alias b: b; "
          "TextBlock { id: a } TextBlock { id: b } }");
      row->property("a").value<QQuickItem*>()->setProperty("pieces", piece(first));
      row->property("b").value<QQuickItem*>()->setProperty("pieces", piece(second));
      return std::pair{qobject_cast<TextBlock*>(row->property("a").value<QQuickItem*>()),
                       qobject_cast<TextBlock*>(row->property("b").value<QQuickItem*>())};
    };
    const auto [unchanged, retold] = blocks("Crit: ", "Crit: ");
    const qreal before = unchanged->implicitWidth();

    const QFont appFont = QGuiApplication::font();
    const auto restore = qScopeGuard([&] { QGuiApplication::setFont(appFont); });
    QFont other = appFont;
    other.setFamilies({"Noto Sans CJK JP"});
    QGuiApplication::setFont(other);
    retold->setProperty("pieces", piece("Kritisch: "));
    QCOMPARE(unchanged->property("font").value<QFont>().families(), other.families());

    const auto [fresh, freshRetold] = blocks("Crit: ", "Kritisch: ");
    QVERIFY(fresh->implicitWidth() != before);  // the font makes a difference
    QCOMPARE(unchanged->pieceRects(), fresh->pieceRects());
    QCOMPARE(unchanged->implicitWidth(), fresh->implicitWidth());
    QCOMPARE(retold->implicitWidth(), freshRetold->implicitWidth());
    QCOMPARE(retold->pieceRects(), freshRetold->pieceRects());
  }

  // Bars eases from the widths shown to the new ones; unusable widths draw nothing and take no
  // room; side by side each starts where the one before ends, stacked all start at the left.
  void barStackEasesAndDropsUnusableWidths() {
    auto* bars =
        qobject_cast<BarStack*>(show("import QtQuick\nimport Drovank\nBarStack { height: 20 }",
                                     {{"widths", QVariantList{-5, std::nan(""), 30, 40}}}));
    QVERIFY(bars);
    QCOMPARE(bars->shownWidths(), (QVariantList{0.0, 0.0, 30.0, 40.0}));
    QCOMPARE(bars->shownLefts(), (QVariantList{0.0, 0.0, 0.0, 30.0}));
    QCOMPARE(bars->implicitWidth(), 70.0);
    bars->setProperty("stacked", true);
    QCOMPARE(bars->shownLefts(), (QVariantList{0.0, 0.0, 0.0, 0.0}));
    QCOMPARE(bars->implicitWidth(), 40.0);

    QList<qreal> widths;
    QObject noting;  // ends the connection with this test, however it ends
    connect(bars, &BarStack::shownChanged, &noting,
            [&] { widths << bars->shownWidths().value(2).toReal(); });
    bars->setProperty("widths", QVariantList{-5, std::nan(""), 120, 40});
    QCOMPARE(bars->implicitWidth(), 120.0);  // the room is taken at once
    QTRY_COMPARE(bars->shownWidths().value(2).toReal(), 120.0);
    QVERIFY2(std::any_of(widths.begin(), widths.end(), [](qreal w) { return w > 30 && w < 120; }),
             "no width between the old and the new one");
    QVERIFY(std::is_sorted(widths.begin(), widths.end()));
  }

  // Past its limit a stack is scaled as a whole: side by side the bars together, stacked the
  // longest, stand at the limit, the ratios kept; the longest is cut. Huge widths neither
  // overflow the sum nor, as infinities, take room.
  void barStackBoundsItsExtentAtItsLimit_data() {
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<QVariantList>("widths");
    QTest::addColumn<QVariantList>("shown");
    QTest::addColumn<QVariantList>("cut");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("within") << false << QVariantList{10, 20} << QVariantList{10.0, 20.0}
                            << QVariantList{false, false};
    QTest::newRow("side by side") << false << QVariantList{10, 20, 40}
                                  << QVariantList{5.0, 10.0, 20.0}
                                  << QVariantList{false, false, true};
    QTest::newRow("stacked") << true << QVariantList{10, 20, 40} << QVariantList{8.75, 17.5, 35.0}
                             << QVariantList{false, false, true};
    QTest::newRow("huge and infinite")
        << false << QVariantList{inf, 1e300, 1e300} << QVariantList{0.0, 17.5, 17.5}
        << QVariantList{false, true, true};
  }
  void barStackBoundsItsExtentAtItsLimit() {
    QFETCH(bool, stacked);
    QFETCH(QVariantList, widths);
    QFETCH(QVariantList, shown);
    QFETCH(QVariantList, cut);
    auto* bars = qobject_cast<BarStack*>(
        show("import QtQuick\nimport Drovank\nBarStack { height: 20; limit: 35 }",
             {{"widths", widths}, {"stacked", stacked}}));
    QVERIFY(bars);
    QCOMPARE(bars->shownWidths(), shown);
    QCOMPARE(bars->cut(), cut);
    QCOMPARE(bars->widths(), widths);  // the widths asked for stay as given
    qreal extent = 0;
    for (const QVariant& w : shown)
      extent = stacked ? std::max(extent, w.toReal()) : extent + w.toReal();
    QCOMPARE(bars->implicitWidth(), extent);
  }

  // What is drawn stays inside the item, a bar longer than it cut at its edge; a bar cut at the
  // limit ends in a notch of the colour beneath.
  void barStackDrawsInsideItselfAndNotchesACutBar() {
    QQuickItem* root = show(
        "import QtQuick\nimport Drovank\nRectangle { width: 300; height: 60; color: 'white'\n"
        "  BarStack { objectName: 'long'; width: 50; height: 20; colors: ['red'];"
        " widths: [200] }\n"
        "  BarStack { objectName: 'cut'; y: 30; height: 20; limit: 100; notchColor: 'blue';"
        " colors: ['red']; widths: [1000] } }");
    QVERIFY(root);
    testing::drawNextFrame(window_.get());
    const QImage image = window_->grabWindow();
    QCOMPARE(image.pixelColor(49, 10), QColor("red"));
    QCOMPARE(image.pixelColor(51, 10), QColor("white"));
    QCOMPARE(image.pixelColor(90, 40), QColor("red"));
    QCOMPARE(image.pixelColor(97, 40), QColor("blue"));  // the V's middle, 6 deep
    QCOMPARE(image.pixelColor(93, 40), QColor("red"));
    QCOMPARE(image.pixelColor(99, 31), QColor("red"));  // above the V
    QCOMPARE(image.pixelColor(101, 40), QColor("white"));
  }

  // The software renderer repaints a rectangle node, and all beneath it, on every set of its
  // rectangle or colour, equal or not: bars that stay as they were are left alone.
  void barStackSetsOnlyTheNodesOfBarsThatChange() {
    struct CountingRect : QSGRectangleNode {
      void setRect(const QRectF& rect) override { rect_ = rect, ++sets; }
      QRectF rect() const override { return rect_; }
      void setColor(const QColor& color) override { color_ = color, ++sets; }
      QColor color() const override { return color_; }
      QRectF rect_;
      QColor color_;
      int sets = 0;
    };
    struct Painting : BarStack {
      using BarStack::updatePaintNode;
    };
    Painting bars;  // outside a window: new widths show at once
    bars.setHeight(20);
    bars.setColors({QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)});
    bars.setWidths({10, 20, 30});
    QSGNode root;
    CountingRect nodes[3];
    for (CountingRect& node : nodes) {
      node.setFlag(QSGNode::OwnedByParent, false);
      root.appendChildNode(&node);
    }
    const auto sets = [&] {
      QList<int> counted;
      for (CountingRect& node : nodes) counted << std::exchange(node.sets, 0);
      return counted;
    };
    QCOMPARE(bars.updatePaintNode(&root, nullptr), &root);
    QCOMPARE(nodes[2].rect(), QRectF(30, 0, 30, 20));
    QVERIFY(!sets().contains(0));

    bars.updatePaintNode(&root, nullptr);  // nothing changed
    QCOMPARE(sets(), (QList<int>{0, 0, 0}));

    bars.setWidths({10, 25, 30});  // the second grows and pushes the third along
    bars.updatePaintNode(&root, nullptr);
    QCOMPARE(sets(), (QList<int>{0, 1, 1}));
    QCOMPARE(nodes[2].rect(), QRectF(35, 0, 30, 20));

    bars.setColors({QColor(Qt::red), QColor(Qt::green), QColor(Qt::black)});
    bars.updatePaintNode(&root, nullptr);
    QCOMPARE(sets(), (QList<int>{0, 0, 1}));
    while (root.firstChild()) root.removeChildNode(root.firstChild());
  }

  // A slider's halo shows, tinted with its colour, while the handle is held; otherwise none of
  // it is drawn. The point looked at lies inside the halo, clear of the grown handle and track.
  void sliderHaloShowsOnlyWhileHeld() {
    QQuickItem* slider = show(
        "import QtQuick\nimport Drovank\nTrackSlider { width: 200; height: 40; "
        "activeColor: \"red\"; inactiveColor: \"#ffcccc\" }");
    QVERIFY(slider);
    const QPointF centre = slider->mapToScene(QPointF(6 + 13 / 2.0, 20));  // the handle at 0
    const QPoint inHalo = (centre + QPointF(7.5, 7.5)).toPoint();
    const auto shown = [&] { return window_->grabWindow().pixelColor(inHalo); };
    QCOMPARE(shown(), QColor(Qt::white));

    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_VERIFY(slider->property("pressed").toBool());
    const QColor held = shown();
    QCOMPARE(held.red(), 255);
    // The halo's light tint, not the solid handle.
    QVERIFY2(held.green() > 100 && held.green() < 255 && held.green() == held.blue(),
             qPrintable(held.name()));

    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_COMPARE(shown(), QColor(Qt::white));
  }

  // A window with a follower and no KeyMark follows its very first key: the follower itself
  // watches the window's presses.
  void aBareFollowerFollowsTheFirstTab() {
    QQmlComponent component(engine_.get(),
                            QUrl::fromLocalFile(DROVANK_GUI_TEST_DATA "/BareFollower.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(window->activeFocusItem(), findItem(window.get(), "firstStop"));
    QQuickItem* second = findItem(window.get(), "secondStop");
    QCOMPARE_GT(sceneRect(second).top(), window->height());

    QTest::keyClick(window.get(), Qt::Key_Tab);
    QCOMPARE(window->activeFocusItem(), second);
    QVERIFY(QRectF(QPointF(), window->size()).contains(sceneRect(second)));
  }

  // A TextBlock that turns selectable: nothing is made until wanted; it draws the selection
  // itself and copies its words as shown, a line break between stacked pieces; a text that
  // comes to read otherwise drops the selection. Assistive tools read the words.
  void selectableBlockSelectsItsWholeText() {
    const QVariantList pieces = {
        QVariantList{QVariantMap{{"text", "Non-Crit: "}}, QVariantMap{{"text", "1.0"}}},
        QVariantList{QVariantMap{{"text", "Crit: "}},
                     QVariantMap{{"text", "2.0"}, {"color", QColor(0xf44336)}}},
    };
    auto* block = qobject_cast<TextBlock*>(show(
        "import QtQuick\nimport Drovank\nSelectableBlock { width: 300 }", {{"pieces", pieces}}));
    QVERIFY(block);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(block);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Non-Crit: 1.0 Crit: 2.0"));
    QVERIFY(block->findChildren<QQuickItem*>().isEmpty());  // no menu until wanted

    click(window_.get(), block, Qt::RightButton);
    QVERIFY(block->selecting());
    QVERIFY(block->selectionBoxes().empty());
    QObject* menu = block->property("menu").value<QObject*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    QGuiApplication::clipboard()->clear();
    QMetaObject::invokeMethod(menu->findChild<QObject*>("copyItem"), "triggered");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Non-Crit: 1.0 Crit: 2.0"));

    QMetaObject::invokeMethod(menu->findChild<QObject*>("selectAllItem"), "triggered");
    QCOMPARE(block->selectedText(), QString("Non-Crit: 1.0 Crit: 2.0"));
    QCOMPARE(block->selectionBoxes().size(), std::size_t{4});  // a box a run
    block->setStacked(true);
    QCOMPARE(block->shownText(), QString("Non-Crit: 1.0\nCrit: 2.0"));
    QCOMPARE(block->selectedText(), QString());

    QMetaObject::invokeMethod(block, "stopSelecting");
    QVERIFY(!block->selecting());
    QCOMPARE(block->property("menu").value<QObject*>(), nullptr);
  }
  // Selecting a painted text by pointer and keys, once a right click has started it: a double
  // click selects a word across its runs, the Menu key opens the menu under the selection's
  // end, a press held still is the drag's (no menu), a drag selects from press to release,
  // Escape ends selecting, and so does a press beside the block.
  void paintedSelectionFollowsPointerAndKeys() {
    const QVariantList pieces = {QVariantList{
        QVariantMap{{"text", "Crit: "}},
        QVariantMap{{"text", "74"}, {"color", QColor(0x0288d1)}},
        QVariantMap{{"text", "16.3"}, {"color", QColor(0xf44336)}},
    }};
    QVERIFY(
        show("import QtQuick\nimport Drovank\nItem { width: 400; height: 200\n"
             "  SelectableBlock { objectName: 'block'; x: 20; y: 20; width: 300 } }"));
    auto* block = qobject_cast<TextBlock*>(find("block"));
    QVERIFY(block);
    block->setPieces(pieces);
    const QRectF line = pieceRectsOf(block).value(0);
    const auto at = [&](qreal fraction) {
      return block->mapToScene(QPointF(line.left() + line.width() * fraction, line.center().y()))
          .toPoint();
    };

    QTest::mouseClick(window_.get(), Qt::RightButton, {}, at(0.1));
    QVERIFY(block->selecting());
    QPointer<QObject> menu = block->property("menu").value<QObject*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("visible").toBool());
    QVERIFY(block->selecting());

    QTest::mouseDClick(window_.get(), Qt::LeftButton, {}, at(0.9));
    QCOMPARE(block->selectedText(), QString("7416.3"));
    QVERIFY(block->selecting() && menu);
    QTest::keyClick(window_.get(), Qt::Key_Menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(std::abs(menu->property("x").toReal() - line.right()) < 1);
    QVERIFY(std::abs(menu->property("y").toReal() - line.bottom()) < 1);
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("visible").toBool());

    QTest::mousePress(window_.get(), Qt::LeftButton, {}, at(0) + QPoint(1, 0));
    QTest::qWait(HoldToSelect::kHoldMs + 100);
    QVERIFY(!menu->property("visible").toBool());
    QTest::mouseMove(window_.get(), at(0.5));
    QTest::mouseMove(window_.get(), at(1) + QPoint(5, 0));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, at(1) + QPoint(5, 0));
    QCOMPARE(block->selectedText(), QString("Crit: 7416.3"));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(!block->selecting());

    QTest::mouseClick(window_.get(), Qt::RightButton, {}, at(0.1));
    QVERIFY(block->selecting());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(390, 190));
    QVERIFY(!block->selecting());
  }

  // The icons' outlines: lines, closed figures, and arcs bulging to the side their sweep names,
  // with radii too short for their ends grown until they join them.
  void lineIconPathsFollowTheirCommands_data() {
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QRectF>("bounds");
    QTest::newRow("tray") << "M4 15 V20 H20 V15" << QRectF(4, 15, 16, 5);
    QTest::newRow("closed box") << "M3 6 H21 V18 H3 Z" << QRectF(3, 6, 18, 12);
    QTest::newRow("circle of two arcs")
        << "M16.5 5 A1.5 1.5 0 1 0 19.5 5 A1.5 1.5 0 1 0 16.5 5" << QRectF(16.5, 3.5, 3, 3);
    QTest::newRow("clockwise half turn bulges up")
        << "M0 0 A5 5 0 0 1 10 0" << QRectF(0, -5, 10, 5);
    QTest::newRow("anticlockwise half turn bulges down")
        << "M0 0 A5 5 0 0 0 10 0" << QRectF(0, 0, 10, 5);
    QTest::newRow("short radius grows") << "M0 0 A1 1 0 0 1 10 0" << QRectF(0, -5, 10, 5);
    QTest::newRow("unknown command ends the path") << "M1 1 L3 2 Q5 5 6 6" << QRectF(1, 1, 2, 1);
    QTest::newRow("missing number ends the path") << "M1 1 L3 2 L4" << QRectF(1, 1, 2, 1);
  }
  void lineIconPathsFollowTheirCommands() {
    QFETCH(QString, svg);
    QFETCH(QRectF, bounds);
    const QRectF got = LineIcon::parsePath(svg).boundingRect();
    const auto near = [](qreal a, qreal b) { return std::abs(a - b) < 0.01; };
    QVERIFY2(
        near(got.left(), bounds.left()) && near(got.top(), bounds.top()) &&
            near(got.right(), bounds.right()) && near(got.bottom(), bounds.bottom()),
        qPrintable(
            QString("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
  }

  // An icon strokes its path scaled to its size in its colour; an unknown name draws nothing.
  void lineIconDrawsItsNamedIconAtItsSize() {
    const auto drawn = [](const QString& name, qreal size) {
      LineIcon icon;
      icon.setName(name);
      icon.setColor(QColor("#ff0000"));
      icon.setSize(size);
      const int side = static_cast<int>(size);
      QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      icon.paint(&painter);
      return image;
    };
    // "back": a line across the middle from x 20 to 5 units, nothing in the lower right corner.
    const QImage back = drawn("back", 48);
    QCOMPARE(back.pixelColor(24, 24), QColor("#ff0000"));
    QCOMPARE(back.pixelColor(44, 44).alpha(), 0);
    LineIcon sized;
    sized.setSize(48);
    QCOMPARE(QSizeF(sized.implicitWidth(), sized.implicitHeight()), QSizeF(48, 48));

    const QImage none = drawn("nothing", 24);
    for (int y = 0; y < none.height(); ++y) {
      for (int x = 0; x < none.width(); ++x) QCOMPARE(none.pixelColor(x, y).alpha(), 0);
    }
  }
};

QTEST_MAIN(ComponentsTest)
#include "components_test.moc"
