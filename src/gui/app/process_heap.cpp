#include "app/process_heap.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace drovank {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// What start-up's heap grows to, with room to spare: the reservation is address space only.
constexpr std::size_t kReserve = 64 * kMiB;
// Blocks up to this size come from the heap rather than a mapping of their own.
constexpr std::size_t kLargestFromHeap = 32 * kMiB;
constexpr std::uintptr_t kHugePage = 2 * kMiB;

}  // namespace

void prepareProcessHeap() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestFromHeap));
  // The heap keeps this much free space at its top when it grows and when memory is freed,
  // so the reserved part is not handed back and asked for again.
  mallopt(M_TOP_PAD, static_cast<int>(kReserve));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kReserve + kLargestFromHeap));

  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // A block larger than the heap's free top makes it grow, by the block and the pad above.
  // (Through a volatile pointer, which the compiler may not take the pair away from.)
  void* volatile block = std::malloc(16 * kMiB);
  std::free(block);
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (before == std::uintptr_t(-1) || after <= before) return;  // grown elsewhere, or not at all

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
