#pragma once

// How many pieces of work Qt's drawing has handed to a thread pool in this process: Qt cuts a large
// fill, blend or image conversion into pieces for its pool and waits for them all. Counted where
// Qt's libraries call the pool's start, which a definition in the program itself stands in front of.

#include <cstddef>

namespace platform::ui::testing {

/// Pieces handed to a pool so far, from every thread.
std::size_t workHandedToQtsThreadPool();

} // namespace platform::ui::testing
