// Flat rectangles painted by one node under the software renderer: the same pixels as rectangle
// nodes, and a change repaints only the region the renderer asks for (bars and slider tracks
// beside it are left alone, and so is everything around a bar that moves).

#include <QElapsedTimer>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "items/bar_stack.h"
#include "items/flat_rects_node.h"

using namespace drovank;
using scene::FlatRect;

Q_DECLARE_METATYPE(std::vector<FlatRect>)

namespace {

// Rectangles drawn by one FlatRectsNode, or by one rectangle node each.
class RectsItem : public QQuickItem {
 public:
  RectsItem(std::vector<FlatRect> rects, bool flat) : rects_(std::move(rects)), flat_(flat) {
    setFlag(ItemHasContents);
  }

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
    if (flat_) {
      auto* node =
          old ? static_cast<scene::FlatRectsNode*>(old) : new scene::FlatRectsNode(window());
      node->setRects(rects_);
      return node;
    }
    if (old) return old;
    auto* root = new QSGNode;
    for (const FlatRect& flat : rects_) {
      QSGRectangleNode* node = window()->createRectangleNode();
      node->setRect(flat.rect);
      node->setColor(flat.color);
      root->appendChildNode(node);
    }
    return root;
  }

 private:
  std::vector<FlatRect> rects_;
  bool flat_;
};

constexpr QRgb kPoison = 0xffff00ff;

// A pixel partly covered at an edge may come out one step apart in a channel when the painter
// clips to a dirty region rather than to the window: rectangle nodes do the same. A pixel left
// stale, or painted in the wrong colour, is further off.
bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
         std::abs(qBlue(a) - qBlue(b)) <= 1 && std::abs(qAlpha(a) - qAlpha(b)) <= 1;
}

}  // namespace

class FlatRectsTest : public QObject {
  Q_OBJECT

  // One frame drawn by the software renderer into the control's window's target, as a window's
  // frame is drawn into its backing store: only what changed since the last frame is painted.
  static void renderFrame(QQuickRenderControl& control) {
    control.polishItems();
    control.beginFrame();
    control.sync();
    control.render();
    control.endFrame();
  }

 private slots:
  void initTestCase() {
    testing::usePrivateSettings();
    QQuickStyle::setStyle("Material");
  }

