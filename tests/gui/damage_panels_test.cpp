// The normal attack, skill and burst panels over the real app's page: damage rows with their
// captions, tiles that stay open through a rebuild and start closed for another character, and
// the burst card that goes for a character without a burst.

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBoundaryFinder>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "items/bar_stack.h"
#include "items/text_block.h"
#include "models/keyed_list_model.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;
using drovank::testing::findItems;

namespace {

// The damage row (its sideways-scrolling frame) that holds an item.
QQuickItem* damageRowOf(QQuickItem* item) {
  while (item && !item->property("valuePieces").isValid()) item = item->parentItem();
  return item;
}

// Whether a line of text may break inside (not counting after its trailing spaces), as the
// language's line-break rules say: between words, or between most Chinese and Japanese
// characters.
bool breaksInside(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  const QString words = text.left(end);
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, words);
  for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
    if (at < words.size()) return true;
  }
  return false;
}

}  // namespace

class DamagePanelsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }

  // One panel file of the screen, made in the running app's engine and shown in its window.
  QQuickItem* show(const QString& file, qreal width = 420) {
    return testing::showScreenFile(*root_, file, width);
  }

  // Columns lay their items out on the next frame.
  void settle() { testing::drawNextFrame(window()); }

  // The tile a panel row shows (its Section), or null.
  static QQuickItem* tileOf(QQuickItem* panel, const QString& rowId) {
    QQuickItem* row = findItem(panel, "row." + rowId);
    return row ? row->property("shown").value<QQuickItem*>() : nullptr;
  }

  void clickHeader(QQuickItem* tile) {
    QQuickItem* header = findItem(tile, "sectionHeader");
    QVERIFY(header);
    const QPointF centre = header->mapToScene(QPointF(header->width() / 2, 8));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  void init() {
    testing::clearSettings();
    root_ = testing::startScreenApp();
  }

  void cleanup() { root_.reset(); }

  void damageRowShowsItsValuesAndCaptions() {
    page().act("selectcharacter/zhongli");
    QQuickItem* panel = show("damage/SkillPanel.qml");
    QQuickItem* row = findItem(panel, "row.skill.zhongli.resonance");
    QVERIFY(row);
    QQuickItem* damage = row->property("shown").value<QQuickItem*>();
    QVERIFY(damage);
    QVERIFY(damage->property("title").toString().startsWith("Resonance DMG:("));
    // "Non-Crit: <value> Expectation: <value> Crit: <value>", each value with one decimal.
    const QString line = damage->property("valueLineName").toString();
    QVERIFY2(QRegularExpression("^Non-Crit: -?\\d+\\.\\d Expectation: -?\\d+\\.\\d "
                                "Crit: -?\\d+\\.\\d$")
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
    // The line is shown as its three pieces, each value in its bar's colour.
    auto* values = qobject_cast<TextBlock*>(findItem(damage, "damageValues"));
    QVERIFY(values);
    const QStringList shown = values->pieceTexts();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.join(u' '), line);
    const QVariantList critRuns = values->pieces().last().toList();
    QCOMPARE(critRuns.last().toMap().value("color").value<QColor>(),
             damage->property("critColor").value<QColor>());
    QVERIFY(damage->property("critBar").toReal() > damage->property("nonCritBar").toReal());
    QVERIFY(row->height() > 0);
    // The shield's line is there too.
    QVERIFY(findItem(panel, "row.skill.zhongli.jadeshield"));
  }

  void tileStaysOpenThroughARebuildAndStartsClosedForAnotherCharacter() {
    QQuickItem* panel = show("damage/NormalAttackPanel.qml");
    QPointer<QQuickItem> tile = tileOf(panel, "normalattack.ganyu.caim");
    QVERIFY(tile);
    QCOMPARE(tile->property("open").toBool(), false);
    QQuickItem* body = findItem(tile, "sectionBody");
    QVERIFY(!body->isVisible());
    // The header's damage row is there while closed.
    QQuickItem* header = findItem(tile, "row.normalattack.ganyu.caim.header");
    QVERIFY(header && header->isVisible());

    clickHeader(tile);
    QCOMPARE(tile->property("open").toBool(), true);
    QVERIFY(body->isVisible());
    QQuickItem* hit = findItem(tile, "row.normalattack.ganyu.caim.hit1");
    QVERIFY(hit);
    const QString before = hit->property("valueLineName").toString();

    page().act("sliderchanged/level", 0);  // level 1: every value drops
    settle();
    QCOMPARE(tileOf(panel, "normalattack.ganyu.caim"), tile.data());
    QCOMPARE(tile->property("open").toBool(), true);
    QCOMPARE(findItem(tile, "row.normalattack.ganyu.caim.hit1"), hit);
    QVERIFY(hit->property("valueLineName").toString() != before);

    // Another character's tiles start closed; Ganyu's stay out of sight, kept for her return.
    page().act("selectcharacter/hutao");
    settle();
    QVERIFY(!tile->isVisible());
    QQuickItem* hutao = tileOf(panel, "normalattack.hutao.charged");
    QVERIFY(hutao && hutao->isVisible());
    QCOMPARE(hutao->property("open").toBool(), false);

    // Back again, her tile is the one kept, and closed as a new one would be.
    page().act("selectcharacter/ganyu");
    settle();
    QQuickItem* again = tileOf(panel, "normalattack.ganyu.caim");
    QCOMPARE(again, tile.data());
    QVERIFY(again->isVisible());
    QCOMPARE(again->property("open").toBool(), false);
    QVERIFY(!hutao->isVisible());
  }

  // Past the last few characters, a character's tiles take over those of the characters shown
  // before instead of being made anew. Each shows its own attack alone, closed and unscrolled
  // as a new tile would be, whatever the one before left there (opened, its body rows made,
  // rows scrolled sideways).
  void tilesOfEarlierCharactersServeLaterOnes() {
    QQuickItem* panel = show("damage/NormalAttackPanel.qml");
    QQuickItem* first = tileOf(panel, "normalattack.ganyu.caim");
    QVERIFY(first);
    clickHeader(first);
    QVERIFY(first->property("open").toBool());
    settle();
    for (const char* id : {"header", "hit1"}) {
      QQuickItem* row = findItem(first, QString("row.normalattack.ganyu.caim.") + id);
      QVERIFY(row);
      row->setProperty("contentX", 40);
    }

    const auto shownTiles = [panel] {
      return findItems(panel, [](QQuickItem* i) {
        return i->isVisible() && QByteArray(i->metaObject()->className()).startsWith("DamageTile");
      });
    };
    // The rows a tile shows, each of its own attack.
    const auto checkRows = [](QQuickItem* tile, int atLeast) {
      const QString id = tile->parentItem()->objectName().mid(4);  // its panel row's "row.<id>"
      const QList<QQuickItem*> rows = findItems(
          tile, [](QQuickItem* i) { return i->isVisible() && i->objectName().startsWith("row."); });
      QVERIFY2(rows.size() >= atLeast, qPrintable(id));
      for (QQuickItem* row : rows) {
        QVERIFY2(row->objectName().startsWith("row." + id + "."),
                 qPrintable(row->objectName() + " in " + id));
        QCOMPARE(row->property("contentX").toReal(), 0.0);
      }
    };

    QSet<QString> ids;
    QSet<QQuickItem*> made;
    for (const QString& character : testing::rosterCharacters()) {
      if (character == "ganyu") continue;  // shown now
      page().act(QString("selectcharacter/") + character);
      settle();
      for (QQuickItem* tile : shownTiles()) {
        ids.insert(tile->parentItem()->objectName());
        made.insert(tile);
        QCOMPARE(tile->property("open").toBool(), false);
        checkRows(tile, 1);
        if (QTest::currentTestFailed()) return;
      }
    }
    QVERIFY2(made.size() < ids.size(),
             qPrintable(QString("%1 tiles made for %2 ids").arg(made.size()).arg(ids.size())));

    // Opened, a tile shows its own attack's rows alone, none of the one it took over.
    for (QQuickItem* tile : shownTiles()) tile->setProperty("open", true);
    settle();
    for (QQuickItem* tile : shownTiles()) {
      checkRows(tile, 2);
      if (QTest::currentTestFailed()) return;
    }
  }

  // A tile taken over by an attack with another number of header rows (Itto's tile has two,
  // the others one) shows exactly that attack's header rows, in order, none of the rows before.
  void aTileTakenOverShowsItsOwnNumberOfHeaderRows() {
    QQuickItem* panel = show("damage/NormalAttackPanel.qml");
    QHash<QQuickItem*, QList<int>> counts;  // per tile, its header count at each character
    // Itto once, then the others until his tile serves someone else.
    for (int round = 0; round < 3; ++round) {
      for (const QString& character : testing::rosterCharacters()) {
        if (round > 0 && character == "itto") continue;
        page().act(QString("selectcharacter/") + character);
        settle();
        const QList<QQuickItem*> tiles = findItems(panel, [](QQuickItem* i) {
          return i->isVisible() &&
                 QByteArray(i->metaObject()->className()).startsWith("DamageTile");
        });
        for (QQuickItem* tile : tiles) {
          auto* headers =
              qobject_cast<KeyedListModel*>(tile->property("headers").value<QObject*>());
          QVERIFY(headers);
          QStringList wanted;
          for (int i = 0; i < headers->count(); ++i) {
            wanted << "row." + headers->index(i).data(KeyedListModel::RowIdRole).toString();
          }
          QQuickItem* strip = findItem(tile, "sectionHeader")->parentItem();
          QList<QQuickItem*> rows = findItems(strip, [](QQuickItem* i) {
            return i->isVisible() && i->objectName().startsWith("row.");
          });
          std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({}).y() < b->mapToScene({}).y();
          });
          QStringList shown;
          qreal bottom = -1;
          for (QQuickItem* row : rows) {
            shown << row->objectName();
            const qreal top = row->mapToScene({}).y();
            QVERIFY2(row->height() > 0 && top >= bottom, qPrintable(row->objectName()));
            bottom = top + row->height();
          }
          QCOMPARE(shown, wanted);
          // The strip holds its rows.
          QVERIFY(strip->height() >= bottom - strip->mapToScene({}).y());
          counts[tile] << wanted.size();
        }
      }
    }
    // Some tile went from one header row to several and back.
    bool up = false, down = false;
    for (const QList<int>& seen : std::as_const(counts)) {
      for (qsizetype i = 1; i < seen.size(); ++i) {
        up = up || (seen[i - 1] == 1 && seen[i] > 1);
        down = down || (seen[i - 1] > 1 && seen[i] == 1);
      }
    }
    QVERIFY(up);
    QVERIFY(down);
  }

  // A weapon's tile stays hidden while another weapon is chosen, and comes back as it was; a
  // change of language drops such kept rows, which hold the old language.
  void aWeaponsTileIsKeptForItsReturnUntilTheLanguageChanges() {
    QQuickItem* panel = show("damage/NormalAttackPanel.qml");
    const auto choose = [this](const char* weapon) {
      page().act("pick/weapon", QString(weapon));
      page().setState([](MyHomePageState& s) { s.dialoglabel = "user1"; });
      settle();
    };
    choose("skywardharp");
    QPointer<QQuickItem> tile = tileOf(panel, "normalattack.weapon.echoingballad");
    QVERIFY(tile && tile->isVisible());
    choose("amos");
    QVERIFY(tile && !tile->isVisible());
    choose("skywardharp");
    QCOMPARE(tileOf(panel, "normalattack.weapon.echoingballad"), tile.data());
    QVERIFY(tile->isVisible());

    choose("amos");
    KeyedListModel* rows = page().panel("normalattack");
    QVERIFY(rows->rowCount() > rows->count());
    page().act("setlanguage/ja-JP");
    settle();
    QCOMPARE(rows->rowCount(), rows->count());
    QTRY_VERIFY(tile.isNull());
  }

  // The crit value, the headline of a damage row, is never left beyond the row's right edge:
  // a row's three pieces stand on one line where they fit, else one a line, and all damage rows
  // of the page, plain or in tiles, take one form, so their values stand alike. Every word of a
  // title is in sight too: a title wraps between its parts, and inside a part at its spaces (or
  // between Chinese and Japanese characters); only a single word wider than the row passes its
  // edge. Every damage row of the page, tiles open, for every character in every language, at
  // the widths players use.
  void tripleAndTitleAreSeenWithoutScrollingSideways_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << QSize(390, 844);
    QTest::newRow("992") << QSize(992, 900);
    QTest::newRow("1200") << QSize(1200, 900);
    QTest::newRow("1400") << QSize(1400, 900);
  }
  void tripleAndTitleAreSeenWithoutScrollingSideways() {
    QFETCH(QSize, size);
    root_.reset();
    root_ = testing::startApp(testing::englishDesktop(size));
    int stackedPages = 0;
    int oneLinePages = 0;
    for (const char* locale : {"en", "zh-Hans", "ja-JP"}) {
      page().setlanguage(locale);
      for (const QString& character : testing::rosterCharacters()) {
        page().act(QString("selectcharacter/") + character);
        settle();
        const QList<QQuickItem*> tiles = findItems(window()->contentItem(), [](QQuickItem* i) {
          return QByteArray(i->metaObject()->className()).startsWith("DamageTile");
        });
        for (QQuickItem* tile : tiles) tile->setProperty("open", true);
        settle();

        const QString where = QString("%1 %2").arg(locale, character);
        const QList<QQuickItem*> lines = findItems(window()->contentItem(), [](QQuickItem* i) {
          return i->objectName() == "damageValues" && i->isVisible();
        });
        QVERIFY(lines.size() > 5);
        QHash<bool, QString> forms;  // a row of each form shown
        for (QQuickItem* line : lines) {
          QQuickItem* row = damageRowOf(line);
          QVERIFY(row);
          const QString name = where + ": " + row->property("valueLineName").toString();
          const auto* values = qobject_cast<const TextBlock*>(line);
          QVERIFY(values);
          QVERIFY(!values->pieceTexts().last().isEmpty());
          const QVariantList pieces = values->pieceRects();
          QCOMPARE(pieces.size(), 3);
          const QRectF first = pieces.first().toRectF();
          const QRectF crit = pieces.last().toRectF();
          const bool oneLine = crit.top() == first.top();
          if (!oneLine) {
            // Stacked: each piece starts a line of its own.
            QVERIFY2(pieces[1].toRectF().top() > first.top() &&
                         crit.top() > pieces[1].toRectF().top() && crit.left() == 0,
                     qPrintable(name));
          }
          const qreal right = line->mapToItem(row, QPointF(crit.right(), 0)).x();
          QVERIFY2(
              right <= row->width() + 0.5,
              qPrintable(
                  QString("%1: crit ends at %2 of %3").arg(name).arg(right).arg(row->width())));
          // The row itself lies in the window.
          QVERIFY(row->mapToScene(QPointF(row->width(), 0)).x() <= size.width() + 0.5);

          auto* title = qobject_cast<TextBlock*>(findItem(row, "damageTitle"));
          QVERIFY(title);
          for (const TextBlock::TextLine& part : title->pieceLines()) {
            // Past the row's edge stands only a word that cannot break, alone on its line.
            const QRectF r = part.rect;
            QVERIFY2(r.right() <= row->width() + 0.5 || (r.left() == 0 && !breaksInside(part.text)),
                     qPrintable(
                         QString("%1: \"%2\" of the title ends at %3 of %4")
                             .arg(where + " " + title->property("plainText").toString(), part.text)
                             .arg(r.right())
                             .arg(row->width())));
          }
          forms.insert(oneLine, row->property("title").toString());
        }
        QVERIFY2(forms.size() == 1,
                 qPrintable(where + ": rows of both forms, one line \"" + forms.value(true) +
                            "\" and stacked \"" + forms.value(false) + "\""));
        (forms.contains(true) ? oneLinePages : stackedPages) += 1;
      }
    }
    qInfo() << size << "pages one-line" << oneLinePages << "stacked" << stackedPages;
  }

  // A row whose bars pass its width scrolls sideways to the longest bar's end: with the wheel
  // when Shift is held, with a sideways wheel or touchpad, with a drag of its scroll bar (the
  // handle keeps under the pointer and runs the whole track), and with Left and Right while the
  // row, or the header of the tile it heads, has the keyboard's focus. A plain wheel turn
  // leaves it.
  void aRowScrollsSidewaysByWheelAndScrollBar() {
    page().act("selectcharacter/zhongli");
    QQuickItem* panel = show("damage/BurstPanel.qml", 90);
    QQuickItem* row =
        findItem(panel, "row.burst.zhongli.planetbefall")->property("shown").value<QQuickItem*>();
    QVERIFY(row && row->property("overflows").toBool());
    QQuickItem* bars = findItem(row, "damageBars");
    QVERIFY(bars->implicitWidth() > row->width());
    QVERIFY(row->property("contentWidth").toReal() >= bars->implicitWidth());
    const qreal most = row->property("maxContentX").toReal();
    QVERIFY(most > 20);
    const QPointF inRow = row->mapToScene(QPointF(row->width() / 2, 10));
    const auto wheel = [&](QPoint angle, Qt::KeyboardModifiers modifiers) {
      QWheelEvent event(inRow, inRow, QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                        false);
      QGuiApplication::sendEvent(window(), &event);
    };
    const auto contentX = [&] { return row->property("contentX").toReal(); };

    wheel({0, -120}, Qt::NoModifier);
    QCOMPARE(contentX(), 0.0);
    wheel({0, -120}, Qt::ShiftModifier);
    QVERIFY(contentX() > 0);
    wheel({0, 120}, Qt::ShiftModifier);
    QCOMPARE(contentX(), 0.0);
    wheel({-120, 0}, Qt::NoModifier);
    QVERIFY(contentX() > 0);
    row->setProperty("contentX", 0);

    QQuickItem* bar = findItem(row, "horizontalScrollBar");
    QVERIFY(bar && bar->isVisible());
    QVERIFY(bar->width() >= 16);
    QCOMPARE(bar->x(), 0.0);
    const QPoint onBar = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2)).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, onBar);
    for (int dx = 5; dx <= 30; dx += 5) QTest::mouseMove(window(), onBar + QPoint(dx, 0));
    // The handle keeps under the pointer.
    QVERIFY2(std::abs(bar->x() - 30) <= 1, qPrintable(QString::number(bar->x())));
    QVERIFY(contentX() > 30);
    for (int dx = 60; dx <= 300; dx += 60) QTest::mouseMove(window(), onBar + QPoint(dx, 0));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, onBar + QPoint(300, 0));
    // At the content's end, the handle at the track's right end.
    QCOMPARE(contentX(), most);
    QCOMPARE(bar->x() + bar->width(), row->width());
    row->setProperty("contentX", 0);

    row->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Right);
    const qreal step = contentX();
    QVERIFY(step > 0);
    QTest::keyClick(window(), Qt::Key_Left);
    QCOMPARE(contentX(), 0.0);

    // A tile's header is the stop for the rows it heads.
    page().act("selectcharacter/ganyu");
    QQuickItem* skill = show("damage/SkillPanel.qml", 90);
    QQuickItem* tile = tileOf(skill, "skill.ganyu.trailoftheqilin");
    QVERIFY(tile);
    QQuickItem* header = findItem(tile, "sectionHeader");
    QQuickItem* heading = damageRowOf(findItem(tile, "damageBars"));
    QVERIFY(heading && heading->property("overflows").toBool());
    header->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Right);
    QVERIFY(heading->property("contentX").toReal() > 0);
    QTest::keyClick(window(), Qt::Key_Left);
    QCOMPARE(heading->property("contentX").toReal(), 0.0);
    QVERIFY(!tile->property("open").toBool());
  }

  // An absurd imported value: each row's bars are scaled together so the longest stands at the
  // limit, cut, its end notched in the colour beneath, the others keeping their ratio to it;
  // the row scrolls to that end, and its scroll handle can still be gripped.
  void anAbsurdValueIsBoundedAtTheLimitAndCut() {
    QQuickItem* panel = show("damage/SkillPanel.qml", 400);
    page().setState([](MyHomePageState& s) {
      s.stat1atkpercent = 1e21;
      s.stat1atkpercentOn = true;
    });
    QTest::qWait(650);  // the bars' easing done
    settle();
    const QList<QQuickItem*> stacks = findItems(
        panel, [](QQuickItem* i) { return i->objectName() == "damageBars" && i->isVisible(); });
    QVERIFY(!stacks.isEmpty());
    for (QQuickItem* stack : stacks) {
      const auto* bars = qobject_cast<BarStack*>(stack);
      QQuickItem* row = damageRowOf(stack);
      const QVariantList wanted = bars->widths();
      const QVariantList shown = bars->shownWidths();
      const QVariantList cut = bars->cut();
      qsizetype longest = 0;
      for (qsizetype i = 1; i < wanted.size(); ++i) {
        if (wanted[i].toReal() > wanted[longest].toReal()) longest = i;
      }
      QVERIFY(wanted[longest].toReal() > 1e18);
      QVERIFY(std::abs(shown[longest].toReal() - BarStack::kDefaultLimit) < 1);
      for (qsizetype i = 0; i < wanted.size(); ++i) {
        const qreal ratio = wanted[i].toReal() / wanted[longest].toReal();
        QVERIFY(std::abs(shown[i].toReal() - ratio * BarStack::kDefaultLimit) < 1);
        QCOMPARE(cut[i].toBool(), wanted[i].toReal() == wanted[longest].toReal());
      }
      QVERIFY(row->property("contentWidth").toReal() >= BarStack::kDefaultLimit);
      QVERIFY(findItem(row, "horizontalScrollBar")->width() >= 16);
    }

    // The first row's end, scrolled to: the notch's middle in the card's colour, the bar's
    // colour just above it.
    QQuickItem* stack = stacks.front();
    QQuickItem* row = damageRowOf(stack);
    row->setProperty("contentX", row->property("maxContentX"));
    settle();
    const QImage image = window()->grabWindow();
    const QPoint end = stack->mapToScene(QPointF(BarStack::kDefaultLimit, 0)).toPoint();
    QCOMPARE(image.pixelColor(end + QPoint(-2, 10)), row->property("cardColor").value<QColor>());
    QCOMPARE(image.pixelColor(end + QPoint(-2, 1)), row->property("critColor").value<QColor>());
  }

  void burstCardGoesForACharacterWithoutABurst() {
    QQuickItem* panel = show("damage/BurstPanel.qml");
    QVERIFY(panel->isVisible());
    QVERIFY(findItem(panel, "row.burst.ganyu.celestialshower"));
    page().act("selectcharacter/xiao");
    settle();
    QVERIFY(!panel->isVisible());
    page().act("selectcharacter/yae");
    settle();
    QVERIFY(panel->isVisible());
    QVERIFY(findItem(panel, "row.burst.yae.tenkokenshin"));
  }
};

QTEST_MAIN(DamagePanelsTest)
#include "damage_panels_test.moc"
