#include "controller/heapsettings.h"

// Any header of the C library says whether it is glibc's.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

void HeapSettings::shareOneArena()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void HeapSettings::fixThresholds()
{
#ifdef __GLIBC__
    // glibc's own starting value for both, which it would otherwise raise.
    const int threshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, threshold);
    mallopt(M_TRIM_THRESHOLD, threshold);
#endif
}