  void drawsTheSamePixelsAsRectangleNodes_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<std::vector<FlatRect>>("rects");
    const QColor blue("#81d4fa"), orange("#ffb74d"), dim("#80e57373"), clear(Qt::transparent);
    const std::vector<FlatRect> bars{{QRectF(0, 0, 40, 8), blue},
                                     {QRectF(40, 0, 60, 8), orange},
                                     {QRectF(100, 0, 0, 8), clear},
                                     {QRectF(100, 0, 30, 8), dim}};
    // A slider's track and its fill, ending inside a pixel.
    const std::vector<FlatRect> track{{QRectF(6, 20.5, 188, 4), QColor("#ffcccc")},
                                      {QRectF(6, 20.5, 188 * 0.37, 4), QColor(Qt::red)}};
    // Stacked: later bars over earlier ones.
    const std::vector<FlatRect> stacked{{QRectF(0, 0, 120, 10), blue},
                                        {QRectF(0, 0, 70.6, 10), dim},
                                        {QRectF(0, 0, 33.3, 10), orange}};
    const std::vector<FlatRect> thin{{QRectF(0.25, 0.4, 12.7, 0.6), orange},
                                     {QRectF(3.5, 2.25, 0.5, 7.75), blue}};
    QTest::newRow("bars on whole pixels") << QPointF(10, 10) << 1.0 << bars;
    QTest::newRow("bars half a pixel off") << QPointF(10.5, 10.5) << 1.0 << bars;
    QTest::newRow("bars a third off, faded") << QPointF(10.3, 9.7) << 0.5 << bars;
    QTest::newRow("bars nearly opaque") << QPointF(11.75, 10.25) << 0.999 << bars;
    QTest::newRow("track and fill") << QPointF(3.25, 0.5) << 1.0 << track;
    QTest::newRow("track and fill, faded") << QPointF(3.6, 0.1) << 0.3 << track;
    QTest::newRow("stacked") << QPointF(20.4, 15.6) << 1.0 << stacked;
    QTest::newRow("stacked, faded") << QPointF(20, 15) << 0.62 << stacked;
    QTest::newRow("slivers") << QPointF(40.1, 30.9) << 1.0 << thin;
  }

  // Over a stripe of another colour, so that blending and edge coverage show, and under a
  // translucent veil.
  void drawsTheSamePixelsAsRectangleNodes() {
    QFETCH(QPointF, at);
    QFETCH(qreal, opacity);
    QFETCH(std::vector<FlatRect>, rects);
    const auto shot = [&](bool flat) {
      QQuickWindow window;
      window.resize(240, 60);
      RectsItem stripe({{QRectF(0, 12, 240, 20), QColor("#336699")}}, false);
      stripe.setParentItem(window.contentItem());
      RectsItem item(rects, flat);
      item.setParentItem(window.contentItem());
      item.setPosition(at);
      item.setSize(QSizeF(200, 40));
      item.setOpacity(opacity);
      // Drawn after the rectangles: the painter must come back to the renderer as it was lent.
      RectsItem veil({{QRectF(0, 20, 120, 30), QColor(255, 255, 0, 90)}}, false);
      veil.setParentItem(window.contentItem());
      window.show();
      if (!QTest::qWaitForWindowExposed(&window)) return QImage();
      return window.grabWindow();
    };
    const QImage drawn = shot(true);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, shot(false));
  }

  void repaintsOnlyWhatChanged_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QRegion>("allowed");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("duration");
    // The scene's bars lie at x 20.5 to 150.5 (170.5 once the second grows), y 30.25 to 38.25;
    // the slider's track runs along y 51 to 55, its handle around it.
    QTest::newRow("a bar grows") << "bars" << QByteArray("widths")
                                 << QVariant(QVariantList{40, 80, 30}) << QRegion(20, 30, 151, 9)
                                 << false << 0;
    // Each frame of the easing: the bars move, the texts around them stay as they are. The
    // easing follows the clock: the first frame after the change is stepped a third of the way
    // in, whatever a frame costs to draw and check.
    QTest::newRow("a bar eases") << "bars" << QByteArray("widths")
                                 << QVariant(QVariantList{40, 80, 30}) << QRegion(20, 30, 151, 9)
                                 << false << 3000;
    // Nothing is left to draw: what lay beneath the bars shows again.
    QTest::newRow("the bars vanish")
        << "bars" << QByteArray("widths") << QVariant(QVariantList{0, 0, 0})
        << QRegion(20, 30, 131, 9) << false << 0;
    QTest::newRow("a translucent cover over the bars changes")
        << "cover" << QByteArray("color") << QVariant(QColor("#80ff0000"))
        << QRegion(60, 28, 11, 12) << false << 0;
    // An opaque block covers x 120 to 200 over the bars: what changes beneath it is not drawn.
    QTest::newRow("bars change beneath an opaque block")
        << "bars" << QByteArray("widths") << QVariant(QVariantList{40, 60, 100})
        << QRegion(20, 30, 201, 9).subtracted(QRegion(120, 28, 80, 12)) << true << 0;
    QTest::newRow("a slider moves") << "slider" << QByteArray("stepIndex") << QVariant(0.8)
                                    << QRegion(0, 42, 171, 18) << false << 0;
  }

  // Every pixel is painted over with a colour the scene never shows before each frame after a
  // change: what the frame paints must lie within the region the change touches, and with what
  // it leaves alone from the frame before, show what a full repaint shows.
  void repaintsOnlyWhatChanged() {
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QRegion, allowed);
    QFETCH(bool, blocked);
    QFETCH(int, duration);
    QQuickRenderControl control;
    QQuickWindow window(&control);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import Drovank
