// The enemy panels, the panel analysis and the buffs and manual sections on the real page at
// the window sizes players use, in each language: no text drawn under the least text size, the
// DEF-reduction caption beside its slider and both defence sliders starting at one x, the enemy
// box ending a name too long for it in "…" with its caption placed by the width alone, the enemy
// list wide enough for its entries, and one form for every group and unit of a section.

#include <QAccessible>
#include <QFontMetricsF>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <variant>

#include "app/app_root.h"
#include "common/palette.h"
#include "gui_test_support.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;
using drovank::testing::findItems;
using drovank::testing::sceneRect;

namespace {

constexpr qreal kLeastTextSize = 11;
constexpr qreal kRowSpacing = 8;

// The size a text is drawn at: its font's pixel size under every scale of its ancestors.
qreal drawnTextSize(const QQuickItem* text) {
  const QFont font = text->property("font").value<QFont>();
  const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
  return size * text->mapRectToScene(QRectF(0, 0, 0, 1)).height();
}

// Every shown text under root (plain texts and the text of a field) drawn smaller than the
// least text size, as "text (size)".
QStringList smallTexts(QQuickItem* root) {
  QStringList small;
  const QList<QQuickItem*> texts = findItems(root, [](QQuickItem* item) {
    return (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) &&
           item->isVisible() && !item->property("text").toString().isEmpty();
  });
  for (const QQuickItem* text : texts) {
    const qreal size = drawnTextSize(text);
    if (size < kLeastTextSize - 0.01) {
      small << QString("%1 (%2)").arg(text->property("text").toString()).arg(size, 0, 'f', 1);
    }
  }
  return small;
}

}  // namespace

class ReadablePanelsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }

  void showAt(QSize size, const QString& language) {
    page().act("setlanguage/" + language);
    window()->resize(size);
    QTRY_COMPARE(window()->width(), size.width());
    testing::drawNextFrame(window());
    testing::drawNextFrame(window());
  }

  QQuickItem* panel(const QString& name) { return findItem(window(), "panel." + name); }

  // Opens a section of the options panel as the user does, by its header.
  void open(const QString& section) {
    QQuickItem* item = findItem(panel("options"), "section.options." + section);
    QVERIFY(item);
    if (item->property("open").toBool()) return;
    QQuickItem* header = findItem(item, "sectionHeader");
    QVERIFY(header);
    header->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_VERIFY(item->property("open").toBool());
    testing::drawNextFrame(window());
  }

 private slots:
  void initTestCase() {
    testing::usePrivateSettings();
    testing::clearSettings();
    root_ = testing::startApp(testing::englishDesktop({1400, 900}));
  }

  void cleanupTestCase() { root_.reset(); }

  void everySizeInEveryLanguage() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    for (const QString language : {"en", "ja-JP", "zh-Hans"}) {
      for (const QSize size :
           {QSize(390, 844), QSize(992, 900), QSize(1200, 900), QSize(1400, 900)}) {
        const QString name = QString("%1 %2x%3").arg(language).arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(name)) << size << language;
      }
    }
  }

  // Every checked window size in every language.
  void enemyPanelsAndAnalysisReadAtEverySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("character");
    for (const char* language : {"en", "ja-JP", "zh-Hans"}) {
      for (const QSize size :
           {QSize(390, 844), QSize(992, 900), QSize(1200, 900), QSize(1400, 900)}) {
        // The widest analysis box at the phone's width, the usual one elsewhere.
        const char* character = size.width() == 390 ? "raiden" : "ganyu";
        QTest::addRow("%s %dx%d", language, size.width(), size.height())
            << size << QString(language) << QString(character);
      }
    }
  }
  void enemyPanelsAndAnalysisReadAtEverySize() {
    QFETCH(QSize, size);
    QFETCH(QString, language);
    QFETCH(QString, character);
    page().act("selectcharacter/" + character);
    showAt(size, language);

    for (const char* name : {"enemyresistance", "enemydefence"}) {
      // The card the element colours are chosen to read on.
      QCOMPARE(panel(name)->property("color").value<QColor>().rgb(), QColor(kPanelColour).rgb());
      const QStringList small = smallTexts(panel(name));
      QVERIFY2(small.isEmpty(), qPrintable(name + QString(": ") + small.join(", ")));
    }

    // The DEF reduction's caption stands in one row beside its slider.
    QQuickItem* reduction = findItem(panel("enemydefence"), "row.enemydefence.enemydefinput");
    QVERIFY(reduction);
    const QRectF caption = sceneRect(findItem(reduction, "sliderLabel"));
    const QRectF slider = sceneRect(findItem(reduction, "slider"));
    QVERIFY2(caption.right() <= slider.left() + 0.5 && caption.top() < slider.bottom() &&
                 caption.bottom() > slider.top(),
             qPrintable(QString("caption %1..%2, slider from %3")
                            .arg(caption.left())
                            .arg(caption.right())
                            .arg(slider.left())));

    page().apply("_showSimpleDialogC", std::monostate{});
    QObject* dialog = nullptr;
    QTRY_VERIFY((dialog = window()->contentItem()->findChild<QObject*>("analysisDialog")) &&
                dialog->property("opened").toBool());
    QPointer<QObject> open(dialog);
    testing::drawNextFrame(window());
    QQuickItem* option = findItem(window(), "analysisOption");
    QVERIFY(option && option->height() > 0);
    QVERIFY(sceneRect(option).left() >= 0 && sceneRect(option).right() <= size.width());
    QStringList small = smallTexts(dialog->property("contentItem").value<QQuickItem*>());
    small << smallTexts(dialog->property("header").value<QQuickItem*>());
    QVERIFY2(small.isEmpty(), qPrintable(small.join(", ")));
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!open);
  }

  // The enemy panels keep their form whatever the enemy: the closed box shows a name that fits
  // whole and ends a longer one in "…", its caption stands beside it or above it by the width
  // alone, and the two defence sliders start at one x.
  void enemyPanelsKeepTheirFormWhateverTheEnemy_data() { everySizeInEveryLanguage(); }
  void enemyPanelsKeepTheirFormWhateverTheEnemy() {
    QFETCH(QSize, size);
    QFETCH(QString, language);
    page().act("selectcharacter/ganyu");
    showAt(size, language);
    QQuickItem* row = findItem(panel("enemyresistance"), "row.enemyresistance.enemytype");
    QVERIFY(row);

    QList<bool> besides;
    // Hilichurl, the first enemy; Andrius, Dominator of Wolves, the longest English name.
    for (int type : {1, 4}) {
      page().act("enemytypechanged", type);
      testing::drawNextFrame(window());
      QQuickItem* box = findItem(row, "dropdown");
      QQuickItem* caption = findItem(row, "dropdownCaption");
      QVERIFY(box && caption);
      auto* input = box->property("contentItem").value<QQuickItem*>();
      QVERIFY(input);
      const QString name = box->property("currentText").toString();
      const QString shown = input->property("text").toString();
      const qreal room = input->width() - input->property("leftPadding").toReal() -
                         input->property("rightPadding").toReal();
      const qreal whole =
          QFontMetricsF(input->property("font").value<QFont>()).horizontalAdvance(name);
      const QString said = QString("\"%1\" (%2 px) shown as \"%3\" in %4 px")
                               .arg(name)
                               .arg(whole)
                               .arg(shown)
                               .arg(room);
      if (whole <= room) {
        QVERIFY2(shown == name, qPrintable(said));
      } else {
        QVERIFY2(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)),
                 qPrintable(said));
      }
      QVERIFY2(input->property("contentWidth").toReal() <= room + 0.5, qPrintable(said));
      // A screen reader hears the whole name, however the closed box shortens it.
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
      QVERIFY(reader);
      QCOMPARE(reader->text(QAccessible::Description), name);

      const QRectF captionRect = sceneRect(caption);
      const QRectF boxRect = sceneRect(box);
      besides << (captionRect.right() <= boxRect.left() + 0.5 &&
                  captionRect.top() < boxRect.bottom() && captionRect.bottom() > boxRect.top());
    }
    QVERIFY2(besides[0] == besides[1], besides[0]
                                           ? "the caption went above the box for a long name"
                                           : "the caption came beside the box for a long name");
    page().act("enemytypechanged", 1);

    const auto sliderLeft = [&](const char* rowId) {
      return sceneRect(findItem(findItem(panel("enemydefence"), rowId), "slider")).left();
    };
    const qreal level = sliderLeft("row.enemydefence.enemylv");
    const qreal reduction = sliderLeft("row.enemydefence.enemydefinput");
    QVERIFY2(qAbs(level - reduction) < 0.5,
             qPrintable(
                 QString("level slider at %1, reduction slider at %2").arg(level).arg(reduction)));
  }

  // The list of enemies is as wide as its longest entry, within the window, even where its box
  // is narrower.
  void enemyListShowsItsLongestEntry() {
    page().act("selectcharacter/ganyu");
    showAt({390, 844}, "en");
    QQuickItem* box =
        findItem(findItem(panel("enemyresistance"), "row.enemyresistance.enemytype"), "dropdown");
    QVERIFY(box);
    QQuickItem* list = testing::openedList(box);
    QVERIFY(list);
    const QRectF shown = sceneRect(list);
    QVERIFY(shown.left() >= 0 && shown.right() <= window()->width());

    const QFontMetricsF metrics(box->property("font").value<QFont>());
    const QQuickItem* item = list->property("contentItem").value<QQuickItem*>()->childItems().at(0);
    const qreal padding =
        item->property("leftPadding").toReal() + item->property("rightPadding").toReal();
    qreal longest = 0;
    for (int i = 0; i < box->property("count").toInt(); ++i) {
      QString text;
      QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i));
      longest = std::max(longest, metrics.horizontalAdvance(text) + padding);
    }
    QVERIFY(longest > box->width());  // the case at hand: some entry is wider than the box
    QVERIFY2(list->width() >= std::min<qreal>(longest, window()->width() - 2 * kRowSpacing),
             qPrintable(QString("list %1, longest entry %2").arg(list->width()).arg(longest)));
    auto* popup = box->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
  }

  // In the buffs and the manual sections every supporting character's row stands on one line
  // or one control per line, and every adjustment's chip beside its box or over it: one form
  // for a section at a width. Its rows are no further apart than the usual spacing.
  void buffsAndManualTakeOneFormAtEveryWidth_data() {
    QTest::addColumn<int>("width");
    for (int width : {390, 992, 1200, 1400}) QTest::addRow("%d", width) << width;
  }
  void buffsAndManualTakeOneFormAtEveryWidth() {
    QFETCH(int, width);
    page().act("selectcharacter/ganyu");
    showAt({width, 900}, "en");
    open("buffs");
    open("manual");
    QQuickItem* options = panel("options");

    const auto entries = [&](const QString& prefix) {
      return findItems(options, [&](QQuickItem* item) {
        return item->isVisible() && item->objectName().startsWith("option.options." + prefix);
      });
    };
    // One form per kind of row: the set of forms seen holds one member.
    QSet<QString> groupForms;
    for (QQuickItem* group : entries("buffs.group.")) {
      QList<QRectF> controls;
      for (QQuickItem* child : findItem(group, "centredRow")->childItems()) {
        if (child->isVisible() && child->height() > 0) controls << sceneRect(child);
      }
      bool oneLine = true;
      bool onePerLine = true;
      for (int i = 1; i < controls.size(); ++i) {
        oneLine = oneLine && qAbs(controls[i].bottom() - controls[0].bottom()) < 1;
        onePerLine = onePerLine && controls[i].top() >= controls[i - 1].bottom();
      }
      QVERIFY2(oneLine || onePerLine, qPrintable(group->objectName()));
      if (controls.size() > 1) groupForms << (oneLine ? "one line" : "one per line");
    }
    QVERIFY2(groupForms.size() <= 1, qPrintable(QStringList(groupForms.values()).join(", ")));

    QSet<QString> unitForms;
    for (QQuickItem* unit : entries("manual.unit.")) {
      const QList<QQuickItem*> members = findItem(unit, "unitRow")->childItems();
      QList<QRectF> shown;
      for (QQuickItem* member : members) {
        if (member->isVisible() && member->height() > 0) shown << sceneRect(member);
      }
      QCOMPARE(shown.size(), 2);
      unitForms << (shown[1].top() >= shown[0].bottom() ? "stacked" : "side by side");
    }
    QVERIFY2(unitForms.size() == 1, qPrintable(QStringList(unitForms.values()).join(", ")));

    // Between the lines of a section's own rows, no more than the usual spacing.
    for (const char* section : {"buffs", "manual"}) {
      QList<QRectF> rows;
      for (QQuickItem* row : entries(QString(section) + ".")) {
        if (row->parentItem()->objectName() != "sectionFlow" ||
            row->property("kind").toString() == "gap")
          continue;
        rows << sceneRect(row);
      }
      QVERIFY(rows.size() > 2);
      std::sort(rows.begin(), rows.end(),
                [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
      qreal bottom = rows[0].bottom();
      for (const QRectF& row : rows) {
        if (row.top() > bottom) {
          QVERIFY2(row.top() - bottom <= kRowSpacing + 0.5,
                   qPrintable(QString("%1: %2 between rows at %3")
                                  .arg(section)
                                  .arg(row.top() - bottom)
                                  .arg(row.top())));
        }
        bottom = std::max(bottom, row.bottom());
      }
    }
  }
};

QTEST_MAIN(ReadablePanelsTest)
#include "readable_panels_test.moc"
