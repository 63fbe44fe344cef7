// Selecting from the painted texts (a damage row's figures, stacked and on one line, a damage
// row's title, a stat's legend), with a stat's header, a plain selectable text, beside them, in
// the real window under the software renderer at 1, 1.25 and 2 device pixels per point: the
// words stay where the block drew them while selecting, a selection shows on the accent's
// highlight over the selected characters alone, its edges on whole device pixels, and Copy
// gives the text as shown, a line break between the lines a block stacks.
//
// The offscreen platform here has three screens, of 1, 1.25 and 2 device pixels per point (from
// its configuration file), one over another; the window moves to the one a row asks for.

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "items/legend_block.h"
#include "items/text_block.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;
using drovank::testing::sceneRect;

namespace {

constexpr qreal kRatios[] = {1, 1.25, 2};

QScreen* screenOf(qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (qFuzzyCompare(screen->devicePixelRatio(), ratio)) return screen;
  }
  return nullptr;
}

// The touch screen the rows hold a finger on.
QPointingDevice* finger() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return device;
}

// A line of words as a block shows it, laid out as the block lays it out (design metrics, one
// line), to find where each character lies.
class ShownLine {
 public:
  ShownLine(const QString& text, const QFont& font) : layout_(text, font) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();
  }
  // Where the character at `position` starts, from the line's left.
  qreal x(int position) const { return line_.cursorToX(position); }
  qreal height() const { return line_.height(); }

 private:
  QTextLayout layout_;
  QTextLine line_;
};

// The device pixels a box of the scene covers, on a window of `ratio`.
QRect devicePixels(const QRectF& scene, qreal ratio) {
  return QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
}

// Whether two pixels look alike: drawn again, a text scaled into fractional device pixels may
// come out a level or two apart in a channel, which no eye sees.
bool alike(QRgb a, QRgb b) {
  constexpr int kLevels = 2;
  return std::abs(qRed(a) - qRed(b)) <= kLevels && std::abs(qGreen(a) - qGreen(b)) <= kLevels &&
         std::abs(qBlue(a) - qBlue(b)) <= kLevels;
}

QString describe(QPoint at, const QRect& box) {
  return QString("%1,%2 (the box is %3,%4 %5x%6)")
      .arg(at.x())
      .arg(at.y())
      .arg(box.x())
      .arg(box.y())
      .arg(box.width())
      .arg(box.height());
}

// Calls visit(x, y, before, after) for each pixel of `area` in two pictures of one size until
// it returns true; whether one did.
template <typename Visit>
bool anyPixel(const QImage& before, const QImage& after, const QRect& area, Visit visit) {
  const QRect shown = area & before.rect();
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    for (int x = shown.left(); x <= shown.right(); ++x) {
      if (visit(x, y, a[x], b[x])) return true;
    }
  }
  return false;
}

// The first pixel inside `area` and outside `allowed` that differs between two pictures.
std::optional<QPoint> firstChange(const QImage& before, const QImage& after, const QRect& area,
                                  const QRect& allowed) {
  std::optional<QPoint> found;
  anyPixel(before, after, area, [&](int x, int y, QRgb a, QRgb b) {
    if (alike(a, b) || allowed.contains(x, y)) return false;
    found = QPoint(x, y);
    return true;
  });
  return found;
}

int countOf(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  anyPixel(image, image, area, [&](int, int, QRgb a, QRgb) {
    count += alike(a, colour);
    return false;
  });
  return count;
}

