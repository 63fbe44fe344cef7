// The stat, enemy and reaction panels over the real app's page: bars that live through a
// rebuild and ease from their old width, the enemy controls worked by keyboard, breakdowns that
// stay inside their card, and titles that follow the locale.

#include <QAccessible>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "items/bar_stack.h"
#include "items/legend_block.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;
using drovank::testing::sceneRect;
using drovank::testing::shownBar;

namespace {

// Whether any item under root shows exactly this text.
bool showsText(QQuickItem* root, const QString& text) {
  if (!root) return false;
  if (root->property("text").toString() == text) return true;
  for (QQuickItem* child : root->childItems()) {
    if (showsText(child, text)) return true;
  }
  return false;
}

QString textOf(QQuickItem* root, const QString& objectName) {
  QQuickItem* item = findItem(root, objectName);
  return item ? item->property("text").toString() : QString("<no %1>").arg(objectName);
}

}  // namespace

class StatsPanelsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  PageDriver page() { return PageDriver(root_->page()); }
  // A text with each "{key}" in it as the current table shows the key.
  QString shown(QString text) {
    static const QRegularExpression key("\\{([^}]*)\\}");
    for (QRegularExpressionMatch m = key.match(text); m.hasMatch(); m = key.match(text)) {
      text.replace(m.capturedStart(), m.capturedLength(),
                   QString::fromStdString(page().translator().tr(m.captured(1).toStdString())));
    }
    return text;
  }
  QQuickWindow* window() { return root_->window(); }

  // One panel file of the screen, shown in the running app's window.
  QQuickItem* show(const QString& file, qreal width = 360) {
    return testing::showScreenFile(*root_, file, width);
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  void init() {
    testing::clearSettings();
    root_ = testing::startScreenApp();
  }

  void cleanup() { root_.reset(); }

  void everyPanelShowsItsRows_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rowId");
    QTest::addColumn<QString>("text");
    QTest::newRow("basic") << "stats/BasicPanel.qml"
                           << "basic.title"
                           << "Basic Panel";
    QTest::newRow("crit") << "stats/CritPanel.qml"
                          << "crit.cd"
                          << "Crit DMG:78.8% + 62.2% = 141.0%";
    QTest::newRow("damage bonus") << "stats/DamageBonusPanel.qml"
                                  << "damageplus.cryo"
                                  << "Cryo DMG:61.6%";
    QTest::newRow("reaction") << "stats/ReactionPanel.qml"
                              << "reaction.em"
                              << "EM:0 + 0.0 = 0.0";
    QTest::newRow("enemy resistance") << "enemy/EnemyResistancePanel.qml"
                                      << "enemyresistance.resistances.Anemo"
                                      << "Anemo";
    QTest::newRow("enemy defence") << "enemy/EnemyDefencePanel.qml"
                                   << "enemydefence.enemylv"
                                   << "{EnemyLv}: 80";
    QTest::newRow("elemental reactions") << "damage/ElementalReactionsPanel.qml"
                                         << "elementalreactions.electrocharged"
                                         << "Electro-Charged:(240.0% × 2)";
  }
  void everyPanelShowsItsRows() {
    QFETCH(QString, file);
    QFETCH(QString, rowId);
    QFETCH(QString, text);
    QQuickItem* panel = show(file);
    QQuickItem* row = findItem(panel, "row." + rowId);
    if (!row) row = findItem(panel, "column." + rowId);
    QVERIFY2(row, qPrintable(rowId));
    QVERIFY(showsText(row, shown(text)));
    QVERIFY(row->height() > 0);
  }

  void barLivesThroughARebuildAndEasesFromItsOldWidth() {
    QQuickItem* panel = show("stats/BasicPanel.qml");
    QPointer<BarStack> bars =
        qobject_cast<BarStack*>(findItem(findItem(panel, "row.basic.atk"), "breakdownBars"));
    QVERIFY(bars);
    const auto level = [&] { return shownBar(bars, "basic.atk.1"); };  // the level's ATK
    const qreal before = level().width;
    QVERIFY(before > 0);

    page().act("sliderchanged/level", 0);  // level 1
    QCOMPARE(findItem(findItem(panel, "row.basic.atk"), "breakdownBars"),
             static_cast<QQuickItem*>(bars.data()));
    const qreal after = level().target;
    QVERIFY(after > 0 && after < before);
    QTRY_VERIFY_WITH_TIMEOUT(level().width < before - 1 && level().width > after + 1, 450);
    QTRY_COMPARE(level().width, after);

    // An entry that comes and goes leaves the other bars where they are.
    const qsizetype weapon = bars->ids().indexOf("basic.atk.2");
    QVERIFY(weapon >= 0);
    page().act("switchchipselected/pyro2On", true);
    QVERIFY(bars->ids().contains("basic.atk.18"));
    QCOMPARE(bars->ids().indexOf("basic.atk.2"), weapon);
  }

  // A damage bonus block's bars are as long as their values: the bar row alone scrolls
  // sideways inside the card (the legend wraps instead), so the end can be reached.
  void damageBonusBreakdownsStayInTheCard() {
    page().setState([](MyHomePageState& s) {
      s.manualDMGpercentOn = true;
      s.manualDMGpercent = 500;  // a bar 1000 wide
    });
    QQuickItem* panel = show("stats/DamageBonusPanel.qml", 300);
    QQuickItem* block = findItem(panel, "row.damageplus.all");
    QQuickItem* bars = findItem(block, "inlineBars");
    QVERIFY(bars);
    QCOMPARE(shownBar(bars, "damageplus.all.5").width, 1000.0);
    QQuickItem* frame = findItem(block, "inlineBarsScroll");
    QVERIFY(frame && frame->property("overflows").toBool());
    QVERIFY(frame->property("contentWidth").toReal() >= 1000);
    QVERIFY(frame->clip());
    QVERIFY(sceneRect(panel).contains(sceneRect(frame)));
    QCOMPARE(findItem(block, "legend")->width(), block->width());
    QVERIFY(!findItem(panel, "breakdownScroll"));

    // Blocks that show nothing take no room: the next shown block follows at one gap.
    QCOMPARE(findItem(panel, "row.damageplus.plunge")->height(), 0.0);
    QQuickItem* charged = findItem(panel, "row.damageplus.charged");
    QQuickItem* cryo = findItem(panel, "row.damageplus.cryo");
    const qreal spacing = charged->parentItem()->property("spacing").toReal();
    QCOMPARE(cryo->y(), charged->y() + charged->height() + spacing);
  }

  // A breakdown with nothing to show makes no item; when a change gives it content it shows in
  // its place, between the shown rows before and after it, and keeps its item after.
  void emptyBreakdownIsMadeWhenItGetsContent_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rowId");
    // Actions as "id" or "id=value": those that fill the block, then those that empty it.
    QTest::addColumn<QStringList>("fill");
    QTest::addColumn<QStringList>("empty");
    QTest::addColumn<QString>("header");
    QTest::newRow("inline, by an option")
        << "stats/DamageBonusPanel.qml"
        << "damageplus.plunge" << QStringList{"switchchipselected/shenheeholdOn=true"}
        << QStringList{"switchchipselected/shenheeholdOn=false"} << "{Plunge Damage}:15.0%";
    QTest::newRow("inline, by a character")
        << "stats/DamageBonusPanel.qml"
        << "damageplus.pyro" << QStringList{"selectcharacter/ayaka"}
        << QStringList{"selectcharacter/ganyu"} << "";
    QTest::newRow("scrolling, by a weapon")
        << "stats/CritPanel.qml"
        << "crit.catch" << QStringList{"selectcharacter/raiden", "pick/weapon=catch"}
        << QStringList{"pick/weapon=homa"} << "";
  }
  void emptyBreakdownIsMadeWhenItGetsContent() {
    QFETCH(QString, file);
    QFETCH(QString, rowId);
    QFETCH(QStringList, fill);
    QFETCH(QStringList, empty);
    QFETCH(QString, header);
    header = shown(header);
    const auto act = [&](const QStringList& actions) {
      for (const QString& action : actions) {
        const QStringList parts = action.split('=');
        if (parts.size() == 1) {
          page().act(action);
        } else if (parts[1] == "true" || parts[1] == "false") {
          page().act(parts[0], parts[1] == "true");
        } else {
          // A pick, then the refresh that the picker's closing brings, as in the app.
          page().act(parts[0], parts[1]);
          page().setState([](MyHomePageState& s) { s.dialoglabel = "user1"; });
        }
      }
      testing::drawNextFrame(window());
    };
    QQuickItem* panel = show(file);
    QQuickItem* row = findItem(panel, "row." + rowId);
    QVERIFY(row);
    QCOMPARE(row->height(), 0.0);
    QVERIFY(!row->property("shown").value<QQuickItem*>());

    act(fill);
    QCOMPARE(findItem(panel, "row." + rowId), row);  // the same delegate
    QQuickItem* block = row->property("shown").value<QQuickItem*>();
    QVERIFY(block);
    QVERIFY(row->height() > 0);
    auto* legend = qobject_cast<LegendBlock*>(findItem(block, "legend"));
    QVERIFY(legend && !legend->entryIds().isEmpty());
    if (!header.isEmpty()) QVERIFY(showsText(block, header));
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(legend);
    QVERIFY(named && !named->text(QAccessible::Name).isEmpty());

    // In its place: one gap after the shown row before it, one gap before the shown row after.
    const QList<QQuickItem*> rows = row->parentItem()->childItems();
    const qreal spacing = row->parentItem()->property("spacing").toReal();
    const qsizetype at = rows.indexOf(row);
    const auto shownRow = [&](qsizetype from, int step) -> QQuickItem* {
      for (qsizetype i = from + step; i >= 0 && i < rows.size(); i += step) {
        if (rows[i]->isVisible() && rows[i]->height() > 0) return rows[i];
      }
      return nullptr;
    };
    QQuickItem* before = shownRow(at, -1);
    QVERIFY(before);  // the panel's title at least
    QCOMPARE(row->y(), before->y() + before->height() + spacing);
    if (QQuickItem* after = shownRow(at, 1)) {
      QCOMPARE(after->y(), row->y() + row->height() + spacing);
    }

    // Emptied again, it keeps its item and takes no room.
    act(empty);
    QCOMPARE(row->property("shown").value<QQuickItem*>(), block);
    QCOMPARE(row->height(), 0.0);
  }

  void wideBreakdownScrollsSidewaysInsideItsCard() {
    page().setState([](MyHomePageState& s) {
      s.manualatkOn = true;
      s.manualatk = 7000;  // a bar 1000 wide
    });
    QQuickItem* panel = show("stats/BasicPanel.qml", 300);
    QQuickItem* frame = findItem(findItem(panel, "row.basic.atk"), "breakdownScroll");
    QVERIFY(frame);
    QVERIFY(frame->property("contentWidth").toReal() > 1000);
    QVERIFY(sceneRect(panel).contains(sceneRect(frame)));
  }

  // An absurd imported CRIT DMG: the block's segments are scaled together so the row stands
  // at the limit, the absurd one cut and the 78.8 beside it a sliver, not an equal; the row
  // scrolls to that end with a handle still to be gripped.
  void anAbsurdSegmentIsBoundedAtTheLimit() {
    page().setState([](MyHomePageState& s) {
      s.stat1CDpercent = 1e21;
      s.stat1CDpercentOn = true;
    });
    QQuickItem* panel = show("stats/CritPanel.qml", 300);
    QTest::qWait(650);  // the bars' easing done
    QQuickItem* block = findItem(panel, "row.crit.cd");
    auto* bars = qobject_cast<BarStack*>(findItem(block, "breakdownBars"));
    QVERIFY(bars);
    const qreal limit = BarStack::kDefaultLimit;
    const auto character = shownBar(bars, "crit.cd.1");
    const auto absurd = shownBar(bars, "crit.cd.3");
    QVERIFY(character.width >= 0 && character.width < 1e-9);
    QVERIFY(std::abs(absurd.width - limit) < 1);
    QVERIFY(std::abs(bars->implicitWidth() - limit) < 1e-6);
    QCOMPARE(bars->cut().value(bars->ids().indexOf("crit.cd.3")).toBool(), true);
    QCOMPARE(bars->cut().value(bars->ids().indexOf("crit.cd.1")).toBool(), false);
    QQuickItem* frame = findItem(block, "breakdownScroll");
    QVERIFY(frame->property("contentWidth").toReal() >= limit - 1e-6);
    QVERIFY(findItem(frame, "horizontalScrollBar")->width() >= 16);
  }

  // An imported level of -2^63 gives the DEF block bars past any sensible length: drawn, they
  // stay on their own line and leave the ER block below as it was.
  void barsOfAnAbsurdLevelStayOnTheirLine() {
    QQuickItem* panel = show("stats/BasicPanel.qml", 300);
    QTest::qWait(650);
    testing::drawNextFrame(window());
    QQuickItem* er = findItem(panel, "row.basic.er");
    QVERIFY(er);
    const auto inSight = [&] {
      return sceneRect(er).toAlignedRect().intersected(QRect(QPoint(0, 0), window()->size()));
    };
    const QImage before = window()->grabWindow().copy(inSight());
    page().setState([](MyHomePageState& s) { s.level = std::numeric_limits<std::int64_t>::min(); });
    // Through the ease and after it.
    for (int ms : {100, 600}) {
      QTest::qWait(ms);
      testing::drawNextFrame(window());
      QCOMPARE(window()->grabWindow().copy(inSight()), before);
    }
    for (QQuickItem* stack :
         testing::findItems(findItem(panel, "row.basic.def"),
                            [](QQuickItem* i) { return qobject_cast<BarStack*>(i) != nullptr; })) {
      QVERIFY(std::isfinite(stack->implicitWidth()));
      QVERIFY(stack->implicitWidth() <= BarStack::kDefaultLimit);
    }
  }

  void enemyChosenByKeyboardChangesTheResistances() {
    QQuickItem* panel = show("enemy/EnemyResistancePanel.qml");
    const QString physical = "value.enemyresistance.resistances.Physical";
    QCOMPARE(textOf(panel, physical), QString("10"));
    QQuickItem* list = findItem(panel, "dropdown");
    QCOMPARE(list->property("displayText").toString(), QString("Hilichurl"));

    list->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Down);
    QTest::keyClick(window(), Qt::Key_Down);  // the third item
    QCOMPARE(page().state().enemytype, 74);
    QCOMPARE(list->property("displayText").toString(), QString("Ruin Grader"));
    QCOMPARE(textOf(panel, physical), QString("70"));
    // The same column, its value replaced.
    QCOMPARE(textOf(panel, "value.enemyresistance.resistances.Cryo"), QString("10"));
  }

  // A caption stands in one centred row beside its control where both fit (the enemy box at a
  // width that leaves it room for most names), a slider's caption wrapped onto two lines where
  // one line is too long, and above the control where neither fits.
  void enemyCaptionsStandBesideTheirControlsWhereTheyFit() {
    page().setState([](MyHomePageState& s) { s.enemydefinput = 20; });
    QQuickItem* resistance = show("enemy/EnemyResistancePanel.qml", 360);
    QQuickItem* defence = show("enemy/EnemyDefencePanel.qml", 360);
    defence->setY(resistance->height() + 10);
    struct Pair {
      QQuickItem* panel;
      QString row, caption, control;
      qreal besideFrom;
    };
    const Pair pairs[] = {
        {resistance, "row.enemyresistance.enemytype", "dropdownCaption", "dropdown", 300},
        {defence, "row.enemydefence.enemylv", "sliderLabel", "slider", 200},
        {defence, "row.enemydefence.enemydefinput", "sliderLabel", "slider", 200},
    };
    for (qreal width : {qreal(360), qreal(240), qreal(130)}) {
      resistance->setWidth(width);
      defence->setWidth(width);
      QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
      window()->update();
      QVERIFY(frames.wait(2000));
      for (const Pair& pair : pairs) {
        QQuickItem* row = findItem(pair.panel, pair.row);
        const QRectF line = sceneRect(row);
        const QRectF caption = sceneRect(findItem(row, pair.caption));
        const QRectF control = sceneRect(findItem(row, pair.control));
        const QString where = QString("%1 at %2").arg(pair.row).arg(width);
        if (width > pair.besideFrom) {
          QVERIFY2(caption.right() <= control.left() && caption.bottom() > control.top() &&
                       caption.top() < control.bottom(),
                   qPrintable(where));
          QVERIFY2(qAbs((caption.left() - line.left()) - (line.right() - control.right())) < 1,
                   qPrintable(where));
        } else {
          QVERIFY2(caption.bottom() <= control.top(), qPrintable(where));
        }
      }
    }
    // At 240 the reduction's caption is wrapped onto two lines, and still named whole.
    resistance->setWidth(240);
    defence->setWidth(240);
    testing::drawNextFrame(window());
    QQuickItem* wrapped =
        findItem(findItem(defence, "row.enemydefence.enemydefinput"), "sliderLabel");
    QCOMPARE(wrapped->property("lineCount").toInt(), 2);
    QCOMPARE(wrapped->property("accessibleName").toString(), shown("{EnemyDefenceDebuff}%: 20%"));
  }

  void enemyLevelSliderByKeyboardChangesTheCaption() {
    page().act("selectcharacter/hutao");
    QQuickItem* panel = show("enemy/EnemyDefencePanel.qml");
    QQuickItem* level = findItem(panel, "row.enemydefence.enemylv");
    QQuickItem* slider = findItem(level, "slider");
    QVERIFY(showsText(level, shown("{EnemyLv}: 80")));
    // The track in the current character's colours.
    QCOMPARE(slider->property("activeColor").value<QColor>(), page().primaryColor());
    QCOMPARE(slider->property("inactiveColor").value<QColor>(), page().lightPrimaryColor());

    slider->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Right);
    const std::int64_t raised = page().state().enemylv;
    QVERIFY(raised > 80 && raised <= 100);
    QVERIFY(showsText(level, shown("{EnemyLv}: %1").arg(raised)));
    QCOMPARE(findItem(panel, "row.enemydefence.enemylv"), level);  // the same row
    QTest::keyClick(window(), Qt::Key_Left);
    QCOMPARE(page().state().enemylv, 80);
  }

  void localeSwitchRetranslatesThePanels() {
    QQuickItem* basic = show("stats/BasicPanel.qml");
    QQuickItem* enemy = show("enemy/EnemyResistancePanel.qml");
    QQuickItem* basicTitle = findItem(basic, "row.basic.title");
    QVERIFY(showsText(basicTitle, "Basic Panel"));

    page().setlanguage("ja-JP");
    QVERIFY(showsText(basicTitle, QString::fromUtf8("基本パネル")));
    QVERIFY(showsText(findItem(enemy, "row.enemyresistance.title"),
                      QString::fromUtf8("敵の耐性パネル")));
    QCOMPARE(findItem(enemy, "dropdown")->property("displayText").toString(),
             QString::fromUtf8("ヒルチャール"));
  }
};

QTEST_MAIN(StatsPanelsTest)
#include "stats_panels_test.moc"
