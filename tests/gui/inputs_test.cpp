// The character and equipment panels in the running app: keyboard steps that store table keys
// and rebuild the page, values off the sliders' grid shown and never written back, the weapon
// card and its picker by keyboard, delegates that outlive rebuilds, every control reachable by
// Tab, and rows that scale down in a narrow column.

#include <QFontInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/app_root.h"
#include "dialogs/picker_dialogs.h"
#include "gui_test_support.h"
#include "models/keyed_list_model.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;

namespace {

// A row's role in one of the page's panel models, by row id.
QVariant rowData(KeyedListModel* model, const QString& rowId, int role) {
  for (int i = 0; model && i < model->rowCount(); ++i) {
    const QModelIndex index = model->index(i);
    if (index.data(KeyedListModel::RowIdRole).toString() == rowId) return index.data(role);
  }
  return {};
}

// Every visible, non-empty text under an item (plain texts and text inputs), with the pixel
// size it is drawn at: its font's size times every scale on the way to the window.
QList<QPair<QString, qreal>> drawnTexts(QQuickItem* root) {
  QList<QPair<QString, qreal>> out;
  if (!root || !root->isVisible()) return out;
  const QMetaObject* meta = root->metaObject();
  while (meta && qstrcmp(meta->className(), "QQuickText") != 0 &&
         qstrcmp(meta->className(), "QQuickTextInput") != 0)
    meta = meta->superClass();
  const QString text = root->property("text").toString();
  if (meta && !text.isEmpty()) {
    const qreal scale = root->mapRectToScene({0, 0, 1, 1}).height();
    const QFont font = root->property("font").value<QFont>();
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    out.append(qMakePair(text, pixels * scale));
  }
  for (QQuickItem* child : root->childItems()) out += drawnTexts(child);
  return out;
}

// The items under root whose object names start with prefix, in tree order.
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& prefix) {
  QList<QQuickItem*> out;
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName().startsWith(prefix)) out.append(child);
    out += itemsNamed(child, prefix);
  }
  return out;
}

QString accessibleName(QQuickItem* item) {
  QQmlExpression expression(qmlContext(item), item, "Accessible.name");
  return expression.evaluate().toString();
}

}  // namespace

class InputsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  QPointer<QQuickItem> character_;
  QPointer<QQuickItem> equipment_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }
  // The picture of the weapon card's current choice.
  QUrl weaponChoiceImage() {
    return toVariant(dialogs::pickerChoice(dialogs::PickerKind::Weapon, page().state(),
                                           page().translator()))
        .value("image")
        .toUrl();
  }

  // The panels as the frame places them: side by side over the page, in the app's engine, so
  // they reach the app's page.
  QQuickItem* place(const QString& file, qreal x, qreal width, qreal height) {
    QQmlComponent component(root_->engine(),
                            QUrl("qrc:/Drovank/screen/qml/inputs/" + file + ".qml"));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
      qWarning() << component.errors();
      return nullptr;
    }
    item->setParent(window()->contentItem());
    item->setParentItem(window()->contentItem());
    item->setZ(10);
    item->setPosition({x, 0});
    item->setSize({width, height});
    return item;
  }

  QQuickItem* inCharacter(const QString& name) { return findItem(character_.data(), name); }
  QQuickItem* inEquipment(const QString& name) { return findItem(equipment_.data(), name); }

  // The Qt slider inside one of the panels' slider controls, with the keyboard focus.
  QQuickItem* focusSlider(QQuickItem* panel, const QString& rowId) {
    QQuickItem* control = findItem(panel, "slider." + rowId);
    QQuickItem* slider = control ? findItem(control, "slider") : nullptr;
    if (slider) slider->forceActiveFocus(Qt::TabFocusReason);
    return slider;
  }

  // Renders the window once, so every binding of the panels has run and drawn.
  void render() { QVERIFY(!window()->grabWindow().isNull()); }

  QString atkHeader() {
    return rowData(page().panel("basic"), "basic.atk",
                   KeyedListModel::roleOf(screen::Field::header))
        .toString();
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  void init() {
    // Any QML warning (an input left out, a binding loop) fails the test.
    QTest::failOnWarning(QRegularExpression(".*"));
    testing::clearSettings();
    root_ = std::make_unique<AppRoot>(testing::englishDesktop({1300, 900}));
    QVERIFY(root_->start());
    character_ = place("CharacterPanel", 0, 560, 900);
    equipment_ = place("EquipmentPanel", 580, 600, 900);
    QVERIFY(character_ && equipment_);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
  }

  void cleanup() {
    delete character_;
    delete equipment_;
    root_.reset();
  }

  void characterLevelKeyStoresTableKeyAndRebuilds_data() {
    // Ganyu's base ATK is the same at 1 and 10; Yoimiya's is not.
    QTest::addColumn<QString>("character");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("1, right: 10, not 11")
        << "yoimiya" << qint64(1) << int(Qt::Key_Right) << qint64(10);
    QTest::newRow("90, left: 80") << "ganyu" << qint64(90) << int(Qt::Key_Left) << qint64(80);
    QTest::newRow("imported 85, left: 80")
        << "ganyu" << qint64(85) << int(Qt::Key_Left) << qint64(80);
    QTest::newRow("imported 85, right: 90")
        << "ganyu" << qint64(85) << int(Qt::Key_Right) << qint64(90);
  }
  void characterLevelKeyStoresTableKeyAndRebuilds() {
    QFETCH(QString, character);
    QFETCH(qint64, start);
    QFETCH(int, key);
    QFETCH(qint64, stored);
    page().act("selectcharacter/" + character);
    page().setState([&](MyHomePageState& s) { s.level = start; });
    const QString header = atkHeader();
    QVERIFY(!header.isEmpty());

    QVERIFY(focusSlider(character_, "character.level"));
    QTest::keyClick(window(), Qt::Key(key));
    QCOMPARE(page().state().level, stored);
    QVERIFY2(atkHeader() != header, qPrintable(header));
    QCOMPARE(inCharacter("slider.character.level")->property("label").toString(),
             QString("Lv: %1").arg(stored));
  }

  void valuesOffTheGridAreShownAndNotWrittenBack_data() {
    QTest::addColumn<qint64>("level");
    QTest::addColumn<qint64>("weaponlv");
    QTest::newRow("between stops") << qint64(85) << qint64(87);
    QTest::newRow("above the range") << qint64(200) << qint64(95);
    QTest::newRow("below the range") << qint64(0) << qint64(-3);
  }
  void valuesOffTheGridAreShownAndNotWrittenBack() {
    QFETCH(qint64, level);
    QFETCH(qint64, weaponlv);
    page().state().level = level;
    page().state().weaponlv = weaponlv;
    page().refresh();
    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    render();
    QCOMPARE(inCharacter("slider.character.level")->property("label").toString(),
             QString("Lv: %1").arg(level));
    QCOMPARE(inEquipment("slider.equipment.weaponlv")->property("label").toString(),
             QString("Lv: %1").arg(weaponlv));
    QCOMPARE(page().state().level, level);
    QCOMPARE(page().state().weaponlv, weaponlv);
    QCOMPARE(refreshed.count(), 0);
  }

  void weaponCardOpensPickerAndAKeyboardPickShowsTheNewWeapon() {
    QQuickItem* card = inEquipment("card.equipment.weapon");
    QVERIFY(card);
    QCOMPARE(accessibleName(card), QString("Amos' Bow"));
    const QUrl before = card->property("image").toUrl();
    QCOMPARE(before, weaponChoiceImage());

    card->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Space);
    QPointer<QObject> dialog = window()->contentItem()->findChild<QObject*>("weaponPicker");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    // The list starts on the current weapon, Amos' Bow: the first Down goes to the next.
    QTest::keyClick(window(), Qt::Key_Down);
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_VERIFY(!dialog);

    QCOMPARE(page().state().weapon, std::string("skywardharp"));
    QCOMPARE(inEquipment("card.equipment.weapon"), card);
    QVERIFY(card->property("image").toUrl() != before);
    QCOMPARE(card->property("image").toUrl(), weaponChoiceImage());
    QCOMPARE(accessibleName(card), QString("Skyward Harp"));
  }

  void setCardsOpenTheirOwnPickers_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("picker");
    QTest::newRow("A") << "card.equipment.setA"
                       << "setPickerA";
    QTest::newRow("B") << "card.equipment.setB"
                       << "setPickerB";
  }
  void setCardsOpenTheirOwnPickers() {
    QFETCH(QString, card);
    QFETCH(QString, picker);
    QQuickItem* item = inEquipment(card);
    QVERIFY(item);
    item->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Return);
    QPointer<QObject> dialog = window()->contentItem()->findChild<QObject*>(picker);
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
  }

  // A set card's caption is a text like any on the page: held, it selects its word; clicked,
  // it does nothing (the card above it opens the picker). It stays out of assistive tools' way:
  // the card tells it.
  void aSetCardsCaptionSelects() {
    for (const char* id : {"equipment.setA", "equipment.setB"}) {
      QQuickItem* caption = inEquipment(QString("caption.") + id);
      QVERIFY(caption);
      QCOMPARE(caption->property("text").toString(), QString("2 set"));
      const QPoint onSet =
          caption->mapToScene({caption->width() - 6, caption->height() / 2}).toPoint();
      QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, onSet);
      QTest::qWait(50);
      QVERIFY(testing::openPopups(window()).isEmpty());
      QVERIFY(!caption->property("selecting").toBool());

      QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, onSet);
      QTRY_VERIFY(caption->property("selecting").toBool());
      QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, onSet);
      auto* editor = caption->property("editor").value<QObject*>();
      QVERIFY(editor);
      QCOMPARE(editor->property("selectedText").toString(), QString("set"));
      QVERIFY(QQmlProperty::read(editor, "Accessible.ignored", qmlContext(editor)).toBool());
      QMetaObject::invokeMethod(caption, "stopSelecting");
      QVERIFY(QQmlProperty::read(caption, "Accessible.ignored", qmlContext(caption)).toBool());
    }
  }

  void focusedControlsKeepTheirDelegateAcrossRebuilds() {
    QQuickItem* control = inEquipment("slider.artifacts.flower.lv");
    QQuickItem* slider = focusSlider(equipment_, "artifacts.flower.lv");
    QVERIFY(slider);
    QTest::keyClick(window(), Qt::Key_Left);
    QCOMPARE(page().state().flv, qint64(16));
    QCOMPARE(inEquipment("slider.artifacts.flower.lv"), control);
    QVERIFY(slider->hasActiveFocus());
    QCOMPARE(control->property("label").toString(), QString("Lv: 16"));
    QTest::keyClick(window(), Qt::Key_Left);
    QCOMPARE(page().state().flv, qint64(12));

    // The sands' main stat, chosen by keyboard.
    QQuickItem* dropdown = inEquipment("dropdown.artifacts.sands.mainstat");
    QVERIFY(dropdown);
    // Named by the slot's caption without its colon and the part's own words.
    const auto shown = [&](const char* key) {
      return QString::fromStdString(page().translator().tr(key));
    };
    QCOMPARE(accessibleName(findItem(dropdown, "dropdown")),
             shown("%1: main stat").replace("%1", shown("Sands:").chopped(1)));
    findItem(dropdown, "dropdown")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Down);
    QCOMPARE(page().state().artifact3mainstatcat, qint64(3));
    QCOMPARE(inEquipment("dropdown.artifacts.sands.mainstat"), dropdown);
    QVERIFY(findItem(dropdown, "dropdown")->hasActiveFocus());
  }

  void slotIconCardOnlyPrints() {
    QQuickItem* icon = inEquipment("card.artifacts.goblet.icon");
    QVERIFY(icon);
    QCOMPARE(accessibleName(icon), QString("Goblet"));
    QSignalSpy refreshed(page().object(), PageDriver::refreshed);
    icon->forceActiveFocus(Qt::TabFocusReason);
    QTest::ignoreMessage(QtInfoMsg, "Card tapped.");
    QTest::keyClick(window(), Qt::Key_Space);
    QCOMPARE(refreshed.count(), 0);
  }

  // Tab visits every card, slider and dropdown of both panels, and each has a name.
  void tabReachesEveryControl() {
    QStringList expected = {"card.equipment.weapon", "slider.equipment.weaponlv",
                            "slider.equipment.weaponref", "card.equipment.setA",
                            "card.equipment.setB"};
    for (const QString field : {"level", "normalatklv", "eskilllv", "eburstlv", "Constellation"}) {
      expected << "slider.character." + field;
    }
    for (const QString slot : {"flower", "plume", "sands", "goblet", "circlet"}) {
      expected << "card.artifacts." + slot + ".icon"
               << "slider.artifacts." + slot + ".star"
               << "slider.artifacts." + slot + ".lv"
               << "card.artifacts." + slot + ".substats";
    }
    for (const QString slot : {"sands", "goblet", "circlet"}) {
      expected << "dropdown.artifacts." + slot + ".mainstat";
    }

    // The control a focused item belongs to: the nearest ancestor named after a row.
    const auto owner = [this](QQuickItem* item) -> QQuickItem* {
      for (; item; item = item->parentItem()) {
        if (item == character_ || item == equipment_) return nullptr;
        const QString name = item->objectName();
        if (name.startsWith("card.") || name.startsWith("slider.") || name.startsWith("dropdown."))
          return item;
      }
      return nullptr;
    };
    QStringList visited;
    inCharacter("slider.character.level")->nextItemInFocusChain()->forceActiveFocus();
    QQuickItem* first = window()->activeFocusItem();
    for (int i = 0; i < 200; ++i) {
      QQuickItem* focused = window()->activeFocusItem();
      QVERIFY(focused);
      if (QQuickItem* control = owner(focused)) {
        if (!visited.contains(control->objectName())) visited << control->objectName();
        QVERIFY2(!accessibleName(focused).isEmpty(), qPrintable(control->objectName()));
      }
      QTest::keyClick(window(), Qt::Key_Tab);
      if (window()->activeFocusItem() == first) break;
    }
    expected.sort();
    visited.sort();
    QCOMPARE(visited, expected);
  }

  void narrowColumnScalesRowsDownAndPortraitCovers() {
    // A column as narrow as the grid's at 992 to 1400: the rows stand their parts one under
    // the other at full size.
    equipment_->setWidth(300);
    character_->setSize({300, 900});
    render();
    QQuickItem* row = inEquipment("artifactRow.circlet");
    QVERIFY(row);
    QCOMPARE(row->property("factor").toReal(), 1.0);
    QVERIFY(row->property("stacked").toBool());
    QQuickItem* box = row->childItems().value(0);  // the scaled content
    QVERIFY(box->mapRectToItem(equipment_, {0, 0, box->width(), box->height()}).right() <= 300);
    QQuickItem* setB = inEquipment("card.equipment.setB");
    QVERIFY(setB->mapRectToItem(equipment_, {0, 0, setB->width(), setB->height()}).right() <= 300);
    // Narrower than the rows' least width, they are scaled down as a whole.
    equipment_->setWidth(180);
    render();
    QVERIFY(row->property("factor").toReal() < 1);
    QVERIFY(box->mapRectToItem(equipment_, {0, 0, box->width(), box->height()}).right() <= 180);
    equipment_->setWidth(300);
    QQuickItem* sliders = inCharacter("characterSliders");
    QVERIFY(sliders->width() <= 300);
    QQuickItem* portrait = inCharacter("portrait");
    QVERIFY(portrait);
    QCOMPARE(portrait->size(), character_->size());

    // Short of its content, the equipment panel scrolls a control that takes the focus
    // into view.
    equipment_->setHeight(400);
    QQuickItem* scroll = inEquipment("equipmentScroll");
    QTRY_VERIFY(scroll->property("contentHeight").toReal() > scroll->height());
    QVERIFY(focusSlider(equipment_, "artifacts.circlet.lv"));
    QTRY_VERIFY(scroll->property("contentY").toReal() > 0);
  }

  // In the app's own grid, at the widths players use in each language: no text of the
  // character and equipment panels is drawn smaller than 11 px, every main stat a dropdown can
  // show stands whole in its box, and every sub-stat card line (the prompt included) stays
  // inside its card.
  void inputColumnsStayReadableAtEveryWidth() {
    delete character_;
    delete equipment_;
    const QList<QSize> sizes = {{390, 844}, {992, 900}, {1200, 900}, {1400, 900}};
    const QStringList mainStatSlots = {"sands", "goblet", "circlet"};
    for (const QString& locale : {QString("en"), QString("ja-JP"), QString("zh-Hans")}) {
      page().setlanguage(locale);
      for (const QSize& size : sizes) {
        window()->resize(size);
        const QString where = locale + " " + QString::number(size.width());
        for (int code = 1; code <= 11; ++code) {
          for (const QString& slot : mainStatSlots) {
            // The slot's row hands its main stat over as a model of one row.
            const auto* mainStat = qobject_cast<KeyedListModel*>(
                rowData(page().panel("artifacts"), "artifacts." + slot,
                        KeyedListModel::roleOf(screen::Field::mainStat))
                    .value<QObject*>());
            QVERIFY(mainStat && mainStat->rowCount() == 1);
            const QModelIndex at = mainStat->index(0);
            const auto options = at.data(KeyedListModel::roleOf(screen::Field::options)).toList();
            if (code > options.size()) continue;
            page().act(at.data(KeyedListModel::roleOf(screen::Field::action)).toString(), code);
          }
          render();
          for (const QString& slot : mainStatSlots) {
            QQuickItem* box = findItem(
                findItem(window(), "dropdown.artifacts." + slot + ".mainstat"), "dropdown");
            QVERIFY2(box, qPrintable(where));
            auto* text = box->property("contentItem").value<QQuickItem*>();
            const qreal room = text->width() - text->property("leftPadding").toReal() -
                               text->property("rightPadding").toReal();
            QVERIFY2(text->property("contentWidth").toReal() <= room + 0.5,
                     qPrintable(where + " " + slot + " shows " +
                                box->property("displayText").toString() + " cut"));
          }
          // The sizes of texts do not depend on the item chosen: look once per width.
          if (code > 1) continue;
          for (const QString& panel : {QString("panel.character"), QString("panel.equipment")}) {
            for (const auto& [text, pixels] : drawnTexts(findItem(window(), panel))) {
              QVERIFY2(pixels >= 11 - 0.01,
                       qPrintable(
                           QString("%1 %2: \"%3\" at %4 px").arg(where, panel, text).arg(pixels)));
            }
          }
          for (const QString& slot : {QString("flower"), QString("sands")}) {
            QQuickItem* card = findItem(window(), "card.artifacts." + slot + ".substats");
            QVERIFY(card);
            const QRectF inside = card->mapRectToScene({0, 0, card->width(), card->height()});
            int lines = 0;
            for (QQuickItem* line : itemsNamed(card, "line.")) {
              ++lines;
              QQuickItem* drawn = line;  // the text itself
              const qreal width = drawn->property("contentWidth").toReal();
              const QRectF shown =
                  drawn->mapRectToScene({(drawn->width() - width) / 2, 0, width, drawn->height()});
              QVERIFY2(inside.contains(shown), qPrintable(where + " " + slot + " card line"));
            }
            QVERIFY(lines > 0);
          }
        }
      }
    }
  }
};

QTEST_MAIN(InputsTest)
#include "inputs_test.moc"
