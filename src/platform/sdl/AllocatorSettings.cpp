#include "AllocatorSettings.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void setUpAllocator() {
#if defined(M_MMAP_THRESHOLD)
    // Setting the threshold also stops glibc adjusting it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
#if defined(M_ARENA_MAX)
    mallopt(M_ARENA_MAX, 1);
#endif
}
