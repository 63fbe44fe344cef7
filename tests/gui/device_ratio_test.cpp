// The drawing items on screens of more than one pixel per point: painted text and the slider's
// handle are rasterised in the screen's pixels, again when the window moves to a screen of
// another density, and damage bars cover whole pixels at their edges.
//
// The offscreen platform here has four screens side by side, of 1, 1.25, 1.5 and 2 device
// pixels per point (from its configuration file); a window changes density by moving to
// another of them, as a window dragged to another monitor does.

#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <set>

#include "gui_test_support.h"
#include "items/bar_stack.h"

using namespace drovank;

namespace {

constexpr qreal kRatios[] = {1, 1.25, 1.5, 2};

QScreen* screenOf(qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (qFuzzyCompare(screen->devicePixelRatio(), ratio)) return screen;
  }
  return nullptr;
}

// Whether two pixels differ by at most `step` in every channel.
bool near(QRgb a, QRgb b, int step) {
  return std::abs(qRed(a) - qRed(b)) <= step && std::abs(qGreen(a) - qGreen(b)) <= step &&
         std::abs(qBlue(a) - qBlue(b)) <= step;
}

}  // namespace

class DeviceRatioTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;

  // A white window of 240×120 points on the screen of one pixel per point.
  std::unique_ptr<QQuickWindow> openWindow() {
    auto window = std::make_unique<QQuickWindow>();
    window->setColor(Qt::white);
    window->setScreen(screenOf(1));
    window->resize(240, 120);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
  }

  // Moves the window to the screen of `ratio` pixels per point, keeping its size in points.
  static bool moveTo(QQuickWindow& window, qreal ratio) {
    const QSize size(240, 120);
    window.setScreen(screenOf(ratio));
    window.resize(size);
    return QTest::qWaitFor(
        [&] { return window.devicePixelRatio() == ratio && window.size() == size; });
  }

  QQuickItem* add(QQuickWindow& window, const QByteArray& qml) {
    QQmlComponent component(engine_.get());
    component.setData("import QtQuick\nimport Drovank\n" + qml, QUrl("qrc:/deviceratio/Scene.qml"));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
      qWarning() << component.errors();
      return nullptr;
    }
    item->setParent(window.contentItem());
    item->setParentItem(window.contentItem());
    return item;
  }

  static QImage shot(QQuickWindow& window) {
    return window.grabWindow().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() {
    testing::usePrivateSettings();
    for (qreal ratio : kRatios) QVERIFY2(screenOf(ratio), "the platform has no such screen");
  }

  void init() {
    QTest::failOnWarning(QRegularExpression(".*"));
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/"));
  }

  void cleanup() { engine_.reset(); }

  void paintedItemsFollowTheWindowToAnotherScreen_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }

  // A text and a slider shown on one screen, then moved to a denser one, look as those made
  // on the denser screen: nothing keeps the pixels painted for the first.
  void paintedItemsFollowTheWindowToAnotherScreen() {
    QFETCH(qreal, ratio);
    const QByteArray scene =
        "Item {\n"
        "  TextBlock { x: 10; y: 8; pixelSize: 15; color: 'black'\n"
        "              pieces: [[{text: 'Crit DMG: 1649.3'}], [{text: 'Lv 80'}]] }\n"
        "  TrackSlider { x: 10; y: 40; width: 200; from: 0; to: 1; value: 0.4\n"
        "                activeColor: '#9c27b0'; inactiveColor: '#e1bee7' }\n"
        "}";
    const auto moved = openWindow();
    QVERIFY(moved);
    QVERIFY(add(*moved, scene));
    QCOMPARE(shot(*moved).size(), QSize(240, 120));
    QVERIFY(moveTo(*moved, ratio));

    const auto fresh = openWindow();
    QVERIFY(fresh);
    QVERIFY(moveTo(*fresh, ratio));
    QVERIFY(add(*fresh, scene));

    const QImage seen = shot(*moved);
    QCOMPARE(seen.size(), QSize(240, 120) * ratio);
    QVERIFY(seen == shot(*fresh));
  }

  void handleIsPaintedInTheScreensPixels_data() {
    QTest::addColumn<qreal>("ratio");
    // Where the slider stands so that the handle's centre falls on a whole device pixel.
    QTest::addColumn<qreal>("left");
    QTest::newRow("1.5") << 1.5 << 1.5;
    QTest::newRow("2") << 2.0 << 0.0;
  }

  // The handle (13 points across) is a circle of 13 × ratio device pixels, as sharp as one
  // painted straight into the screen, not a small one stretched.
  void handleIsPaintedInTheScreensPixels() {
    QFETCH(qreal, ratio);
    QFETCH(qreal, left);
    const auto window = openWindow();
    QVERIFY(window);
    QVERIFY(moveTo(*window, ratio));
    const QColor purple("#9c27b0");
    // The track is as white as the window: only the handle shows.
    QVERIFY(add(*window, "TrackSlider { x: " + QByteArray::number(left) +
                             "; width: 200; height: 48; value: 0; activeColor: '" +
                             purple.name().toLatin1() + "'; inactiveColor: 'white' }"));
    const QImage seen = shot(*window);

    const QPointF centre = QPointF(left + 6 + 6.5, 24) * ratio;
    const qreal diameter = 13 * ratio;
    QImage expected(seen.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(purple);
      painter.drawEllipse(centre, diameter / 2, diameter / 2);
    }
    const qreal reach = diameter / 2 + 2;
    const QRect around = QRectF(centre - QPointF(reach, reach), QSizeF(2, 2) * reach)
                             .toAlignedRect()
                             .intersected(seen.rect());
    int off = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
      for (int x = around.left(); x <= around.right(); ++x) {
        if (!near(seen.pixel(x, y), expected.pixel(x, y), 2)) ++off;
      }
    }
    QCOMPARE(off, 0);
  }

  void barsCoverWholePixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }

  // Bars placed within pixels, stacked (a damage row's three) and side by side: every pixel is
  // a bar's colour or the window's, none a blend at an edge or a seam, and each column of a
  // bar stack is one colour from top to bottom, so no bar beneath shows along an edge.
  void barsCoverWholePixels() {
    QFETCH(qreal, ratio);
    const auto window = openWindow();
    QVERIFY(window);
    QVERIFY(moveTo(*window, ratio));
    QVERIFY(add(*window,
                "Item {\n"
                "  BarStack { objectName: 'stacked'; x: 5.5; y: 10.3; height: 20; stacked: true\n"
                "             widths: [150.4, 90.6, 40.3]\n"
                "             colors: ['#9e9e9e', '#616161', '#212121'] }\n"
                "  BarStack { objectName: 'side'; x: 3.3; y: 45.7; height: 20\n"
                "             widths: [40.5, 60.25, 30.6]\n"
                "             colors: ['#81d4fa', '#ffb74d', '#9c27b0'] }\n"
                "}"));
    const QImage seen = shot(*window);
    const std::set<QRgb> palette{qRgb(255, 255, 255),    qRgb(0x9e, 0x9e, 0x9e),
                                 qRgb(0x61, 0x61, 0x61), qRgb(0x21, 0x21, 0x21),
                                 qRgb(0x81, 0xd4, 0xfa), qRgb(0xff, 0xb7, 0x4d),
                                 qRgb(0x9c, 0x27, 0xb0)};
    int blended = 0;
    for (int y = 0; y < seen.height(); ++y) {
      for (int x = 0; x < seen.width(); ++x) blended += palette.count(seen.pixel(x, y)) == 0;
    }
    QCOMPARE(blended, 0);
    for (const char* name : {"stacked", "side"}) {
      const auto* bars = qobject_cast<BarStack*>(testing::findItem(window->contentItem(), name));
      QVERIFY(bars);
      const QRect area = QRectF(bars->mapToScene(QPointF(0, 0)) * ratio,
                                QSizeF(bars->implicitWidth(), bars->height()) * ratio)
                             .toAlignedRect()
                             .adjusted(0, -1, 0, 1);
      for (int x = area.left(); x <= area.right(); ++x) {
        std::set<QRgb> column;
        for (int y = area.top(); y <= area.bottom(); ++y) {
          if (seen.pixel(x, y) != qRgb(255, 255, 255)) column.insert(seen.pixel(x, y));
        }
        QVERIFY2(column.size() <= 1, qPrintable(QString("%1: column %2").arg(name).arg(x)));
      }
    }
  }
};

int main(int argc, char** argv) {
  // Screens of 1, 1.25, 1.5 and 2 device pixels per point, side by side.
  QList<testing::OffscreenScreen> screens;
  for (qreal ratio : kRatios) {
    screens.append({ratio, QPoint(static_cast<int>(screens.size()) * 1600, 0), QSize(1600, 1200)});
  }
  testing::useOffscreenScreens(screens);
  QGuiApplication app(argc, argv);
  DeviceRatioTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "device_ratio_test.moc"
