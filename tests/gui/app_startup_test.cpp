// Start-up and the application root, end to end with the real QML: the first start, saved
// and corrupt preferences, locale switching without restart, the backend step by platform,
// mouse drags, and dialogs through the page refresh.

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/app_root.h"
#include "app/process_heap.h"
#include "common/palette.h"
#include "gui_test_support.h"
#include "screen/page_dialogs.h"
#include "screen/page_driver.h"
#include "services/backend_options.h"
#include "services/backend_service.h"
#include "services/preference_store.h"
#include "services/theme_switcher.h"

#if DROVANK_PREPARES_HEAP
#include <unistd.h>
#endif

using namespace drovank;
using drovank::testing::findItem;

namespace {

class CountingBackend : public BackendService {
 public:
  void initialize(const BackendOptions& o) override {
    ++calls;
    options = o;
  }
  int calls = 0;
  BackendOptions options;
};

// The flags the kernel shows for the mapping that holds `address` ("hg": marked for huge
// pages), or an empty list where the process cannot read its own mappings.
QStringList mappingFlags(const void* address) {
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const auto at = reinterpret_cast<quintptr>(address);
  bool inside = false;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    if (line.startsWith("VmFlags:")) {
      if (inside) return QString::fromLatin1(line.mid(8)).split(' ', Qt::SkipEmptyParts);
      continue;
    }
    // A mapping's first line: "start-end perms offset device inode path".
    const qsizetype dash = line.indexOf('-');
    const qsizetype space = line.indexOf(' ');
    if (dash <= 0 || space <= dash) continue;
    bool startOk = false;
    bool endOk = false;
    const quintptr start = line.left(dash).toULongLong(&startOk, 16);
    const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&endOk, 16);
    if (startOk && endOk) inside = start <= at && at < end;
  }
  return {};
}

QColor swatch(const char* name, int shade) {
  return QColor::fromRgb(materialColor(name, shade).value_or(0));
}

QString textOf(QQuickWindow* window, const QString& objectName) {
  QQuickItem* item = findItem(window, objectName);
  return item ? item->property("text").toString() : QString("<no %1>").arg(objectName);
}

// Drags with the mouse from the item's centre, upwards by dy, in small steps.
void mouseDragUp(QQuickWindow* window, QQuickItem* item, int dy) {
  const QPoint start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
  for (int step = 1; step <= 10; ++step) {
    QTest::mouseMove(window, start - QPoint(0, dy * step / 10), 10);
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, dy), 10);
}

}  // namespace

Q_DECLARE_METATYPE(drovank::Platform)

class AppStartupTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  AppRoot& start(QLocale device = QLocale(QLocale::English), QSize size = {800, 600}) {
    AppRootOptions options;
    options.platform = Platform::Linux;
    options.deviceLocale = [device] { return device; };
    options.windowSize = size;
    root_ = std::make_unique<AppRoot>(options);
    if (!root_->start()) qFatal("the app root did not start");
    return *root_;
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() { testing::clearSettings(); }
  void cleanup() { root_.reset(); }

  // The heap's top, where start-up's allocations go, is marked for huge pages (a compiler
  // that drops the allocations which make the heap grow loses the reservation).
  void theHeapIsReservedForHugePages() {
#if DROVANK_PREPARES_HEAP
    prepareProcessHeap();
    const QStringList flags = mappingFlags(static_cast<const char*>(sbrk(0)) - 1);
    if (flags.isEmpty()) QSKIP("this process cannot read its own mappings");
    QVERIFY2(flags.contains("hg"), qPrintable(flags.join(' ')));
#else
    QSKIP("this build leaves the heap as it is");
#endif
  }

