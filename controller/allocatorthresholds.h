#ifndef ALLOCATORTHRESHOLDS_H
#define ALLOCATORTHRESHOLDS_H

// Fixes the sizes at which glibc's allocator maps a block on its own and hands the free top of
// its main heap back to the system. Left to itself it raises them to the largest mapped block
// freed so far and twice that (a window's backing store, megabytes, freed when the window is
// resized): from then on blocks up to that size come from the heap among the small ones, and
// megabytes free at the heap's top stay resident, so a day of discoveries and page visits
// grows the heap while what it holds in use stays flat. Fixed, a large block is mapped and
// unmapped on its own and a free top goes back. Without glibc this does nothing.
namespace AllocatorThresholds {
void fix();
}

#endif // ALLOCATORTHRESHOLDS_H
