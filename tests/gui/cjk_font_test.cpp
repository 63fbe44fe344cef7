// The CJK glyph forms follow the chosen language: the same character is drawn with Chinese
// forms in Simplified Chinese and Japanese forms in Japanese, at start from the saved locale
// and after a switch at run time, in plain text items and in controls, the drawer's and the
// dialogs' included.

#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "models/option_list_model.h"
#include "screen/page_driver.h"
#include "services/localization.h"

using namespace drovank;
using drovank::testing::findItem;

namespace {

// 直 has a different stroke inside in the Chinese and the Japanese forms.
constexpr const char* kShowcase = "直";

const char* kTextQml = R"(import QtQuick
Rectangle {
    color: "white"; width: 120; height: 120; z: 100
    property alias shown: glyph
    Text { id: glyph; x: 12; y: 0; text: "%1"; color: "black"; font.pixelSize: 96 }
})";

const char* kLabelQml = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "white"; width: 120; height: 120; z: 100
    property alias shown: glyph
    Label { id: glyph; x: 12; y: 0; text: "%1"; color: "black"; font.pixelSize: 96 }
})";

// Texts as the page has them, each counting the times it is laid out: a plain text, a hidden
// one that measures the same words in the shown one's font (as a chip's does), and a control's
// label, which takes the window's font.
const char* kCountingQml = R"(import QtQuick
import QtQuick.Controls.Material
import Drovank
Item {
    property alias plain: plain
    property alias measure: measure
    property alias label: label
    property int plainLayouts: 0
    property int measureLayouts: 0
    property int labelLayouts: 0
    Text { id: plain; text: Page.texts["Copy"]; onLineLaidOut: plainLayouts++ }
    Text {
        id: measure; visible: false; text: Page.texts["Copy"]; font: plain.font
        onLineLaidOut: measureLayouts++
    }
    Label { id: label; y: 40; text: Page.texts["Close"]; onLineLaidOut: labelLayouts++ }
})";

bool hasFamily(const QString& family) {
  return QFontDatabase::families().contains(family);
}

void forEachText(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  if (!item) return;
  // The painted blocks (damage rows, legends, lines) draw with a font of their own.
  if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") ||
      item->inherits("QQuickTextInput") || item->inherits("drovank::PaintedText")) {
    visit(item);
  }
  for (QQuickItem* child : item->childItems()) forEachText(child, visit);
}

// Every text item of the window, those of closed popups (the drawer) included.
void forEachText(QQuickWindow* window, const std::function<void(QQuickItem*)>& visit) {
  forEachText(window->contentItem(), visit);
  for (QObject* object : window->findChildren<QObject*>()) {
    if (object->inherits("QQuickPopup")) {
      forEachText(object->property("contentItem").value<QQuickItem*>(), visit);
    }
  }
}

// Pixels whose grey differs clearly: a font drawn again after a change may land a fraction
// of a pixel apart, which shades the edges a little, but a different glyph form moves whole
// strokes.
int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++differing;
    }
  }
  return differing;
}

// Makes a hidden item visible: every hidden item above it, from the top down. A hidden text
// takes a new language's font when it shows, not before.
void show(QQuickItem* text) {
  QList<QQuickItem*> chain;
  for (QQuickItem* item = text; item; item = item->parentItem()) chain.prepend(item);
  for (QQuickItem* item : chain) {
    if (!item->isVisible()) item->setVisible(true);
  }
}

// The families an item's font asks for, most preferred first.
QString requestedFamilies(QQuickItem* item) {
  return item->property("font").value<QFont>().families().join(',');
}

QString drawnFamily(QQuickItem* text) {
  return QFontInfo(text->property("font").value<QFont>()).family();
}

}  // namespace

class CjkFontTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  AppRoot& start(const char* savedLocale) {
    root_.reset();
    testing::clearSettings();
    QSettings().setValue(Localization::kSettingsKey, savedLocale);
    // A device in another language than the saved one: the saved one decides.
    root_ = std::make_unique<AppRoot>(testing::englishDesktop({480, 360}));
    if (!root_->start()) qFatal("the app root did not start");
    root_->window()->show();
    if (!QTest::qWaitForWindowExposed(root_->window())) qFatal("the window is not shown");
    return *root_;
  }

  // A white square with the showcase character, laid over the window's content.
  QQuickItem* addShowcase(const char* qml) { return addToWindow(QString(qml).arg(kShowcase)); }

  QQuickItem* addToWindow(const QString& qml) {
    QQmlComponent component(root_->engine());
    component.setData(qml.toUtf8(), QUrl());
    auto* square = qobject_cast<QQuickItem*>(component.create());
    if (!square) qFatal("%s", qPrintable(component.errorString()));
    square->setParent(root_->window());
    square->setParentItem(root_->window()->property("contentItem").value<QQuickItem*>());
    return square;
  }

  QImage render(QQuickItem* square) {
    QQuickWindow* window = root_->window();
    window->update();
    QTest::qWait(50);
    const QImage shot = window->grabWindow();
    const QRectF area = square->mapRectToScene(QRectF(0, 0, square->width(), square->height()));
    const qreal ratio = shot.devicePixelRatio();
    return shot.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect())
        .convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() {
    testing::usePrivateSettings();
    if (!hasFamily("Noto Sans CJK SC") || !hasFamily("Noto Sans CJK JP")) {
      QSKIP("the Noto Sans CJK fonts are not installed");
    }
  }
  void cleanup() { root_.reset(); }

  void familiesByLocale_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("Chinese") << "zh-Hans"
                             << "Noto Sans CJK SC"
                             << "Base";
    QTest::newRow("Japanese") << "ja-JP"
                              << "Noto Sans CJK JP"
                              << "Base";
    QTest::newRow("English keeps its font") << "en"
                                            << "Base"
                                            << "Source Han Sans SC";
  }
  void familiesByLocale() {
    QFETCH(QString, tag);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QStringList families = fontFamiliesFor(*supportedLocaleByTag(tag), "Base");
    QCOMPARE(families.first(), first);
    QCOMPARE(families.last(), last);
  }

  // The screenshot: one character, its Chinese form in Chinese and its Japanese form in
  // Japanese, the same at start as after a switch.
  void sameCharacterDrawnByLanguage_data() {
    QTest::addColumn<QString>("qml");
    QTest::newRow("plain text") << QString(kTextQml);
    QTest::newRow("control label") << QString(kLabelQml);
  }
  void sameCharacterDrawnByLanguage() {
    QFETCH(QString, qml);
    const QByteArray source = qml.toUtf8();

    start("zh_Hans");
    QQuickItem* square = addShowcase(source.constData());
    auto* glyph = square->property("shown").value<QQuickItem*>();
    const QImage chinese = render(square);
    QCOMPARE(drawnFamily(glyph), QString("Noto Sans CJK SC"));

    testing::pageOf(*root_).setlanguage("ja-JP");
    const QImage switchedToJapanese = render(square);
    QCOMPARE(drawnFamily(glyph), QString("Noto Sans CJK JP"));
    QVERIFY2(differingPixels(switchedToJapanese, chinese) > 100,
             "the switch to Japanese left the glyph as it was");

    testing::pageOf(*root_).setlanguage("zh-Hans");
    QCOMPARE(differingPixels(render(square), chinese), 0);

    start("ja_JP");
    const QImage japanese = render(addShowcase(source.constData()));
    QCOMPARE(differingPixels(japanese, switchedToJapanese), 0);
    QVERIFY(differingPixels(japanese, chinese) > 100);

    // Kept for a look: QTest's working folder.
    chinese.save(QString("cjk-%1-zh-Hans.png").arg(QTest::currentDataTag()).replace(' ', '-'));
    japanese.save(QString("cjk-%1-ja-JP.png").arg(QTest::currentDataTag()).replace(' ', '-'));
  }

  // A switch gives the shown texts new words and a new font together: each is laid out for
  // both, as wide as a text made with them.
  void textsLaidOutForTheirNewWordsAndFont() {
    AppRoot& root = start("en");
    testing::pageOf(root).setlanguage("zh-Hans");
    QQmlComponent component(root.engine());
    component.setData("import QtQuick\nText {}", QUrl());
    int chinese = 0;
    QStringList stale;
    forEachText(root.window(), [&](QQuickItem* text) {
      if (!text->isVisible() || !text->inherits("QQuickText") || text->inherits("QQuickLabel"))
        return;
      const QString words = text->property("text").toString();
      if (words.isEmpty()) return;
      std::unique_ptr<QObject> fresh(component.create());
      fresh->setProperty("textFormat", text->property("textFormat"));
      fresh->setProperty("font", text->property("font"));
      fresh->setProperty("text", words);
      const qreal width = text->implicitWidth();
      if (std::abs(width - fresh->property("implicitWidth").toReal()) > 0.5)
        stale << words + QString(" %1 wide, not %2")
                             .arg(width)
                             .arg(fresh->property("implicitWidth").toReal());
      if (words.contains(QChar(0x4f24))) ++chinese;  // 伤, as in damage
    });
    QVERIFY(chinese > 0);
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join('\n')));
  }

  // A switch brings new words and a new font together: each text is laid out once for both,
  // the hidden one that follows another's font and a control's label included, and a tap on
  // the language shown lays out nothing.
  void textsLaidOutOncePerSwitch() {
    AppRoot& root = start("zh_Hans");
    QQuickItem* texts = addToWindow(kCountingQml);
    const auto layouts = [texts] {
      return QList<int>{texts->property("plainLayouts").toInt(),
                        texts->property("measureLayouts").toInt(),
                        texts->property("labelLayouts").toInt()};
    };
    const QList<int> before = layouts();

    testing::pageOf(root).setlanguage("en");
    QList<int> after = layouts();
    for (qsizetype i = 0; i < after.size(); ++i) QCOMPARE(after[i] - before[i], 1);
    for (const char* name : {"plain", "measure", "label"}) {
      auto* text = texts->property(name).value<QQuickItem*>();
      const bool isLabel = std::string_view(name) == "label";
      QCOMPARE(text->property("text").toString(), QString(isLabel ? "Close" : "Copy"));
      QCOMPARE(requestedFamilies(text), QGuiApplication::font().families().join(','));
    }

    testing::pageOf(root).setlanguage("en");
    QCOMPARE(layouts(), after);
  }

  // A dropdown is as wide as its widest option, measured in its font: after a switch it
  // learns of its new options when it has the new font, so it measures them once, in that
  // font, and not first in the old one.
  void dropdownsMeasureTheirNewOptionsInTheNewFont() {
    AppRoot& root = start("zh_Hans");
    QVERIFY(testing::waitForLaterPanels(root.window()));
    const QList<QQuickItem*> boxes =
        testing::findItems(root.window()->contentItem(), [](QQuickItem* item) {
          return item->objectName() == "dropdown" && item->property("widestContent").isValid();
        });
    QStringList measuredIn;
    for (QQuickItem* box : boxes) {
      auto* options = qobject_cast<OptionListModel*>(box->property("options").value<QObject*>());
      QVERIFY(options);
      QObject::connect(options, &OptionListModel::textsChanged, box,
                       [box, &measuredIn] { measuredIn << requestedFamilies(box); });
    }

    testing::pageOf(root).setlanguage("en");
    QVERIFY(!measuredIn.isEmpty());
    const QString english = QGuiApplication::font().families().join(',');
    QCOMPARE(measuredIn, QStringList(measuredIn.size(), english));
    for (QQuickItem* box : boxes) {
      auto* options = qobject_cast<OptionListModel*>(box->property("options").value<QObject*>());
      const auto* input = box->property("contentItem").value<QQuickItem*>();
      const qreal padding =
          input->property("leftPadding").toReal() + input->property("rightPadding").toReal();
      QCOMPARE(box->property("widestContent").toReal(),
               options->widestTextWidth(box->property("font").value<QFont>()) + padding);
    }
  }

  // Every text the window holds, the drawer's, the app bar's, the panels' and an open
  // dialog's, takes the language's CJK font after a switch; the hidden ones (closed sections,
  // parked rows) once they show.
  void everyTextFollowsTheSwitch() {
    AppRoot& root = start("zh_Hans");
    QVERIFY(testing::openDrawer(root.window()));
    testing::pageOf(root).act("_showSimpleDialogw");
    QTRY_VERIFY(findItem(root.window(), "pickerTitle"));

    testing::pageOf(root).setlanguage("ja-JP");
    int texts = 0;
    int painted = 0;
    int hidden = 0;
    QStringList others;
    forEachText(root.window(), [&](QQuickItem* text) {
      ++texts;
      if (text->inherits("drovank::PaintedText")) ++painted;
      if (!text->isVisible()) {
        ++hidden;
        show(text);
      }
      if (drawnFamily(text) != "Noto Sans CJK JP") {
        others << text->objectName() + " " + text->metaObject()->className() + " " +
                      drawnFamily(text);
      }
    });
    QVERIFY(findItem(root.window(), "drawerHeader"));
    QVERIFY(texts > 50);
    QVERIFY(painted > 10);
    QVERIFY(hidden > 0);
    QVERIFY2(others.isEmpty(), qPrintable(others.join('\n')));

    // And back, the open dialog's title with the rest.
    testing::pageOf(root).setlanguage("zh-Hans");
    QQuickItem* title = findItem(root.window(), "pickerTitle");
    QCOMPARE(drawnFamily(title), QString("Noto Sans CJK SC"));
  }
};

QTEST_MAIN(CjkFontTest)
#include "cjk_font_test.moc"
