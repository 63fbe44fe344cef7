// The page as a keyboard and a screen reader meet it, in the real window: sliders that tell
// their value in the player's terms and take one from an assistive tool, every Tab stop named
// apart from the others and marked when it takes focus, named dialogs, the focus given back
// when the message bar closes, and a picker's current choice marked.

#include <QtQml/qqml.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/app_root.h"
#include "dialogs/analysis.h"
#include "exchange/content_client.h"
#include "gui_test_support.h"
#include "items/key_mark.h"
#include "screen/page_driver.h"
#include "screen/slider_steps.h"
#include "services/localization.h"

using namespace drovank;
using drovank::testing::findItem;
using drovank::testing::sceneRect;

namespace {

QAccessibleInterface* accessibleOf(QQuickItem* item) {
  return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QString accessibleName(QQuickItem* item) {
  QAccessibleInterface* a = accessibleOf(item);
  return a ? a->text(QAccessible::Name) : QString();
}

// An item told by the object names on its way up, for messages.
QString describe(QQuickItem* item) {
  QStringList names;
  for (; item; item = item->parentItem()) {
    if (!item->objectName().isEmpty()) names.prepend(item->objectName());
  }
  return names.join('/');
}

// A key's text in the page's current language.
QString translated(const PageDriver& page, const char* key) {
  return QString::fromStdString(page.translator().tr(key));
}

// The WCAG contrast ratio of two opaque colours.
double contrast(QColor a, QColor b) {
  const auto luminance = [](QColor c) {
    const auto channel = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether any pixel of the area differs between the two pictures.
bool differsWithin(const QImage& a, const QImage& b, QRect area) {
  area = area.intersected(a.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return true;
    }
  }
  return false;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  QQuickWindow* window() { return root_->window(); }
  PageDriver page() { return testing::pageOf(*root_); }

  // The slider of a control, by the control's object name.
  QQuickItem* sliderOf(const QString& control) {
    return findItem(findItem(window(), control), "slider");
  }

  QObject* openedPopup(const char* name) { return testing::openedPopup(window(), name); }

  // A popup as assistive tools find it above its content: the dialog that holds it.
  static QAccessibleInterface* dialogOf(QObject* popup) {
    auto* item = popup->property("contentItem").value<QQuickItem*>();
    while (item && !accessibleOf(item)) item = item->parentItem();
    QAccessibleInterface* a = accessibleOf(item);
    while (a && a->role() != QAccessible::Dialog) a = a->parent();
    return a;
  }

  // Every stop of the window's Tab chain, from the first until Tab comes back to it.
  QList<QQuickItem*> tabStops() {
    QList<QQuickItem*> stops;
    QQuickItem* first = window()->contentItem()->nextItemInFocusChain(true);
    if (!first) return stops;
    first->forceActiveFocus(Qt::TabFocusReason);
    for (int i = 0; i < 500; ++i) {
      QQuickItem* focused = window()->activeFocusItem();
      if (!focused || stops.contains(focused)) break;
      stops << focused;
      QTest::keyClick(window(), Qt::Key_Tab);
    }
    return stops;
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() {
    testing::clearSettings();
    root_ = testing::startApp(testing::englishDesktop({1400, 900}));
  }
  void cleanup() { root_.reset(); }

  // Each slider tells its field's value and range, not the step it stands on; a value an
  // assistive tool sets goes to the nearest stop and is stored and rebuilt as a drag's would
  // be, and its increase goes to the next stop as a key does.
  void slidersTellAndTakeThePlayersValues_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("set");
    QTest::addColumn<qint64>("nearest");
    QTest::addColumn<qint64>("increased");
    QTest::newRow("character level")
        << "slider.character.level"
        << "level" << qint64(80) << 1.0 << 90.0 << 44.0 << qint64(40) << qint64(50);
    QTest::newRow("weapon level") << "slider.equipment.weaponlv"
                                  << "weaponlv" << qint64(80) << 1.0 << 90.0 << 63.0 << qint64(65)
                                  << qint64(70);
    QTest::newRow("refinement") << "slider.equipment.weaponref"
                                << "weaponref" << qint64(1) << 1.0 << 5.0 << 3.2 << qint64(3)
                                << qint64(4);
    QTest::newRow("flower stars") << "slider.artifacts.flower.star"
                                  << "fstar" << qint64(5) << 4.0 << 5.0 << 4.0 << qint64(4)
                                  << qint64(5);
    QTest::newRow("flower level") << "slider.artifacts.flower.lv"
                                  << "flv" << qint64(20) << 1.0 << 20.0 << 9.0 << qint64(8)
                                  << qint64(12);
    QTest::newRow("stat scale") << "tools.statscale"
                                << "statscale" << qint64(1) << 1.0 << 10.0 << 7.0 << qint64(7)
                                << qint64(8);
    QTest::newRow("beyond the end")
        << "tools.dmgscale"
        << "dmgscale" << qint64(1) << 1.0 << 10.0 << 50.0 << qint64(10) << qint64(10);
  }
  void slidersTellAndTakeThePlayersValues() {
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(qint64, stored);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, set);
    QFETCH(qint64, nearest);
    QFETCH(qint64, increased);
    const auto slider = screen::findSlider(field.toStdString(), page().state());
    QVERIFY(slider);
    page().state().*slider->member = stored;
    page().refresh();

    QAccessibleInterface* accessible = accessibleOf(sliderOf(control));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), double(stored));
    QCOMPARE(value->minimumValue().toDouble(), min);
    QCOMPARE(value->maximumValue().toDouble(), max);

    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    value->setCurrentValue(set);
    QCOMPARE(page().state().*slider->member, nearest);
    QVERIFY(!refreshed.isEmpty());
    QCOMPARE(value->currentValue().toDouble(), double(nearest));

    accessible->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(page().state().*slider->member, increased);
    QCOMPARE(value->currentValue().toDouble(), double(increased));
  }

