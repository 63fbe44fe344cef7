#pragma once

namespace drovank {

// Sets the process heap up for the start-up's allocation pattern. Call it first thing in
// main(), before any thread starts; it does nothing where it does not apply (anything but
// Linux with the GNU C library).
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
