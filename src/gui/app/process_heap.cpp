#include "app/process_heap.h"

#if DROVANK_PREPARES_HEAP
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace drovank {

#if DROVANK_PREPARES_HEAP

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// What start-up's heap grows to, with room to spare: the reservation is address space only.
constexpr std::size_t kReserve = 64 * kMiB;
// The C library's own top pad (its DEFAULT_TOP_PAD), which the heap goes back to after its
// one growth.
constexpr std::size_t kDefaultTopPad = 128 * 1024;
constexpr std::uintptr_t kHugePage = 2 * kMiB;
// Below the size from which the C library maps a block on its own, so these come from the heap.
constexpr std::size_t kStep = 64 * 1024;

std::uintptr_t programBreak() {
  return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

// Whether the kernel gives this process transparent huge pages: not where it has none, nor
// where its setting reads "never", nor where the process was told to take none
// (PR_SET_THP_DISABLE, which a child inherits). Read without the heap, which is not ready yet.
bool hugePagesGiven() {
  if (prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) != 0) return false;
  const int fd = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::array<char, 128> text{};
  const ssize_t got = read(fd, text.data(), text.size() - 1);
  close(fd);
  return got > 0 && std::strstr(text.data(), "[never]") == nullptr;
}

}  // namespace

void prepareProcessHeap() {
  // The gain is in the huge pages: without them, the heap stays as the C library sets it up.
  if (!hugePagesGiven()) return;

  // The heap grows by the pad beyond what it is asked for. It hands memory back only once
  // twice the reservation lies free at its top; a thread arena's heap is smaller than that, so
  // it never shrinks.
  mallopt(M_TOP_PAD, static_cast<int>(kReserve));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kReserve));

  // Small blocks until the heap has to grow: it then grows once, by the pad.
  const std::uintptr_t before = programBreak();
  std::array<void*, 64> blocks{};
  std::size_t taken = 0;
  while (before != std::uintptr_t(-1) && taken < blocks.size() && programBreak() == before) {
    blocks[taken++] = std::malloc(kStep);
  }
  for (std::size_t i = 0; i < taken; ++i) std::free(blocks[i]);
  // The pad is the C library's for every arena: a thread arena's heap is made read-write up to
  // the pad beyond its first block (to its whole 64 MiB with ours), so it goes back now.
  mallopt(M_TOP_PAD, static_cast<int>(kDefaultTopPad));
  const std::uintptr_t after = programBreak();
  if (before == std::uintptr_t(-1) || after <= before) return;  // the heap did not grow

  const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
  if (after > first) {
    // Advice only: where the kernel has no huge page free, the heap works as before.
    madvise(reinterpret_cast<void*>(first), after - first, MADV_HUGEPAGE);
  }
}

#else

void prepareProcessHeap() {}

#endif

}  // namespace drovank
