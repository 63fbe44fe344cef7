// The panel analysis end to end with the real QML: the floating button opens the dialog for
// the current character, pressing its option refreshes the page once, dismissing it does not.

#include "dialogs/analysis.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;

namespace {

// Clicks at the item's centre mapped into scene coordinates, so the click lands on the item
// wherever it sits in the window; the item must not be null.
void tapItem(QQuickWindow* window, QQuickItem* item) {
  const QPointF centre(item->width() / 2, item->height() / 2);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(centre).toPoint());
}

// Returns a "<missing name>" marker rather than an empty string when no item has that object name,
// so a failing QCOMPARE shows which item was absent.
QString textOf(QQuickWindow* window, const QString& objectName) {
  QQuickItem* item = findItem(window, objectName);
  return item ? item->property("text").toString() : QString("<missing %1>").arg(objectName);
}

}  // namespace

class AnalysisTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  // Made from its own QML component in init() and owned here; cleanup() resets it before root_ so
  // the button goes while its engine and window still exist.
  std::unique_ptr<QQuickItem> button_;

  // Builds a new PageDriver over the root's page on every call; nothing is kept between calls.
  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }

  // Presses the floating button and waits until the dialog is fully open.
  QObject* openFromButton() {
    tapItem(window(), button_.get());
    QObject* dialog = window()->contentItem()->findChild<QObject*>("analysisDialog");
    if (!dialog) return nullptr;
    if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); })) return nullptr;
    return dialog;
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  void init() {
    testing::clearSettings();
    root_ = testing::startApp(testing::englishDesktop({800, 700}));

    // The window places the button; here it sits in the lower right corner of the page.
    QQmlComponent component(root_->engine(),
                            QUrl("qrc:/Drovank/screen/qml/frame/AnalysisButton.qml"));
    QObject* created = component.create();
    QVERIFY2(created, qPrintable(component.errorString()));
    button_.reset(qobject_cast<QQuickItem*>(created));
    QVERIFY(button_);
    // Parenting to the content item puts the button in the scene so clicks and key focus reach it;
    // with the 800x700 window it sits at (720, 620).
    button_->setParentItem(window()->contentItem());
    button_->setPosition(QPointF(window()->width() - 80, window()->height() - 80));
  }

  void cleanup() {
    button_.reset();
    root_.reset();
  }

  void buttonOpensTheCurrentCharactersAnalysis() {
    QCOMPARE(button_->property("tip").toString(), QString("Panel Analysis"));
    page().act("selectcharacter/hutao");
    // A QPointer, so the pointer turns null once the dialog is deleted.
    QPointer<QObject> dialog = openFromButton();
    QVERIFY(dialog);
    QCOMPARE(textOf(window(), "analysisTitle"), QString("Panel Analysis"));
    QCOMPARE(textOf(window(), "analysisTarget"), QString("Analysis Target: Charged Attack DMG"));

    // The rows as the core gives them, the second increment in the theme's dark colour.
    const dialogs::Analysis expected = dialogs::analyse(page().state(), page().translator());
    QCOMPARE(expected.rows.size(), std::size_t{7});
    for (const dialogs::AnalysisRow& row : expected.rows) {
      for (std::size_t i = 0; i < row.increments.size(); ++i) {
        const QString suffix = QString::fromStdString(row.id) + "." + QString::number(i);
        QCOMPARE(textOf(window(), "analysisLabel." + suffix),
                 QString::fromStdString(row.increments[i].label));
        QCOMPARE(textOf(window(), "analysisGain." + suffix),
                 QString::fromStdString(row.increments[i].gainText));
      }
    }
    // The "atk" row must have at least two increments, or findItem returns null here.
    const QColor dark = findItem(window(), "analysisGain.atk.1")->property("color").value<QColor>();
    QCOMPARE(dark, dialog->property("darkColor").value<QColor>());
    QVERIFY(dark != QColor("black"));
    QCOMPARE(findItem(window(), "analysisGain.atk.0")->property("color").value<QColor>(),
             QColor("black"));

    // The 500-wide box fits the dialog: scaled as a whole, never wider than the window.
    QQuickItem* option = findItem(window(), "analysisOption");
    QVERIFY(option->width() <= window()->width());
    QVERIFY(option->height() > 0);
  }

  // Return and Enter open the analysis as Space does.
  void keysOpenTheAnalysis() {
    // For each key, the loop focuses the button, presses the key, waits for the dialog to open,
    // then presses Escape; the failure message carries the key's numeric code.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      button_->forceActiveFocus(Qt::TabFocusReason);
      QTest::keyClick(window(), key);
      QPointer<QObject> dialog;
      // QTRY retries the assignment and the test together until both hold.
      QTRY_VERIFY2((dialog = window()->contentItem()->findChild<QObject*>("analysisDialog")) &&
                       dialog->property("opened").toBool(),
                   qPrintable(QString::number(key)));
      QTest::keyClick(window(), Qt::Key_Escape);
      // Waiting for deletion keeps the next iteration's findChild from returning this closing
      // dialog.
      QTRY_VERIFY(!dialog);
    }
  }

  void zhongliShowsTheNotice() {
    page().act("selectcharacter/zhongli");
    QPointer<QObject> dialog = openFromButton();
    QVERIFY(dialog);
    QCOMPARE(textOf(window(), "analysisNotice"),
             QString("There is no panel analysis for the current character"));
    QVERIFY(!findItem(window(), "analysisRow.atk"));
  }

  void pressingTheOptionRefreshesOnce() {
    QPointer<QObject> dialog = openFromButton();
    QVERIFY(dialog);
    // The spy starts after opening, so only the option press is counted.
    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    tapItem(window(), findItem(window(), "analysisOption"));
    QTRY_VERIFY(!dialog);
    QCOMPARE(page().state().dialoglabel, std::string("user1"));
    QCOMPARE(refreshed.count(), 1);
  }

  void dismissingRefreshesNothing() {
    // Saved before opening so the dismissal can be checked to leave the label unchanged.
    const std::string label = page().state().dialoglabel;
    QPointer<QObject> dialog = openFromButton();
    QVERIFY(dialog);
    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    // (5, 5) is the top-left corner, far from the button at (720, 620); the test expects it to
    // fall outside the dialog.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY(!dialog);
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(page().state().dialoglabel, label);

    // The keyboard: Escape dismisses as well; Return presses the option.
    dialog = openFromButton();
    QVERIFY(dialog);
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    // The spy keeps counting across all three openings: 0 after both dismissals, 1 after Return.
    QCOMPARE(refreshed.count(), 0);
    dialog = openFromButton();
    QVERIFY(dialog);
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_VERIFY(!dialog);
    QCOMPARE(refreshed.count(), 1);
  }
};

// Generates main(), which runs each private slot with init() before and cleanup() after.
QTEST_MAIN(AnalysisTest)
#include "analysis_test.moc"
