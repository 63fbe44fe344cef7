#pragma once

#include <cstddef>  // defines __GLIBC__ where the C library is glibc

// Whether prepareProcessHeap() does anything in this build: on Linux with the GNU C library's
// own allocator (a sanitizer that checks memory brings an allocator of its own).
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
#define DROVANK_PREPARES_HEAP 1
#else
#define DROVANK_PREPARES_HEAP 0
#endif
#if DROVANK_PREPARES_HEAP && defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#undef DROVANK_PREPARES_HEAP
#define DROVANK_PREPARES_HEAP 0
#endif
#endif

namespace drovank {

// Sets the process heap up for the start-up's allocation pattern. Call it first thing in
// main(), before any thread starts; elsewhere than DROVANK_PREPARES_HEAP says it does nothing.
//
// Start-up fills some tens of MiB of fresh heap (compiled QML, items, glyphs, pictures). On
// 4 KiB pages each first touch is a page fault, and in a virtual machine a fault costs
// microseconds: without this, faults are about a quarter of the time to the first frame. So
// the heap reserves its first 64 MiB at once, marked for transparent huge pages (which the
// kernel hands out where its setting allows it, "always" or "madvise"), and keeps them rather
// than handing freed memory back and asking for it again. Nothing is touched here: pages
// become resident as they are used.
void prepareProcessHeap();

}  // namespace drovank
