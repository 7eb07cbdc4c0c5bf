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
  std::ranges::sort(order, [&names](std::uint32_t left, std::uint32_t right) {
    const int compared = names[left].compare(names[right]);
    return compared < 0 || (compared == 0 && left < right);
  });
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const std::uint32_t position : order)
    sorted.push_back(std::move(items[position]));
  items = std::move(sorted);
}

} // namespace velmora
