#include "controller/allocatorthresholds.h"

// Any header of the C library says whether it is glibc's.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

void AllocatorThresholds::fix()
{
#ifdef __GLIBC__
    // glibc's own starting value for both, which it would otherwise raise.
    const int threshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, threshold);
    mallopt(M_TRIM_THRESHOLD, threshold);
#endif
}
