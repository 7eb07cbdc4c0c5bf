#pragma once

// The order of every list of universal content: ascending by display name as plain text (code
// points after NFC: digits, then capitals, then lower case), stable, so items of equal names keep
// the order in which they were gathered. Each name is read once, not once per comparison.

#include "platform/foundation/text.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// Sorts `items` in place by `nameOf(item)` (a text).
template <typename Item, typename NameOf>
void stableSortByName(std::vector<Item>& items, NameOf nameOf) {
  // UTF-8 byte order is code-point order, so composed names compare as plain strings.
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(items.size());
  for (std::size_t position = 0; position < items.size(); ++position)
    keys.emplace_back(platform::foundation::nfc(nameOf(items[position])), position);
  std::ranges::stable_sort(keys, {}, &std::pair<std::string, std::size_t>::first);
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const auto& key : keys)
    sorted.push_back(std::move(items[key.second]));
  items = std::move(sorted);
}

} // namespace velmora
