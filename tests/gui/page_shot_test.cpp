// The screenshot tool's grab of the whole page: the views stitched under the app bar show the
// page once, the floating analysis button with it, where the first view shows it.

#include "page_shot.h"

#include <QImage>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"

using namespace drovank;

class PageShotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  // With the button and without it, the whole page differs only in the first view, about
  // where the button stands there.
  void theFloatingButtonIsDrawnOnce() {
    std::unique_ptr<AppRoot> root = testing::startApp(testing::englishDesktop({390, 844}));
    QQuickWindow& window = *root->window();
    QQuickItem* button = pageshot::findItem(window.contentItem(), "analysisButton");
    QVERIFY(button && button->isVisible());
    const QRect place = button->mapRectToScene(button->boundingRect()).toAlignedRect();

    QTest::qWait(800);  // the bars' easing at start-up done
    const QImage withButton = pageshot::grabFullPage(window, 2);
    QVERIFY(button->isVisible());
    QVERIFY(withButton.height() > 2 * window.height());
    button->setVisible(false);
    const QImage without = pageshot::grabFullPage(window, 2);
    QCOMPARE(without.size(), withButton.size());

    QRect differs;
    for (int y = 0; y < without.height(); ++y) {
      for (int x = 0; x < without.width(); ++x) {
        if (without.pixel(x, y) != withButton.pixel(x, y)) differs |= QRect(x, y, 1, 1);
      }
    }
    QVERIFY(!differs.isEmpty());
    QVERIFY2(differs.bottom() <= window.height() && differs.intersects(place),
             qPrintable(QString("differs in %1,%2 %3x%4")
                            .arg(differs.x())
                            .arg(differs.y())
                            .arg(differs.width())
                            .arg(differs.height())));
  }
};

QTEST_MAIN(PageShotTest)
#include "page_shot_test.moc"
