// A change as the screen sees it: the engine's rebuild followed by every panel's view model,
// for every character in each language (other keys and glyphs, same work).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "common/translator.h"
#include "engine/rebuild.h"
#include "screen/panels.h"
#include "state/state.h"

namespace {

drovank::Translator loadTable(const std::string& tag) {
  std::ifstream in(std::string(DROVANK_RESOURCES_DIR) + "/langs/" + tag + ".json",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  drovank::Translator translator;
  translator.loadFromText(text.str());
  return translator;
}

// DROVANK_BENCH_ITERATIONS fixes the number of iterations, for instruction counts: under
// callgrind, two runs' difference over their difference in iterations is the steady cost of one,
// without the set-up and the first, cold, iteration.
void fixedIterations(benchmark::internal::Benchmark* bench) {
  const char* asked = std::getenv("DROVANK_BENCH_ITERATIONS");
  const long n = asked ? std::strtol(asked, nullptr, 10) : 0;
  if (n > 0) bench->Iterations(n);
}

void rebuildAndDescribe(benchmark::State& bench, const std::string& tag) {
  const int themeId = static_cast<int>(bench.range(0));
  const drovank::Translator translator = loadTable(tag);
  drovank::MyHomePageState state;
  drovank::rebuild(state, themeId);
  const drovank::screen::PanelContext context{state, translator, tag};
  for (auto _ : bench) {
    drovank::rebuild(state, themeId);
    std::vector<drovank::screen::Panel> panels = drovank::screen::buildAllPanels(context);
    benchmark::DoNotOptimize(panels.data());
  }
}

void BM_RebuildAndPanels(benchmark::State& bench) {
  rebuildAndDescribe(bench, "en");
}
BENCHMARK(BM_RebuildAndPanels)->DenseRange(0, 9)->ArgName("theme")->Apply(fixedIterations);

void BM_RebuildAndPanelsChinese(benchmark::State& bench) {
  rebuildAndDescribe(bench, "zh-Hans");
}
BENCHMARK(BM_RebuildAndPanelsChinese)->DenseRange(0, 9)->ArgName("theme")->Apply(fixedIterations);

void BM_RebuildAndPanelsJapanese(benchmark::State& bench) {
  rebuildAndDescribe(bench, "ja-JP");
}
BENCHMARK(BM_RebuildAndPanelsJapanese)->DenseRange(0, 9)->ArgName("theme")->Apply(fixedIterations);

// One panel's builder alone, on the default build of the first character: where the time of
// the figure above goes.
void BM_Panel(benchmark::State& bench) {
  const drovank::Translator translator = loadTable("en");
  drovank::MyHomePageState state;
  drovank::rebuild(state, 0);
  const drovank::screen::PanelContext context{state, translator, "en"};
  const drovank::screen::PanelDef& def =
      drovank::screen::panels()[static_cast<std::size_t>(bench.range(0))];
  bench.SetLabel(std::string(def.id));
  for (auto _ : bench) {
    drovank::screen::Panel panel = def.build(context);
    benchmark::DoNotOptimize(panel.rows.data());
  }
}
BENCHMARK(BM_Panel)->DenseRange(0, static_cast<int>(drovank::screen::panels().size()) - 1);

}  // namespace
