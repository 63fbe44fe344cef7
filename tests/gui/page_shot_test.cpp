// The screenshot tool's grab of the whole page: the views stitched under the app bar show the
// page once, the floating analysis button with it, where the first view shows it; and its
// scrolling of every sideways-scrolling row to its end.

#include "page_shot.h"

#include <QImage>
#include <QtTest>
#include <memory>
#include <vector>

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

  // At phone width some rows are wider than themselves: each is scrolled to its very end, and
  // rows that fit (and the page's own views) are left where they are.
  void rowsAreScrolledToTheirEnd() {
    std::unique_ptr<AppRoot> root = testing::startApp(testing::englishDesktop({390, 844}));
    QQuickWindow& window = *root->window();
    QTest::qWait(800);
    const int scrolled = pageshot::scrollRowsToEnd(window.contentItem());
    QVERIFY(scrolled > 0);
    int atEnd = 0;
    std::vector<QQuickItem*> pending{window.contentItem()};
    while (!pending.empty()) {
      QQuickItem* item = pending.back();
      pending.pop_back();
      for (QQuickItem* child : item->childItems()) pending.push_back(child);
      if (!item->property("maxContentX").isValid() || !item->isVisible()) continue;
      const double end = item->property("maxContentX").toReal();
      const double x = item->property("contentX").toReal();
      if (item->property("overflows").toBool()) {
        QVERIFY(end > 0);
        QCOMPARE(x, end);
        ++atEnd;
      } else {
        QCOMPARE(x, 0.0);
      }
    }
    QCOMPARE(atEnd, scrolled);
    QQuickItem* body = pageshot::findItem(window.contentItem(), "pageBody");
    QVERIFY(body);
    QCOMPARE(body->property("contentX").toReal(), 0.0);
  }
};

QTEST_MAIN(PageShotTest)
#include "page_shot_test.moc"
