#pragma once

// The order of every list of universal content: ascending by display name as plain text (code
// points after NFC: digits, then capitals, then lower case), stable, so items of equal names keep
// the order in which they were gathered. Each name is read once, not once per comparison.

#include "platform/foundation/text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// Sorts `items` in place by `nameOf(item)` (a text).
template <typename Item, typename NameOf>
void stableSortByName(std::vector<Item>& items, NameOf nameOf) {
  std::vector<std::string> names;
  names.reserve(items.size());
  for (const Item& item : items) {
    names.emplace_back(nameOf(item));
    platform::foundation::makeNfc(names.back());
  }
  // Positions are sorted rather than the names themselves, and equal names by position: the order
  // of a stable sort. UTF-8 byte order is code-point order, so composed names compare as plain
  // strings.
  std::vector<std::uint32_t> order(items.size());
  std::iota(order.begin(), order.end(), std::uint32_t{0});
  const auto less = [&names](std::uint32_t left, std::uint32_t right) {
    const int compared = names[left].compare(names[right]);
    return compared < 0 || (compared == 0 && left < right);
  };
  // Lists are mostly gathered from lists already sorted, one after another: the runs in order are
  // merged, two by two, rather than every name sorted again.
  std::vector<std::size_t> bounds{0};
  for (std::size_t at = 1; at < order.size(); ++at)
    if (less(order[at], order[at - 1])) bounds.push_back(at);
  bounds.push_back(order.size());
  while (bounds.size() > 2) {
    const std::size_t runs = bounds.size() - 1;
    std::vector<std::size_t> merged;
    std::size_t run = 0;
    for (; run + 2 <= runs; run += 2) {
      const auto at = [&order, &bounds](std::size_t bound) {
        return order.begin() + static_cast<std::ptrdiff_t>(bounds[bound]);
      };
      std::inplace_merge(at(run), at(run + 1), at(run + 2), less);
      merged.push_back(bounds[run]);
    }
    if (run < runs) merged.push_back(bounds[run]);
    merged.push_back(bounds[runs]);
    bounds = std::move(merged);
  }
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const std::uint32_t position : order)
    sorted.push_back(std::move(items[position]));
  items = std::move(sorted);
}

} // namespace velmora
