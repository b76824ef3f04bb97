#include "engine/platform/heap.h"

#if __has_include(<gnu/libc-version.h>)
#include <malloc.h>

namespace lf::Heap {

void Tune() {
    // Fast bins scatter a new scene over the holes of the last.
    mallopt(M_MXFAST, 0);
    mallopt(M_ARENA_MAX, 2);
    // Or memory goes back to the system only to be asked for again a frame later.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void Trim() { malloc_trim(0); }

}  // namespace lf::Heap
#else
void lf::Heap::Tune() {}
void lf::Heap::Trim() {}
#endif
