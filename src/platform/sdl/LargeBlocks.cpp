#include "LargeBlocks.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void keepLargeBlocksMapped() {
#if defined(M_MMAP_THRESHOLD)
    // Setting the threshold also stops glibc adjusting it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
