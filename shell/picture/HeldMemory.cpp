// glibc's allocator maps a large block afresh and returns it on free, and trims its heap once the free top
// passes a threshold it keeps raising; fixed thresholds keep the memory until it is asked for back.
#include "HeldMemory.h"

// Any C library header says whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
#if defined(__GLIBC__)
// The largest block that comes from the heap: a 12 MP photo decoded at half its size (12 MB at four bytes
// a pixel) fits; a larger block is mapped and returned as it always was.
constexpr int kLargestHeldBlock = 32 * 1024 * 1024;
// Free memory kept at the heap's top: the decoded picture and its scaled copy twice over.
constexpr int kHeldAtTop = 64 * 1024 * 1024;
#endif
} // namespace

void HoldFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargestHeldBlock);
    mallopt(M_TRIM_THRESHOLD, kHeldAtTop);
#endif
}

void ReleaseHeldMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
