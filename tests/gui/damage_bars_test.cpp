// Damage bars over the real page: each as long as its value says, reachable by its row's
// scroll, and never drawn outside its card, not even while it eases.

#include <QQmlComponent>
#include <QRegularExpression>
#include <QSGRectangleNode>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "items/bar_stack.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;
using drovank::testing::findItems;
using drovank::testing::sceneRect;

namespace {

// The damage row (its sideways-scrolling frame) that holds an item.
QQuickItem* damageRowOf(QQuickItem* item) {
  while (item && !item->property("valuePieces").isValid()) item = item->parentItem();
  return item;
}

// The non-crit, expectation and crit values a row shows, read from its value line.
std::vector<double> shownValues(QQuickItem* row) {
  static const QRegularExpression number("-?[0-9]+\\.[0-9]");
  std::vector<double> values;
  auto it = number.globalMatch(row->property("valueLineName").toString());
  while (it.hasNext()) values.push_back(it.next().captured(0).toDouble());
  return values;
}

// Scrolls every view that holds the item until the item's top is in view, or as near as the
// view goes.
void scrollIntoView(QQuickItem* item) {
  for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    auto* content = view->property("contentItem").value<QQuickItem*>();
    const double top = item->mapToItem(content, QPointF(0, 0)).y() - 40;
    const double first = view->property("originY").toReal();
    const double last =
        first + std::max(0.0, view->property("contentHeight").toReal() - view->height());
    view->setProperty("contentY", std::clamp(top, first, last));
  }
}

// Whether a scene point is shown: inside the window, the page's body and every view that holds
// the item (their right and bottom edges left out), and not under the floating analysis button.
bool inSight(QQuickItem* item, QPointF point) {
  const auto inside = [&](const QRectF& r) {
    return point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() &&
           point.y() < r.bottom();
  };
  if (!inside(QRectF(QPointF(0, 0), item->window()->size()))) return false;
  QQuickItem* body = findItem(item->window(), "pageBody");
  if (body && !inside(sceneRect(body))) return false;
  QQuickItem* button = findItem(item->window(), "analysisButton");
  if (button && button->isVisible() && inside(sceneRect(button))) return false;
  for (QQuickItem* view = item; view; view = view->parentItem()) {
    if ((view->inherits("QQuickFlickable") || view->clip()) && !inside(sceneRect(view)))
      return false;
  }
  return true;
}

// Opens every closed tile under root; how many it opened.
int openTiles(QQuickItem* root) {
  int opened = 0;
  for (QQuickItem* tile : findItems(root, [](QQuickItem* i) {
         return i->property("headers").isValid() && i->property("open").isValid() && i->isVisible();
       })) {
    if (!tile->property("open").toBool()) {
      tile->setProperty("open", true);
      ++opened;
    }
  }
  return opened;
}

}  // namespace

class DamageBarsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }
  void settle(int ms = 0) {
    if (ms > 0) QTest::qWait(ms);
    testing::drawNextFrame(window());
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() { testing::clearSettings(); }
  void cleanup() { root_.reset(); }

  void barsAreAsLongAsTheirValuesAndReachedByTheScroll_data() {
    QTest::addColumn<int>("width");
    for (const int width : {992, 1200, 1400})
      QTest::newRow(qPrintable(QString::number(width))) << width;
  }

  // Over the ten characters' default builds, every tile open: each bar is value / 50 ×
  // dmgscale / 10 long, the row's extent reaches the longest bar's end, and where the crit bar
  // is the longest its colour shows at its end once the row is scrolled there.
  void barsAreAsLongAsTheirValuesAndReachedByTheScroll() {
    QFETCH(int, width);
    root_ = testing::startApp(testing::englishDesktop({width, 900}));
    QQuickItem* column = findItem(window(), "gridColumn.damage");
    QVERIFY(column);
    int rows = 0;
    int critsSeen = 0;
    int pastTheRow = 0;
    for (const QString& character : testing::rosterCharacters()) {
      page().act("selectcharacter/" + character);
      settle();
      while (openTiles(column) > 0) settle();
      settle(650);  // the bars' easing done
      const double scale = static_cast<double>(page().state().dmgscale) / 10;

      struct Check {
        QQuickItem* stack;
        QQuickItem* row;
        qreal x;  // the pixel column, in the stack, that shows the crit colour
        QColor color;
      };
      std::vector<Check> checks;
      for (QQuickItem* stack : findItems(column, [](QQuickItem* i) {
             return i->objectName() == "damageBars" && i->isVisible();
           })) {
        QQuickItem* row = damageRowOf(stack);
        const auto* bars = qobject_cast<BarStack*>(stack);
        QVERIFY(row && bars);
        const std::vector<double> values = shownValues(row);
        QCOMPARE(values.size(), std::size_t(3));
        const QVariantList shown = bars->shownWidths();  // crit, expectation, non-crit
        const QString where = character + ": " + row->property("title").toString();
        double longest = 0;
        for (int i = 0; i < 3; ++i) {
          const double formula =
              std::max(0.0, values[static_cast<std::size_t>(2 - i)] / 50 * scale);
          QVERIFY2(std::abs(shown.value(i).toReal() - formula) <= 1,
                   qPrintable(QString("%1: bar %2 is %3, not %4")
                                  .arg(where)
                                  .arg(i)
                                  .arg(shown.value(i).toReal())
                                  .arg(formula)));
          longest = std::max(longest, formula);
        }
        QVERIFY2(row->property("contentWidth").toReal() >= longest - 0.5, qPrintable(where));
        if (longest > row->width()) ++pastTheRow;
        ++rows;
        const qreal crit = shown.value(0).toReal();
        const qreal others = std::max(shown.value(1).toReal(), shown.value(2).toReal());
        if (crit - others < 2) continue;
        // The crit bar's end in view: the row scrolled as far as it takes.
        const qreal x = std::round(crit) - 1;
        row->setProperty("contentX", std::max(0.0, x + 4 - row->width()));
        checks.push_back({stack, row, x, row->property("critColor").value<QColor>()});
      }
      // One grab for every row in sight, then on to the first row not yet seen.
      while (!checks.empty()) {
        scrollIntoView(checks.front().stack);
        settle();
        settle();
        const QImage image = window()->grabWindow();
        const std::size_t before = checks.size();
        std::erase_if(checks, [&](const Check& check) {
          const QPointF at = check.stack->mapToScene(QPointF(check.x + 0.5, 10));
          if (!inSight(check.stack, at)) return false;
          // The pixel whose centre the point is.
          const QColor seen = image.pixelColor(static_cast<int>(std::floor(at.x())),
                                               static_cast<int>(std::floor(at.y())));
          if (seen != check.color)
            [&] {
              QVERIFY2(seen == check.color,
                       qPrintable(QString("%1: %2 where the crit bar ends, not %3")
                                      .arg(check.row->property("title").toString(), seen.name(),
                                           check.color.name())));
            }();
          ++critsSeen;
          return true;
        });
        if (QTest::currentTestFailed()) return;
        QVERIFY2(checks.size() < before,
                 qPrintable("not brought into sight: " +
                            checks.front().row->property("title").toString()));
      }
    }
    QVERIFY(rows > 100);
    QVERIFY(critsSeen > rows / 2);
    // The widths where whole bars matter: some rows' bars pass their row.
    QVERIFY(pastTheRow > 0);
  }

  // Three equal values: the non-crit bar lies on the other two, so one bar shows, in its
  // colour, as long as the others.
  void threeEqualValuesShowOneBar() {
    root_ = testing::startScreenApp();
    QQmlComponent component(root_->engine());
    component.setData(R"(import QtQuick
import Drovank
DamageRow {
    width: 300
    title: "t"
    titlePieces: [[{ text: "t" }]]
    titleColor: "black"
    valuePieces: []
    nonCritColor: "#ff0000"
    expectationColor: "#00ff00"
    critColor: "#0000ff"
    nonCritBar: 120
    expectationBar: 120
    critBar: 120
})",
                      QUrl("qrc:/test/EqualRow.qml"));
    auto* row = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(row, qPrintable(component.errorString()));
    row->setParentItem(window()->contentItem());
    row->setZ(1);
    settle();
    QQuickItem* stack = findItem(row, "damageBars");
    const QImage image = window()->grabWindow();
    const QPointF origin = stack->mapToScene(QPointF(0, 10));
    for (int x = 0; x < 120; ++x) {
      QCOMPARE(image.pixelColor(origin.toPoint() + QPoint(x, 0)), QColor("#ff0000"));
    }
    QVERIFY(image.pixelColor(origin.toPoint() + QPoint(121, 0)) != QColor("#0000ff"));
    delete row;
  }

  // A row scrolled part way, at whole and fractional offsets and to its end, shows the same
  // pixels whether its bars are given to the scene only where the row shows them (as a row
  // does) or whole; and what the scene is given follows the scroll.
  void barsCutToTheRowsViewLookAsWholeBars() {
    root_ = testing::startScreenApp();
    QQmlComponent component(root_->engine());
    component.setData(R"(import QtQuick
import Drovank
Rectangle {
    width: 360
    height: 120
    color: "white"
    DamageRow {
        objectName: "row"
        x: 20.5
        y: 10
        width: 300
        title: "t"
        titlePieces: [[{ text: "t" }]]
        titleColor: "black"
        valuePieces: []
        nonCritColor: "#ff0000"
        expectationColor: "#00ff00"
        critColor: "#0000ff"
        nonCritBar: 410
        expectationBar: 760
        critBar: 1234.6
    }
})",
                      QUrl("qrc:/test/LongRow.qml"));
    std::unique_ptr<QQuickItem> card(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(card, qPrintable(component.errorString()));
    card->setParentItem(window()->contentItem());
    card->setZ(1);
    QQuickItem* row = findItem(card.get(), "row");
    auto* bars = qobject_cast<BarStack*>(findItem(card.get(), "damageBars"));
    QVERIFY(row && bars);
    const qreal end = row->property("maxContentX").toReal();
    QVERIFY(end > 900);
    const QRect area = sceneRect(card.get()).toRect();
    const QList<qreal> offsets{0, 123.4, 402, 777.7, end};
    const auto grabs = [&] {
      QList<QImage> made;
      for (const qreal x : offsets) {
        row->setProperty("contentX", x);
        settle();
        made << window()->grabWindow().copy(area);
      }
      return made;
    };
    const QList<QImage> cut = grabs();
    bars->setViewWidth(-1);  // the whole bars from here on
    const QList<QImage> whole = grabs();
    for (int i = 0; i < offsets.size(); ++i)
      QVERIFY2(cut[i] == whole[i], qPrintable(QString("scrolled to %1").arg(offsets[i])));
    // At its end the row shows the crit bar's last pixels.
    const QPointF last = bars->mapToScene(QPointF(std::round(1234.6) - 1.5, 10));
    QCOMPARE(cut.last().pixelColor((last - area.topLeft()).toPoint()), QColor("#0000ff"));
  }

  // The scene is given a long bar only within the part seen, a couple of pixels either side:
  // the painting of the hidden length is what the view saves.
  void onlyTheBarsPartInViewReachesTheScene() {
    struct Painting : BarStack {
      using BarStack::updatePaintNode;
    };
    struct Plain : QSGRectangleNode {
      void setRect(const QRectF& rect) override { rect_ = rect; }
      QRectF rect() const override { return rect_; }
      void setColor(const QColor& color) override { color_ = color; }
      QColor color() const override { return color_; }
      QRectF rect_;
      QColor color_;
    };
    Painting bars;  // outside a window: rectangle nodes, the widths shown at once
    bars.setHeight(20);
    bars.setStacked(true);
    bars.setColors({QColor(Qt::blue), QColor(Qt::red)});
    bars.setWidths({1000, 150});
    bars.setWidth(1000);
    bars.setViewLeft(300.5);
    bars.setViewWidth(100);
    QSGNode root;
    Plain nodes[2];
    for (Plain& node : nodes) {
      node.setFlag(QSGNode::OwnedByParent, false);
      root.appendChildNode(&node);
    }
    bars.updatePaintNode(&root, nullptr);
    QCOMPARE(nodes[0].rect(), QRectF(298, 0, 105, 20));
    QVERIFY(nodes[1].rect().isEmpty());  // it ends before the view
    bars.setViewLeft(0);
    bars.updatePaintNode(&root, nullptr);
    QCOMPARE(nodes[0].rect(), QRectF(0, 0, 102, 20));
    QCOMPARE(nodes[1].rect(), QRectF(0, 0, 102, 20));
    while (root.firstChild()) root.removeChildNode(root.firstChild());
  }

  // A lower weapon level shortens Ganyu's bars; while they ease down, 100 ms on, no bar pixel
  // lies past its card's right border.
  void easingBarsStayInsideTheirCard() {
    root_ = testing::startApp(testing::englishDesktop({1280, 800}));
    page().act("selectcharacter/ganyu");
    settle(650);
    QQuickItem* column = findItem(window(), "gridColumn.damage");
    struct Strip {
      QRect rect;
      QList<QColor> colors;
    };
    std::vector<Strip> strips;
    for (QQuickItem* stack : findItems(column, [](QQuickItem* i) {
           return i->objectName() == "damageBars" && i->isVisible();
         })) {
      QQuickItem* card = stack;
      while (card && card->objectName().isEmpty()) card = card->parentItem();
      while (card && !card->objectName().startsWith("panel.")) card = card->parentItem();
      QVERIFY(card);
      QQuickItem* row = damageRowOf(stack);
      const QRectF bar = sceneRect(stack);
      const QRectF place = sceneRect(card);
      // From the card's right border a few pixels on, along the bar.
      strips.push_back({QRect(static_cast<int>(std::ceil(place.right())) + 1,
                              static_cast<int>(bar.top()) + 2, 6, 16),
                        {row->property("critColor").value<QColor>(),
                         row->property("expectationColor").value<QColor>(),
                         row->property("nonCritColor").value<QColor>()}});
    }
    QVERIFY(!strips.empty());
    page().act("sliderchanged/weaponlv", 0);
    QTest::qWait(100);
    settle();
    const QImage image = window()->grabWindow();
    for (const Strip& strip : strips) {
      for (int y = strip.rect.top(); y <= strip.rect.bottom(); ++y) {
        for (int x = strip.rect.left(); x <= strip.rect.right(); ++x) {
          if (!image.rect().contains(x, y)) continue;
          QVERIFY2(!strip.colors.contains(image.pixelColor(x, y)),
                   qPrintable(QString("a bar's colour at %1,%2").arg(x).arg(y)));
        }
      }
    }
  }
};

QTEST_MAIN(DamageBarsTest)
#include "damage_bars_test.moc"
