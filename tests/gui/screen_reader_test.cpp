// What a screen reader hears from the page, read through QAccessible in the real window, and
// what the keys do where it hears it: dropdowns that tell their choice and the list item the
// arrows are on, sliders named by their caption alone that Home, End and the page keys move,
// sections and damage tiles that tell whether they are open, damage rows, damage tiles' headers
// and sub-stat cards that tell their values, and a drawer that marks its current entries under
// three headings. Expected names come from the translation tables, as the page shows them.

#include <QAccessible>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "screen/page_driver.h"
#include "screen/slider_steps.h"
#include "services/localization.h"

using namespace drovank;
using drovank::testing::findItem;

namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
  return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// A caption as a name: without the colon it ends in, ASCII or full-width.
QString withoutColon(QString text) {
  text = text.trimmed();
  while (text.endsWith(':') || text.endsWith(QChar(0xFF1A))) text.chop(1);
  return text.trimmed();
}

// Every node under an accessible interface, depth first.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& found) {
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) {
      found << child;
      collect(child, found);
    }
  }
}

// What a button does once an assistive tool starts to listen (Qt 6.4): it hands its own checked
// and checkable state to its Accessible, over the values the QML bound there. No test here can
// start that through QAccessible::setActive(): the offscreen platform has no accessibility of its
// own, so QAccessible stays inactive and no button hears of it. False when `button` has no
// Accessible to hand its state to.
bool handOwnStateToListener(QQuickItem* button) {
  bool handed = false;
  for (QObject* child : button ? button->children() : QObjectList()) {
    if (!child->inherits("QQuickAccessibleAttached")) continue;
    child->setProperty("checkable", button->property("checkable"));
    child->setProperty("checked", button->property("checked"));
    handed = true;
  }
  return handed;
}

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  QQuickWindow* window() { return root_->window(); }
  PageDriver page() { return testing::pageOf(*root_); }
  QString shown(const char* key) { return QString::fromStdString(page().translator().tr(key)); }

  void setLocale(const QString& tag) {
    root_->localization().setLocale(*supportedLocaleByTag(tag));
    QTRY_COMPARE(
        shown("Languages"),
        QString::fromStdString(loadTranslationTable(*supportedLocaleByTag(tag)).tr("Languages")));
  }

  // The item `name` (by object name) inside the row or control `owner`.
  QQuickItem* inside(const QString& owner, const QString& name) {
    return findItem(findItem(window(), owner), name);
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() {
    testing::clearSettings();
    root_ = testing::startApp(testing::englishDesktop({1400, 900}));
  }
  void cleanup() {
    QAccessible::setActive(false);
    root_.reset();
  }

  // A dropdown is named by its caption without the colon and tells the item it shows; in its
  // open list, the item the arrows move to reads as selected and focused, and only that one.
  void dropdownsTellTheirChoice_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("en") << "en";
    QTest::newRow("ja") << "ja-JP";
  }
  void dropdownsTellTheirChoice() {
    QFETCH(QString, tag);
    setLocale(tag);
    QQuickItem* box = inside("dropdown.artifacts.sands.mainstat", "dropdown");
    QVERIFY(box);
    QAccessibleInterface* a = accessibleOf(box);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name),
             shown("%1: main stat").replace("%1", withoutColon(shown("Sands:"))));
    const QString shown = box->property("currentText").toString();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(a->text(QAccessible::Description), shown);

    box->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Space);
    auto* popup = box->property("popup").value<QObject*>();
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* list = popup->property("contentItem").value<QQuickItem*>();
    QVERIFY(list);
    const auto itemAt = [list](int index) {
      QQuickItem* item = nullptr;
      QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                Q_ARG(int, index));
      return item;
    };
    const auto marked = [&](int index) {
      QAccessibleInterface* item = accessibleOf(itemAt(index));
      return item && item->state().selected && item->state().focused;
    };
    const int first = box->property("currentIndex").toInt();
    QVERIFY(marked(first));
    for (int step = 1; step <= 2; ++step) {
      QTest::keyClick(window(), Qt::Key_Down);
      QVERIFY2(marked(first + step), qPrintable(QString::number(step)));
      QVERIFY(!marked(first + step - 1));
      QCOMPARE(accessibleOf(itemAt(first + step))->text(QAccessible::Name),
               itemAt(first + step)->property("text").toString());
    }
    QTest::keyClick(window(), Qt::Key_Escape);
  }

  // A slider's name is its caption alone: its value is told as the value, not in the name too.
  void slidersAreNamedByTheirCaption_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("key");
    for (const char* tag : {"en", "ja-JP"}) {
      QTest::addRow("%s talent", tag) << tag << "slider.character.normalatklv"
                                      << "Normal Attack Lv";
      QTest::addRow("%s refinement", tag) << tag << "slider.equipment.weaponref"
                                          << "Refinement";
      QTest::addRow("%s enemy level", tag) << tag << "row.enemydefence.enemylv"
                                           << "EnemyLv";
      QTest::addRow("%s stat scale", tag) << tag << "tools.statscale"
                                          << "Stat scale";
    }
  }
  void slidersAreNamedByTheirCaption() {
    QFETCH(QString, tag);
    QFETCH(QString, owner);
    QFETCH(QString, key);
    setLocale(tag);
    QAccessibleInterface* a = accessibleOf(inside(owner, "slider"));
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), shown(key.toUtf8().constData()));
  }

  // Home and End go to the ends of the slider, Page Up and Page Down a tenth of the range to
  // the next stop beyond it, at least one stop, and the arrows one stop.
  void sliderKeysGoToTheEndsAndByPages_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("after");
    const auto add = [](const char* name, const char* owner, const char* field, qint64 stored,
                        int key, qint64 after) {
      QTest::newRow(name) << owner << field << stored << key << after;
    };
    // 1..90 in 9 steps: a page is one stop.
    add("level home", "slider.character.level", "level", 80, Qt::Key_Home, 1);
    add("level end", "slider.character.level", "level", 40, Qt::Key_End, 90);
    add("level page up", "slider.character.level", "level", 40, Qt::Key_PageUp, 50);
    add("level page down", "slider.character.level", "level", 40, Qt::Key_PageDown, 30);
    // 1..15 in 14 steps: a page is two.
    add("talent page up", "slider.character.normalatklv", "normalatklv", 8, Qt::Key_PageUp, 10);
    add("talent page down", "slider.character.normalatklv", "normalatklv", 8, Qt::Key_PageDown, 6);
    add("talent page up at the top", "slider.character.normalatklv", "normalatklv", 14,
        Qt::Key_PageUp, 15);
    // 1..90 in 18 steps: two stops, ten levels.
    add("weapon page up", "slider.equipment.weaponlv", "weaponlv", 20, Qt::Key_PageUp, 30);
    add("weapon end", "slider.equipment.weaponlv", "weaponlv", 20, Qt::Key_End, 90);
    // The continuous enemy sliders: 9.9 levels on, to the next whole one.
    add("enemy level page up", "row.enemydefence.enemylv", "enemylv", 50, Qt::Key_PageUp, 60);
    add("enemy level page down", "row.enemydefence.enemylv", "enemylv", 50, Qt::Key_PageDown, 40);
    add("enemy level home", "row.enemydefence.enemylv", "enemylv", 50, Qt::Key_Home, 1);
    add("enemy level end", "row.enemydefence.enemylv", "enemylv", 50, Qt::Key_End, 100);
    add("defence page up", "row.enemydefence.enemydefinput", "enemydefinput", 0, Qt::Key_PageUp,
        10);
    // Up and Down go where Right and Left go, on stepped and continuous sliders alike.
    add("talent up", "slider.character.normalatklv", "normalatklv", 8, Qt::Key_Up, 9);
    add("talent down", "slider.character.normalatklv", "normalatklv", 8, Qt::Key_Down, 7);
    add("enemy level up", "row.enemydefence.enemylv", "enemylv", 50, Qt::Key_Up, 51);
    add("enemy level down", "row.enemydefence.enemylv", "enemylv", 50, Qt::Key_Down, 49);
    add("enemy level right", "row.enemydefence.enemylv", "enemylv", 50, Qt::Key_Right, 51);
    add("defence down", "row.enemydefence.enemydefinput", "enemydefinput", 20, Qt::Key_Down, 19);
  }
  void sliderKeysGoToTheEndsAndByPages() {
    QFETCH(QString, owner);
    QFETCH(QString, field);
    QFETCH(qint64, stored);
    QFETCH(int, key);
    QFETCH(qint64, after);
    const auto slider = screen::findSlider(field.toStdString(), page().state());
    QVERIFY(slider);
    page().state().*slider->member = stored;
    page().refresh();

    QQuickItem* track = inside(owner, "slider");
    QVERIFY(track);
    track->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key(key));
    QCOMPARE(page().state().*slider->member, after);
    // The handle stands at the stored value again, and the focus stays on the slider.
    QCOMPARE(accessibleOf(track)->valueInterface()->currentValue().toDouble(), double(after));
    QCOMPARE(window()->activeFocusItem(), track);
  }

  // Section headers and damage tiles tell assistive tools whether they are open, and still
  // take their press; their node sits in the tree where Qt Quick's own would.
  void sectionsTellWhetherTheyAreOpen_data() {
    QTest::addColumn<QString>("owner");
    QTest::newRow("damage tile") << "row.normalattack.ganyu.caim";
    QTest::newRow("options section") << "section.options.character";
  }
  void sectionsTellWhetherTheyAreOpen() {
    QFETCH(QString, owner);
    QQuickItem* header = inside(owner, "sectionHeader");
    QVERIFY2(header, qPrintable(owner));
    QAccessibleInterface* a = accessibleOf(header);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Button);
    QVERIFY(!a->text(QAccessible::Name).isEmpty());
    // The section (its header's nearest owner with an open state) starts closed or open.
    QQuickItem* section = header;
    while (section && !section->property("open").isValid()) section = section->parentItem();
    QVERIFY(section);
    const auto tells = [&](bool open) {
      const QAccessible::State state = a->state();
      return state.expandable && state.expanded == open && state.collapsed == !open &&
             section->property("open").toBool() == open;
    };
    const bool open = section->property("open").toBool();
    QVERIFY(tells(open));

    header->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(a->state().focused);
    QTest::keyClick(window(), Qt::Key_Return);
    QVERIFY(tells(!open));

    QVERIFY(a->actionInterface());
    QVERIFY(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(tells(open));

    QAccessibleInterface* parent = a->parent();
    QVERIFY(parent);
    QVERIFY(parent->indexOfChild(a) >= 0);
    QCOMPARE(parent->child(parent->indexOfChild(a)), a);
    QVERIFY(a->rect().contains(window()->mapToGlobal(header->mapToScene(QPointF(2, 2)).toPoint())));
  }

  // A damage row is one node that tells its title and, as its description, its three values;
  // a sub-stat card tells the stats it lists.
  void rowsAndCardsTellTheirValues() {
    QQuickItem* header = inside("row.normalattack.ganyu.caim", "sectionHeader");
    QVERIFY(header);
    QQuickItem* row =
        testing::findItems(findItem(window(), "row.normalattack.ganyu.caim"), [](QQuickItem* item) {
          return item->objectName().startsWith("row.") && item->property("valueLineName").isValid();
        }).value(0);
    QVERIFY(row);
    QAccessibleInterface* a = accessibleOf(row);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), row->property("title").toString());
    const QString values = accessibleOf(findItem(row, "damageValues"))->text(QAccessible::Name);
    QVERIFY(values.contains(shown("Expectation")));
    QCOMPARE(a->text(QAccessible::Description), values);

    QQuickItem* card = findItem(window(), "card.artifacts.flower.substats");
    QVERIFY(card);
    QCOMPARE(accessibleOf(card)->text(QAccessible::Description),
             shown("Please click to set stats"));
    page().state().stat1atkpercentOn = true;
    page().state().stat1atkpercent = 5.8;
    page().state().stat1CRpercentOn = true;
    page().state().stat1CRpercent = 3.9;
    page().state().stat1oncount = 2;
    page().refresh();
    const QString stats = accessibleOf(card)->text(QAccessible::Description);
    QVERIFY2(stats.contains("5.8") && stats.contains("3.9"), qPrintable(stats));
    QVERIFY(!stats.contains(shown("Please click to set stats")));
  }

  // A damage tile's Tab stop, its header, is named by the tile's title and tells as its
  // description the values of each of its header rows, as each row tells them.
  void damageTilesTellTheirHeaderRowsValues_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("headerRows");
    QTest::newRow("one header row") << "ganyu"
                                    << "row.normalattack.ganyu.caim" << 1;
    QTest::newRow("two header rows") << "itto"
                                     << "row.normalattack.itto.kesagiri" << 2;
  }
  void damageTilesTellTheirHeaderRowsValues() {
    QFETCH(QString, character);
    QFETCH(QString, tile);
    QFETCH(int, headerRows);
    page().act("selectcharacter/" + character);
    QQuickItem* header = nullptr;
    QTRY_VERIFY((header = inside(tile, "sectionHeader")));
    // The tile is closed: the rows made are its header's.
    const QList<QQuickItem*> rows =
        testing::findItems(findItem(window(), tile), [](QQuickItem* item) {
          return item->isVisible() && item->property("valueLineName").isValid();
        });
    QCOMPARE(rows.size(), headerRows);
    QStringList values;
    for (QQuickItem* row : rows) {
      values << accessibleOf(row)->text(QAccessible::Description);
      QVERIFY2(values.last().contains(shown("Expectation")), qPrintable(values.last()));
    }
    QAccessibleInterface* a = accessibleOf(header);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), rows.first()->property("title").toString());
    QCOMPARE(a->text(QAccessible::Description), values.join('\n'));
  }

  // On a fresh start, before any pick, the drawer marks the current character and language as
  // checked, also once an assistive tool starts listening, and only its three group titles are
  // headings.
  void drawerMarksTheCurrentEntriesUnderThreeHeadings() {
    QObject* drawer = testing::openDrawer(window());
    QVERIFY(drawer);
    // An assistive tool starts to listen: every entry hands its own state to it.
    const QList<QQuickItem*> entries =
        testing::findItems(drawer->property("contentItem").value<QQuickItem*>(),
                           [](QQuickItem* item) { return item->objectName() == "drawerEntry"; });
    QVERIFY(!entries.isEmpty());
    for (QQuickItem* entry : entries) QVERIFY(handOwnStateToListener(entry));
    const auto checked = [&](const QString& rowId) {
      QAccessibleInterface* a = accessibleOf(findItem(findItem(window(), rowId), "drawerEntry"));
      return a && a->state().checkable && a->state().checked;
    };
    QVERIFY(checked("drawer.character.ganyu"));
    QVERIFY(checked("drawer.language.en"));
    QVERIFY(!checked("drawer.character.hutao"));
    QVERIFY(!checked("drawer.language.ja-JP"));

    auto* content = drawer->property("contentItem").value<QQuickItem*>();
    QAccessibleInterface* top = accessibleOf(content->parentItem());
    QVERIFY(top);
    QList<QAccessibleInterface*> nodes;
    collect(top, nodes);
    QStringList headings;
    for (QAccessibleInterface* node : nodes) {
      if (node->role() == QAccessible::Heading) headings << node->text(QAccessible::Name);
    }
    QCOMPARE(headings, QStringList({shown("character"), shown("Languages"), shown("Others")}));

    // A choice made in the session moves the marks.
    QMetaObject::invokeMethod(findItem(findItem(window(), "drawer.character.hutao"), "drawerEntry"),
                              "clicked");
    QTRY_VERIFY(checked("drawer.character.hutao"));
    QVERIFY(!checked("drawer.character.ganyu"));
  }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