// The first pixel inside `area` that showed the block's background (its most frequent colour)
// and now shows neither that nor the highlight's colour, described: a highlight whose edge
// falls inside a pixel blends the two there. Empty where there is none.
QString blendedEdge(const QImage& before, const QImage& after, const QRect& area, QRgb accent) {
  std::map<QRgb, int> colours;
  anyPixel(before, before, area, [&](int, int, QRgb a, QRgb) {
    ++colours[a];
    return false;
  });
  if (colours.empty()) return "nothing to look at";
  const QRgb background = std::max_element(colours.begin(), colours.end(), [](auto a, auto b) {
                            return a.second < b.second;
                          })->first;
  QString found;
  anyPixel(before, after, area, [&](int x, int y, QRgb a, QRgb b) {
    if (a != background || alike(b, background) || alike(b, accent)) return false;
    found =
        describe({x, y}, area) +
        QString(": the background became #%1, not the accent").arg(b & 0xffffff, 6, 16, QChar('0'));
    return true;
  });
  return found;
}

}  // namespace

class PaintedSelectionTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  QPointer<QQuickItem> selectable_;
  qreal ratio_ = 1;
  // Since the last input reached the window.
  QElapsedTimer sinceInput_;

  QQuickWindow* window() { return root_->window(); }

  // A settled picture of the window in device pixels, one QRgb each: past the style's fades
  // since the last input (a fade may start a frame or more after it), then two frames in a row
  // drawn alike, 20 frames at most.
  QImage shot() {
    QTest::qWait(static_cast<int>(std::max<qint64>(0, testing::kFadesMs - sinceInput_.elapsed())));
    QImage last = window()->grabWindow();
    for (int frame = 0; frame < 20; ++frame) {
      testing::drawNextFrame(window());
      QImage next = window()->grabWindow();
      if (next == last) break;
      last = std::move(next);
    }
    return last.convertToFormat(QImage::Format_RGB32);
  }

  // Input to the window, each noted for shot().
  void click(Qt::MouseButton button, QPointF at) {
    QTest::mouseClick(window(), button, Qt::NoModifier, at.toPoint());
    sinceInput_.start();
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window(), key, modifiers);
    sinceInput_.start();
  }
  // Takes the pointer out of the window, so that nothing stays hovered.
  void park() {
    testing::parkPointer(window());
    sinceInput_.start();
  }

  // A line of a row's words and where it lies in the scene.
  struct Line {
    QString text;
    QRectF at;
  };
  // The text a row selects from: its pieces (a legend's entries), each box in the scene, and
  // its lines of words.
  struct Target {
    QQuickItem* item = nullptr;
    QList<QRectF> pieces = {};
    std::vector<Line> lines = {};
    QFont font = {};
  };

  // Shows the window at `size` points on the screen of `ratio`, laid out anew.
  bool showWindow(QSize size, qreal ratio) {
    // At the screens' top left, where a touch point's place on the screens is next to its
    // place in the window.
    QScreen* screen = screenOf(ratio);
    window()->setScreen(screen);
    window()->setPosition(screen->geometry().topLeft());
    window()->resize(size);
    if (!QTest::qWaitFor([&] {
          return window()->devicePixelRatio() == ratio && window()->size() == size &&
                 screen->geometry().contains(window()->geometry());
        })) {
      return false;
    }
    ratio_ = ratio;
    testing::drawNextFrame(window());
    return true;
  }

  // Puts a finger down on a point of the scene, or lifts it there. Qt 6.4's test touch points
  // reach the window with their place on the screens as their scene position: the point is
  // given less the window's position.
  void touch(QEventPoint::State state, QPointF at) {
    const QPoint point = (at - QPointF(window()->position())).toPoint();
    if (state == QEventPoint::State::Pressed) {
      QTest::touchEvent(window(), finger()).press(0, point);
    } else {
      QTest::touchEvent(window(), finger()).release(0, point);
    }
    sinceInput_.start();
  }

  QQuickItem* inPanel(const char* panel, const char* row, const char* name) {
    QQuickItem* in = findItem(window(), panel);
    if (in && row) in = findItem(in, row);
    return in ? findItem(in, name) : nullptr;
  }

  // The ATK line's header, a plain selectable text.
  QQuickItem* atkHeader() {
    return testing::findItems(
               findItem(window(), "row.basic.atk"),
               [](QQuickItem* item) {
                 return QByteArray(item->metaObject()->className()).startsWith("SelectableText");
               })
        .value(0);
  }

  // A row of the table, in its window: the Normal Attack panel's first damage row, its
  // figures stacked in a window 1400 wide and on one line in one 1800 wide (the damage
  // column is then wide enough for them), its title, the ATK line's legend and header (the
  // legend whole in the stats column at 1800).
  Target find(const QString& row, qreal ratio) {
    const bool narrow = row == "stacked figures" || row == "damage title";
    if (!showWindow(narrow ? QSize(1400, 900) : QSize(1800, 900), ratio)) return {};
    QQuickItem* item = nullptr;
    if (row == "stacked figures" || row == "figures on one line") {
      item = inPanel("panel.normalattack", nullptr, "damageValues");
      if (item && item->property("stacked").toBool() != (row == "stacked figures")) return {};
    } else if (row == "damage title") {
      item = inPanel("panel.normalattack", nullptr, "damageTitle");
    } else if (row == "legend") {
      item = inPanel("panel.basic", "row.basic.atk", "legend");
    } else {
      item = atkHeader();
    }
    if (!item || !item->isVisible()) return {};
    selectable_ = item;
    Target found{.item = item, .font = item->property("font").value<QFont>()};
    const QPointF origin = item->mapToScene(QPointF(0, 0));
    if (auto* block = qobject_cast<TextBlock*>(item)) {
      for (const QVariant& rect : block->pieceRects()) {
        if (!rect.toRectF().isEmpty()) found.pieces << rect.toRectF().translated(origin);
      }
      for (const TextBlock::TextLine& line : block->pieceLines()) {
        if (!line.rect.isEmpty()) found.lines.push_back({line.text, line.rect.translated(origin)});
      }
    } else if (auto* legend = qobject_cast<LegendBlock*>(item)) {
      // The square, a gap, then the title over the value.
      const QStringList texts = legend->entryTexts();
      const QVariantList rects = legend->entryRects();
      for (qsizetype i = 0; i < texts.size(); ++i) {
        const QRectF entry = rects[i].toRectF().translated(origin);
        found.pieces << entry;
        const qsizetype space = texts[i].lastIndexOf(' ');
        const QString title = texts[i].left(space);
        const QString value = texts[i].mid(space + 1);
        const qreal left = entry.left() + legend->squareSize() + legend->squareGap();
        const ShownLine shownTitle(title, found.font);
        const ShownLine shownValue(value, found.font);
        const qreal titleHeight = std::ceil(shownTitle.height());
        found.lines.push_back(
            {title, QRectF(left, entry.top(), shownTitle.x(int(title.size())), titleHeight)});
        found.lines.push_back(
            {value, QRectF(left, entry.top() + titleHeight, shownValue.x(int(value.size())),
                           std::ceil(shownValue.height()))});
      }
    } else {
      found.pieces << sceneRect(item);
      found.lines.push_back({item->property("text").toString(), sceneRect(item)});
    }
    return found;
  }

  // Where a word of the target lies in the scene: on the first line that holds it.
  static QRectF wordBox(const Target& target, const QString& word) {
    for (const Line& line : target.lines) {
      const auto from = static_cast<int>(line.text.indexOf(word));
      if (from < 0) continue;
      const ShownLine shown(line.text, target.font);
      const qreal left = line.at.left() + shown.x(from);
      return QRectF(left, line.at.top(), line.at.left() + shown.x(from + int(word.size())) - left,
                    line.at.height());
    }
    return {};
  }

  // The first pixel inside `area` and outside `allowed` that differs between two pictures,
  // described with the item drawn there; empty where there is none.
  QString changedIn(const QImage& before, const QImage& after, const QRect& area,
                    const QRect& allowed = {}) {
    const std::optional<QPoint> at = firstChange(before, after, area, allowed);
    if (!at) return {};
    return describe(*at, allowed.isNull() ? area : allowed) +
           QString(": #%1 became #%2 on %3")
               .arg(before.pixel(*at) & 0xffffff, 6, 16, QChar('0'))
               .arg(after.pixel(*at) & 0xffffff, 6, 16, QChar('0'))
               .arg(testing::itemUnder(window(), QPointF(*at) / ratio_));
  }

  QObject* openMenu(QQuickItem* item) {
    auto* menu = item->property("menu").value<QObject*>();
    const bool opened = QTest::qWaitFor([&] {
      menu = item->property("menu").value<QObject*>();
      return menu && menu->property("opened").toBool();
    });
    return opened ? menu : nullptr;
  }

  // Right-clicks a point of the scene, then clicks an entry of the menu that opens ("copyItem",
  // "selectAllItem") and takes the pointer away; false where either does not show, or the keys
  // do not come back.
  bool chooseFromMenu(QQuickItem* item, QPointF at, const char* entry) {
    click(Qt::RightButton, at);
    QObject* menu = openMenu(item);
    auto* chosen = menu ? menu->findChild<QQuickItem*>(entry) : nullptr;
    if (!chosen) return false;
    // The entry is chosen by its signal: a click on it, in a run beside other tests, was also
    // taken now and then by the tap handler of the tile's header under the menu.
    if (!chosen->isVisible()) return false;
    QMetaObject::invokeMethod(chosen, "triggered");
    sinceInput_.start();
    park();
    return backFromMenu(item);
  }

  static QString copied() { return QGuiApplication::clipboard()->text(); }

  // The device pixels a box of the scene covers and `more` around it.
  QRect around(const QRectF& scene, int more) const {
    return devicePixels(scene, ratio_).adjusted(-more, -more, more, more);
  }

  QRgb accent() { return PageDriver(root_->page()).primaryColor().rgb(); }

  // Whether the keys go to the text (or to its editor).
  bool keysIn(QQuickItem* item) {
    QQuickItem* focused = window()->activeFocusItem();
    return focused && (focused == item || item->isAncestorOf(focused));
  }

  // Whether the menu has closed and handed the keys back to the text, still selecting (as the
  // menu's closing ends, a moment after it starts).
  bool backFromMenu(QQuickItem* item) {
    return QTest::qWaitFor([&] {
             auto* menu = item->property("menu").value<QObject*>();
             return menu && !menu->property("opened").toBool() && keysIn(item);
           }) &&
           item->property("selecting").toBool();
  }

  // The first Escape closes the menu only.
  bool closeMenuOnly(QQuickItem* item) {
    press(Qt::Key_Escape);
    return backFromMenu(item);
  }

  static void addRows(std::initializer_list<qreal> ratios) {
    QTest::addColumn<QString>("row");
    QTest::addColumn<qreal>("ratio");
    // What Copy gives with nothing selected, and the word a held finger selects.
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("word");
    struct Row {
      const char* name;
      QString whole;
      QString word;
    };
    const Row rows[] = {
        {"stacked figures", "Non-Crit: 3077.3\nExpectation: 5029.8\nCrit: 7416.3", "Expectation"},
        {"figures on one line", "Non-Crit: 3077.3 Expectation: 5029.8 Crit: 7416.3", "Expectation"},
        {"damage title", "Charged Aim Shoot DMG:(198.4%)", "Shoot"},
        {"legend", "Level 295\nWeapon 532\nWeapon%(45.3) 374.6\nPlume 311\nSands%(46.6) 385.4",
         "532"},
        {"plain text", "ATK:827 + 1071.0 = 1898.0", "ATK"},
    };
    for (const Row& row : rows) {
      for (qreal ratio : ratios) {
        QTest::addRow("%s, %g", row.name, ratio) << row.name << ratio << row.whole << row.word;
      }
    }
  }

 private slots:
  void initTestCase() {
    testing::usePrivateSettings();
    testing::clearSettings();
    for (qreal ratio : kRatios) QVERIFY2(screenOf(ratio), "the platform has no such screen");
    root_ = testing::startApp(testing::englishDesktop({1400, 900}));
    sinceInput_.start();
  }

  void init() { testing::failOnWarnings(); }

  void cleanup() {
    // A row may end with the button held, selecting or a menu open.
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    if (selectable_) QMetaObject::invokeMethod(selectable_, "stopSelecting");
    for (QObject* popup : testing::openPopups(window())) QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(testing::openPopups(window()).isEmpty());
    // The next row starts as the app does: the page at its top, no control focused.
    findItem(window(), "pageBody")->setProperty("contentY", 0);
    window()->contentItem()->forceActiveFocus();
    QGuiApplication::clipboard()->clear();
    selectable_.clear();
  }

  void cleanupTestCase() { root_.reset(); }

  // Selecting leaves every word where the block drew it. A right click opens the menu and
  // starts selecting with nothing selected: once Escape has closed the menu, the block shows as
  // before. Select All from the menu lights the highlight in every piece (every entry of a
  // legend, whose square may already be the accent's colour) and changes nothing outside the
  // block. A finger held on a word, once selecting has ended, selects that word and opens the
  // menu: once Escape has closed it, the highlight stands on that word alone (its glyphs, now
  // white, may reach a point past their advance), and Ctrl+C copies the word; a second Escape
  // ends selecting and the block shows as before. Wherever the block showed its background, a
  // changed pixel is the accent itself: the highlight's edges lie on whole device pixels.
  void selectingLeavesEveryWordInPlace_data() { addRows({1, 1.25, 2}); }
  void selectingLeavesEveryWordInPlace() {
    QFETCH(QString, row);
    QFETCH(qreal, ratio);
    QFETCH(QString, word);
    const Target target = find(row, ratio);
    QVERIFY(target.item);
    const QRectF box = wordBox(target, word);
    QVERIFY2(!box.isEmpty(), qPrintable(word));
    const QRect block = around(sceneRect(target.item), 1);
    park();
    const QImage before = shot();

    click(Qt::RightButton, box.center());
    QVERIFY(openMenu(target.item));
    park();
    QVERIFY(closeMenuOnly(target.item));
    const QString moved = changedIn(before, shot(), block);
    QVERIFY2(moved.isEmpty(), qPrintable("right click: " + moved));

    QVERIFY(chooseFromMenu(target.item, box.center(), "selectAllItem"));
    const QImage all = shot();
    const QString outside = changedIn(before, all, before.rect(), block);
    QVERIFY2(outside.isEmpty(), qPrintable("all selected: " + outside));
    for (const QRectF& piece : target.pieces) {
      const QRect pixels = devicePixels(piece, ratio);
      QVERIFY2(countOf(all, pixels, accent()) > countOf(before, pixels, accent()),
               qPrintable("all selected: no highlight in " + describe(pixels.topLeft(), pixels)));
    }
    const QString blended = blendedEdge(before, all, block, accent());
    QVERIFY2(blended.isEmpty(), qPrintable("all selected: " + blended));
    press(Qt::Key_Escape);
    QVERIFY(!target.item->property("selecting").toBool());

    touch(QEventPoint::State::Pressed, box.center());
    QTRY_VERIFY(target.item->property("selecting").toBool());
    QVERIFY(openMenu(target.item));
    touch(QEventPoint::State::Released, box.center());
    QVERIFY(closeMenuOnly(target.item));
    const QImage held = shot();
    const QRect onWord = around(box, qCeil(ratio) + 1);
    const QString beside = changedIn(before, held, before.rect(), onWord);
    QVERIFY2(beside.isEmpty(), qPrintable("held: " + beside));
    QVERIFY2(!changedIn(before, held, onWord).isEmpty(), "held: nothing shows on the word");
    const QString heldEdge = blendedEdge(before, held, onWord, accent());
    QVERIFY2(heldEdge.isEmpty(), qPrintable("held: " + heldEdge));
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied(), word);

    press(Qt::Key_Escape);
    QTRY_VERIFY(!target.item->property("selecting").toBool());
    const QString after = changedIn(before, shot(), block);
    QVERIFY2(after.isEmpty(), qPrintable("after selecting: " + after));
  }

  // Copy gives the text as shown, in plain text: the whole text with nothing selected, the
  // same after Select All. The keys go to the text while it is selecting: Ctrl+A then Ctrl+C
  // give the whole text, Escape ends selecting, and after an entry chosen from the menu Ctrl+C
  // copies again.
  void copyGivesTheTextAsShown_data() { addRows({1}); }
  void copyGivesTheTextAsShown() {
    QFETCH(QString, row);
    QFETCH(QString, whole);
    QFETCH(QString, word);
    const Target target = find(row, 1);
    QVERIFY(target.item);
    const QPointF on = wordBox(target, word).center();

    click(Qt::RightButton, on);
    QVERIFY(openMenu(target.item));
    QVERIFY(closeMenuOnly(target.item));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied(), whole);
    press(Qt::Key_Escape);
    QVERIFY(!target.item->property("selecting").toBool());

    QGuiApplication::clipboard()->clear();
    QVERIFY(chooseFromMenu(target.item, on, "copyItem"));
    QCOMPARE(copied(), whole);

    QGuiApplication::clipboard()->clear();
    QVERIFY(chooseFromMenu(target.item, on, "selectAllItem"));
    QVERIFY(chooseFromMenu(target.item, on, "copyItem"));
    QCOMPARE(copied(), whole);

    QGuiApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied(), whole);
  }

  // While selecting, a drag from the start of the stacked figures to the middle of their
  // second line selects up to the character boundary nearest the drop point, across the line
  // break; the page does not scroll under it.
  void dragSelectsAcrossStackedLines_data() {
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : kRatios) QTest::addRow("%g", ratio) << ratio;
  }
  void dragSelectsAcrossStackedLines() {
    QFETCH(qreal, ratio);
    // Scrolled down a little, so that a drag the page took would move it.
    QVERIFY(find("stacked figures", ratio).item);
    QQuickItem* body = findItem(window(), "pageBody");
    body->setProperty("contentY", 40);
    const Target target = find("stacked figures", ratio);
    QVERIFY(target.item && target.lines.size() >= 2);
    QCOMPARE(body->property("contentY").toReal(), 40.0);
    const Line& first = target.lines[0];
    const Line& second = target.lines[1];

    click(Qt::RightButton, first.at.center());
    QVERIFY(openMenu(target.item));
    QVERIFY(closeMenuOnly(target.item));

    // A quarter of a character past a character's left edge: that edge is the nearest.
    const ShownLine firstShown(first.text, target.font);
    const ShownLine secondShown(second.text, target.font);
    const int middle = int(second.text.size()) / 2;
    const QPointF from(first.at.left() + firstShown.x(1) / 4, first.at.center().y());
    const QPointF to(second.at.left() + secondShown.x(middle) +
                         (secondShown.x(middle + 1) - secondShown.x(middle)) / 4,
                     second.at.center().y());
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
      QTest::mouseMove(window(), (from + (to - from) * step / kSteps).toPoint());
    }
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, to.toPoint());
    QCOMPARE(body->property("contentY").toReal(), 40.0);
    QVERIFY(target.item->property("selecting").toBool());

    QVERIFY(chooseFromMenu(target.item, first.at.center(), "copyItem"));
    QCOMPARE(copied(), first.text + "\n" + second.text.left(middle));
  }
};

int main(int argc, char** argv) {
  // Screens of 1, 1.25 and 2 device pixels per point, one over another, each with room for the
  // widest window here.
  QList<testing::OffscreenScreen> screens;
  for (qreal ratio : kRatios) screens.append({ratio, QPoint(0, 0), QSize(4000, 2400)});
  testing::useOffscreenScreens(screens);
  QGuiApplication app(argc, argv);
  PaintedSelectionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "painted_selection_test.moc"
