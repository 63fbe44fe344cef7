#pragma once

namespace drovank {

// Sets the process heap up for the start-up's allocation pattern. Call it first thing in
// main(), before any thread starts; it does nothing where it does not apply (anything but
// Linux with the GNU C library).
//
// Start-up fills some tens of MiB of fresh heap (compiled QML, items, glyphs, pictures, the
// window's backing store). On 4 KiB pages each first touch is a page fault, and in a virtual
// machine a fault costs microseconds: without this, faults are about a quarter of start-up.
// So the heap is one arena for every thread (the QML type loader's thread would otherwise grow
// an arena of its own, a few pages at a time), large blocks come from it too instead of a
// mapping each, and its first 64 MiB are reserved at once and marked for transparent huge
// pages, which the kernel hands out where its setting allows it ("always" or "madvise").
// Nothing is touched here: pages become resident as they are used.
void prepareProcessHeap();

}  // namespace drovank
