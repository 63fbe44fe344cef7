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
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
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

#if DROVANK_PREPARES_HEAP

// What a child started by heapPreparedInAChild() checks: "given" (as the kernel gives huge
// pages to this process) or "refused" (the child refuses them first).
constexpr char kHeapChildVariable[] = "DROVANK_HEAP_CHILD";
constexpr quint64 kMiB = quint64{1} << 20;
// The C library's thread arenas take their memory in heaps of at most this much, each aligned
// to its size.
constexpr quintptr kArenaHeap = 64 * kMiB;

struct Mapping {
  quintptr start = 0;
  quintptr end = 0;
  bool writable = false;
  QStringList flags;  // as the kernel shows them: "hg" is marked for huge pages
};

// This process's mappings, or none where it cannot read them.
QList<Mapping> ownMappings() {
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QList<Mapping> mappings;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    if (line.startsWith("VmFlags:")) {
      if (!mappings.isEmpty()) {
        mappings.back().flags = QString::fromLatin1(line.mid(8)).split(' ', Qt::SkipEmptyParts);
      }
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
    if (startOk && endOk) mappings.append({start, end, line.mid(space + 1, 2) == "rw", {}});
  }
  return mappings;
}

QStringList mappingFlags(const QList<Mapping>& mappings, quintptr address) {
  for (const Mapping& m : mappings) {
    if (m.start <= address && address < m.end) return m.flags;
  }
  return {};
}

quint64 writableBytes(const QList<Mapping>& mappings, quintptr from, quintptr to) {
  quint64 bytes = 0;
  for (const Mapping& m : mappings) {
    if (m.writable && m.start < to && from < m.end) bytes += qMin(m.end, to) - qMax(m.start, from);
  }
  return bytes;
}

quintptr programBreak() {
  return reinterpret_cast<quintptr>(sbrk(0));
}

// The child's part, alone in a fresh process as main() is: prepares the heap, frees 1 MiB at
// its top, lets a thread take 800 KiB, and prints what it saw on one line of key=value pairs.
int heapChild(const char* scenario) {
  if (std::strcmp(scenario, "refused") == 0 && prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) {
    std::perror("PR_SET_THP_DISABLE");
    return 1;
  }
  const quintptr start = programBreak();
  prepareProcessHeap();
  const quintptr prepared = programBreak();
  const QList<Mapping> afterPreparing = ownMappings();

  // Blocks small enough to come from the heap, not mapped on their own.
  std::array<char*, 16> blocks{};
  for (char*& block : blocks) {
    block = static_cast<char*>(std::malloc(64 * 1024));
    *static_cast<volatile char*>(block) = 1;
  }
  for (char* block : blocks) std::free(block);
  const quintptr freed = programBreak();
  const QList<Mapping> afterFreeing = ownMappings();

  std::array<char*, 8> threadBlocks{};
  std::thread([&threadBlocks] {
    for (char*& block : threadBlocks) {
      block = static_cast<char*>(std::malloc(100 * 1024));
      *static_cast<volatile char*>(block) = 1;
    }
  }).join();
  const quintptr threadHeap = reinterpret_cast<quintptr>(threadBlocks[0]) & ~(kArenaHeap - 1);
  const quint64 threadHeapWritable =
      writableBytes(ownMappings(), threadHeap, threadHeap + kArenaHeap);
  for (char* block : threadBlocks) std::free(block);

  std::printf(
      "readable=%d grown=%lld marked=%d given-back=%lld still-marked=%d "
      "thread-heap-writable=%llu\n",
      afterPreparing.isEmpty() ? 0 : 1, static_cast<long long>(prepared - start),
      mappingFlags(afterPreparing, prepared - 1).contains("hg") ? 1 : 0,
      static_cast<long long>(prepared - freed),
      mappingFlags(afterFreeing, freed - 1).contains("hg") ? 1 : 0,
      static_cast<unsigned long long>(threadHeapWritable));
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// What a heap child printed, whole and by key.
struct HeapChild {
  QByteArray line;
  QMap<QByteArray, qint64> found;
};

// Runs the test binary again as a heap child; an empty line where it failed. The child gets
// none of the variables that set the C library's allocator up (every MALLOC_ one, and
// GLIBC_TUNABLES): one arena, say, or malloc checking, would put the thread's blocks in the
// main heap, and what the child reads would be the environment's doing. LD_PRELOAD is kept on
// purpose: a preloaded allocator library (libc_malloc_debug) changes nothing once those are
// gone.
HeapChild heapPreparedInAChild(const QString& scenario) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : environment.keys()) {
    if (name.startsWith(QLatin1String("MALLOC_")) || name == QLatin1String("GLIBC_TUNABLES")) {
      environment.remove(name);
    }
  }
  environment.insert(kHeapChildVariable, scenario);
  process.setProcessEnvironment(environment);
  process.start(QCoreApplication::applicationFilePath(), {});
  const bool finished = process.waitForFinished(30000);
  HeapChild child{process.readAllStandardOutput().trimmed(), {}};
  if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    qWarning("the heap child failed: %s %s", child.line.constData(),
             process.readAllStandardError().constData());
    return {};
  }
  for (const QByteArray& word : child.line.split(' ')) {
    const qsizetype eq = word.indexOf('=');
    if (eq > 0) child.found.insert(word.left(eq), word.mid(eq + 1).toLongLong());
  }
  return child;
}

