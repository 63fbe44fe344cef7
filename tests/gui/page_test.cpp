// The page bridge without a window: the dialogs it asks for and the refresh on their results,
// the banner flow through a fake ad
// service, and the page following the theme switcher and the localisation.

#include "screen/page.h"

#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "common/palette.h"
#include "gui_test_support.h"
#include "screen/action_value.h"
#include "screen/page_dialogs.h"
#include "services/ad_service.h"
#include "services/localization.h"
#include "services/preference_store.h"
#include "services/theme_switcher.h"
#include "services/url_launcher.h"

using namespace drovank;

namespace {

// Counts the page's calls to load and dispose, so a test can check that a banner was loaded once
// and released after a failure.
class FakeBanner : public BannerAd {
 public:
  void load() override { ++loads; }
  void dispose() override { ++disposals; }
  int loads = 0;
  int disposals = 0;
};

// Stands in for the ad service: it keeps the last request and listener so a test can fire the
// banner's callbacks itself, and holds the banner only weakly so that the page alone decides how
// long it lives.
class FakeAdService : public AdService {
 public:
  std::optional<std::string> bannerAdUnitId() const override { return unit; }
  // Each call overwrites request, listener and banner, so they always describe the most recent
  // banner.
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

// Records every URL it is asked to launch, including refused ones, and reports success only for
// what isWebLink accepts.
class FakeUrlLauncher : public UrlLauncher {
 public:
  bool canLaunch(const QUrl& url) const override { return isWebLink(url); }
  bool launch(const QUrl& url) override {
    launched << url;
    return canLaunch(url);
  }
  QList<QUrl> launched;
};

// Keeps what QML hands to a QVariant parameter.
class Recorder : public QObject {
  Q_OBJECT

 public:
  // Appends each value as QML converts it, so the conversion of each JavaScript argument can be
  // inspected afterwards in call order.
  Q_INVOKABLE void take(const QVariant& value) { values << value; }
  QVariantList values;
};

QColor swatch(const char* name, int shade) {
  // When materialColor gives no value, the swatch is built from 0, so a comparison against it
  // fails instead of throwing.
  return QColor::fromRgb(materialColor(name, shade).value_or(0));
}

// The page's properties that announced a change while step ran; a second announcement of the
// same property shows up twice.
QStringList announcedChanges(Page& page, const std::function<void(Page&)>& step) {
  // QSignalSpy is a QObject and cannot be moved, so each spy is held through a unique_ptr to let
  // the vector grow.
  std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
  const QMetaObject* meta = page.metaObject();
  // Starting at propertyOffset skips the properties Page inherits from QObject, so only the page's
  // own properties are watched.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (!property.hasNotifySignal()) continue;
    spies.emplace_back(property.name(),
                       std::make_unique<QSignalSpy>(&page, property.notifySignal()));
  }
  step(page);
  QStringList changed;
  for (const auto& [name, spy] : spies) {
    // A name is added once per emission, so the result follows property declaration order, with
    // repeats side by side, not the order in which signals fired.
    for (int n = 0; n < spy->count(); ++n) changed << name;
  }
  return changed;
}

// changed must list names in the page's property declaration order; for example, primaryColor
// before lightPrimaryColor.
struct AnnounceCase {
  const char* name;
  std::function<void(Page&)> step;
  QStringList changed;
};

// From a fresh page: Ganyu, English.
const std::vector<AnnounceCase>& announceCases() {
  // Built once and indexed by both the data function and the test, so row i always runs case i;
  // init rebuilds the page before each row, so every step starts from the same fresh page.
  static const std::vector<AnnounceCase> cases = {
      {"a rebuild that changes nothing", [](Page& p) { p.refresh(); }, {}},
      {"a dialog result", [](Page& p) { PageDialogs(p).closedWith("user1"); }, {"dialogLabel"}},
      {"a weapon pick, then the rebuild",
       [](Page& p) {
         p.act("pick/weapon", QString("skywardharp"));
         p.refresh();
       },
       {}},
      {"set B", [](Page& p) { p.setState([](auto& s) { s.artifactBselect = "witch"; }); }, {}},
      {"a character of another colour",
       [](Page& p) { p.act("selectcharacter/hutao"); },
       {"primaryColor", "lightPrimaryColor"}},
      {"a character of the same colour", [](Page& p) { p.act("selectcharacter/ayaka"); }, {}},
      // The texts announce their change key by key (see followsLocaleSwitches).
      {"a language", [](Page& p) { p.setlanguage("ja-JP"); }, {}},
      {"the same language again", [](Page& p) { p.setlanguage("en"); }, {}},
      {"the renderer, twice",
       [](Page& p) {
         // The second call sets the value the first already set, so only one softwareRenderer
         // announcement is expected.
         p.setSoftwareRenderer(true);
         p.setSoftwareRenderer(true);
       },
       {"softwareRenderer"}},
  };
  return cases;
}

std::string describe(const screen::ActionValue& v) {
  // Each alternative of the variant returns its own text; doubles go through std::to_string, so
  // 2.5 becomes "double 2.500000".
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) return "none";
        if constexpr (std::is_same_v<T, bool>) return x ? "bool true" : "bool false";
        if constexpr (std::is_same_v<T, std::int64_t>) return "int " + std::to_string(x);
        if constexpr (std::is_same_v<T, double>) return "double " + std::to_string(x);
        if constexpr (std::is_same_v<T, std::string>) return "text " + x;
      },
      v);
}

