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

/// Items with the names they are sorted by, composed, one per item in the same order.
template <typename Item>
struct NameSortedList {
  std::vector<Item> items;
  std::vector<std::string> names;
};

/// The first eight bytes of `name`, big-endian, zeros past its end.
inline std::uint64_t nameOrderPrefix(const std::string& name) {
  std::uint64_t prefix = 0;
  for (std::size_t at = 0; at < 8; ++at)
    prefix = (prefix << 8) | (at < name.size() ? static_cast<unsigned char>(name[at]) : 0u);
  return prefix;
}

/// The positions of `names` (composed) in sorted order.
inline std::vector<std::uint32_t> nameSortedPositions(const std::vector<std::string>& names) {
  // Positions are sorted rather than the names themselves, and equal names by position: the order
  // of a stable sort. UTF-8 byte order is code-point order, so composed names compare as plain
  // strings.
  std::vector<std::uint32_t> order(names.size());
  std::iota(order.begin(), order.end(), std::uint32_t{0});
  // Prefixes order as the names do: most comparisons end there without reading the texts.
  std::vector<std::uint64_t> prefixes(names.size());
  std::ranges::transform(names, prefixes.begin(), nameOrderPrefix);
  const auto less = [&names, &prefixes](std::uint32_t left, std::uint32_t right) {
    if (prefixes[left] != prefixes[right]) return prefixes[left] < prefixes[right];
    const int compared = names[left].compare(names[right]);
    return compared < 0 || (compared == 0 && left < right);
  };
  // Lists are mostly gathered from lists already sorted, one after another: the runs in order are
  // merged, two by two, rather than every name sorted again.
  std::vector<std::size_t> bounds{0};
  for (std::size_t at = 1; at < order.size(); ++at)
    if (less(order[at], order[at - 1])) bounds.push_back(at);
  bounds.push_back(order.size());
  std::vector<std::uint32_t> merged(order.size());
  while (bounds.size() > 2) {
    const std::size_t runs = bounds.size() - 1;
    std::vector<std::size_t> mergedBounds;
    const auto at = [](std::vector<std::uint32_t>& positions, std::size_t offset) {
      return positions.begin() + static_cast<std::ptrdiff_t>(offset);
    };
    std::size_t run = 0;
    for (; run + 2 <= runs; run += 2) {
      std::merge(at(order, bounds[run]), at(order, bounds[run + 1]), at(order, bounds[run + 1]),
                 at(order, bounds[run + 2]), at(merged, bounds[run]), less);
      mergedBounds.push_back(bounds[run]);
    }
    if (run < runs) {
      std::copy(at(order, bounds[run]), at(order, bounds[runs]), at(merged, bounds[run]));
      mergedBounds.push_back(bounds[run]);
    }
    mergedBounds.push_back(bounds[runs]);
    order.swap(merged);
    bounds = std::move(mergedBounds);
  }
  return order;
}

/// `items` taken in the order of `positions`.
template <typename Item>
void takeInOrder(std::vector<Item>& items, const std::vector<std::uint32_t>& positions) {
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const std::uint32_t position : positions)
    sorted.push_back(std::move(items[position]));
  items = std::move(sorted);
}

/// Sorts `list.items` in place by `list.names` (composed already), and the names with them.
template <typename Item>
void stableSortByNames(NameSortedList<Item>& list) {
  const std::vector<std::uint32_t> positions = nameSortedPositions(list.names);
  takeInOrder(list.items, positions);
  takeInOrder(list.names, positions);
}

/// The names of `items` by `nameOf(item)` (a text), each read once and composed.
template <typename Item, typename NameOf>
std::vector<std::string> composedNames(const std::vector<Item>& items, NameOf nameOf) {
  std::vector<std::string> names;
  names.reserve(items.size());
  for (const Item& item : items) {
    names.emplace_back(nameOf(item));
    platform::foundation::makeNfc(names.back());
  }
  return names;
}

/// `items` sorted by `nameOf(item)` (a text), with the names, so that a list gathered from it need
/// not read them again.
template <typename Item, typename NameOf>
NameSortedList<Item> sortedByNameKeepingNames(std::vector<Item> items, NameOf nameOf) {
  NameSortedList<Item> list{std::move(items), {}};
  list.names = composedNames(list.items, nameOf);
  stableSortByNames(list);
  return list;
}

/// Sorts `items` in place by `nameOf(item)` (a text).
template <typename Item, typename NameOf>
void stableSortByName(std::vector<Item>& items, NameOf nameOf) {
  takeInOrder(items, nameSortedPositions(composedNames(items, nameOf)));
}

} // namespace velmora