  void firstStartShowsGanyuInDeviceLanguage_data() {
    QTest::addColumn<QLocale>("device");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << QLocale(QLocale::English) << "Drovank Calculator"
                             << "Ganyu";
    QTest::newRow("no table: English") << QLocale(QLocale::French) << "Drovank Calculator"
                                       << "Ganyu";
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China) << "Drovank 伤害计算器"
                             << "甘雨";
    QTest::newRow("Traditional Chinese")
        << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
        << "Drovank 伤害计算器"
        << "甘雨";
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan)
                              << "Drovank ダメージ計算機"
                              << "甘雨";
  }
  void firstStartShowsGanyuInDeviceLanguage() {
    QFETCH(QLocale, device);
    QFETCH(QString, title);
    QFETCH(QString, name);
    AppRoot& root = start(device);
    QCOMPARE(root.window()->title(), QString("Drovank"));
    QCOMPARE(textOf(root.window(), "appBarTitle"), title);
    QCOMPARE(textOf(root.window(), "appbar.version"), "ver " + name + " 1.1");
    QCOMPARE(findItem(root.window(), "appbar.version")->property("color").value<QColor>(),
             swatch("blue", 500));
    QCOMPARE(root.themes().themeId(), 0);
    // The device's choice is not saved: a later change of device language is still followed.
    QVERIFY(!root.preferences().value("locale").isValid());
  }

  // The window is made at the size asked for, and the panels below the fold are made after
  // its first frame is out, not while it is being swapped.
  void firstFrameComesBeforeThePanelsBelowTheFold() {
    AppRoot& root = start(QLocale(QLocale::English), {1400, 900});
    QQuickWindow* window = root.window();
    QCOMPARE(window->size(), QSize(1400, 900));
    const auto pending = [window] {
      return testing::findItems(
                 window->contentItem(),
                 [](QQuickItem* item) { return item->property("laterPending").toBool(); })
          .size();
    };
    const qsizetype atStart = pending();
    QVERIFY(atStart > 0);
    qsizetype atFirstSwap = -1;
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [&] {
          if (atFirstSwap < 0) atFirstSwap = pending();
        },
        Qt::DirectConnection);
    QVERIFY(QTest::qWaitFor([&] { return atFirstSwap >= 0; }));
    QCOMPARE(atFirstSwap, atStart);
    QVERIFY(testing::waitForLaterPanels(window));
  }

  void qmlSeesTheAppsPageAsTheModulesSingleton() {
    AppRoot& root = start();
    QQmlApplicationEngine* engine = root.engine();
    const int typeId = qmlTypeId("Drovank", 1, 0, "Page");
    QVERIFY(typeId >= 0);
    QObject* page = testing::pageOf(root).object();
    QCOMPARE(engine->singletonInstance<QObject*>(typeId), page);
    QCOMPARE(QQmlEngine::objectOwnership(page), QQmlEngine::CppOwnership);
    QVERIFY(!engine->rootContext()->contextProperty("page").isValid());
  }

  void savedThemeShowsItsCharacterAndColours() {
    QSettings().setValue(ThemeSwitcher::kSettingsKey, 4);
    AppRoot& root = start();
    QCOMPARE(textOf(root.window(), "appbar.version"), QString("ver Hu Tao 1.1"));
    QQuickItem* version = findItem(root.window(), "appbar.version");
    QCOMPARE(version->property("color").value<QColor>(), swatch("red", 500));
    QQuickItem* appBar = findItem(root.window(), "appBar");
    auto* appBarBackground = appBar->property("background").value<QQuickItem*>();
    QCOMPARE(appBarBackground->property("color").value<QColor>(), swatch("red", 500));
  }

  void corruptPreferencesFallBack_data() {
    QTest::addColumn<QVariant>("themeId");
    QTest::addColumn<QVariant>("locale");
    QTest::addColumn<QString>("name");
    QTest::newRow("text id, unknown locale") << QVariant("hutao") << QVariant("fr") << "甘雨";
    QTest::newRow("fraction, tag with dash") << QVariant("4.5") << QVariant("ja-JP") << "甘雨";
    QTest::newRow("above 9, language only") << QVariant(10) << QVariant("zh") << "甘雨";
    QTest::newRow("negative, empty") << QVariant(-1) << QVariant("") << "甘雨";
    QTest::newRow("saved as text is fine") << QVariant("7") << QVariant("zh_Hans") << "魈";
  }
  void corruptPreferencesFallBack() {
    QFETCH(QVariant, themeId);
    QFETCH(QVariant, locale);
    QFETCH(QString, name);
    {
      QSettings settings;
      settings.setValue(ThemeSwitcher::kSettingsKey, themeId);
      settings.setValue("locale", locale);
    }
    // The device is Chinese: a corrupt locale falls back to the device's choice.
    AppRoot& root = start(QLocale(QLocale::Chinese, QLocale::China));
    QCOMPARE(textOf(root.window(), "appbar.version"), "ver " + name + " 1.1");
    QCOMPARE(testing::pageOf(root).localeTag(), QString("zh-Hans"));
  }

  void themeIdValidation_data() {
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<int>("expected");
    QTest::newRow("nothing") << QVariant() << 0;
    QTest::newRow("int") << QVariant(9) << 9;
    QTest::newRow("text") << QVariant("3") << 3;
    QTest::newRow("double") << QVariant(4.0) << 0;
    QTest::newRow("bool") << QVariant(true) << 0;
    QTest::newRow("huge") << QVariant(qlonglong(1) << 40) << 0;
  }
  void themeIdValidation() {
    QFETCH(QVariant, saved);
    QFETCH(int, expected);
    QCOMPARE(ThemeSwitcher::validatedThemeId(saved), expected);
  }

  void localeChangeRetranslatesAndIsRestored() {
    AppRoot& root = start();
    QQuickWindow* window = root.window();
    QVERIFY(testing::openDrawer(window));
    QCOMPARE(textOf(window, "drawer.character.hutao"), QString("Hu Tao"));

    testing::pageOf(root).setlanguage("ja-JP");
    QCOMPARE(root.preferences().value("locale").toString(), QString("ja_JP"));
    QCOMPARE(textOf(window, "appBarTitle"), QString("Drovank ダメージ計算機"));
    QCOMPARE(textOf(window, "appbar.version"), QString("ver 甘雨 1.1"));
    QCOMPARE(textOf(window, "drawer.character.eula"), QString("エウルア"));
    // The languages' section and its entries lie below the drawer's fold, where the list makes
    // its rows bit by bit between frames: wait until it is whole.
    QTRY_COMPARE(textOf(window, "drawer.section.languages"), QString("言語"));

    // Tapping the drawer's language entry works the same way.
    QQuickItem* chinese = nullptr;
    QTRY_VERIFY((chinese = findItem(findItem(window, "drawer.language.zh-Hans"), "drawerEntry")));
    QMetaObject::invokeMethod(chinese, "clicked");
    QCOMPARE(root.preferences().value("locale").toString(), QString("zh_Hans"));
    QCOMPARE(textOf(window, "drawer.character.eula"), QString("优菈"));

    root_.reset();
    AppRoot& again = start(QLocale(QLocale::English));
    QCOMPARE(testing::pageOf(again).localeTag(), QString("zh-Hans"));
    QCOMPARE(textOf(again.window(), "appBarTitle"), QString("Drovank 伤害计算器"));
  }

  void backendOnlyOnPhones_data() {
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<int>("calls");
    QTest::newRow("Linux") << Platform::Linux << 0;
    QTest::newRow("Windows") << Platform::Windows << 0;
    QTest::newRow("macOS") << Platform::MacOS << 0;
    QTest::newRow("Android") << Platform::Android << 1;
    QTest::newRow("iOS") << Platform::IOS << 1;
  }
  void backendOnlyOnPhones() {
    QFETCH(Platform, platform);
    QFETCH(int, calls);
    CountingBackend backend;
    int optionRequests = 0;
    AppRootOptions options;
    options.platform = platform;
    options.backend = &backend;
    options.backendOptions = [&] {
      ++optionRequests;
      BackendOptions o;
      o.projectId = "project";
      return o;
    };
    options.deviceLocale = [] { return QLocale(QLocale::English); };
    root_ = std::make_unique<AppRoot>(options);
    QVERIFY(root_->start());
    QCOMPARE(optionRequests, calls);
    QCOMPARE(backend.calls, calls);
    if (calls) QCOMPARE(QString::fromStdString(backend.options.projectId), QString("project"));
  }

  void backendOptionsByPlatform() {
    qputenv("DROVANK_ANDROID_API_KEY", "android-key-from-env");
    QSettings().setValue("backend/iosApiKey", "ios-key-from-preferences");
    QCOMPARE(QString::fromStdString(DefaultBackendOptions::forPlatform(Platform::Android).apiKey),
             QString("android-key-from-env"));
    QCOMPARE(QString::fromStdString(DefaultBackendOptions::forPlatform(Platform::IOS).apiKey),
             QString("ios-key-from-preferences"));
    qunsetenv("DROVANK_ANDROID_API_KEY");

    const std::pair<Platform, QString> unsupported[] = {
        {Platform::MacOS, "DefaultBackendOptions have not been configured for macOS."},
        {Platform::Windows, "DefaultBackendOptions are not supported for this platform."},
        {Platform::Linux, "DefaultBackendOptions are not supported for this platform."},
    };
    for (const auto& [platform, message] : unsupported) {
      try {
        DefaultBackendOptions::forPlatform(platform);
        QFAIL("expected UnsupportedOperation");
      } catch (const UnsupportedOperation& e) {
        QCOMPARE(QString(e.what()), message);
      }
    }
  }

  void mouseDragsScrollLikeTouch() {
    AppRoot& root = start(QLocale(QLocale::English), {400, 300});
    QQuickWindow* window = root.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The drawer's list is longer than a short window.
    QQuickItem* drawerItem = findItem(window, "drawerList");
    QVERIFY(drawerItem);
    QObject* drawer = window->findChild<QObject*>("drawer");
    QVERIFY(drawer);
    QMetaObject::invokeMethod(drawer, "open");
    QTRY_COMPARE(drawer->property("position").toReal(), 1.0);
    QCOMPARE(findItem(window, "drawerHeader")->width(), drawerItem->width());
    QCOMPARE(drawerItem->property("contentY").toReal(), drawerItem->property("originY").toReal());
    mouseDragUp(window, drawerItem, 150);
    QTRY_VERIFY(drawerItem->property("contentY").toReal() >
                drawerItem->property("originY").toReal() + 50);
    QMetaObject::invokeMethod(drawer, "close");
    // Until it is hidden, the closing drawer's overlay still takes the press.
    QTRY_VERIFY(!drawer->property("visible").toBool());

    // So is the page body in a window this small.
    window->resize(400, 160);
    QQuickItem* body = findItem(window, "pageBody");
    QTRY_VERIFY(body->height() < 160);  // the resize has reached the body
    QTRY_VERIFY(body->property("contentHeight").toReal() > body->height());
    mouseDragUp(window, body, 100);
    QTRY_VERIFY(body->property("contentY").toReal() > 10);
  }

  void dialogResultGoesThroughTheLabel() {
    AppRoot& root = start();
    QQuickWindow* window = root.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QUrl url = QUrl::fromLocalFile(DROVANK_GUI_TEST_DATA "/ResultDialog.qml");
    const PageDriver page = testing::pageOf(root);

    root.dialogs().open(url);
    QPointer<QObject> dialog = window->contentItem()->findChild<QObject*>("resultDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(dialog->property("modal").toBool());
    QSignalSpy refreshed(page.object(), PageDriver::refreshed);
    QMetaObject::invokeMethod(dialog, "closeWith", Q_ARG(QVariant, QVariant("user1")));
    QTRY_COMPARE(page.state().dialoglabel, std::string("user1"));
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(textOf(window, "dialogLabel"), QString("user1"));
    QTRY_VERIFY(!dialog);  // the opener deletes a dialog once it has closed

    // Dismissed by a tap outside: no result, no refresh, the label keeps its value.
    root.dialogs().open(url);
    QPointer<QObject> second = window->contentItem()->findChild<QObject*>("resultDialog");
    QTRY_VERIFY(second && second->property("opened").toBool());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, window->height() - 5));
    QTRY_VERIFY(!second);
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(page.state().dialoglabel, std::string("user1"));
  }
};

QTEST_MAIN(AppStartupTest)
#include "app_startup_test.moc"
