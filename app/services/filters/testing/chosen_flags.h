#pragma once

// A filter's choices as its alert hands them over: one flag per option.

#include <cstddef>
#include <vector>

namespace velmora::testing {

/// `count` flags with only the one at `chosen` set.
inline std::vector<bool> only(std::size_t count, std::size_t chosen) {
  std::vector<bool> flags(count, false);
  flags[chosen] = true;
  return flags;
}

} // namespace velmora::testing
