#include "app/process_heap.h"

#if DROVANK_PREPARES_HEAP
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#endif

namespace drovank {

#if DROVANK_PREPARES_HEAP

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// What start-up's heap grows to, with room to spare: the reservation is address space only.
constexpr std::size_t kReserve = 64 * kMiB;
constexpr std::uintptr_t kHugePage = 2 * kMiB;
// Below the size from which the C library maps a block on its own, so these come from the heap.
constexpr std::size_t kStep = 64 * 1024;

std::uintptr_t programBreak() {
  return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

}  // namespace

void prepareProcessHeap() {
  // The heap grows by this much beyond what it is asked for, and keeps as much free at its top
  // when memory is freed; it hands memory back only once twice that lies free.
  mallopt(M_TOP_PAD, static_cast<int>(kReserve));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kReserve));

  // Small blocks until the heap has to grow: it then grows once, by the pad.
  const std::uintptr_t before = programBreak();
  if (before == std::uintptr_t(-1)) return;
  std::array<void*, 64> blocks{};
  std::size_t taken = 0;
  while (taken < blocks.size() && programBreak() == before) {
    blocks[taken++] = std::malloc(kStep);
  }
  for (std::size_t i = 0; i < taken; ++i) std::free(blocks[i]);
  const std::uintptr_t after = programBreak();
  if (after <= before) return;  // the heap did not grow: it stays as it was

  const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
  if (after > first) {
    // Advice only: where the kernel has no huge pages to give, the heap works as before.
    madvise(reinterpret_cast<void*>(first), after - first, MADV_HUGEPAGE);
  }
}

#else

void prepareProcessHeap() {}

#endif

}  // namespace drovank
