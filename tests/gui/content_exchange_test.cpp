// "Share Build" and the share-link dialog against a small HTTP server on 127.0.0.1: what goes
// out (headers, body), what each kind of answer shows, that an upload hides only its own
// "Loading....." bar, and that the app stays usable after every failure.

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>
#include <chrono>
#include <memory>

#include "app/app_root.h"
#include "canned_http_server.h"
#include "common/palette.h"
#include "exchange/build_record.h"
#include "exchange/content_client.h"
#include "exchange/content_service.h"
#include "exchange/content_settings.h"
#include "gui_test_support.h"
#include "screen/message_host.h"
#include "screen/page.h"
#include "services/preference_store.h"
#include "services/url_launcher.h"

using namespace drovank;
using drovank::http::Answer;
using drovank::http::Request;
using drovank::testing::findItem;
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

QPoint centreOf(QQuickItem* item) {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

}  // namespace

class ContentExchangeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  std::unique_ptr<http::CannedServer> server_;
  FakeLauncher launcher_;

  Page& page() { return root_->page(); }
  MessageHost& bars() { return *root_->page().messages(); }
  QQuickWindow* window() { return root_->window(); }
  QObject* popup(const char* name) { return window()->findChild<QObject*>(name); }

  // No popup left open over the page: the player can go on.
  bool nothingModalOpen() {
    for (QObject* object : window()->findChildren<QObject*>()) {
      if (object->inherits("QQuickPopup") && object->property("opened").toBool()) return false;
    }
    return true;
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
    root_->content().setTimeout(300ms);
  }

  void init() {
    QTest::failOnWarning(QRegularExpression("qrc:/Drovank/"));
    server_ = std::make_unique<http::CannedServer>();
    QVERIFY(server_->listen());
    qputenv(kContentServiceEnv, server_->address().toUtf8());
    qputenv(kContentTokenEnv, kToken);
    launcher_.accept = true;
    launcher_.launched.clear();
  }

  void cleanup() {
    while (bars().showing()) bars().hideCurrent();
    for (QObject* object : window()->findChildren<QObject*>()) {
      if (object->inherits("QQuickPopup")) QMetaObject::invokeMethod(object, "close");
    }
    QTRY_VERIFY(!popup("shareLinkDialog"));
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
    QSignalSpy refreshes(&page(), &Page::refreshed);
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
    QCOMPARE(bars().color(), Page::errorColour());
    QVERIFY(bars().closable());
    QVERIFY(!popup("shareLinkDialog"));
    QVERIFY(nothingModalOpen());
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
    QCOMPARE(bars().color(), Page::errorColour());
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
};

QTEST_MAIN(ContentExchangeTest)
#include "content_exchange_test.moc"
