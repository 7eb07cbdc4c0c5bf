#pragma once

// The process's heap, as the program sets it up before anything else runs.

#include <malloc.h>

namespace platform::foundation {

/// Sets the heap up as the program runs on it:
/// - Blocks of a mebibyte or more (window-sized images, the buffers of whole lists) are mapped on
///   their own and given back to the system as soon as they are freed. Left to itself the allocator
///   raises that bound to the largest block freed so far, after which the pages of every freed image
///   of that size stay with the process.
/// - A small block freed is merged with its free neighbours at once. Left to itself the allocator
///   keeps freed small blocks aside and merges every one of them in the next request or free of a
///   larger block: after a large import's tens of thousands of objects were let go of a part a
///   turn, that one merge held a later turn for 16-29 ms, whatever that turn did.
inline void setUpHeap() {
  constexpr int kLargeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_MXFAST, 0);
}

/// Gives the system back the whole pages that freed small blocks leave inside the heap. The
/// allocator keeps them for later blocks and returns only the free end of the heap by itself. Pages
/// given back are faulted in again when blocks reuse them, so this suits work after which little
/// is made (a new store written). Walks every thread's heap, under each heap's lock.
inline void giveFreedPagesBack() {
  malloc_trim(0);
}

} // namespace platform::foundation
