// From a control's action to the frame that shows it, in the real window rendered offscreen
// with the software renderer. Three figures per change, as medians in milliseconds:
//   app_ms    the app's own share: the action (handler, rebuild, view models, model updates,
//             the bindings they wake) plus the frame's own work (animations, polish, sync,
//             render), from its start to the swap;
//   act_ms    of which the action itself, up to the frame's start;
//   total_ms  the wall time from the action to the swap, which also holds the offscreen
//             platform's wait before it draws.
// Run it with QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software (set by default). On a
// virtual machine, wake-ups between cores are costly and vary from minute to minute; pinned to
// one core (taskset -c 3 page_bench) the figures are steadier, and they are the ones to compare.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/app_root.h"
#include "app/process_heap.h"
#include "screen/page_driver.h"
#include "state/roster.h"
#include "window_app.h"

namespace {

drovank::AppRoot* gRoot = nullptr;

int iterations(int standard) {
  const int asked = qEnvironmentVariableIntValue("DROVANK_BENCH_ITERATIONS");
  return asked > 0 ? asked : standard;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs one change per iteration, alternating between two so every action changes something,
// and waits for the frame that shows it.
void measure(benchmark::State& bench,
             const std::function<void(const drovank::PageDriver&, bool)>& change) {
  QQuickWindow* window = gRoot->window();
  const drovank::PageDriver page(gRoot->page());
  QElapsedTimer clock;
  qint64 frameStart = -1;
  qint64 swapped = -1;
  const auto onStart = QObject::connect(window, &QQuickWindow::afterAnimating, [&] {
    if (frameStart < 0) frameStart = clock.nsecsElapsed();
  });
  const auto onSwap = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
    if (swapped < 0) swapped = clock.nsecsElapsed();
  });
  std::vector<double> app;
  std::vector<double> total;
  std::vector<double> action;
  bool flip = false;
  for (auto _ : bench) {
    flip = !flip;
    // Let the previous change's animations settle out of the measurement's way.
    drovank::bench::processEvents();
    clock.start();
    frameStart = swapped = -1;
    change(page, flip);
    const qint64 acted = clock.nsecsElapsed();
    frameStart = -1;
    window->requestUpdate();
    // A frame comes within milliseconds, but within seconds under valgrind (callgrind counts
    // instructions that do not drift): the wait gives up only on a frame that never comes.
    while (swapped < 0 && clock.elapsed() < 60000) {
      drovank::bench::processEvents(5);
    }
    if (swapped < 0) {
      bench.SkipWithError("no frame showed the change");
      break;
    }
    const double appNs =
        static_cast<double>(acted + (swapped - std::max<qint64>(frameStart, acted)));
    app.push_back(appNs / 1e6);
    action.push_back(static_cast<double>(acted) / 1e6);
    total.push_back(static_cast<double>(swapped) / 1e6);
    bench.SetIterationTime(appNs / 1e9);
  }
  QObject::disconnect(onStart);
  QObject::disconnect(onSwap);
  bench.counters["app_ms"] = median(app);
  bench.counters["total_ms"] = median(total);
  bench.counters["act_ms"] = median(action);
}

void BM_SliderStep(benchmark::State& bench) {
  measure(bench, [](const drovank::PageDriver& page, bool flip) {
    page.act(QStringLiteral("sliderchanged/weaponref"), flip ? 1 : 0);
  });
}
BENCHMARK(BM_SliderStep)
    ->UseManualTime()
    ->Iterations(iterations(60))
    ->Unit(benchmark::kMillisecond);

void BM_OptionChip(benchmark::State& bench) {
  measure(bench, [](const drovank::PageDriver& page, bool flip) {
    page.act(QStringLiteral("switchchipselected/ganyutalent1On"), flip);
  });
}
BENCHMARK(BM_OptionChip)
    ->UseManualTime()
    ->Iterations(iterations(60))
    ->Unit(benchmark::kMillisecond);

void BM_WeaponPick(benchmark::State& bench) {
  measure(bench, [](const drovank::PageDriver& page, bool flip) {
    page.act(QStringLiteral("pick/weapon"),
             flip ? QStringLiteral("skywardharp") : QStringLiteral("amos"));
    page.setState([](drovank::MyHomePageState& s) { s.dialoglabel = "user1"; });
  });
}
BENCHMARK(BM_WeaponPick)
    ->UseManualTime()
    ->Iterations(iterations(60))
    ->Unit(benchmark::kMillisecond);

void BM_CharacterChange(benchmark::State& bench) {
  measure(bench, [](const drovank::PageDriver& page, bool flip) {
    page.act(flip ? QStringLiteral("selectcharacter/hutao")
                  : QStringLiteral("selectcharacter/ganyu"));
  });
}
BENCHMARK(BM_CharacterChange)
    ->UseManualTime()
    ->Iterations(iterations(30))
    ->Unit(benchmark::kMillisecond);

// Round the ten characters: each change goes to a character last shown nine changes ago, whose
// rows the damage panels no longer keep, so its tiles are made anew.
void BM_CharacterRound(benchmark::State& bench) {
  const auto& roster = drovank::game::kRoster;
  // From the one after the character shown now, so that every step changes something.
  std::size_t next = static_cast<std::size_t>(
      drovank::game::rosterByCharacter(drovank::PageDriver(gRoot->page()).state().currentcharacter)
          ->themeId +
      1);
  measure(bench, [&](const drovank::PageDriver& page, bool) {
    const std::string_view id = roster[next++ % roster.size()].character;
    page.act(QStringLiteral("selectcharacter/") +
             QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())));
  });
}
BENCHMARK(BM_CharacterRound)
    ->UseManualTime()
    ->Iterations(iterations(30))
    ->Unit(benchmark::kMillisecond);

void BM_LanguageChange(benchmark::State& bench) {
  measure(bench, [](const drovank::PageDriver& page, bool flip) {
    page.act(flip ? QStringLiteral("setlanguage/zh-Hans") : QStringLiteral("setlanguage/en"));
  });
}
BENCHMARK(BM_LanguageChange)
    ->UseManualTime()
    ->Iterations(iterations(30))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  drovank::prepareProcessHeap();  // as main() starts the app
  drovank::bench::useOffscreenSoftwareRendering();
  QGuiApplication app(argc, argv);
  drovank::bench::WindowApp window;
  gRoot = &window.root();
  return drovank::bench::runBenchmarks(argc, argv);
}
