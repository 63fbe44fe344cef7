// The engine's rebuild for each character's default build, and the heap
// allocations it makes (reported as the "allocs/rebuild" counter; the target
// is zero).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/rebuild.h"
#include "state/state.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocation functions. The memory comes
// from malloc, so free is the matching release; the compiler cannot see that
// pairing through the replaced operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// A rebuild of the character's default build, as on any change of an input.
void BM_Rebuild(benchmark::State& bench) {
  const int themeId = static_cast<int>(bench.range(0));
  drovank::MyHomePageState state;
  drovank::rebuild(state, themeId);  // loads the default weapon once
  const long before = gAllocations.load();
  for (auto _ : bench) {
    drovank::rebuild(state, themeId);
    benchmark::DoNotOptimize(state.allatk);
  }
  bench.counters["allocs/rebuild"] = benchmark::Counter(
      static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Rebuild)->DenseRange(0, 9)->ArgName("theme");

// Switching character on every rebuild: the default weapon is loaded each time.
void BM_RebuildSwitchingCharacter(benchmark::State& bench) {
  drovank::MyHomePageState state;
  int themeId = 0;
  drovank::rebuild(state, themeId);
  const long before = gAllocations.load();
  for (auto _ : bench) {
    themeId = (themeId + 1) % 10;
    drovank::rebuild(state, themeId);
    benchmark::DoNotOptimize(state.allatk);
  }
  bench.counters["allocs/rebuild"] = benchmark::Counter(
      static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RebuildSwitchingCharacter);

}  // namespace
