// The platform layers behind their interfaces: the URL launcher's refusal of anything but web
// links.

#include <QDesktopServices>
#include <QtTest>

#include "gui_test_support.h"
#include "services/url_launcher.h"

using namespace drovank;

namespace {

// Stands in for the system's browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public slots:
  void open(const QUrl& url) { opened << url; }

 public:
  QList<QUrl> opened;
};

}  // namespace

class ServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  void webLinksOnly_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("web");
    QTest::newRow("http") << "http://example.org" << true;
    QTest::newRow("https with path and query") << "https://example.org/a?b=c#d" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://EXAMPLE.ORG/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("smb") << "smb://host/share" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << false;
    QTest::newRow("custom scheme") << "drovank://open" << false;
    QTest::newRow("no scheme") << "example.org" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
  }
  void webLinksOnly() {
    QFETCH(QString, url);
    QFETCH(bool, web);
    QCOMPARE(isWebLink(QUrl(url)), web);
    QCOMPARE(DesktopUrlLauncher().canLaunch(QUrl(url)), web);
  }

  void launcherHandsOnlyWebLinksToTheSystem() {
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file", "smb"}) {
      QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }
    DesktopUrlLauncher launcher;
    QVERIFY(launcher.launch(QUrl("https://example.org/calc")));
    QVERIFY(!launcher.launch(QUrl("file:///etc/passwd")));
    QVERIFY(!launcher.launch(QUrl("smb://host/share")));
    QVERIFY(launcher.launch(QUrl("http://example.org")));
    for (const char* scheme : {"http", "https", "file", "smb"}) {
      QDesktopServices::unsetUrlHandler(scheme);
    }
    QCOMPARE(catcher.opened,
             QList<QUrl>({QUrl("https://example.org/calc"), QUrl("http://example.org")}));
  }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
