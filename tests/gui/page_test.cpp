// The page bridge without a window: refresh on _setLabel, the banner flow through a fake ad
// service, and the page following the theme switcher and the localisation.

#include "screen/page.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "common/palette.h"
#include "gui_test_support.h"
#include "services/ad_service.h"
#include "services/localization.h"
#include "services/theme_switcher.h"

using namespace drovank;

namespace {

class FakeBanner : public BannerAd {
 public:
  void load() override { ++loads; }
  void dispose() override { ++disposals; }
  int loads = 0;
  int disposals = 0;
};

class FakeAdService : public AdService {
 public:
  std::optional<std::string> bannerAdUnitId() const override { return unit; }
  std::shared_ptr<BannerAd> createBanner(const BannerRequest& r, BannerListener l) override {
    ++created;
    request = r;
    listener = std::move(l);
    auto b = std::make_shared<FakeBanner>();
    banner = b;
    return b;
  }

  std::optional<std::string> unit;
  int created = 0;
  BannerRequest request;
  BannerListener listener;
  std::weak_ptr<FakeBanner> banner;
};

QColor swatch(const char* name, int shade) {
  return QColor::fromRgb(materialColor(name, shade).value_or(0));
}

}  // namespace

class PageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ThemeSwitcher> themes_;
  std::unique_ptr<Localization> localization_;
  std::unique_ptr<Page> page_;

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  void init() {
    testing::clearSettings();
    themes_ = std::make_unique<ThemeSwitcher>();
    localization_ = std::make_unique<Localization>([] { return QLocale(QLocale::English); });
    localization_->initialize();
    page_ = std::make_unique<Page>(*themes_, *localization_);
    page_->refresh();
  }

  void cleanup() {
    page_.reset();
    localization_.reset();
    themes_.reset();
  }

  void setLabelStoresPresentResultsAndRefreshes_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("result");
    QTest::newRow("picker result") << ""
                                   << "user1";
    QTest::newRow("same result again still refreshes") << "user1"
                                                       << "user1";
    QTest::newRow("empty text counts as present") << "user1"
                                                  << "";
  }
  void setLabelStoresPresentResultsAndRefreshes() {
    QFETCH(QString, before);
    QFETCH(QString, result);
    page_->state().dialoglabel = before.toStdString();
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    page_->_setLabel(result.toStdString());
    QCOMPARE(QString::fromStdString(page_->state().dialoglabel), result);
    QCOMPARE(refreshed.count(), 1);
  }

  void setLabelIgnoresAbsentResult() {
    page_->state().dialoglabel = "user1";
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    page_->_setLabel(std::nullopt);
    // From QML: a dismissed dialog leaves result undefined or null.
    page_->setLabel(QVariant());
    page_->setLabel(QVariant::fromValue(nullptr));
    QCOMPARE(page_->state().dialoglabel, std::string("user1"));
    QCOMPARE(refreshed.count(), 0);
  }

  void noBannerIsRequestedWithoutAdUnit() {
    FakeAdService ads;  // a desktop: no unit
    page_->initState(ads);
    QCOMPARE(ads.created, 0);
    QVERIFY(!page_->state().bannerad);

    PlatformAdService desktop(Platform::Linux);
    QVERIFY(!desktop.bannerAdUnitId());
  }

  void loadedBannerIsShownAfterARefresh() {
    FakeAdService ads;
    ads.unit = "unit-1";
    page_->initState(ads);
    QCOMPARE(ads.created, 1);
    QCOMPARE(QString::fromStdString(ads.request.adUnitId), QString("unit-1"));
    QCOMPARE(ads.request.width, 320);
    QCOMPARE(ads.request.height, 50);
    QCOMPARE(ads.banner.lock()->loads, 1);
    QVERIFY(!page_->bannerLoaded());

    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    ads.listener.onLoaded();
    QVERIFY(page_->bannerLoaded());
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(page_->state().bannerad);
  }

  void failedBannerIsReportedAndReleased() {
    FakeAdService ads;
    ads.unit = "unit-1";
    page_->initState(ads);
    std::shared_ptr<FakeBanner> banner = ads.banner.lock();
    QSignalSpy refreshed(page_.get(), &Page::refreshed);

    QTest::ignoreMessage(QtInfoMsg, "Failed to load a banner ad: no fill");
    ads.listener.onFailedToLoad(*banner, "no fill");
    QVERIFY(!page_->bannerLoaded());
    QVERIFY(!page_->state().bannerad);
    QCOMPARE(banner->disposals, 1);
    QCOMPARE(refreshed.count(), 0);

    // The page lets go of the banner once its callback has returned.
    std::weak_ptr<FakeBanner> watch = banner;
    banner.reset();
    QTRY_VERIFY(watch.expired());
  }

  void followsThemeSwitches() {
    // Start-up order: the first build on theme 0, then the saved id arrives.
    QCOMPARE(page_->characterId(), QString("ganyu"));
    QCOMPARE(page_->primaryColor(), swatch("blue", 500));
    QSettings().setValue(ThemeSwitcher::kSettingsKey, 4);
    themes_->restoreSaved();
    QCOMPARE(page_->characterId(), QString("hutao"));
    QCOMPARE(page_->characterName(), QString("Hu Tao"));
    QCOMPARE(page_->primaryColor(), swatch("red", 500));
    QCOMPARE(page_->lightPrimaryColor(), swatch("red", 100));

    // A drawer tap switches and saves; tapping the current character still rebuilds once.
    page_->selectcharacter("itto");
    QCOMPARE(page_->themeId(), 6);
    QCOMPARE(page_->primaryColor(), swatch("brown", 500));
    QCOMPARE(QSettings().value(ThemeSwitcher::kSettingsKey).toInt(), 6);
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    page_->selectcharacter("itto");
    QCOMPARE(refreshed.count(), 1);

    QTest::ignoreMessage(QtWarningMsg, "Unknown character nobody");
    page_->selectcharacter("nobody");
    QCOMPARE(page_->characterId(), QString("itto"));
  }

  void followsLocaleSwitches() {
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    page_->setlanguage("ja-JP");
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(page_->localeTag(), QString("ja-JP"));
    QCOMPARE(page_->title(), QString("Drovank ダメージ計算機"));
    QCOMPARE(page_->translate("hutao"), QString("胡桃"));
    QCOMPARE(page_->translate("no such key"), QString("no such key"));
    page_->setlanguage("zh-Hans");
    QCOMPARE(page_->characterName(), QString("甘雨"));
    QCOMPARE(page_->translate("eula"), QString("优菈"));
  }
};

QTEST_MAIN(PageTest)
#include "page_test.moc"
