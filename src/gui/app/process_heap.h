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
// main(), before any thread starts. It does nothing elsewhere than DROVANK_PREPARES_HEAP says,
// nor where the kernel gives the process no transparent huge pages (its setting reads "never",
// or the process runs with PR_SET_THP_DISABLE).
//
// Start-up fills some tens of MiB of fresh heap (compiled QML, items, glyphs, pictures). On
// 4 KiB pages each first touch is a page fault, and in a virtual machine a fault costs
// microseconds: without this, faults are about a quarter of the time to the first frame. So
// the heap reserves its first 64 MiB at once, marked for transparent huge pages, and keeps
// them rather than handing freed memory back and asking for it again. Nothing is touched here:
// pages become resident as they are used.
//
// What it costs: the reservation is committed memory (VmData) from the start, used or not.
// Two things stay changed for the life of the process. The trim threshold that keeps it holds
// for every arena: the main heap hands memory back only once 128 MiB lie free at its top, and a
// thread arena's heap (64 MiB at most) never shrinks from its peak. And setting the pad or the
// threshold turns the C library's adaptive mmap threshold off for good (mallopt(3)): it stays
// where it is (128 KiB by default), where it would otherwise have risen as large blocks were
// freed. A block of 128 KiB or more is still carved from free heap space while there is room,
// the reserved top included, and is mapped on its own (and unmapped when freed) only when there
// is not. The pad is the C library's default (128 KiB) again right after the reservation,
// whatever the user set (MALLOC_TOP_PAD_, glibc.malloc.top_pad), so a later growth of a heap, a
// thread arena's included, takes no more than the default would. Measured against a build where
// this returns at once (page_bench, pinned, four alternations): every change is 5-9 % faster with
// it, the language change 2 % slower.
void prepareProcessHeap();

}  // namespace drovank
