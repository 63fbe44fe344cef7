// "Share Build", the share-link dialog and the video page against a small HTTP server on
// 127.0.0.1: what goes out (headers, body), what each kind of answer shows, that an upload
// hides only its own "Loading....." bar, and that the app stays usable after every failure.

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <chrono>
#include <cmath>
#include <memory>

#include "app/app_root.h"
#include "canned_http_server.h"
#include "common/palette.h"
#include "exchange/build_record.h"
#include "exchange/content_client.h"
#include "exchange/content_service.h"
#include "exchange/content_settings.h"
#include "exchange/video_thumbnails.h"
#include "gui_test_support.h"
#include "screen/message_host.h"
#include "screen/page_driver.h"
#include "services/preference_store.h"
#include "services/url_launcher.h"

using namespace drovank;
using drovank::http::Answer;
using drovank::http::Request;
using drovank::testing::centreOf;
using drovank::testing::findItem;
using drovank::testing::sceneRect;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(drovank::http::Answer)

namespace {

// 256 lowercase hexadecimal digits, the token's form.
const QByteArray kToken = QByteArray("0123456789abcdef").repeated(16);

class FakeLauncher : public UrlLauncher {
 public:
  bool canLaunch(const QUrl&) const override { return accept; }
  bool launch(const QUrl& url) override {
    launched << url.toString();
    return accept;
  }
  bool accept = true;
  QStringList launched;
};

QColor swatch(const char* name, int shade) {
  return QColor::fromRgb(materialColor(name, shade).value_or(0));
}

// The text an item shows, as drawn: its first text item's. A control's label keeps the text it
// was given (with its mnemonic "&") in a "text" of its own and draws the text item's "text".
QString shownText(QQuickItem* item) {
  if (item->inherits("QQuickText")) {
    const QMetaObject* type = item->metaObject();
    while (qstrcmp(type->className(), "QQuickText") != 0) type = type->superClass();
    return type->property(type->indexOfProperty("text")).read(item).toString();
  }
  for (QQuickItem* child : item->childItems()) {
    if (const QString text = shownText(child); !text.isEmpty()) return text;
  }
  return {};
}

// A video list answer: one element per attributes object, in this order.
QByteArray videoList(const QList<QJsonObject>& items) {
  QJsonArray data;
  for (const QJsonObject& attributes : items)
    data.append(QJsonObject{{"id", 7}, {"attributes", attributes}});
  return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

// The video cards shown under `item`: made and not hidden (a list view keeps some hidden for
// reuse).
QList<QQuickItem*> shownCards(QQuickItem* item) {
  QList<QQuickItem*> cards;
  if (!item || !item->isVisible()) return cards;
  if (item->objectName().startsWith("videoCard.")) cards << item;
  for (QQuickItem* child : item->childItems()) cards << shownCards(child);
  return cards;
}

}  // namespace

class ContentExchangeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  std::unique_ptr<http::CannedServer> server_;
  FakeLauncher launcher_;

  PageDriver page() { return PageDriver(root_->page()); }
  MessageHost& bars() { return *testing::pageOf(*root_).messages(); }
  QQuickWindow* window() { return root_->window(); }
  QObject* popup(const char* name) { return window()->findChild<QObject*>(name); }

  // No popup left open over the page: the player can go on.
  bool nothingModalOpen() {
    for (QObject* object : window()->findChildren<QObject*>()) {
      if (object->inherits("QQuickPopup") && object->property("opened").toBool()) return false;
    }
    return true;
  }

  void waitForFrame() {
    QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
    window()->update();
    QVERIFY(frames.wait(2000));
  }

  void click(const char* objectName) {
    QQuickItem* item = findItem(window(), objectName);
    QVERIFY2(item, objectName);
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
  }

 private slots:
  void initTestCase() {
    testing::usePrivateSettings();
    testing::clearSettings();
    AppRootOptions options;
    options.urlLauncher = &launcher_;
    root_ = testing::startScreenApp(options);
  }

  void init() {
    QTest::failOnWarning(QRegularExpression("qrc:/Drovank/"));
    server_ = std::make_unique<http::CannedServer>();
    QVERIFY(server_->listen());
    qputenv(kContentServiceEnv, server_->address().toUtf8());
    qputenv(kContentTokenEnv, kToken);
    launcher_.accept = true;
    launcher_.launched.clear();
    // A busy machine can be slow to answer even on the loopback: only the cases of a server
    // that never answers give up early.
    root_->content().setTimeout(ContentClient::kDefaultTimeout);
  }

