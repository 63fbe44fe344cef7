// The weapon and set pickers end to end with the real QML: the options a character's weapon
// type lists, a tap that applies the choice while the dialog is open and rebuilds the page
// once it has closed, and a dismissed dialog that changes nothing.

#include "dialogs/pickers.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/app_root.h"
#include "dialogs/picker_dialogs.h"
#include "gui_test_support.h"
#include "screen/page_driver.h"
#include "state/field_registry.h"

using namespace drovank;
using drovank::testing::findItem;

namespace {

// The ids and shown texts of a picker's options, in list order.
struct Listed {
  QStringList ids;
  QStringList texts;
};

// Copies each entry of the dialog's "options" list as a map with "id" and "text" keys. An entry
// without a key adds an empty string, so the two lists always stay the same length and in the same
// order.
Listed listedOptions(QObject* dialog) {
  Listed listed;
  for (const QVariant& option : dialog->property("options").toList()) {
    const QVariantMap map = option.toMap();
    listed.ids << map.value("id").toString();
    listed.texts << map.value("text").toString();
  }
  return listed;
}

// Clicks the middle of the item. The point is mapped to scene coordinates, so the click lands
// where the item is drawn in the window, even after its list has scrolled.
void tapItem(QQuickWindow* window, QQuickItem* item) {
  const QPointF centre(item->width() / 2, item->height() / 2);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(centre).toPoint());
}

}  // namespace

class PickersTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }
  // What a picker's card shows, from the state as it is now.
  QVariantMap choice(dialogs::PickerKind kind) {
    // Built again from the state on each call, so after a pick it shows what the page's card would
    // show, without reading the card item.
    return toVariant(dialogs::pickerChoice(kind, page().state(), page().translator()));
  }

  // Opens a picker by pressing its card ("equipment.weapon") and waits until it is fully open.
  QObject* openPicker(const QString& card, const QString& objectName) {
    // Each failed step returns nullptr instead of failing here, so the caller's QVERIFY(dialog)
    // reports it. Waiting for "opened" keeps taps and keys from landing while the dialog is still
    // animating in.
    QQuickItem* item = findItem(window(), "card." + card);
    if (!item || !QMetaObject::invokeMethod(item, "press")) return nullptr;
    QObject* dialog = window()->contentItem()->findChild<QObject*>(objectName);
    if (!dialog) return nullptr;
    if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); })) return nullptr;
    return dialog;
  }

  // Taps an option, scrolling the list to it first.
  bool tapOption(const QString& id, int index) {
    QQuickItem* list = findItem(window(), "pickerList");
    if (!list) return false;
    // The list may not have built a delegate for an option far from view, so findItem could miss
    // it. Scrolling that index to the top first makes it exist; the index must be the option's
    // position in the list.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index),
                              Q_ARG(int, 1 /* ListView.Beginning */));
    QQuickItem* option = findItem(window(), "pickerOption." + id);
    if (!option) return false;
    tapItem(window(), option);
    return true;
  }

 private slots:
  // Runs once per test run. init() then clears the settings and starts a fresh app before every
  // test, so each test begins from the defaults: set B holds "blizzard" and dialoglabel is empty,
  // as the escape test relies on.
  void initTestCase() { testing::usePrivateSettings(); }

  void init() {
    testing::clearSettings();
    root_ = testing::startApp(testing::englishDesktop({800, 700}));
  }

  // Destroying the app between tests closes its window, so no dialog or state carries into the
  // next test.
  void cleanup() { root_.reset(); }

  void weaponPickAppliesAtOnceAndRefreshesAfterClosing() {
    // A QPointer turns null once the dialog object is destroyed. The QTRY_VERIFY(!dialog) checks
    // below use this as the sign that it has fully closed.
    QPointer<QObject> dialog = openPicker("equipment.weapon", "weaponPicker");
    QVERIFY(dialog);
    QCOMPARE(findItem(window(), "pickerTitle")->property("text").toString(),
             QString("Select Weapon:"));
    const Listed listed = listedOptions(dialog);
    QCOMPARE(listed.ids, QStringList({"amos", "skywardharp", "thunderingpulse", "prototypecrescent",
                                      "rust", "polarstar", "hamayumi", "bow"}));
    QCOMPARE(listed.texts.first(), QString("Amos' Bow"));
    QCOMPARE(listed.texts.last(), QString("Custom"));

    // Attached before the tap, so a count of 0 right after it proves the page was not rebuilt
    // while the dialog was closing.
    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    QVERIFY(tapOption("skywardharp", 1));
    // Applied while the dialog is still closing, without a rebuild of the page.
    const MyHomePageState& s = page().state();
    QCOMPARE(s.weapon, std::string("skywardharp"));
    QVERIFY(s.weaponCRmap && !s.weaponCRmap->empty());
    QVERIFY(s.skywardharpOn);
    QVERIFY(!s.amos1On);
    QCOMPARE(refreshed.count(), 0);

    // Only after the dialog is gone does the page rebuild, once, and dialoglabel becomes "user1".
    QTRY_VERIFY(!dialog);
    QCOMPARE(s.dialoglabel, std::string("user1"));
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(choice(dialogs::PickerKind::Weapon).value("text").toString(), QString("Skyward Harp"));

    // A second session dismissed by a tap outside: no pick, no refresh.
    QPointer<QObject> second = openPicker("equipment.weapon", "weaponPicker");
    QVERIFY(second);
    // The point five pixels in from the window's bottom-left corner, taken as outside the dialog,
    // so the click dismisses it.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, window()->height() - 5));
    QTRY_VERIFY(!second);
    QCOMPARE(s.weapon, std::string("skywardharp"));
    QCOMPARE(s.dialoglabel, std::string("user1"));
    QCOMPARE(refreshed.count(), 1);
  }

  // After switching to this character, the weapon list has nine options. The last one, index 8, is
  // "claymore", shown as "Custom"; picking it leaves weaponatk at 0.
  void customClaymoreHasNoStats() {
    page().act("selectcharacter/eula");
    QPointer<QObject> dialog = openPicker("equipment.weapon", "weaponPicker");
    QVERIFY(dialog);
    const Listed listed = listedOptions(dialog);
    QCOMPARE(listed.ids.size(), 9);
    QCOMPARE(listed.ids.first(), QString("brokenpines"));
    QCOMPARE(listed.ids.last(), QString("claymore"));
    QCOMPARE(listed.texts.last(), QString("Custom"));

    QVERIFY(tapOption("claymore", 8));
    QTRY_VERIFY(!dialog);
    QCOMPARE(page().state().weapon, std::string("claymore"));
    QCOMPARE(page().state().weaponatk, 0);
    QCOMPARE(page().state().dialoglabel, std::string("user1"));
    const QVariantMap card = choice(dialogs::PickerKind::Weapon);
    QCOMPARE(card.value("image").toUrl(), QUrl("image://bundle/images/weapon/Icon_Claymore.png"));
    QCOMPARE(card.value("text").toString(), QString("Custom"));
  }

  // Each row names the slot picked into, what the other slot already holds, the pick, and the
  // switches expected on and off. For example, with B holding "witch", picking "pale" into B
  // should leave witch2pOn and pale2pOn true and witch4pOn, pale4pOn and blizzard2pOn false.
  void setPickerDerivesSwitchesBeforeClosing_data() {
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("other");  // what the other slot holds
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");
    QTest::newRow("A witch, B witch") << "A"
                                      << "witch"
                                      << "witch" << QStringList{"witch2pOn", "witch4pOn"}
                                      << QStringList{"blizzard2pOn", "blizzard4pOn"};
    QTest::newRow("B pale, A witch") << "B"
                                     << "witch"
                                     << "pale" << QStringList{"witch2pOn", "pale2pOn"}
                                     << QStringList{"witch4pOn", "pale4pOn", "blizzard2pOn"};
  }
  void setPickerDerivesSwitchesBeforeClosing() {
    QFETCH(QString, slot);
    QFETCH(QString, other);
    QFETCH(QString, pick);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);
    // When picking into A, the preset goes into B, and the reverse. Both slots then feed the
    // switches derived on the pick.
    const bool a = slot == "A";
    page().setState([&](MyHomePageState& s) {
      (a ? s.artifactBselect : s.artifactAselect) = other.toStdString();
    });

    QPointer<QObject> dialog =
        openPicker(a ? "equipment.setA" : "equipment.setB", "setPicker" + slot);
    QVERIFY(dialog);
    QCOMPARE(findItem(window(), "pickerTitle")->property("text").toString(),
             QString("Select Artifact 2-Set %1:").arg(slot));
    const Listed listed = listedOptions(dialog);
    QCOMPARE(listed.ids.size(), 17);
    QCOMPARE(listed.ids.first(), QString("blizzard"));
    QCOMPARE(listed.ids.last(), QString("bolide"));

    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    // indexOf gives the option's list position, which tapOption needs for scrolling.
    QVERIFY(tapOption(pick, static_cast<int>(listed.ids.indexOf(pick))));
    QCOMPARE(refreshed.count(), 0);
    const MyHomePageState& s = page().state();
    QCOMPARE(a ? s.artifactAselect : s.artifactBselect, pick.toStdString());
    QCOMPARE(a ? s.artifactBselect : s.artifactAselect, other.toStdString());
    // Each named field must be true exactly when it is in the "on" list. fieldPtr gives null for
    // an unknown name, and that fails here with the name shown.
    for (const QString& name : on + off) {
      const bool* field = fieldPtr<bool>(s, name.toStdString());
      QVERIFY2(field, qPrintable(name));
      QVERIFY2(*field == on.contains(name), qPrintable(name));
    }
    QTRY_VERIFY(!dialog);
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(s.dialoglabel, std::string("user1"));
  }

  // The list has the keyboard from the moment it opens, on the current choice, which is in
  // view; nothing is framed until a key moves.
  void keyboardStartsOnTheCurrentChoice_data() {
    // Traced through row two: the list starts on 12, Up and Up reach 10, Down reaches 11, and
    // Space picks 11. End from 3 picks 16, the last of the 17 set options.
    QTest::addColumn<QString>("picker");  // "weapon" or "setA"
    QTest::addColumn<int>("current");     // the option chosen before opening
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("picked");
    using K = QList<int>;
    QTest::newRow("set: down, return") << "setA" << 12 << K{Qt::Key_Down, Qt::Key_Return} << 13;
    QTest::newRow("set: up, up, down, space")
        << "setA" << 12 << K{Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space} << 11;
    QTest::newRow("set: home, enter") << "setA" << 12 << K{Qt::Key_Home, Qt::Key_Enter} << 0;
    QTest::newRow("set: end, enter") << "setA" << 3 << K{Qt::Key_End, Qt::Key_Enter} << 16;
    QTest::newRow("set: return at once") << "setA" << 9 << K{Qt::Key_Return} << 9;
    QTest::newRow("weapon: down, return") << "weapon" << 5 << K{Qt::Key_Down, Qt::Key_Return} << 6;
  }
  void keyboardStartsOnTheCurrentChoice() {
    QFETCH(QString, picker);
    QFETCH(int, current);
    QFETCH(QList<int>, keys);
    QFETCH(int, picked);
    const bool weapon = picker == "weapon";
    const dialogs::PickerKind kind =
        weapon ? dialogs::PickerKind::Weapon : dialogs::PickerKind::SetA;
    // Index-to-id mapping taken from the same options function the picker lists, so "current" and
    // "picked" are positions in the order shown.
    QStringList ids;
    for (const dialogs::PickerOption& option :
         dialogs::pickerOptions(kind, page().state(), page().translator())) {
      ids << QString::fromStdString(option.id);
    }
    // Makes ids[current] the chosen option before opening; the next check confirms the card
    // reports it.
    page().act("pick/" + picker, ids.at(current));
    QCOMPARE(dialogs::pickerChoice(kind, page().state(), page().translator()).id,
             ids.at(current).toStdString());

    QPointer<QObject> dialog = openPicker(weapon ? "equipment.weapon" : "equipment.setA",
                                          weapon ? "weaponPicker" : "setPickerA");
    QVERIFY(dialog);
    QQuickItem* list = findItem(window(), "pickerList");
    QCOMPARE(list->property("currentIndex").toInt(), current);
    QQuickItem* shown = findItem(window(), "pickerOption." + ids.at(current));
    QVERIFY(shown);
    // The option's rectangle in the list's own coordinates. A top of at least 0 and a bottom
    // within the list's height means it is wholly in view.
    const QRectF inList = shown->mapRectToItem(list, shown->boundingRect());
    QCOMPARE_GE(inList.top(), 0.0);
    QCOMPARE_LE(inList.bottom(), list->height());
    // The highlight frame stays hidden until a key moves the current item.
    QVERIFY(!findItem(window(), "pickerHighlight")->isVisible());

    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    // Keys go to the window; the test relies on the list already holding the keyboard, with no
    // click first.
    for (int key : keys) QTest::keyClick(window(), Qt::Key(key));
    QTRY_VERIFY(!dialog);
    const MyHomePageState& s = page().state();
    QCOMPARE(weapon ? s.weapon : s.artifactAselect, ids.at(picked).toStdString());
    QCOMPARE(s.dialoglabel, std::string("user1"));
    QCOMPARE(refreshed.count(), 1);
  }

  // A key frames the option it moves to.
  void aKeyFramesTheOption() {
    // The Down press below moves currentIndex to 1, so the default set A choice must sit at index
    // 0.
    QPointer<QObject> dialog = openPicker("equipment.setA", "setPickerA");
    QVERIFY(dialog);
    QQuickItem* frame = findItem(window(), "pickerHighlight");
    QVERIFY(frame && !frame->isVisible());
    QTest::keyClick(window(), Qt::Key_Down);
    QVERIFY(frame->isVisible());
    QCOMPARE(findItem(window(), "pickerList")->property("currentIndex").toInt(), 1);
  }

  // Escape closes without picking. No refresh happens, set B keeps its default, and dialoglabel
  // stays empty, unlike the "user1" that follows a pick.
  void setPickerDismissedByEscapeChangesNothing() {
    QPointer<QObject> dialog = openPicker("equipment.setB", "setPickerB");
    QVERIFY(dialog);
    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(page().state().artifactBselect, std::string("blizzard"));
    QCOMPARE(page().state().dialoglabel, std::string(""));
  }
};

// Supplies main(), which creates the application object and runs the private slots. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PickersTest)
#include "pickers_test.moc"