QString describe(const QVariant& value) {
  // A value toActionValue cannot convert yields no ActionValue and is shown as "refused".
  const std::optional<screen::ActionValue> v = toActionValue(value);
  return v ? QString::fromStdString(describe(*v)) : QString("refused");
}

}  // namespace

class PageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<ThemeSwitcher> themes_;
  std::unique_ptr<Localization> localization_;
  std::unique_ptr<Page> page_;

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }

  // Runs before every test function and data row with cleared settings; the locale supplier
  // reports English, and the first refresh gives the Ganyu build the tests start from.
  void init() {
    testing::clearSettings();
    preferences_ = std::make_unique<PreferenceStore>();
    themes_ = std::make_unique<ThemeSwitcher>(*preferences_);
    // Localization is initialized before the page is built on it, so the page's first build
    // already has its texts.
    localization_ =
        std::make_unique<Localization>(*preferences_, [] { return QLocale(QLocale::English); });
    localization_->initialize();
    page_ = std::make_unique<Page>(*themes_, *localization_);
    page_->refresh();
  }

  // Destroys in reverse order of construction: the page first, since it was built on the theme
  // switcher and localization, and they on the preference store.
  void cleanup() {
    page_.reset();
    localization_.reset();
    themes_.reset();
    preferences_.reset();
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
    // Sets the label the dialog result replaces; the second row shows that an identical result
    // still refreshes.
    page_->state().dialoglabel = before.toStdString();
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    // Any present result, even an empty string, is stored and triggers exactly one refresh.
    PageDialogs(*page_).closedWith(result.toStdString());
    QCOMPARE(QString::fromStdString(page_->state().dialoglabel), result);
    QCOMPARE(refreshed.count(), 1);
  }

  void setLabelIgnoresAbsentResult() {
    page_->state().dialoglabel = "user1";
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    // An absent result leaves the label untouched and does not refresh.
    PageDialogs(*page_).closedWith(std::nullopt);
    QCOMPARE(page_->state().dialoglabel, std::string("user1"));
    QCOMPARE(refreshed.count(), 0);
  }

  // The cards' and the button's actions ask for their dialog by a signal and leave the page
  // as it is; with no window there is nothing to open them over, and no editor counts as open.
  void dialogActionsAskForTheirDialog() {
    PageDialogs dialogs(*page_);
    QSignalSpy pickers(page_.get(), &Page::pickerRequested);
    QSignalSpy analyses(page_.get(), &Page::analysisRequested);
    QSignalSpy editors(page_.get(), &Page::subStatEditorRequested);
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    for (const char* action : {"_showSimpleDialogw", "_showSimpleDialogasA", "_showSimpleDialogasB",
                               "_showSimpleDialogC", "_showSimpleDialog3"}) {
      // Each action logs its own warning, so one expected message is registered per call.
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No window to open"));
      page_->act(action);
    }
    QCOMPARE(pickers.count(), 3);
    // The three picker requests arrive in the order the actions ran: weapon, set A, then set B.
    QCOMPARE(pickers.at(0).at(0).value<dialogs::PickerKind>(), dialogs::PickerKind::Weapon);
    QCOMPARE(pickers.at(1).at(0).value<dialogs::PickerKind>(), dialogs::PickerKind::SetA);
    QCOMPARE(pickers.at(2).at(0).value<dialogs::PickerKind>(), dialogs::PickerKind::SetB);
    QCOMPARE(analyses.count(), 1);
    QCOMPARE(editors.count(), 1);
    // The editor request carries the slot taken from the action's name, 3, while subStatEditorSlot
    // stays 0 because no editor opened.
    QCOMPARE(editors.at(0).at(0).toInt(), 3);
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(dialogs.subStatEditorSlot(), 0);
  }

  void noBannerIsRequestedWithoutAdUnit() {
    FakeAdService ads;  // a desktop: no unit
    // With no unit the page never asks the service for a banner and the state's banner flag stays
    // off.
    page_->initState(ads);
    QCOMPARE(ads.created, 0);
    QVERIFY(!page_->state().bannerad);

    // The real service on Linux reports no unit, which is why the desktop fake above has none.
    PlatformAdService desktop(Platform::Linux);
    QVERIFY(!desktop.bannerAdUnitId());
  }

  void loadedBannerIsShownAfterARefresh() {
    FakeAdService ads;
    ads.unit = "unit-1";
    page_->initState(ads);
    QCOMPARE(ads.created, 1);
    QCOMPARE(QString::fromStdString(ads.request.adUnitId), QString("unit-1"));
    // The page asks for a 320 by 50 banner and loads it right away, but counts it as loaded only
    // after the callback.
    QCOMPARE(ads.request.width, 320);
    QCOMPARE(ads.request.height, 50);
    QCOMPARE(ads.banner.lock()->loads, 1);
    QVERIFY(!page_->bannerLoaded());

    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    // Firing the listener's loaded callback marks the banner loaded and rebuilds the page once so
    // the banner shows.
    ads.listener.onLoaded();
    QVERIFY(page_->bannerLoaded());
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(page_->state().bannerad);
  }

  void failedBannerIsReportedAndReleased() {
    FakeAdService ads;
    ads.unit = "unit-1";
    page_->initState(ads);
    // Locking here keeps the banner alive through the failure callback, so its disposal count can
    // still be read.
    std::shared_ptr<FakeBanner> banner = ads.banner.lock();
    QSignalSpy refreshed(page_.get(), &Page::refreshed);

    QTest::ignoreMessage(QtInfoMsg, "Failed to load a banner ad: no fill");
    // A failure is logged at info level with its reason, disposes the banner and does not refresh.
    ads.listener.onFailedToLoad(*banner, "no fill");
    QVERIFY(!page_->bannerLoaded());
    QVERIFY(!page_->state().bannerad);
    QCOMPARE(banner->disposals, 1);
    QCOMPARE(refreshed.count(), 0);

    // The page lets go of the banner once its callback has returned.
    std::weak_ptr<FakeBanner> watch = banner;
    banner.reset();
    // QTRY_VERIFY keeps the event loop running, so a release the page defers until after the
    // callback can still happen.
    QTRY_VERIFY(watch.expired());
  }

  void followsThemeSwitches() {
    // Start-up order: the first build on theme 0, then the saved id arrives.
    QCOMPARE(testing::currentCharacter(page_->state()), QString("ganyu"));
    QCOMPARE(page_->primaryColor(), swatch("blue", 500));
    // Theme id 4 is written straight to the settings, as a previous run would have saved it, and
    // restoring it switches to Hu Tao's red.
    QSettings().setValue(ThemeSwitcher::kSettingsKey, 4);
    themes_->restoreSaved();
    QCOMPARE(testing::currentCharacter(page_->state()), QString("hutao"));
    QCOMPARE(page_->primaryColor(), swatch("red", 500));
    QCOMPARE(page_->lightPrimaryColor(), swatch("red", 100));

    // A drawer tap switches and saves; tapping the current character still rebuilds once.
    page_->act("selectcharacter/itto");
    // Selecting Itto from the drawer moves to theme 6 and writes that id through the preference
    // store.
    QCOMPARE(themes_->themeId(), 6);
    QCOMPARE(page_->primaryColor(), swatch("brown", 500));
    QCOMPARE(preferences_->value(ThemeSwitcher::kSettingsKey).toInt(), 6);
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    // Selecting the character already shown still rebuilds, exactly once.
    page_->act("selectcharacter/itto");
    QCOMPARE(refreshed.count(), 1);

    QTest::ignoreMessage(QtWarningMsg, "Unknown action selectcharacter/nobody");
    // An unknown character logs a warning and keeps the current theme.
    page_->act("selectcharacter/nobody");
    QCOMPARE(testing::currentCharacter(page_->state()), QString("itto"));
  }

  void followsLocaleSwitches() {
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    QQmlPropertyMap* texts = page_->texts();
    const auto announcer = [texts](const char* key) {
      const QMetaObject* type = texts->metaObject();
      // Each key of the property map is a property of its meta-object, so its notify signal can be
      // spied on like any other.
      return type->property(type->indexOfProperty(key)).notifySignal();
    };
    QSignalSpy copyAnnounced(texts, announcer("Copy"));
    page_->setlanguage("ja-JP");
    // Each language switch rebuilds the page once.
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(page_->localeTag(), QString("ja-JP"));
    QCOMPARE(texts->value("Copy").toString(), QString("コピー"));
    QCOMPARE(copyAnnounced.count(), 1);
    // The same language again announces nothing.
    page_->setlanguage("ja-JP");
    QCOMPARE(copyAnnounced.count(), 1);
    QCOMPARE(page_->translate("hutao"), QString("胡桃"));
    // A key without a translation comes back unchanged.
    QCOMPARE(page_->translate("no such key"), QString("no such key"));
    page_->setlanguage("zh-Hans");
    QCOMPARE(texts->value("Close").toString(), QString("关闭"));
    // The same map object survives each switch, so anything bound to it keeps receiving updates.
    QCOMPARE(page_->texts(), texts);
    QCOMPARE(page_->translate("eula"), QString("优菈"));
  }

  void propertiesAnnounceOnlyTheirOwnChanges_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < announceCases().size(); ++i) {
      QTest::newRow(announceCases()[i].name) << static_cast<int>(i);
    }
  }
  void propertiesAnnounceOnlyTheirOwnChanges() {
    QFETCH(int, index);
    const AnnounceCase& c = announceCases()[static_cast<std::size_t>(index)];
    QCOMPARE(announcedChanges(*page_, c.step), c.changed);
  }

  void aRebuildIsPublishedWhole() {
    // A binding woken by the primary colour already sees the new character's light shade.
    QColor colourSeen;
    // The slot reads the light shade while primaryColorChanged is being emitted; seeing red 100
    // shows that both colours are set before either is announced.
    connect(page_.get(), &Page::primaryColorChanged, this,
            [&] { colourSeen = page_->lightPrimaryColor(); });
    page_->act("selectcharacter/hutao");
    QCOMPARE(colourSeen, swatch("red", 100));
  }

  void carriesOutWhatTheHandlerAsks() {
    FakeUrlLauncher launcher;
    page_->setUrlLauncher(&launcher);
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    QSignalSpy messages(page_.get(), &Page::messageRequested);
    // The spy is cleared before each effect, so each count below belongs to that effect alone.
    const auto carryOut = [&](auto change) {
      refreshed.clear();
      screen::ActionEffect effect;
      change(effect);
      page_->carryOut(effect);
    };

    carryOut([](auto&) {});
    QCOMPARE(refreshed.count(), 0);
    carryOut([](auto& e) { e.rebuild = true; });
    QCOMPARE(refreshed.count(), 1);

    // A theme or locale switch rebuilds by itself: once in all.
    carryOut([](auto& e) {
      e.rebuild = true;
      e.themeId = 4;
    });
    // The theme switch rebuilds by itself, and the rebuild flag adds no second refresh.
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(testing::currentCharacter(page_->state()), QString("hutao"));
    carryOut([](auto& e) {
      e.rebuild = true;
      e.themeId = 4;
    });
    // Asking again for theme 4, already current, still gives one refresh in all, from the rebuild
    // flag.
    QCOMPARE(refreshed.count(), 1);
    // The message is translated in the new locale.
    carryOut([](auto& e) {
      e.rebuild = true;
      e.locale = "ja-JP";
      e.errorMessage = "Languages";
    });
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(page_->localeTag(), QString("ja-JP"));
    QCOMPARE(messages.count(), 1);
    // The error text is translated after the locale change has taken effect and sent in red 500.
    QCOMPARE(messages.first().at(0).toString(), QString("言語"));
    QCOMPARE(messages.first().at(1).value<QColor>(), swatch("red", 500));

    QTest::ignoreMessage(QtInfoMsg, "Card tapped.");
    // A console line is logged at info level and triggers no rebuild.
    carryOut([](auto& e) { e.console = "Card tapped."; });
    QCOMPARE(refreshed.count(), 0);

    carryOut([](auto& e) { e.openUrl = "https://example.org/calc"; });
    QTest::ignoreMessage(QtWarningMsg, "Cannot open file:///etc/passwd");
    carryOut([](auto& e) { e.openUrl = "file:///etc/passwd"; });
    // Both URLs reach the launcher, but only the refused one logs a warning and neither raises a
    // message.
    QCOMPARE(launcher.launched,
             QList<QUrl>({QUrl("https://example.org/calc"), QUrl("file:///etc/passwd")}));
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(messages.count(), 1);
  }

  void actRefusesWhatNoHandlerTakes() {
    QSignalSpy refreshed(page_.get(), &Page::refreshed);
    QTest::ignoreMessage(QtWarningMsg, "Unknown action no/such");
    // An action no handler takes is only logged; a value of the wrong kind is refused the same
    // way, so neither refreshes.
    page_->act("no/such", 1);
    QTest::ignoreMessage(QtWarningMsg,
                         "Action sliderchanged/level takes no value of type QVariantList");
    page_->act("sliderchanged/level", QVariantList{1});
    QCOMPARE(refreshed.count(), 0);
  }

  void actionValuesKeepTheirKind() {
    const std::pair<QVariant, QString> cases[] = {
        {QVariant(), "none"},
        {QVariant::fromValue(nullptr), "none"},
        {true, "bool true"},
        {5, "int 5"},
        {qlonglong(1) << 40, "int 1099511627776"},
        {5u, "int 5"},
        {std::numeric_limits<qulonglong>::max(), "refused"},
        {2.5, "double 2.500000"},
        {3.0, "double 3.000000"},
        {QString("甘雨"), "text 甘雨"},
        {QVariantList{1}, "refused"},
        {QVariantMap{{"a", 1}}, "refused"},
        {QUrl("https://example.org"), "refused"},
    };
    for (const auto& [value, expected] : cases) QCOMPARE(describe(value), expected);
  }

  void actionValuesAsQmlHandsThemOver() {
    QJSEngine engine;
    Recorder recorder;
    engine.globalObject().setProperty("rec", engine.newQObject(&recorder));
    // newQObject would otherwise give a parentless object JavaScript ownership, and the garbage
    // collector could delete this stack object.
    QJSEngine::setObjectOwnership(&recorder, QJSEngine::CppOwnership);
    const QJSValue result = engine.evaluate(
        "rec.take(undefined); rec.take(null); rec.take(false); rec.take(7); rec.take(6 / 2);"
        "rec.take(Math.round(2.6)); rec.take(0.25); rec.take('19'); rec.take([1]);"
        "rec.take({ k: 1 })");
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QStringList seen;
    for (const QVariant& value : recorder.values) seen << describe(value);
    // Here 6 / 2 arrives as int 3 while Math.round(2.6) arrives as double 3.000000; undefined and
    // null both become none, and '19' stays text.
    QCOMPARE(seen, QStringList({"none", "none", "bool false", "int 7", "int 3", "double 3.000000",
                                "double 0.250000", "text 19", "refused", "refused"}));
  }
};

QTEST_MAIN(PageTest)
#include "page_test.moc"
