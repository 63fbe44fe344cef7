// The sub-stat editor in the real window: opened from an artifact row's card, a refused fifth
// switch that stays unticked, a slider that recomputes the page behind the dialog, and an
// imported value beyond the slider that opening and closing leave alone.

#include "dialogs/substat_editor.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/app_root.h"
#include "common/number_format.h"
#include "gui_test_support.h"
#include "screen/page_dialogs.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;

namespace {

void clickAt(QQuickWindow* window, QQuickItem* item, QPointF point) {
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
}

void tapItem(QQuickWindow* window, QQuickItem* item) {
  clickAt(window, item, QPointF(item->width() / 2, item->height() / 2));
}

// The text of the basic panel's ATK header, as the page shows it.
QString atkHeader(const PageDriver& page) {
  KeyedListModel* basic = page.panel("basic");
  for (int i = 0; i < basic->count(); ++i) {
    const QModelIndex index = basic->index(i);
    if (basic->data(index, KeyedListModel::RowIdRole).toString() == "basic.atk") {
      return basic->data(index, KeyedListModel::roleOf(screen::Field::header)).toString();
    }
  }
  return {};
}

}  // namespace

class SubStatEditorTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  QPointer<QQuickItem> equipment_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }

  // Taps the slot's sub-stat card (in a corner, clear of its lines) and waits for the editor.
  QObject* openFromCard(const QString& slot) {
    QQuickItem* card = findItem(equipment_.data(), "card.artifacts." + slot + ".substats");
    if (!card) return nullptr;
    clickAt(window(), card, QPointF(6, 6));
    QObject* dialog = window()->contentItem()->findChild<QObject*>("subStatEditor");
    if (!dialog) return nullptr;
    if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); })) return nullptr;
    return dialog;
  }

  QQuickItem* checkBox(const QString& row) {
    return findItem(window(), "check.substat.2." + row + ".switch");
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  void init() {
    // Any QML warning (an input left out, a binding loop) fails the test.
    QTest::failOnWarning(QRegularExpression(".*"));
    testing::clearSettings();
    // The editor's ten options fit without scrolling.
    root_ = std::make_unique<AppRoot>(testing::englishDesktop({900, 1400}));
    QVERIFY(root_->start());
    // The equipment panel over the page, in the app's engine, as the frame will place it.
    QQmlComponent component(root_->engine(),
                            QUrl("qrc:/Drovank/screen/qml/inputs/EquipmentPanel.qml"));
    equipment_ = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(equipment_, qPrintable(component.errorString()));
    equipment_->setParent(window()->contentItem());
    equipment_->setParentItem(window()->contentItem());
    equipment_->setZ(10);
    equipment_->setSize({600, 1400});
    QVERIFY(QTest::qWaitForWindowExposed(window()));
  }

  void cleanup() {
    delete equipment_;
    root_.reset();
  }

  void plumeTakesFourSwitchesAndRefusesAFifth() {
    QPointer<QObject> dialog = openFromCard("plume");
    QVERIFY(dialog);
    QCOMPARE(root_->dialogs().subStatEditorSlot(), 2);
    QCOMPARE(findItem(window(), "subStatEditorTitle")->property("text").toString(),
             QString("Set artifact stats:"));

    for (const char* row : {"atkpercent", "CRpercent", "CDpercent", "EM"}) {
      QQuickItem* box = checkBox(row);
      QVERIFY2(box, row);
      tapItem(window(), box);
      QTRY_VERIFY2(box->property("checked").toBool(), row);
    }
    const MyHomePageState& s = page().state();
    QCOMPARE(s.stat2oncount, 4);
    QVERIFY(s.stat2atkpercentOn && s.stat2CRpercentOn && s.stat2CDpercentOn && s.stat2EMOn);

    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    QQuickItem* fifth = checkBox("ERpercent");
    QVERIFY(fifth);
    tapItem(window(), fifth);
    QTest::qWait(50);
    QVERIFY(!fifth->property("checked").toBool());
    QVERIFY(!s.stat2ERpercentOn);
    QCOMPARE(s.stat2oncount, 4);
    QCOMPARE(refreshed.count(), 0);
    // The other slots are untouched, and the card behind lists the four.
    QCOMPARE(s.stat1oncount + s.stat3oncount + s.stat4oncount + s.stat5oncount, 0);
    QTRY_VERIFY(findItem(window(), "line.artifacts.plume.substats.EM"));

    // Unticking one makes room for the fifth.
    tapItem(window(), checkBox("EM"));
    QTRY_VERIFY(!checkBox("EM")->property("checked").toBool());
    tapItem(window(), fifth);
    QTRY_VERIFY(fifth->property("checked").toBool());
    QVERIFY(s.stat2ERpercentOn);
    QCOMPARE(s.stat2oncount, 4);
  }

  void sliderRecomputesThePageBehindTheDialog() {
    QPointer<QObject> dialog = openFromCard("plume");
    QVERIFY(dialog);
    tapItem(window(), checkBox("atkpercent"));
    QTRY_VERIFY(page().state().stat2atkpercentOn);
    const QString before = atkHeader(page());
    const double allAtk = page().state().allatk;

    QQuickItem* control = findItem(window(), "slider.substat.2.atkpercent.slide");
    QVERIFY(control);
    QQuickItem* slider = findItem(control, "slider");
    QVERIFY(slider);
    tapItem(window(), slider);  // a press in the middle moves the handle there
    QTRY_VERIFY(page().state().stat2atkpercent > 0);
    const double percent = page().state().stat2atkpercent;
    QVERIFY(percent < 34.8);
    QVERIFY(page().state().allatk > allAtk);
    QVERIFY(atkHeader(page()) != before);
    const QString shown = QString::fromStdString(formatShortest(percent));
    QCOMPARE(findItem(window(), "label.substat.2.atkpercent")->property("text").toString(),
             "ATK%:" + shown);
    QVERIFY(dialog->property("opened").toBool());

    // The arrows step by 0.1 from there, kept on one decimal.
    tapItem(window(), findItem(window(), "arrow.substat.2.atkpercent.up"));
    QTRY_COMPARE(page().state().stat2atkpercent, dialogs::toOneDecimal(percent + 0.1));
  }

  // On a window too short for the ten options, every control that Tab reaches is scrolled
  // into view, down to the last option's; Return and Enter press an arrow as Space does.
  void keyboardReachesEveryOptionAndPressesTheArrows() {
    window()->resize(900, 600);
    QTRY_COMPARE(window()->height(), 600);
    page().act("_showSimpleDialog2");
    QPointer<QObject> dialog = window()->contentItem()->findChild<QObject*>("subStatEditor");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QQuickItem* list = findItem(window(), "subStatList");
    QVERIFY(list->height() < list->property("contentHeight").toReal());
    KeyedListModel* options = root_->dialogs().subStatEditor();
    QCOMPARE(options->rowCount(), 10);
    const QString last = options->data(options->index(9), KeyedListModel::RowIdRole).toString();

    QQuickItem* lastOption = nullptr;
    for (int i = 0; i < 60 && !lastOption; ++i) {
      QTest::keyClick(window(), Qt::Key_Tab);
      QQuickItem* focused = window()->activeFocusItem();
      QVERIFY(focused);
      const QRectF shown = focused->mapRectToItem(list, focused->boundingRect());
      QVERIFY2(shown.top() >= 0 && shown.bottom() <= list->height(),
               qPrintable(focused->objectName()));
      QQuickItem* option = findItem(window(), "option." + last);
      for (QQuickItem* p = focused; p && option; p = p->parentItem()) {
        if (p == option) lastOption = option;
      }
    }
    QVERIFY2(lastOption, "Tab never reached the last option");

    // Focus brings the first option back into view.
    checkBox("atkpercent")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Space);
    QTRY_VERIFY(page().state().stat2atkpercentOn);
    QQuickItem* up = findItem(window(), "arrow.substat.2.atkpercent.up");
    double expected = page().state().stat2atkpercent;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      up->forceActiveFocus(Qt::TabFocusReason);
      QTest::keyClick(window(), key);
      expected = dialogs::toOneDecimal(expected + 0.1);
      QTRY_COMPARE(page().state().stat2atkpercent, expected);
    }
    findItem(window(), "arrow.substat.2.atkpercent.down")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Enter);
    QTRY_COMPARE(page().state().stat2atkpercent, dialogs::toOneDecimal(expected - 0.1));
  }

  void importedValueBeyondTheSliderSurvivesOpeningAndClosing() {
    page().setState([](MyHomePageState& s) {
      s.stat2ERpercent = 40.0;
      s.stat2ERpercentOn = true;
      s.stat2oncount = 1;
    });
    QPointer<QObject> dialog = openFromCard("plume");
    QVERIFY(dialog);
    QCOMPARE(findItem(window(), "label.substat.2.ERpercent")->property("text").toString(),
             QString("ER%:40.0"));
    QVERIFY(checkBox("ERpercent")->property("checked").toBool());
    QCOMPARE(page().state().stat2ERpercent, 40.0);

    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, window()->height() - 5));
    QTRY_VERIFY(!dialog);
    QCOMPARE(root_->dialogs().subStatEditorSlot(), 0);
    QCOMPARE(page().state().stat2ERpercent, 40.0);
    QVERIFY(page().state().stat2ERpercentOn);
  }
};

QTEST_MAIN(SubStatEditorTest)
#include "substat_editor_test.moc"
