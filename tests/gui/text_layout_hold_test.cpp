// What TextLayoutHold leans on in Qt Quick, beyond its documentation: which of Qt's types show
// text, known by their class names, and that a complete text item made to wait takes new words
// and a new font without laying itself out, then lays itself out once for both. A Qt update
// that changes either fails here, not as a language change that quietly lays texts out twice
// or leaves them unlaid.

#include "app/text_layout_hold.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>
#include <memory>

using namespace drovank;

namespace {

// A text that counts the times it is laid out (one line each time).
const char* kCountingText = R"(import QtQuick
Text {
    property int layouts: 0
    text: "Copy"
    font.pixelSize: 15
    onLineLaidOut: layouts++
})";

}  // namespace

class TextLayoutHoldTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;

  std::unique_ptr<QQuickItem> make(const char* qml) {
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) qFatal("%s", qPrintable(component.errorString()));
    return item;
  }

  static int layouts(const QObject& text) { return text.property("layouts").toInt(); }

 private slots:
  void init() { engine_ = std::make_unique<QQmlEngine>(); }
  void cleanup() { engine_.reset(); }

  // Each of Qt's text and popup types, and one made of it in QML, is known for what it is.
  void knowsQtsTypes_data() {
    QTest::addColumn<QString>("qml");
    QTest::addColumn<bool>("heldText");
    QTest::addColumn<bool>("plainText");
    QTest::addColumn<bool>("popup");
    const QString quick = "import QtQuick\n";
    const QString controls = "import QtQuick.Controls.Material\n";
    QTest::newRow("Text") << quick + "Text {}" << true << true << false;
    QTest::newRow("a QML type made of Text")
        << quick + "Text { property int extra: 1 }" << true << true << false;
    QTest::newRow("TextEdit") << quick + "TextEdit {}" << false << true << false;
    QTest::newRow("TextInput") << quick + "TextInput {}" << false << true << false;
    QTest::newRow("Label") << controls + "Label {}" << true << false << false;
    QTest::newRow("TextField") << controls + "TextField {}" << false << false << false;
    QTest::newRow("TextArea") << controls + "TextArea {}" << false << false << false;
    QTest::newRow("Popup") << controls + "Popup {}" << false << false << true;
    QTest::newRow("Drawer") << controls + "Drawer {}" << false << false << true;
    QTest::newRow("Item") << quick + "Item {}" << false << false << false;
  }
  void knowsQtsTypes() {
    QFETCH(QString, qml);
    QFETCH(bool, heldText);
    QFETCH(bool, plainText);
    QFETCH(bool, popup);
    QQmlComponent component(engine_.get());
    component.setData(qml.toUtf8(), QUrl());
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    const TextLayoutHold::Kind kind = TextLayoutHold::kindOf(*object->metaObject());
    QCOMPARE(kind.heldText, heldText);
    QCOMPARE(kind.plainText, plainText);
    QCOMPARE(kind.popup, popup);
  }

  // New words and a new font while held lay nothing out; the release lays the text out once,
  // as wide as a text made with them.
  void heldTextIsLaidOutOnceForWordsAndFont() {
    const std::unique_ptr<QQuickItem> text = make(kCountingText);
    // (Asked for the first time, the implicit width lays the text out again.)
    const qreal before = text->implicitWidth();
    const int laidOut = layouts(*text);

    TextLayoutHold hold;
    hold.hold(*text);
    text->setProperty("text", "Select All");
    QFont font = text->property("font").value<QFont>();
    font.setPixelSize(30);
    text->setProperty("font", font);
    QCOMPARE(layouts(*text), laidOut);
    QCOMPARE(text->implicitWidth(), before);

    hold.release();
    QCOMPARE(layouts(*text), laidOut + 1);
    const std::unique_ptr<QQuickItem> fresh = make(kCountingText);
    fresh->setProperty("font", font);
    fresh->setProperty("text", "Select All");
    QCOMPARE(text->implicitWidth(), fresh->implicitWidth());
    QVERIFY(text->implicitWidth() > 2 * before);

    // Released once: a later change lays the text out at once.
    text->setProperty("text", "Copy");
    QCOMPARE(layouts(*text), laidOut + 2);
  }

  // A text QML is still making is QML's to complete: holding it changes nothing.
  void textBeingMadeIsLeftToQml() {
    QQmlComponent component(engine_.get());
    component.setData(kCountingText, QUrl());
    auto* text = qobject_cast<QQuickItem*>(component.beginCreate(engine_->rootContext()));
    QVERIFY(text);
    const std::unique_ptr<QQuickItem> owned(text);
    TextLayoutHold hold;
    hold.hold(*text);
    component.completeCreate();
    QCOMPARE(layouts(*text), 1);
    hold.release();
    QCOMPARE(layouts(*text), 1);
  }

  // A held text deleted before the release is passed over.
  void textGoneBeforeReleaseIsPassedOver() {
    auto text = make(kCountingText);
    const std::unique_ptr<QQuickItem> kept = make(kCountingText);
    TextLayoutHold hold;
    hold.hold(*text);
    hold.hold(*kept);
    kept->setProperty("text", "Close");
    text.reset();
    hold.release();
    QCOMPARE(layouts(*kept), 2);
  }
};

QTEST_MAIN(TextLayoutHoldTest)
#include "text_layout_hold_test.moc"
