#ifndef HEAPSETTINGS_H
#define HEAPSETTINGS_H

// How the program asks glibc's allocator to keep its memory; without glibc these do nothing.
namespace HeapSettings {

// Makes every thread allocate from the one heap the GUI thread uses (glibc would give the link
// thread and Qt's own threads heaps of their own: memory freed in one of them is never reused
// by another, some 3 MB more at the peak of a large rig's session). The link thread allocates
// little and mostly waits on the interface, so the shared heap's lock costs nothing that shows.
// Call before any other thread is started.
void shareOneArena();

// Fixes the sizes at which the allocator maps a block on its own and hands the free top of its
// main heap back to the system. Left to itself it raises them to the largest mapped block freed
// so far and twice that (a window's backing store, megabytes, freed when the window is
// resized): from then on blocks up to that size come from the heap among the small ones, and
// megabytes free at the heap's top stay resident, so a day of discoveries and page visits grows
// the heap while what it holds in use stays flat. Fixed, a large block is mapped and unmapped
// on its own and a free top goes back.
void fixThresholds();

} // namespace HeapSettings

#endif // HEAPSETTINGS_H
