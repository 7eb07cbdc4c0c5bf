#pragma once

// A part of a large enumeration given an enumeration of its own, so that a switch over the part
// names every case of it (and the compiler tells of one added later) instead of ending in a
// `default:` that hides the cases of the large one it does not handle.

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace quorin {

/// The case of `subset` that stands for `value`; none when `value` is not in the subset.
template <class Part, class Whole, std::size_t N>
constexpr std::optional<Part> caseWithin(Whole value, const std::array<std::pair<Whole, Part>, N>& subset) {
  for (const auto& [whole, part] : subset)
    if (whole == value) return part;
  return std::nullopt;
}

} // namespace quorin
