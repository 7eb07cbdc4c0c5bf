#pragma once

// The copies of a long text (a name from a file) the main thread makes, counted by the address
// sanitizer's allocation hook: in all, and in the turn of the main queue that made most.

#include <cstddef>

namespace velmora::testing {

/// The copies of a text `length` long or longer the main thread makes while it lasts (the
/// allocations that can hold one): in all, and in the turn of the main queue that made most.
class LongCopies {
public:
  explicit LongCopies(std::size_t length);
  ~LongCopies();
  LongCopies(const LongCopies&) = delete;
  LongCopies& operator=(const LongCopies&) = delete;

  /// Whether the allocations are watched: only a build with the address sanitizer calls the hook.
  static bool watched(std::size_t length);
  std::size_t all();
  std::size_t mostInATurn();

private:
  void endTurn();

  std::size_t all_ = 0;
  std::size_t most_ = 0;
};

} // namespace velmora::testing
