/*
 * Trims the heap under glibc and does nothing elsewhere.
 */
#include "FreedMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