  void cleanup() {
    while (bars().showing()) bars().hideCurrent();
    for (QObject* object : window()->findChildren<QObject*>()) {
      if (object->inherits("QQuickPopup")) QMetaObject::invokeMethod(object, "close");
    }
    QTRY_VERIFY(!popup("shareLinkDialog") && !popup("videoPage"));
    server_.reset();
  }

  void cleanupTestCase() { root_.reset(); }

  void uploadSendsTheBuildAndOpensItsLink() {
    server_->setAnswer("/api/dbuilds/", Answer::json(200, R"({"data":{"id":42}})"));
    const std::string body = exchange::makeUploadRequest(page().state(), kToken.toStdString()).body;

    page().act("sharebuild");
    QCOMPARE(bars().text(), QString("Loading....."));
    QCOMPARE(bars().color(), swatch("blue", 500));
    QTRY_VERIFY(popup("shareLinkDialog"));
    QVERIFY(!bars().showing());

    QCOMPARE(server_->requests().size(), 1);
    const Request& request = server_->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/api/dbuilds/"));
    QCOMPARE(request.headerCount("content-type"), 1);
    QCOMPARE(request.header("content-type"), QByteArray("application/json; charset=UTF-8"));
    QCOMPARE(request.headerCount("Authorization"), 1);
    QCOMPARE(request.header("Authorization"), "Bearer " + kToken);
    qsizetype contentType = -1;
    qsizetype authorization = -1;
    for (qsizetype i = 0; i < request.headers.size(); ++i) {
      const QByteArray name = request.headers[i].first.toLower();
      if (name == "content-type") contentType = i;
      if (name == "authorization") authorization = i;
    }
    QVERIFY(contentType < authorization);
    QCOMPARE(request.body, QByteArray::fromStdString(body));

    const QString link = root_->content().settings().shareBase + "build.html?id=42";
    QCOMPARE(findItem(window(), "shareLinkText")->property("text").toString(), link);
  }

