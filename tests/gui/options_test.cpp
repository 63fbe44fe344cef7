// The options panel over the real app's page: sections that stay as the user left them through
// a rebuild, digit boxes that keep their focus and text while every keystroke recomputes the
// page, and chips that report without flipping themselves.

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "models/keyed_list_model.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;

namespace {

// Every row of a model and of its entries, as "id=text|value" lines (a title's text, a block's
// header, a legend entry's title and value): what the panel shows (rows parked for reuse left
// out).
QString shown(const KeyedListModel* model) {
  QString out;
  if (!model) return out;
  for (int i = 0; i < model->rowCount(); ++i) {
    const QModelIndex index = model->index(i);
    if (!model->data(index, KeyedListModel::PresentRole).toBool()) continue;
    const auto field = [&](screen::Field f) {
      return model->data(index, KeyedListModel::roleOf(f)).toString();
    };
    out += model->data(index, KeyedListModel::RowIdRole).toString() + "=" +
           field(screen::Field::text) + field(screen::Field::header) + field(screen::Field::title) +
           "|" + field(screen::Field::value) + "\n";
    out += shown(model->childModel(i, screen::Field::entries));
  }
  return out;
}

}  // namespace

class OptionsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }

  void nextFrame() { testing::drawNextFrame(window()); }

  QQuickItem* showPanel() {
    return testing::showScreenFile(*root_, "options/OptionsPanel.qml", 420);
  }

  // Types each character as a key press into the focused item.
  void typeText(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window(), *c);
  }

  static bool isOpen(QQuickItem* panel, const QString& section) {
    QQuickItem* item = findItem(panel, "section.options." + section);
    return item && item->property("open").toBool();
  }

  // Opens or closes a section as the user does: its header, by keyboard.
  void toggle(QQuickItem* panel, const QString& section) {
    QQuickItem* header = findItem(findItem(panel, "section.options." + section), "sectionHeader");
    QVERIFY(header);
    header->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Return);
  }

  QQuickItem* chip(QQuickItem* panel, const QString& id) {
    QQuickItem* entry = findItem(panel, "option.options." + id);
    return entry && entry->childItems().size() > 0 ? entry : nullptr;
  }

  // The chip an entry shows, however deep its kind puts it: the item around its check box
  // that says whether it is selected (the entry says so for its row too).
  static QQuickItem* chipOf(QQuickItem* entry) {
    QQuickItem* item = entry ? findItem(entry, "chipCheck") : nullptr;
    while (item && item != entry && !item->property("selected").isValid())
      item = item->parentItem();
    return item != entry ? item : nullptr;
  }

  static bool selected(QQuickItem* entry) {
    QQuickItem* shownChip = chipOf(entry);
    return shownChip && shownChip->property("selected").toBool();
  }

  void tapChip(QQuickItem* entry) {
    QQuickItem* shownChip = chipOf(entry);
    QVERIFY(shownChip);
    shownChip->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Space);
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  void init() {
    testing::clearSettings();
    root_ = testing::startScreenApp();
  }

  void cleanup() { root_.reset(); }

  void sectionsKeepTheirOpenStateAcrossARebuild() {
    QQuickItem* panel = showPanel();
    QCOMPARE(findItem(panel, "row.options.title")->property("height").toReal() > 0, true);
    for (const char* open : {"character", "weapon", "artifact"})
      QVERIFY2(isOpen(panel, open), open);
    for (const char* closed : {"buffs", "manual"}) QVERIFY2(!isOpen(panel, closed), closed);

    toggle(panel, "buffs");
    toggle(panel, "character");
    QVERIFY(isOpen(panel, "buffs"));
    QVERIFY(!isOpen(panel, "character"));

    QPointer<QQuickItem> buffs = findItem(panel, "section.options.buffs");
    page().act("switchchipselected/pyro2On", true);
    page().act("selectcharacter/eula", {});
    nextFrame();
    QCOMPARE(findItem(panel, "section.options.buffs"), buffs.data());
    QVERIFY(isOpen(panel, "buffs"));
    QVERIFY(!isOpen(panel, "character"));
    QVERIFY(isOpen(panel, "weapon"));
    QVERIFY(selected(chip(panel, "buffs.pyro2On")));
  }

  void layoutRowsKeepTheirControlsTogether_data() {
    QTest::addColumn<qreal>("width");
    QTest::newRow("a phone's column") << qreal(380);
    QTest::newRow("a desktop grid's column") << qreal(230);
  }
  // Xiao's five controls stand one under the other; a manual adjustment's chip is followed by
  // its own box, on its line or right under it, never by another's; a supporting character's
  // row is centred.
  void layoutRowsKeepTheirControlsTogether() {
    QFETCH(qreal, width);
    page().act("selectcharacter/xiao", {});
    QQuickItem* panel = showPanel();
    panel->setWidth(width);
    toggle(panel, "manual");
    toggle(panel, "buffs");
    nextFrame();
    auto rect = [&](const QString& id) {
      QQuickItem* item = chipOf(findItem(panel, "option.options." + id));
      if (!item) item = findItem(panel, "option.options." + id);
      return item ? item->mapRectToScene({0, 0, item->width(), item->height()}) : QRectF();
    };

    const QStringList xiao = {"xiaoqOn", "xiao.conqueror", "xiaotalent1value.5", "xiao.dissolution",
                              "xiaotalent2value.0"};
    for (int i = 1; i < xiao.size(); ++i) {
      QVERIFY2(rect("character." + xiao[i]).top() >= rect("character." + xiao[i - 1]).bottom(),
               qPrintable(xiao[i]));
    }
    QCOMPARE(rect("character.xiaotalent1value.10").top(),
             rect("character.xiaotalent1value.5").top());

    const qreal gap = 4;  // within a unit
    for (const char* field :
         {"manualatk", "manualCRpercent", "manualatkpercent", "manualCDpercent", "manualEM",
          "manualDMGpercent", "manualresdebuff", "manualbasicatk"}) {
      const QRectF chipRect = rect(QString("manual.") + field + "On");
      const QRectF box = rect(QString("manual.") + field);
      QVERIFY(!chipRect.isEmpty() && !box.isEmpty());
      const bool sameLine = qFuzzyCompare(box.bottom(), chipRect.bottom()) &&
                            qAbs(box.left() - chipRect.right() - gap) < 1;
      const bool under = box.top() >= chipRect.bottom() &&
                         box.top() - chipRect.bottom() < gap + 1 && box.left() < chipRect.right() &&
                         box.right() > chipRect.left();
      QVERIFY2(sameLine || under, field);
      QVERIFY2(box.right() <= panel->mapRectToScene({0, 0, width, 1}).right(), field);
    }

    // Kazuha's chip and box stand centred: together where they fit on one line, else each.
    QQuickItem* row = findItem(panel, "option.options.buffs.group.kazuha");
    QVERIFY(row);
    const QRectF line = row->mapRectToScene({0, 0, row->width(), row->height()});
    auto centred = [&](qreal left, qreal right) {
      return qAbs((left - line.left()) - (line.right() - right)) < 1;
    };
    const QRectF kazuhaChip = rect("buffs.kazuhatOn");
    const QRectF kazuhaBox = rect("buffs.kazuhaem");
    if (kazuhaBox.top() >= kazuhaChip.bottom()) {
      QVERIFY(centred(kazuhaChip.left(), kazuhaChip.right()));
      QVERIFY(centred(kazuhaBox.left(), kazuhaBox.right()));
    } else {
      QVERIFY(kazuhaBox.left() > kazuhaChip.right());
      QVERIFY(centred(kazuhaChip.left(), kazuhaBox.right()));
    }
  }

  void typingInADigitBoxRecomputesThePageAndKeepsTheBox() {
    page().setState([](MyHomePageState& s) { s.manualatkOn = true; });
    QQuickItem* panel = showPanel();
    toggle(panel, "manual");
    nextFrame();
    QPointer<QQuickItem> input = findItem(chip(panel, "manual.manualatk"), "digitInput");
    QVERIFY(input);
    input->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    QCOMPARE(page().state().manualatk, 0);
    QCOMPARE(input->property("text").toString(), QString());  // empty, not "0"

    const QString before = shown(page().panel("basic"));
    typeText("5x0");  // the letter never enters
    QCOMPARE(page().state().manualatk, 50);
    QCOMPARE(page().state().manualatkcontroller, std::string("50"));
    QVERIFY(shown(page().panel("basic")) != before);
    QVERIFY(input->hasActiveFocus());
    QCOMPARE(input->property("text").toString(), QString("50"));

    // A paste keeps its digits, then as many as fit; a full box takes no more.
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("12ab345");
    QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(input->property("text").toString(), QString("1234"));
    QCOMPARE(page().state().manualatk, 1234);
    typeText("9");
    QCOMPARE(input->property("text").toString(), QString("1234"));
    QVERIFY(input->hasActiveFocus());

    // Leading zeros stay as typed.
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    typeText("007");
    QCOMPARE(page().state().manualatk, 7);
    QCOMPARE(input->property("text").toString(), QString("007"));

    // A text written from elsewhere (an import) waits until the user leaves the box.
    page().setState([](MyHomePageState& s) {
      s.manualatk = 321;
      s.manualatkcontroller = "321";
    });
    nextFrame();
    QCOMPARE(input->property("text").toString(), QString("007"));
    QVERIFY(input->hasActiveFocus());
    input->setFocus(false);
    findItem(panel, "row.options.title")->forceActiveFocus();
    QTRY_COMPARE(input->property("text").toString(), QString("321"));

    // The label floats over the box while it holds text or the focus, and rests inside it
    // while it is empty and left.
    QQuickItem* label = findItem(chip(panel, "manual.manualatk"), "digitLabel");
    QCOMPARE(label->property("opacity").toReal(), 1.0);
    QCOMPARE(input->property("placeholderText").toString(), QString());
    page().setState([](MyHomePageState& s) { s.manualatkcontroller = ""; });
    QTRY_COMPARE(input->property("text").toString(), QString());
    QCOMPARE(label->property("opacity").toReal(), 0.0);
    QCOMPARE(input->property("placeholderText").toString(), QString("Bonus ATK:"));
    input->forceActiveFocus();
    QCOMPARE(label->property("opacity").toReal(), 1.0);
    QCOMPARE(input->property("placeholderText").toString(), QString());
  }

  // A change of weapon shows exactly the new weapon's controls, in its order, in the controls
  // the previous weapons left: switching back and forth makes no new ones.
  void weaponChangesReuseTheControlsOfTheLastWeapon() {
    QQuickItem* panel = showPanel();
    QQuickItem* section = findItem(panel, "section.options.weapon");
    QVERIFY(section && isOpen(panel, "weapon"));
    const auto shownIds = [section] {
      QStringList ids;
      std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->objectName().startsWith("option.options.weapon.")) {
          ids << item->objectName().mid(QString("option.options.").size());
        }
        for (QQuickItem* child : item->childItems()) walk(child);
      };
      walk(section);
      return ids;
    };
    const auto entries = [section] {
      QSet<QQuickItem*> made;
      std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName().startsWith("option.options.weapon.")) made << item;
        for (QQuickItem* child : item->childItems()) walk(child);
      };
      walk(section);
      return made;
    };
    // The weapon section's rows the model shows, in order.
    const auto modelIds = [this] {
      const KeyedListModel* options = page().panel("options");
      QStringList ids;
      for (int i = 0; i < options->rowCount(); ++i) {
        if (options->data(options->index(i), KeyedListModel::RowIdRole) != "options.weapon") {
          continue;
        }
        const KeyedListModel* entries = options->childModel(i, screen::Field::entries);
        for (int e = 0; e < entries->rowCount(); ++e) {
          const QModelIndex at = entries->index(e);
          if (!entries->data(at, KeyedListModel::PresentRole).toBool()) continue;
          ids << entries->data(at, KeyedListModel::RowIdRole).toString().mid(8);
        }
      }
      return ids;
    };
    const auto choose = [this](const char* weapon) {
      page().act("pick/weapon", QString(weapon));
      page().setState([](MyHomePageState& s) { s.dialoglabel = "user1"; });
      nextFrame();
    };
    const QStringList amos = shownIds();
    QVERIFY2(amos.contains("weapon.amosstack.5"), qPrintable(amos.join(' ')));
    QCOMPARE(amos, modelIds());

    choose("skywardharp");
    QVERIFY(shownIds().contains("weapon.skywardharp.2"));
    QCOMPARE(shownIds(), modelIds());
    const QSet<QQuickItem*> made = entries();
    choose("amos");
    QCOMPARE(shownIds(), amos);
    choose("skywardharp");
    choose("amos");
    QCOMPARE(shownIds(), amos);
    QCOMPARE(entries(), made);
  }

  void chipsReportWithoutFlippingThemselves() {
    QQuickItem* panel = showPanel();
    // A display chip asks for the opposite of what it shows; the page keeps it as it was.
    QQuickItem* display = chip(panel, "weapon.amos.1");
    QVERIFY(display && selected(display));
    tapChip(display);
    nextFrame();
    QVERIFY(selected(display));

    // A switch chip shows its new state only once the page has stored it.
    QQuickItem* frozen = chip(panel, "artifact.blizzard4pfrozenOn");
    QVERIFY(frozen && selected(frozen));
    tapChip(frozen);
    QVERIFY(!page().state().blizzard4pfrozenOn);
    nextFrame();
    QVERIFY(!selected(frozen));

    // A value chip reports its own value, and the group follows.
    QQuickItem* third = chip(panel, "weapon.amosstack.3");
    QVERIFY(third && !selected(third));
    tapChip(third);
    QCOMPARE(page().state().amosstack, 3);
    nextFrame();
    QVERIFY(selected(third));
    QVERIFY(!selected(chip(panel, "weapon.amosstack.1")));
  }

  // Going round the roster makes and parks entries as characters come and go, but what lives
  // after a change depends on the character shown, not on the changes before: an entry a
  // section no longer keeps is destroyed, not left without a parent item (where a delegate
  // model puts what it gives up until it is deleted).
  void entriesLiveAsLongAsTheCharacterNeedsThem() {
    const auto liveEntries = [this] {
      const auto isEntry = [](QObject* object) {
        for (const QMetaObject* type = object->metaObject(); type; type = type->superClass()) {
          if (QByteArray(type->className()).startsWith("OptionEntry_QML")) return true;
        }
        return false;
      };
      qsizetype count = testing::findItems(window()->contentItem(), isEntry).size();
      for (QObject* object : QCoreApplication::instance()->children()) count += isEntry(object);
      return count;
    };
    const QStringList roster = testing::rosterCharacters();
    QList<qsizetype> secondRound;
    for (int round = 0; round < 4; ++round) {
      QList<qsizetype> counts;
      for (const QString& character : roster) {
        page().act("selectcharacter/" + character);
        nextFrame();
        counts << liveEntries();
      }
      QVERIFY(counts.first() > 0);
      if (round == 1) secondRound = counts;
      if (round > 1) QCOMPARE(counts, secondRound);
    }
  }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
