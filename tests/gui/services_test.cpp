// The services behind their interfaces: the preference store that saves a theme or language
// switch after the tap, not in it, and loses nothing at shutdown; the URL launcher's refusal of
// anything but web links.

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QtTest>

#include "gui_test_support.h"
#include "services/bundled_images.h"
#include "services/localization.h"
#include "services/picture_pixels.h"
#include "services/preference_store.h"
#include "services/theme_switcher.h"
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

// The settings file as it is on disk.
QByteArray savedText() {
  QFile file(QSettings().fileName());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() { testing::clearSettings(); }

  void aSwitchIsSavedAfterTheTap() {
    PreferenceStore store;
    ThemeSwitcher themes(store);
    themes.switchTheme(4);
    themes.switchTheme(7);  // a second tap before the write: written together
    QCOMPARE(themes.themeId(), 7);
    QVERIFY(store.hasPendingWrites());
    QVERIFY(!QSettings().contains(ThemeSwitcher::kSettingsKey));
    QVERIFY(!savedText().contains("selectedThemeId"));
    // What the app reads back meanwhile is the new choice.
    QCOMPARE(store.value(ThemeSwitcher::kSettingsKey).toInt(), 7);

    QTRY_VERIFY(!store.hasPendingWrites());
    QVERIFY(savedText().contains("selectedThemeId=7"));
    QCOMPARE(QSettings().value(ThemeSwitcher::kSettingsKey).toInt(), 7);
  }

  void aPendingChoiceOutlivesTheStore() {
    const auto device = [] { return QLocale(QLocale::English); };
    {
      PreferenceStore store;
      Localization localization(store, device);
      localization.initialize();
      localization.setLocale(*supportedLocaleByTag("ja-JP"));
      QVERIFY(!savedText().contains("locale"));
    }  // no event loop ran
    QVERIFY(savedText().contains("locale=ja_JP"));
    PreferenceStore store;
    Localization restarted(store, device);
    restarted.initialize();
    QCOMPARE(restarted.locale().tag(), QString("ja-JP"));
  }

  // Tables are kept once parsed: back and forth, each language still reads from its own.
  void eachLanguageKeepsItsOwnTable() {
    const std::pair<const char*, const char*> languagesEntry[] = {
        {"en", "Languages"}, {"ja-JP", "言語"}, {"zh-Hans", "语言"}};
    for (int round = 0; round < 2; ++round) {
      for (const auto& [tag, text] : languagesEntry) {
        const Translator table = loadTranslationTable(*supportedLocaleByTag(tag));
        QCOMPARE(QString::fromStdString(table.tr("Languages")), QString::fromUtf8(text));
      }
    }
  }

  void aPendingChoiceIsWrittenWhenTheAppQuits() {
    PreferenceStore store;
    ThemeSwitcher themes(store);
    themes.switchTheme(9);
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    QVERIFY(!store.hasPendingWrites());
    QVERIFY(savedText().contains("selectedThemeId=9"));
  }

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

  // Bundled pictures are decoded once; a requested size scales them down to fit, keeping their
  // proportions, and never up. They come as a texture holds them (this portrait, with no
  // see-through pixel, as opaque RGB32), so showing one takes no converted copy: the pixels are
  // those Qt's own premultiplied conversion gives.
  void bundledPicturesFitTheRequestedSize_data() {
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("delivered");
    QTest::newRow("natural") << QSize() << QSize(512, 512);
    QTest::newRow("box") << QSize(100, 100) << QSize(100, 100);
    QTest::newRow("wide box") << QSize(200, 100) << QSize(100, 100);
    QTest::newRow("height only") << QSize(-1, 64) << QSize(64, 64);
    QTest::newRow("width only") << QSize(80, 0) << QSize(80, 80);
    QTest::newRow("larger") << QSize(1000, 1000) << QSize(512, 512);
  }
  void bundledPicturesFitTheRequestedSize() {
    QFETCH(QSize, requested);
    QFETCH(QSize, delivered);
    BundledImages images;
    QSize natural;
    const QImage first = images.requestImage("images/ayakalarge.png", &natural, requested);
    QCOMPARE(natural, QSize(512, 512));
    QCOMPARE(first.size(), delivered);
    QCOMPARE(first.format(), QImage::Format_RGB32);
    const QImage converted =
        QImage(":/images/ayakalarge.png")
            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(delivered, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(first.convertToFormat(QImage::Format_ARGB32_Premultiplied), converted);
    const QImage again = images.requestImage("images/ayakalarge.png", &natural, requested);
    QCOMPARE(again.cacheKey(), first.cacheKey());
  }

  // The pictures kept stay within their budget: the least recently shown go first, and one
  // decoded only to be scaled goes before any shown; the one just shown stays.
  void bundledPicturesKeptStayWithinTheirBudget() {
    constexpr qsizetype kPortrait = 512 * 512 * 4;
    constexpr qsizetype kSmall = 100 * 100 * 4;
    BundledImages images(2 * kPortrait + kSmall);
    const auto show = [&](const char* id, QSize requested = {}) {
      return images.requestImage(id, nullptr, requested).cacheKey();
    };
    // Shown small: the decoded picture is kept too, for the next size the layout asks for.
    const qint64 small = show("images/ayakalarge.png", QSize(100, 100));
    QCOMPARE(images.keptBytes(), kPortrait + kSmall);
    const qint64 ayaka = show("images/ayakalarge.png");
    QCOMPARE(images.keptBytes(), kPortrait + kSmall);
    const qint64 raiden = show("images/Character_Raiden_Shogun_Portrait.png");
    QCOMPARE(images.keptBytes(), 2 * kPortrait + kSmall);
    // A third portrait pushes out the least recently shown: Ayaka's small one, then Raiden's.
    QCOMPARE(show("images/ayakalarge.png"), ayaka);
    const qint64 itto = show("images/Arataki-Itto-Splash-Art.png");
    QCOMPARE(images.keptBytes(), 2 * kPortrait);
    QCOMPARE(show("images/ayakalarge.png"), ayaka);
    QCOMPARE(show("images/Arataki-Itto-Splash-Art.png"), itto);
    QVERIFY(show("images/Character_Raiden_Shogun_Portrait.png") != raiden);
    QVERIFY(show("images/ayakalarge.png", QSize(100, 100)) != small);
    QVERIFY(images.keptBytes() <= 2 * kPortrait + kSmall);

    // A picture larger than the whole budget is still kept while it is the latest.
    BundledImages tiny(kSmall);
    const qint64 large = tiny.requestImage("images/ayakalarge.png", nullptr, {}).cacheKey();
    QCOMPARE(tiny.requestImage("images/ayakalarge.png", nullptr, {}).cacheKey(), large);
    QCOMPARE(tiny.keptBytes(), kPortrait);
  }

  // Every bundled picture is packed by the build, and at every size the page and the pickers
  // ask for gives the pixels its PNG gives decoded, premultiplied and scaled, the first time
  // and from the pictures kept.
  void bundledPicturesShowTheirFilesPixels_data() {
    QTest::addColumn<QSize>("requested");
    QTest::newRow("natural (portraits)") << QSize(-1, -1);
    QTest::newRow("name card's icon") << QSize(0, 168);
    QTest::newRow("artifact slot") << QSize(84, 84);
    QTest::newRow("narrowest set card") << QSize(104, 104);
    QTest::newRow("set card settling") << QSize(104, 278);
    QTest::newRow("set card") << QSize(278, 278);
    QTest::newRow("widest set card") << QSize(284, 284);
    QTest::newRow("weapon card") << QSize(384, 384);
    QTest::newRow("set and analysis pickers") << QSize(200, 200);
    QTest::newRow("weapon picker") << QSize(280, 280);
  }
  void bundledPicturesShowTheirFilesPixels() {
    QFETCH(QSize, requested);
    BundledImages images;
    int seen = 0;
    int opaqueSeen = 0;
    QDirIterator files(":/images", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      const QString id = path.mid(2);
      const QImage file = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      // Kept opaque (RGB32, drawn with nothing painted beneath) exactly where no pixel is
      // see-through; the pixels are the file's either way.
      const auto pixelsOf = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      };
      const auto formatFor = [&](const QImage& pixels) {
        const bool opaque = pixelsOf(pixels.convertToFormat(QImage::Format_RGB32)) == pixels;
        return opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
      };
      const bool opaque = formatFor(file) == QImage::Format_RGB32;
      // Packed by the build, so that showing it decodes no PNG.
      const QResource packed(":/" + pictures::packedPath(id));
      const QImage unpacked = pictures::unpacked(packed.uncompressedData());
      QVERIFY2(pixelsOf(unpacked) == file, qPrintable(id));
      QVERIFY2(unpacked.format() == formatFor(file), qPrintable(id));
      QSize natural;
      const QImage shown = images.requestImage(id, &natural, requested);
      QVERIFY2(natural == file.size(), qPrintable(id));
      const QImage expected =
          shown.size() == file.size()
              ? file
              : file.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      QVERIFY2(pixelsOf(shown) == expected, qPrintable(id));
      QVERIFY2(shown.format() == formatFor(expected), qPrintable(id));
      QVERIFY2(pixelsOf(images.requestImage(id, nullptr, requested)) == expected, qPrintable(id));
      ++seen;
      opaqueSeen += opaque ? 1 : 0;
    }
    QVERIFY(seen > 100);
    // The portraits are opaque.
    QVERIFY(opaqueSeen > 0);
  }

  // Packed pixels give back the image packed; bytes that are not a whole packed picture give
  // none, and the picture is then decoded from its file.
  void packedPicturesRefuseBrokenBytes() {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(10, 20, 30, 40));
    image.setPixel(2, 1, qRgba(1, 2, 3, 4));
    const QByteArray bytes = pictures::packed(image);
    QCOMPARE(pictures::unpacked(bytes), image);
    QVERIFY(pictures::unpacked(bytes.chopped(1)).isNull());
    QVERIFY(pictures::unpacked(bytes + 'x').isNull());
    QVERIFY(pictures::unpacked({}).isNull());
    QByteArray otherMagic = bytes;
    otherMagic[0] = 'X';
    QVERIFY(pictures::unpacked(otherMagic).isNull());
    QByteArray straightAlpha = bytes;
    const quint32 argb32 = QImage::Format_ARGB32;
    std::memcpy(straightAlpha.data() + 12, &argb32, 4);
    QVERIFY(pictures::unpacked(straightAlpha).isNull());
    QByteArray huge = bytes;
    const quint32 wide = 1u << 31;
    std::memcpy(huge.data() + 4, &wide, 4);
    QVERIFY(pictures::unpacked(huge).isNull());
  }

  void bundledPictureAddressesAndMissingOnes() {
    QCOMPARE(bundledImageUrl("images/hutao.png"), QUrl("image://bundle/images/hutao.png"));
    BundledImages images;
    QSize natural(1, 1);
    QVERIFY(images.requestImage("images/none.png", &natural, QSize()).isNull());
    QVERIFY(!natural.isValid());
  }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