  void shareLinkDialogOpensCopiesAndClosesWithoutChangingThePage() {
    const QString link = root_->content().settings().shareBase + "build.html?id=abc-1";
    root_->content().openShareLink("abc-1");
    QTRY_VERIFY(popup("shareLinkDialog"));
    QTRY_VERIFY(popup("shareLinkDialog")->property("opened").toBool());

    click("openLinkButton");
    QCOMPARE(launcher_.launched, QStringList{link});

    launcher_.accept = false;
    QTest::ignoreMessage(QtInfoMsg, qPrintable("Could not launch " + link));
    click("openLinkButton");
    QCOMPARE(launcher_.launched.size(), 1);
    QVERIFY(!bars().showing());

    QGuiApplication::clipboard()->clear();
    click("copyLinkButton");
    QCOMPARE(QGuiApplication::clipboard()->text(), link);
    QCOMPARE(bars().text(), QString("Copied to your clipboard !"));
    QVERIFY(!bars().closable());
    QVERIFY(popup("shareLinkDialog"));  // neither button closes it

    const QString label = page().dialogLabel();
    QSignalSpy refreshes(page().object(), PageDriver::refreshed);
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup("shareLinkDialog"));
    QCOMPARE(refreshes.count(), 0);
    QCOMPARE(page().dialogLabel(), label);
  }

  void failedUploadShowsItsRedBar_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("201") << Answer::json(201, R"({"data":{"id":1}})") << "Failed to post 201";
    QTest::newRow("500") << Answer::json(500, R"({"error":"down"})") << "Failed to post 500";
    QTest::newRow("garbage") << Answer::reply(200, "text/plain", "<<garbage>>")
                             << "The service's answer is not JSON";
    QTest::newRow("no id") << Answer::json(200, R"({"data":{"attributes":{}}})")
                           << "The service's answer has no build id";
    QTest::newRow("id unfit for a link") << Answer::json(200, R"({"data":{"id":"../x?y"}})")
                                         << "The service's build id is malformed";
    QTest::newRow("bad UTF-8") << Answer::reply(200, "application/json; charset=utf-8",
                                                "{\"\xff\"}")
                               << "The content service's answer could not be read";
    QTest::newRow("dropped connection") << Answer::drop() << "Could not reach the content service";
    QTest::newRow("never answers")
        << Answer::silent() << "The content service did not answer in time";
  }

  void failedUploadShowsItsRedBar() {
    QFETCH(Answer, answer);
    QFETCH(QString, message);
    server_->setAnswer("/api/dbuilds/", answer);
    if (answer.kind == Answer::Kind::Silent) root_->content().setTimeout(300ms);

    page().act("sharebuild");
    QCOMPARE(bars().text(), QString("Loading....."));
    // The player closes the loading bar, and another message comes up meanwhile: the answer
    // must leave that one alone.
    emit page().messageRequested("Someone else's", swatch("grey", 700));
    bars().hideCurrent();
    QCOMPARE(bars().text(), QString("Someone else's"));

    QTRY_COMPARE(bars().waiting(), 1);
    QCOMPARE(bars().text(), QString("Someone else's"));
    bars().hideCurrent();
    QCOMPARE(bars().text(), message);
    QCOMPARE(bars().color(), PageDriver::errorColour());
    QVERIFY(bars().closable());
    QVERIFY(!popup("shareLinkDialog"));
    QVERIFY(nothingModalOpen());
  }

  // The upload carries the token: a redirect to another origin is not followed, so the token
  // never reaches it, and the player gets a red bar.
  void uploadIsNotRedirectedToAnotherHost() {
    http::CannedServer elsewhere;
    QVERIFY(elsewhere.listen());
    elsewhere.setAnswer("/api/dbuilds/", Answer::json(200, R"({"data":{"id":7}})"));
    server_->setAnswer("/api/dbuilds/",
                       Answer::redirect(307, elsewhere.address().toUtf8() + "/api/dbuilds/"));

    page().act("sharebuild");
    QTRY_COMPARE(bars().color(), PageDriver::errorColour());
    QTest::qWait(100);
    QVERIFY(elsewhere.requests().isEmpty());
    QVERIFY(!popup("shareLinkDialog"));
  }

  void uploadWithoutTokenOrUsableAddressSendsNothing_data() {
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QString>("message");
    QTest::newRow("no token") << QByteArray() << QByteArray() << "No upload token is set";
    QTest::newRow("plain http off the machine") << QByteArray("http://example.com") << kToken
                                                << "The content service's address cannot be used (";
    QTest::newRow("address with a path") << QByteArray("https://content.example/api") << kToken
                                         << "The content service's address cannot be used (";
  }

  void uploadWithoutTokenOrUsableAddressSendsNothing() {
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, token);
    QFETCH(QString, message);
    if (!address.isEmpty()) qputenv(kContentServiceEnv, address);
    if (token.isEmpty()) qunsetenv(kContentTokenEnv);

    page().act("sharebuild");
    QVERIFY2(bars().text().startsWith(message), qPrintable(bars().text()));
    QCOMPARE(bars().color(), PageDriver::errorColour());
    QVERIFY(!bars().text().contains(kToken));
    QTest::qWait(100);
    QVERIFY(server_->requests().isEmpty());
    QCOMPARE(bars().waiting(), 0);  // no loading bar behind it
  }

  void tokenAndAddressComeFromThePreferencesWithoutEnvironment() {
    server_->setAnswer("/api/dbuilds/", Answer::json(200, R"({"data":{"id":"x1"}})"));
    const QByteArray other = QByteArray("fedcba9876543210").repeated(16);
    qunsetenv(kContentTokenEnv);
    qunsetenv(kContentServiceEnv);
    root_->preferences().setValue(kContentTokenKey, QString::fromLatin1(other));
    root_->preferences().setValue(kContentServiceKey, server_->address());

    page().act("sharebuild");
    QTRY_VERIFY(popup("shareLinkDialog"));
    QCOMPARE(server_->requests().first().header("Authorization"), "Bearer " + other);
    root_->preferences().setValue(kContentTokenKey, QVariant());
    root_->preferences().setValue(kContentServiceKey, QVariant());
  }

  void twoPressesAreTwoUploadsOfTheBuildAtEachPress() {
    int stored = 0;
    server_->setHandler([&](const Request&) {
      return Answer::json(200, R"({"data":{"id":)" + QByteArray::number(++stored) + "}}");
    });
    const auto uploadBody = [&] {
      return QByteArray::fromStdString(
          exchange::makeUploadRequest(page().state(), kToken.toStdString()).body);
    };
    const QByteArray first = uploadBody();
    page().act("sharebuild");
    page().act("sliderchanged/level", 3);
    const QByteArray second = uploadBody();
    QVERIFY(first != second);
    page().act("sharebuild");

    QTRY_COMPARE(window()->findChildren<QObject*>("shareLinkDialog").size(), 2);
    QCOMPARE(server_->requests().size(), 2);
    QCOMPARE(server_->requests()[0].body, first);
    QCOMPARE(server_->requests()[1].body, second);
    QVERIFY(!bars().showing());
  }

  // A server that misbehaves: the upload ends in its red bar without a share dialog, after
  // one POST; the video page ends in its failure text (with the detail given, if any) and
  // shows no card; the app goes on.
  void misbehavingServerEndsInAFailure_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("message");  // the upload's red bar; the list shows its failure
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    const QByteArray video =
        videoList({{{"title", "Alpha"}, {"videolink", "https://v.example/1"}}});
    const QByteArray stored = R"({"data":{"id":42}})";
    const QByteArray upload = "/api/dbuilds/";
    const QByteArray list = "/api/d-videos";
    const QString unreachable = "Could not reach the content service";
    const QString tooLarge = "The content service's answer is too large";

    QTest::newRow("upload cut after the headers")
        << upload << Answer::cut(200, "application/json", stored) << unreachable;
    QTest::newRow("list cut after the headers")
        << list << Answer::cut(200, "application/json", video) << QString();
    // Within the upload answer's size limit.
    QTest::newRow("upload nested 5000 deep")
        << upload
        << Answer::json(200, R"({"data":{"id":42,"more":)" + deep.mid(100000 - 5000, 10000) + "}}")
        << "The service's answer is not JSON";
    QTest::newRow("list nested 100000 deep")
        << list << Answer::json(200, R"({"data":[)" + deep + "]}") << QString();
    QTest::newRow("upload answer over its limit")
        << upload
        << Answer::json(200, stored.chopped(1) + ",\"pad\":\"" +
                                 QByteArray(exchange::kMaxUploadAnswerBytes, 'x') + "\"}")
        << tooLarge;
    QTest::newRow("list over its limit")
        << list
        << Answer::json(200, video.chopped(1) + ",\"pad\":\"" +
                                 QByteArray(exchange::kMaxVideoListBytes, 'x') + "\"}")
        << QString();
    QTest::newRow("upload closed without an answer") << upload << Answer::drop() << unreachable;

    // Compressed answers that cannot be inflated: Qt reports it, then hands on the raw bytes.
    const QString undecodable = "The content service's answer could not be decoded";
    // A gzip header of 30 bytes (with 18 bytes of extra field) naming an unknown method.
    const QByteArray badGzip = QByteArray::fromHex("1f8b0704000000000003") +
                               QByteArray::fromHex("1200") + QByteArray(18, 'x');
    const auto gzip = [](QByteArray body) {
      return Answer::json(200, std::move(body)).withHeader("Content-Encoding", "gzip");
    };
    QTest::newRow("upload gzip of an unknown method")
        << upload << gzip(badGzip + stored) << undecodable;
    QTest::newRow("list gzip of an unknown method") << list << gzip(badGzip + video) << undecodable;
    // An error status stays an answer of that status when its body cannot be inflated: Qt's
    // words for the failure are shown nowhere. 429 is a status Qt gives no error of its own.
    const auto gzipWithStatus = [&](int status, const QByteArray& body) {
      return Answer::json(status, badGzip + body).withHeader("Content-Encoding", "gzip");
    };
    for (const int status : {404, 429, 500}) {
      QTest::addRow("upload %d, gzip of an unknown method", status)
          << upload << gzipWithStatus(status, stored) << QString("Failed to post %1").arg(status);
    }
    for (const int status : {404, 500}) {
      QTest::addRow("list %d, gzip of an unknown method", status)
          << list << gzipWithStatus(status, video) << QString("Failed to load");
    }
    // JSON, then spaces enough to pass the inflated size Qt checks the ratio from.
    const QByteArray bomb =
        qCompress(stored + QByteArray(64 << 20, ' '), 9).mid(4);  // without qCompress's length
    const auto deflated = [](QByteArray body) {
      return Answer::json(200, std::move(body)).withHeader("Content-Encoding", "deflate");
    };
    QTest::newRow("upload deflate bomb") << upload << deflated(bomb) << undecodable;
    QTest::newRow("list deflate bomb") << list << deflated(bomb) << undecodable;
    // The upload's body goes out once: a redirect within the service is not followed.
    const QString redirected = "The content service redirected the upload; it was not sent again";
    QTest::newRow("upload redirected by 307")
        << upload << Answer::redirect(307, "/api/dbuilds/again") << redirected;
    QTest::newRow("upload redirected by 308")
        << upload << Answer::redirect(308, "/api/dbuilds/again") << redirected;
  }

  void misbehavingServerEndsInAFailure() {
    QFETCH(QByteArray, path);
    QFETCH(Answer, answer);
    QFETCH(QString, message);
    // Qt inflates on its network thread and stops a bomb only once it has inflated a few MiB;
    // inflated bytes past our own limit may reach us first. Either way the answer is refused.
    const bool bomb = QByteArray(QTest::currentDataTag()).contains("deflate bomb");
    const auto refusedAs = [&](const QString& shown, const QString& tooLarge) {
      return shown == message || (bomb && shown == tooLarge);
    };
    server_->setAnswer(path, answer);
    if (path == "/api/d-videos") {
      page().act("openvideopage");
      QTRY_VERIFY(findItem(window(), "videoFailure")->isVisible());
      QCOMPARE(findItem(window(), "videoFailureText")->property("text").toString(),
               QString("The video list could not be loaded."));
      if (!message.isEmpty()) {
        const auto* feed = popup("videoPage")->property("feed").value<QObject*>();
        const QString detail = feed->property("failureDetail").toString();
        QVERIFY2(refusedAs(detail, "the video list is larger than 4 MiB"), qPrintable(detail));
      }
      QVERIFY(!findItem(window(), "videoCard.0"));
      return;
    }
    page().act("sharebuild");
    QTRY_COMPARE(bars().color(), PageDriver::errorColour());
    QVERIFY2(refusedAs(bars().text(), "The content service's answer is too large"),
             qPrintable(bars().text()));
    QTest::qWait(100);  // a second POST would have come by now
    QCOMPARE(server_->requests().size(), 1);
    QVERIFY(!popup("shareLinkDialog"));
    QVERIFY(nothingModalOpen());
  }

  // Pasted text with a long unterminated string: the bar gives the reader's message alone, in
  // a bar inside the window whose "×" the mouse and the keyboard reach. A bar handed such a
  // text whole stays a bar of a few lines.
  void aLongBadPasteKeepsItsBarInsideTheWindow() {
    const QString tail(200000, 'a');
    QGuiApplication::clipboard()->setText("{\"character\":\"" + tail);
    page().act("pastebuild");
    QTRY_VERIFY(bars().showing());
    QCOMPARE(bars().text(),
             QString("Error: syntax error while parsing value - invalid string: missing closing "
                     "quote"));
    bars().show("Error: " + tail, PageDriver::errorColour());

    const QRectF inside(0, 0, window()->width(), window()->height());
    QQuickItem* bar = findItem(window(), "messageBar");
    QQuickItem* close = findItem(bar, "messageBarClose");
    for (int shown = 0; shown < 2; ++shown) {
      waitForFrame();
      QVERIFY(bar->isVisible());
      QVERIFY2(inside.contains(sceneRect(bar)), qPrintable(QString::number(bar->height())));
      QVERIFY(bar->height() < window()->height() / 4);
      QVERIFY(inside.contains(sceneRect(close)));
    }
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(close));
    QCOMPARE(bars().text(), "Error: " + tail);
    waitForFrame();
    QVERIFY(inside.contains(sceneRect(close)));
    QVERIFY(close->property("activeFocusOnTab").toBool());
    close->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Space);
    QVERIFY(!bars().showing());
  }

  void videoPageListsTheCardsInTheAnswersOrder() {
    window()->resize(1300, 900);
    const QByteArray list = videoList({
        {{"title", "Alpha"},
         {"user", "u1"},
         {"videolink", "https://v.example/1"},
         {"videoimagelink", "file:///etc/hostname"},
         {"dbuildlink", "https://b.example/1"},
         {"description", "About alpha"}},
        {{"title", "Beta"},
         {"user", "u2"},
         {"videolink", "https://v.example/2"},
         {"description", "No build, so not shown"}},
        {{"title", "Gamma"},
         {"user", "u3"},
         {"videolink", "https://v.example/3"},
         {"dbuildlink", ""}},
        {{"title", "Delta"}, {"user", QJsonValue::Null}, {"videolink", "ftp://v.example/4"}},
    });
    server_->setAnswer("/api/d-videos", Answer::json(200, list));
    const std::string before = exchange::exportText(page().state()).text;

    QTest::ignoreMessage(QtInfoMsg, "en");  // the locale, printed on opening
    page().act("openvideopage");
    QVERIFY(popup("videoPage"));
    QVERIFY(findItem(window(), "videoBusy")->isVisible());
    QTRY_VERIFY(findItem(window(), "videoCard.3"));
    waitForFrame();  // the grid places its cards before drawing
    QVERIFY(!findItem(window(), "videoBusy")->isVisible());
    QVERIFY(!findItem(window(), "videoFailure")->isVisible());
    QCOMPARE(findItem(window(), "videoTitle")->property("text").toString(),
             QString("Recommended Video"));

    const Request& request = server_->requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.target, QByteArray(exchange::kVideoListPath.data()));
    QCOMPARE(request.headerCount("Authorization"), 0);

    // Order, the parts each card shows, and the grid the core's rule lays out.
    QQuickItem* body = findItem(window(), "videoBody");
    const exchange::VideoGrid grid = exchange::videoGrid(body->width());
    QCOMPARE(grid.columns, 3);
    const struct {
      const char* title;
      bool description;
      bool openBuild;
    } expected[] = {{"Alpha", true, true},
                    {"Beta", false, false},
                    {"Gamma", false, true},
                    {"Delta", false, false}};
    QList<QQuickItem*> cards;
    for (int i = 0; i < 4; ++i) {
      QQuickItem* card = findItem(window(), QString("videoCard.%1").arg(i));
      cards << card;
      QCOMPARE(findItem(card, "cardTitle")->property("text").toString(),
               QString(expected[i].title));
      QCOMPARE(findItem(card, "cardDescription")->isVisible(), expected[i].description);
      QCOMPARE(findItem(card, "openBuildButton")->isVisible(), expected[i].openBuild);
      QCOMPARE(card->width(), grid.cardWidth);
      const QPointF at = card->mapToItem(body, QPointF(0, 0));
      QVERIFY(qAbs(at.x() - grid.cardX(static_cast<std::size_t>(i))) < 0.01);
    }
    // Each card keeps its own height; a row is as tall as its tallest card.
    const auto top = [&](int i) { return cards[i]->mapToItem(body, QPointF(0, 0)).y(); };
    QCOMPARE(top(1), top(0));
    QCOMPARE(top(2), top(0));
    QVERIFY(cards[1]->height() < cards[2]->height() && cards[2]->height() < cards[0]->height());
    QTRY_COMPARE_WITH_TIMEOUT(top(3), top(0) + cards[0]->height() + grid.rowSpacing, 3000);
    // Only web thumbnails are loaded: a file: link gets the placeholder.
    QVERIFY(findItem(cards[0], "thumbnailPlaceholder")->isVisible());

    // Open presses go to the launcher for web links only.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(cards[0], "openVideoButton")));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(cards[0], "openBuildButton")));
    QCOMPARE(launcher_.launched, QStringList({"https://v.example/1", "https://b.example/1"}));
    QTest::ignoreMessage(QtInfoMsg, "Could not launch ftp://v.example/4");
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(cards[3], "openVideoButton")));
    QTest::ignoreMessage(QtInfoMsg, "Could not launch ");
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                      centreOf(findItem(cards[2], "openBuildButton")));
    QCOMPARE(launcher_.launched.size(), 2);

    // Back: the calculator as it was.
    click("videoBack");
    QTRY_VERIFY(!popup("videoPage"));
    QCOMPARE(exchange::exportText(page().state()).text, before);
    QVERIFY(nothingModalOpen());
    window()->resize(800, 900);
  }

  // Thumbnails are read within bounds: one too long to read, or too large to decode, leaves
  // the placeholder; a wide one is decoded at the card's width; a usual one shows at its size.
  void thumbnailsAreReadWithinBounds() {
    window()->resize(1300, 900);
    const auto png = [](QSize size) {
      QImage image(size, QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
      return bytes;
    };
    const QByteArray usual = png(QSize(320, 180));
    server_->setAnswer("/thumbs/usual.png", Answer::reply(200, "image/png", usual));
    server_->setAnswer(
        "/thumbs/long.png",
        Answer::reply(200, "image/png", usual).withFiller(VideoThumbnails::kMaxBytes));
    // A few hundred bytes that declare a picture too wide to decode.
    server_->setAnswer("/thumbs/huge.png", Answer::reply(200, "image/png", png(QSize(4097, 2))));
    server_->setAnswer("/thumbs/wide.png", Answer::reply(200, "image/png", png(QSize(2400, 1200))));
    QList<QJsonObject> items;
    for (const char* name : {"usual", "long", "huge", "wide"}) {
      items << QJsonObject{{"title", name},
                           {"videoimagelink", server_->address() + "/thumbs/" + name + ".png"}};
    }
    server_->setAnswer("/api/d-videos", Answer::json(200, videoList(items)));
    // A thumbnail past a bound fails, and Qt says so.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("VideoCard.qml.*too large"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("VideoCard.qml.*within bounds"));

    page().act("openvideopage");
    QTRY_VERIFY(findItem(window(), "videoCard.3"));
    const auto card = [&](int i) { return findItem(window(), QString("videoCard.%1").arg(i)); };
    // The thumbnail's Image: the first item of its place on the card.
    const auto image = [&](int i) { return findItem(card(i), "thumbnail")->childItems().value(0); };
    const auto status = [&](int i) { return image(i)->property("status").toInt(); };
    constexpr int ready = 1;  // Image.Ready
    constexpr int error = 3;  // Image.Error
    QTRY_COMPARE(status(0), ready);
    QTRY_COMPARE(status(1), error);
    QTRY_COMPARE(status(2), error);
    QTRY_COMPARE(status(3), ready);
    waitForFrame();
    const bool placeholder[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(findItem(card(i), "thumbnailPlaceholder")->isVisible(), placeholder[i]);
    }
    // The usual one at its own size; the wide one decoded no wider than it is shown, the
    // card's width inside its padding.
    QQuickItem* usualImage = image(0);
    QCOMPARE(usualImage->implicitWidth(), 320.0);
    QCOMPARE(usualImage->width(), 320.0);
    QQuickItem* wideImage = image(3);
    const qreal shown = findItem(card(3), "thumbnail")->width();
    QVERIFY(shown > 320 && shown < card(3)->width());
    QCOMPARE(wideImage->implicitWidth(), std::ceil(shown));
    QCOMPARE(wideImage->width(), shown);
    // Each thumbnail was asked for once, and the long one was not read to its end.
    for (const char* name : {"usual", "long", "huge", "wide"}) {
      int asked = 0;
      for (const Request& request : server_->requests()) {
        asked += request.path() == QByteArray("/thumbs/") + name + ".png";
      }
      QCOMPARE(asked, 1);
    }

    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup("videoPage"));
    window()->resize(800, 900);
  }

  // A line per element on the console, in the list's order, written in one go: a list of
  // many thousand elements would otherwise hold the window up while they are written.
  void theListsConsoleLinesComeInOneMessage() {
    server_->setAnswer(
        "/api/d-videos",
        Answer::json(200,
                     videoList({{{"title", "Alpha"}}, {{"title", "Beta"}}, {{"title", "Gamma"}}})));
    static QMutex mutex;
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
          const QMutexLocker lock(&mutex);
          if (text.startsWith("video ")) messages << text;
        });
    page().act("openvideopage");
    QTRY_VERIFY(findItem(window(), "videoCard.2"));
    qInstallMessageHandler(previous);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first(), QString("video 0: object {attributes, id} \"Alpha\"\n"
                                       "video 1: object {attributes, id} \"Beta\"\n"
                                       "video 2: object {attributes, id} \"Gamma\""));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup("videoPage"));
  }

  void videoPageSaysWhenTheListFails_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("500") << Answer::json(500, R"({"data":[]})");
    QTest::newRow("garbage") << Answer::reply(200, "text/html", "<html>oops</html>");
    QTest::newRow("malformed element") << Answer::json(200, R"({"data":[{"id":1}]})");
    QTest::newRow("dropped connection") << Answer::drop();
    QTest::newRow("never answers") << Answer::silent();
  }

  void videoPageSaysWhenTheListFails() {
    QFETCH(Answer, answer);
    server_->setAnswer("/api/d-videos", answer);
    if (answer.kind == Answer::Kind::Silent) root_->content().setTimeout(300ms);
    page().act("openvideopage");
    QTRY_VERIFY(findItem(window(), "videoFailure")->isVisible());
    QCOMPARE(findItem(window(), "videoFailureText")->property("text").toString(),
             QString("The video list could not be loaded."));
    QVERIFY(!findItem(window(), "videoBusy")->isVisible());
    QVERIFY(!findItem(window(), "videoCard.0"));
    QVERIFY(!bars().showing());

    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup("videoPage"));
  }

  void anEmptyListLeavesAnEmptyBody() {
    server_->setAnswer("/api/d-videos", Answer::json(200, R"({"data":[]})"));
    page().act("openvideopage");
    QTRY_COMPARE(server_->requests().size(), 1);
    QTRY_VERIFY(!findItem(window(), "videoBusy")->isVisible());
    QVERIFY(!findItem(window(), "videoFailure")->isVisible());
    QVERIFY(!findItem(window(), "videoCard.0"));
  }

  // A long list makes the cards of the rows in view (and a few beyond), and the others as
  // they scroll into view; a change of the column count keeps the card at the top in view.
  void aLongListMakesCardsAsTheyScrollIntoView() {
    window()->resize(1300, 900);
    QList<QJsonObject> items;
    for (int i = 0; i < 301; ++i) {
      items << QJsonObject{{"title", QString("Video %1").arg(i)},
                           {"videolink", QString("https://v.example/%1").arg(i)}};
    }
    server_->setAnswer("/api/d-videos", Answer::json(200, videoList(items)));
    page().act("openvideopage");
    QQuickItem* body = findItem(window(), "videoBody");
    const auto cards = [&] { return shownCards(body); };
    // The card of video `i` when it is made and inside the view, else null.
    const auto inView = [&](int i) -> QQuickItem* {
      for (QQuickItem* card : cards()) {
        const QRectF at = card->mapRectToItem(body, QRectF(0, 0, card->width(), card->height()));
        if (card->objectName() == QString("videoCard.%1").arg(i) && at.bottom() > 0 &&
            at.top() < body->height()) {
          return card;
        }
      }
      return nullptr;
    };
    QTRY_VERIFY(inView(0));
    waitForFrame();
    // 101 rows of up to three cards; a few fit in the view.
    QVERIFY2(cards().size() <= 30, qPrintable(QString::number(cards().size())));

    QMetaObject::invokeMethod(body, "positionViewAtEnd");
    QTRY_VERIFY(inView(300));
    QVERIFY(!inView(0));
    QVERIFY(cards().size() <= 30);
    // The last row holds the one card left, at the row's start.
    const exchange::VideoGrid grid = exchange::videoGrid(body->width());
    QCOMPARE(grid.columns, 3);
    QVERIFY(qAbs(inView(300)->mapToItem(body, QPointF(0, 0)).x() - grid.cardX(0)) < 0.01);
    QVERIFY(inView(300)->mapToItem(body, QPointF(0, 0)).y() >
            inView(299)->mapToItem(body, QPointF(0, 0)).y());

    // Row 50 (videos 150 to 152) at the top, then two columns: video 150 stays in view.
    QMetaObject::invokeMethod(body, "positionViewAtIndex", Q_ARG(int, 50),
                              Q_ARG(int, 1 /* ListView.Beginning */));
    QTRY_VERIFY(inView(150));
    window()->resize(900, 900);
    QTRY_COMPARE(exchange::videoGrid(body->width()).columns, 2);
    QTRY_VERIFY(inView(150));
    QCOMPARE(inView(151)->mapToItem(body, QPointF(0, 0)).y(),
             inView(150)->mapToItem(body, QPointF(0, 0)).y());

    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup("videoPage"));
    window()->resize(800, 900);
  }

  void theDrawersVideoEntryOpensThePageInChinese() {
    server_->setAnswer("/api/d-videos",
                       Answer::json(200, videoList({{{"title", QString::fromUtf8("标题")},
                                                     {"user", QString::fromUtf8("用户")},
                                                     {"videolink", "https://v.example/1"}}})));
    page().setlanguage("zh-Hans");
    QObject* drawer = window()->findChild<QObject*>("drawer");
    QMetaObject::invokeMethod(drawer, "open");
    QTRY_VERIFY(drawer->property("opened").toBool());
    QQuickItem* list = findItem(window(), "drawerList");
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QTRY_VERIFY(findItem(window(), "drawer.video"));
    QQuickItem* entry = findItem(findItem(window(), "drawer.video"), "drawerEntry");
    // Shown with its "&", which a control would take for a keyboard mnemonic.
    QCOMPARE(shownText(entry), QString::fromUtf8("推荐视频&专栏"));
    // The console gets the locale's subtags joined by "_".
    QTest::ignoreMessage(QtInfoMsg, "zh_Hans");
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(entry));

    QTRY_VERIFY(findItem(window(), "videoCard.0"));
    QCOMPARE(findItem(window(), "videoTitle")->property("text").toString(),
             QString::fromUtf8("推荐视频&专栏"));
    QCOMPARE(findItem(findItem(window(), "videoCard.0"), "cardTitle")->property("text").toString(),
             QString::fromUtf8("标题"));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup("videoPage"));
    QMetaObject::invokeMethod(drawer, "close");
    page().setlanguage("en");
  }
};

QTEST_MAIN(ContentExchangeTest)
#include "content_exchange_test.moc"