// Whether the kernel gives this process (and its children) transparent huge pages.
bool kernelGivesHugePages() {
  QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
  return setting.open(QIODevice::ReadOnly) && !setting.readAll().contains("[never]") &&
         prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 0;
}

#endif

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

  // Each case in a fresh process, as main() meets it: the heap's top, where start-up's
  // allocations go, is reserved and marked for huge pages, and stays so when memory is freed
  // there (a compiler that drops the allocations which make the heap grow loses it); a
  // thread's arena is made read-write as it is used, not to its whole size at once; and where
  // the kernel gives no huge pages the heap is left as it is.
  void theHeapAloneIsReservedForHugePages_data() {
    QTest::addColumn<QString>("scenario");
    QTest::newRow("huge pages as the kernel gives them") << "given";
    QTest::newRow("huge pages refused to the process") << "refused";
  }
  void theHeapAloneIsReservedForHugePages() {
#if DROVANK_PREPARES_HEAP
    QFETCH(QString, scenario);
    const HeapChild child = heapPreparedInAChild(scenario);
    QVERIFY(!child.line.isEmpty());
    const char* seen = child.line.constData();
    if (child.found.value("readable") == 0) QSKIP("this process cannot read its own mappings");

    const qint64 threadHeap = child.found.value("thread-heap-writable");
    QVERIFY2(threadHeap > 0 && threadHeap < qint64(8 * kMiB), seen);

    if (scenario == "refused" || !kernelGivesHugePages()) {
      QVERIFY2(child.found.value("grown") == 0, seen);
      if (scenario != "refused") {
        QSKIP(
            "the kernel gives this process no transparent huge pages (its setting reads "
            "[never], or PR_SET_THP_DISABLE is set): the heap is left as it is");
      }
      return;
    }
    QVERIFY2(child.found.value("marked") == 1, seen);
    QVERIFY2(child.found.value("given-back") == 0 && child.found.value("still-marked") == 1, seen);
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

 public:
  // Before the application object is made: in a child of theHeapAloneIsReservedForHugePages,
  // the heap's part alone, and nothing else.
  static void initMain() {
#if DROVANK_PREPARES_HEAP
    if (const char* scenario = std::getenv(kHeapChildVariable)) std::exit(heapChild(scenario));
#endif
  }
};

QTEST_MAIN(AppStartupTest)
#include "app_startup_test.moc"