  // Tab from the first stop until it wraps: every stop has a name, and no two share one, in
  // English and in Japanese.
  void everyTabStopHasANameOfItsOwn_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("characterLevel");
    QTest::newRow("en") << "en"
                        << "Character level";
    QTest::newRow("ja") << "ja-JP" << QString::fromUtf8("キャラクターのレベル");
  }
  void everyTabStopHasANameOfItsOwn() {
    QFETCH(QString, tag);
    QFETCH(QString, characterLevel);
    root_->localization().setLocale(*supportedLocaleByTag(tag));
    QTRY_COMPARE(accessibleName(sliderOf("slider.character.level")), characterLevel);

    const QList<QQuickItem*> stops = tabStops();
    QVERIFY2(stops.size() > 50, qPrintable(QString::number(stops.size())));
    QHash<QString, QQuickItem*> named;
    for (QQuickItem* stop : stops) {
      const QString name = accessibleName(stop);
      QVERIFY2(!name.isEmpty(), qPrintable(describe(stop)));
      QVERIFY2(!named.contains(name),
               qPrintable(name + ": " + describe(named.value(name)) + " and " + describe(stop)));
      named.insert(name, stop);
    }
  }

  // Every Tab stop of the page changes what is drawn inside it when it takes the focus, also
  // under the software renderer the tests run with.
  void everyTabStopIsMarkedWhenFocused() {
    const QList<QQuickItem*> stops = tabStops();
    QVERIFY(stops.size() > 50);
    // Holds the focus away from the page without moving it.
    QQuickItem elsewhere(window()->contentItem());
    QStringList unmarked;
    for (QQuickItem* stop : stops) {
      // Once focused, the stop is in sight; the page then stays where it is.
      stop->forceActiveFocus(Qt::TabFocusReason);
      elsewhere.forceActiveFocus();
      const QImage before = window()->grabWindow();
      stop->forceActiveFocus(Qt::TabFocusReason);
      const QImage after = window()->grabWindow();
      if (!differsWithin(before, after, sceneRect(stop).toAlignedRect()))
        unmarked << describe(stop);
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
  }

  // The sub-stat editor's check boxes show where the keyboard is.
  void subStatCheckBoxIsMarkedWhenFocused() {
    page().act("_showSimpleDialog2");
    QObject* dialog = nullptr;
    QTRY_VERIFY((dialog = window()->contentItem()->findChild<QObject*>("subStatEditor")) &&
                dialog->property("opened").toBool());
    QQuickItem* check = testing::findItems(window()->contentItem(), [](QQuickItem* item) {
                          return item->objectName().startsWith("check.");
                        }).value(0);
    QVERIFY(check && check->isVisible());
    const QImage before = window()->grabWindow();
    check->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(differsWithin(before, window()->grabWindow(), sceneRect(check).toAlignedRect()));
  }

  // The dialogs and pages that take the focus as a whole are named in the page's language: the
  // sub-stat editor by the slot it edits, the video page by its title.
  void dialogsAreNamed_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("sub-stat editor") << "subStatEditor";
    QTest::newRow("share link") << "shareLinkDialog";
    QTest::newRow("video page") << "videoPage";
  }
  void dialogsAreNamed() {
    QFETCH(QString, dialog);
    for (const QString& tag : {QString("en"), QString("ja-JP")}) {
      root_->localization().setLocale(*supportedLocaleByTag(tag));
      QString expected;
      if (dialog == "subStatEditor") {
        page().act("_showSimpleDialog2");
        expected = translated(page(), "Sub-stat editor: %1").arg(translated(page(), "a2"));
        QVERIFY(expected.contains(translated(page(), "a2")));
      } else if (dialog == "shareLinkDialog") {
        root_->content().openShareLink("abc-1");
        expected = translated(page(), "Link to this build");
      } else {
        page().act("openvideopage");
        expected = translated(page(), "Recommended Video");
      }
      QObject* popup = openedPopup(qPrintable(dialog));
      QVERIFY(popup);
      QAccessibleInterface* a = dialogOf(popup);
      QVERIFY(a);
      QCOMPARE(a->text(QAccessible::Name), expected);
      QMetaObject::invokeMethod(popup, "close");
      QTRY_VERIFY(!window()->contentItem()->findChild<QObject*>(dialog));
    }
  }

  // A sub-stat's check box says that it switches the stat on, apart from the slider and the
  // value beside it.
  void subStatCheckBoxSaysItSwitchesTheStatOn() {
    for (const QString& tag : {QString("en"), QString("ja-JP")}) {
      root_->localization().setLocale(*supportedLocaleByTag(tag));
      page().act("_showSimpleDialog");  // the flower
      QObject* popup = openedPopup("subStatEditor");
      QVERIFY(popup);
      const struct {
        const char* kind;
        const char* key;
        const char* suffix;
      } rows[] = {{"atkpercent", "ATK", "%"}, {"atk", "ATK", ""}, {"EM", "Elemental Mastery", ""}};
      for (const auto& row : rows) {
        const QString id = QString("substat.1.") + row.kind;
        const QString name = accessibleName(findItem(window(), "check." + id + ".switch"));
        QCOMPARE(name,
                 translated(page(), "Switch on %1").arg(translated(page(), row.key) + row.suffix));
        QVERIFY(name != accessibleName(sliderOf("slider." + id + ".slide")));
      }
      QMetaObject::invokeMethod(popup, "close");
      QTRY_VERIFY(!window()->contentItem()->findChild<QObject*>("subStatEditor"));
    }
  }

  // The analysis is one button, named by its target, whose description reads the subtitle and
  // every row's increments and gains, in each language.
  void analysisReadsEveryRow_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("en") << "en";
    QTest::newRow("ja") << "ja-JP";
  }
  void analysisReadsEveryRow() {
    QFETCH(QString, tag);
    root_->localization().setLocale(*supportedLocaleByTag(tag));
    page().act("selectcharacter/hutao");
    page().act("_showSimpleDialogC");
    QVERIFY(openedPopup("analysisDialog"));
    QAccessibleInterface* option = accessibleOf(findItem(window(), "analysisOption"));
    QVERIFY(option);
    QCOMPARE(option->role(), QAccessible::Button);
    QVERIFY(option->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    const dialogs::Analysis analysis = dialogs::analyse(page().state(), page().translator());
    QCOMPARE(option->text(QAccessible::Name), QString::fromStdString(analysis.targetLine));
    const QString description = option->text(QAccessible::Description);
    QVERIFY2(description.contains(QString::fromStdString(analysis.subtitle)),
             qPrintable(description));
    QCOMPARE(analysis.rows.size(), std::size_t{7});
    for (const dialogs::AnalysisRow& row : analysis.rows) {
      for (const dialogs::AnalysisIncrement& increment : row.increments) {
        const QString read = QString::fromStdString(increment.label + " " + increment.gainText);
        QVERIFY2(description.contains(read), qPrintable(read + " in " + description));
      }
    }
  }

  // Tab in the analysis, opened by the mouse (the keyboard marks its option at once), marks its
  // one option under the software renderer too.
  void analysisOptionIsMarkedWhenTabbedTo() {
    QQuickItem* button = findItem(window(), "analysisButton");
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                      sceneRect(button).center().toPoint());
    QVERIFY(openedPopup("analysisDialog"));
    QQuickItem* option = findItem(window(), "analysisOption");
    QTRY_VERIFY(option->hasActiveFocus());
    const QImage before = window()->grabWindow();
    QTest::keyClick(window(), Qt::Key_Tab);
    QVERIFY(option->hasActiveFocus());
    QVERIFY(differsWithin(before, window()->grabWindow(), sceneRect(option).toAlignedRect()));
  }

  // Return and Enter on the video page's back button close the page, as Space does.
  void videoPageBackTakesReturnAndEnter() {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      page().act("openvideopage");
      QVERIFY(openedPopup("videoPage"));
      findItem(window(), "videoBack")->forceActiveFocus(Qt::TabFocusReason);
      QTest::keyClick(window(), key);
      QTRY_VERIFY2(!window()->contentItem()->findChild<QObject*>("videoPage"),
                   qPrintable(QString::number(key)));
    }
  }

  // The focus mark of the tools' buttons and of the floating analysis button stands out from
  // what surrounds it by 3:1 at least, on the pale page and whatever the theme's fill: outside
  // the button's face, what the mark changes reaches that contrast against the same pixels
  // unfocused, all round the face. The analysis button's face is a disc, and its ring stands a
  // gap away from it: the pixels just outside the disc do not change.
  void buttonsFocusMarkStandsOut_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("character");
    for (const bool round : {false, true}) {
      const QString control = round ? "analysisButton" : "tools.export";
      for (const QString& character : testing::rosterCharacters()) {
        QTest::newRow(qPrintable(control + ", " + character)) << control << round << character;
      }
    }
  }
  void buttonsFocusMarkStandsOut() {
    QFETCH(QString, control);
    QFETCH(bool, round);
    QFETCH(QString, character);
    page().act("selectcharacter/" + character);
    QQuickItem* button = findItem(window(), control);
    button->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem elsewhere(window()->contentItem());
    elsewhere.forceActiveFocus();
    const QImage before = window()->grabWindow();
    button->forceActiveFocus(Qt::TabFocusReason);
    const QImage after = window()->grabWindow();

    const auto* face = button->property("background").value<QQuickItem*>();
    QVERIFY(face);
    const QRect inside = sceneRect(face).toAlignedRect();
    const QRect around = inside.adjusted(-8, -8, 8, 8).intersected(after.rect());
    const auto onFace = [&](int x, int y) {
      if (!round) return inside.contains(x, y);
      const QPointF fromCentre = QPointF(x + 0.5, y + 0.5) - QRectF(inside).center();
      return std::hypot(fromCentre.x(), fromCentre.y()) <= inside.width() / 2.0;
    };
    const auto inGap = [&](int x, int y) {
      const QPointF fromCentre = QPointF(x + 0.5, y + 0.5) - QRectF(inside).center();
      const double distance = std::hypot(fromCentre.x(), fromCentre.y());
      return round && distance > inside.width() / 2.0 + 0.5 &&
             distance < inside.width() / 2.0 + 1.5;
    };
    int standing = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
      for (int x = around.left(); x <= around.right(); ++x) {
        if (onFace(x, y)) continue;
        QVERIFY2(!inGap(x, y) || after.pixelColor(x, y) == before.pixelColor(x, y),
                 qPrintable(QString("at %1,%2").arg(x).arg(y)));
        if (contrast(after.pixelColor(x, y), before.pixelColor(x, y)) >= 3.0) ++standing;
      }
    }
    const int perimeter = round ? static_cast<int>(std::ceil(M_PI * inside.width()))
                                : 2 * (inside.width() + inside.height());
    QVERIFY2(standing >= perimeter,
             qPrintable(QString("%1 of %2 pixels").arg(standing).arg(perimeter)));
  }

  // An assistive tool's press acts as a click on the page's own buttons.
  void pressActionClicks_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("analysis") << "analysisButton";
    QTest::newRow("menu") << "menuButton";
    QTest::newRow("tools") << "tools.export";
  }
  void pressActionClicks() {
    QFETCH(QString, button);
    QQuickItem* item = findItem(window(), button);
    QVERIFY(item);
    QSignalSpy clicked(item, SIGNAL(clicked()));
    QAccessibleInterface* a = accessibleOf(item);
    QVERIFY(a && a->actionInterface());
    QVERIFY(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
  }

  // Return on the bar's "×" closes it and gives the focus back to the control that had it
  // before, so the next Tab goes on through the page.
  void closingTheBarByKeyGivesTheFocusBack() {
    sliderOf("tools.dmgscale")->forceActiveFocus(Qt::TabFocusReason);
    page().messageRequested("A message", QColor(Qt::red));
    QQuickItem* bar = findItem(window(), "messageBar");
    QTRY_VERIFY(bar->isVisible());
    QQuickItem* close = findItem(bar, "messageBarClose");
    QQuickItem* before = testing::tabUntil(window(), close);
    QCOMPARE(window()->activeFocusItem(), close);
    QTest::keyClick(window(), Qt::Key_Return);
    QVERIFY(!bar->isVisible());
    QCOMPARE(window()->activeFocusItem(), before);
    QTest::keyClick(window(), Qt::Key_Tab);
    QQuickItem* next = window()->activeFocusItem();
    QVERIFY2(next && next != before && next->isVisible() && next->isAncestorOf(close) == false &&
                 !bar->isAncestorOf(next),
             qPrintable(describe(next)));
  }

  // A section header that an assistive tool focuses comes into view, clear of the floating
  // button: before any press, and after a click, which would keep the page still for a focus
  // of its own.
  void aSectionAnAssistiveToolFocusesComesIntoView_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("clickedFirst");
    for (QSize size : {QSize(420, 800), QSize(1280, 800)}) {
      for (const bool clicked : {false, true}) {
        QTest::newRow(qPrintable(QString("%1x%2, %3")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(clicked ? "after a click on the app bar" : "no press")))
            << size << clicked;
      }
    }
  }
  void aSectionAnAssistiveToolFocusesComesIntoView() {
    QFETCH(QSize, size);
    QFETCH(bool, clickedFirst);
    root_ = testing::startApp(testing::englishDesktop(size));
    const QRectF shown(QPointF(), window()->size());
    if (clickedFirst) {
      QQuickItem* title = findItem(window(), "appBarTitle");
      QVERIFY(title);
      QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                        sceneRect(title).center().toPoint());
    }
    const QList<QQuickItem*> below =
        testing::findItems(window()->contentItem(), [&](QQuickItem* item) {
          return item->objectName() == "sectionHeader" && item->isVisible() &&
                 sceneRect(item).top() > shown.bottom();
        });
    QVERIFY(!below.isEmpty());
    QQuickItem* header = below.first();
    QAccessibleInterface* a = accessibleOf(header);
    QVERIFY(a && a->actionInterface());
    // The header's border follows any focus; whether the focus came as the keyboard's is what
    // the keyboard mark of every control reads.
    auto* mark = qobject_cast<KeyMark*>(qmlAttachedPropertiesObject<KeyMark>(header, true));
    QVERIFY(mark);

    a->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(window()->activeFocusItem(), header);
    QVERIFY2(mark->shown(), "the focus came as no key's");
    QTRY_VERIFY2(shown.contains(sceneRect(header)), qPrintable(describe(header)));
    QVERIFY(!sceneRect(header).intersects(sceneRect(findItem(window(), "analysisButton"))));
  }

  // A picker marks the current choice, also once the keyboard has moved off it.
  void pickerMarksTheCurrentChoice() {
    page().act("_showSimpleDialogw");
    QObject* dialog = nullptr;
    QTRY_VERIFY((dialog = window()->contentItem()->findChild<QObject*>("weaponPicker")) &&
                dialog->property("opened").toBool());
    const auto marked = [&](const QString& id) {
      QQuickItem* option = findItem(window(), "pickerOption." + id);
      QQuickItem* mark = findItem(option, "pickerChosenMark");
      return mark && mark->isVisible() && accessibleOf(option)->state().checked;
    };
    QVERIFY(marked("amos"));
    QTest::keyClick(window(), Qt::Key_Down);
    QVERIFY(marked("amos"));
    QVERIFY(!marked("skywardharp"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