Item {
  id: root
  width: 240; height: 60
  Text { x: 4; y: 2; text: "ATK 1100"; font.pixelSize: 12 }
  Text { x: 2; y: 28; text: "12%"; font.pixelSize: 8 }
  BarStack { objectName: "bars"; x: 20.5; y: 30; height: 8.4; duration: root.duration
             widths: [40, 60.4, 30]; colors: ["#81d4fa", "#ffb74d", "#80e57373"] }
  Rectangle { objectName: "cover"; x: 60.5; y: 28; width: 10; height: 12; color: "#8000ff00" }
  Rectangle { x: 120; y: 20; width: 80; height: 8; color: "#2e7d32" }
  Rectangle { x: 120; y: 28; width: 80; height: 12; color: "#2e7d32"; visible: blocked }
  TrackSlider { objectName: "slider"; x: 0.5; y: 42; width: 170; height: 18; stepIndex: 0.3
                activeColor: "red"; inactiveColor: "#ffcccc" }
  property bool blocked
  property int duration
})",
                      QUrl(QStringLiteral("qrc:/flatrectstest/Scene.qml")));
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{"blocked", blocked}, {"duration", duration}}));
    auto* root = qobject_cast<QQuickItem*>(made.get());
    QVERIFY2(root, qPrintable(component.errorString()));
    root->setParentItem(window.contentItem());
    window.setGeometry(0, 0, 240, 60);
    window.contentItem()->setSize(QSizeF(240, 60));
    QImage image(240, 60, QImage::Format_ARGB32_Premultiplied);
    window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&image));
    // (No initialize(): that is for graphics devices, and the software renderer has none.)
    renderFrame(control);
    // What the window shows: each frame's paint over the frames before.
    QImage shown = image.copy();

    QQuickItem* changed = testing::findItem(root, name);
    QVERIFY(changed);
    // The bars' widths as drawn (none for another item).
    const auto shownWidths = [&] {
      const auto* bars = qobject_cast<const BarStack*>(changed);
      return bars ? bars->shownWidths() : QVariantList{};
    };
    const QVariantList before = shownWidths();
    QVERIFY(changed->setProperty(property, value));
    QElapsedTimer sinceChange;
    sinceChange.start();
    const auto eased = [&] {
      return name != "bars" || shownWidths() == changed->property("widths").toList();
    };
    int frames = 0;
    int paintedFrames = 0;
    do {
      if (duration > 0) {
        // A render control's frames are not swapped: step the easing as a window's swap does.
        // The first step comes a third of the way through the easing, before any frame is
        // drawn, so that a slow build's first frame still shows the bars between their ends.
        QTest::qWait(frames > 0 ? 30 : std::max(0, int(duration / 3 - sinceChange.elapsed())));
        emit window.frameSwapped();
        if (frames == 0) {
          QVERIFY2(shownWidths() != before && !eased(),
                   "the first step did not land inside the easing");
        }
      }
      image.fill(kPoison);
      renderFrame(control);
      ++frames;
      const QImage whole = window.grabWindow().convertToFormat(image.format());
      int painted = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (image.pixel(x, y) != kPoison) {
            ++painted;
            if (!allowed.contains(QPoint(x, y))) {
              QFAIL(qPrintable(QString("frame %1 painted at %2,%3").arg(frames).arg(x).arg(y)));
            }
            shown.setPixel(x, y, image.pixel(x, y));
          }
          if (!near(shown.pixel(x, y), whole.pixel(x, y))) {
            QFAIL(qPrintable(QString("frame %1 shows %2 at %3,%4 where a full repaint shows %5")
                                 .arg(frames)
                                 .arg(shown.pixel(x, y), 8, 16)
                                 .arg(x)
                                 .arg(y)
                                 .arg(whole.pixel(x, y), 8, 16)));
          }
        }
      }
      paintedFrames += painted > 0;
      QVERIFY(frames < 100);
    } while (!eased());
    // The change showed, and an easing showed widths between the old and the new as well.
    QVERIFY(paintedFrames >= (duration > 0 ? 2 : 1));
  }
};

QTEST_MAIN(FlatRectsTest)
#include "flat_rects_test.moc"
