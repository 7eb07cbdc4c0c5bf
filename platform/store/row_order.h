#pragma once

// The order of a fetch's rows as SQLite's `ORDER BY <columns>, "Z_PK"` gives it, worked out in
// memory from the values the rows hold as stored.

#include "platform/foundation/thread_priority.h"
#include "platform/store/stored_value.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

namespace platform::store {

/// A column of an entity's select (0 is the key) that a fetch sorts by.
struct RowOrder {
  int column = 0;
  bool ascending = true;
  friend bool operator==(const RowOrder&, const RowOrder&) = default;
};

/// The positions 0 .. count-1 of rows in `order`, then by key: `value(row, sort)` is the stored value
/// of the row's `sort`-th column of `order`, `key(row)` its key.
template <class Value, class Key>
std::vector<std::size_t> positionsInOrder(std::size_t count, const std::vector<RowOrder>& order,
                                          const Value& value, const Key& key) {
  std::vector<std::size_t> positions(count);
  foundation::ShortTurns turns; // a large sort beside the program
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  // One text column, NULL first: what most fetches sort by (names), without comparing storage
  // classes. Text compares byte for byte, as the binary collation does.
  const bool oneText =
      order.size() == 1 && std::all_of(positions.begin(), positions.end(), [&](std::size_t row) {
        const StoredValue& stored = value(row, 0);
        return stored.kind() == StoredValue::Kind::text || stored.isNull();
      });
  if (oneText) {
    struct Keyed {
      std::string_view text; // without data for NULL (an empty text has data)
      std::int64_t key;
      std::size_t row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(count);
    for (const std::size_t row : positions)
      keyed.push_back({value(row, 0).text().value_or(std::string_view{}), key(row), row});
    const bool ascending = order.front().ascending;
    std::ranges::sort(keyed, [ascending, &turns](const Keyed& left, const Keyed& right) {
      turns.step();
      const bool leftText = left.text.data() != nullptr;
      const bool rightText = right.text.data() != nullptr;
      const int compared = leftText && rightText ? left.text.compare(right.text) : leftText - rightText;
      if (compared != 0) return ascending ? compared < 0 : compared > 0;
      return left.key < right.key;
    });
    for (std::size_t index = 0; index < count; ++index)
      positions[index] = keyed[index].row;
    return positions;
  }
  std::ranges::sort(positions, [&](std::size_t left, std::size_t right) {
    turns.step();
    for (std::size_t sort = 0; sort < order.size(); ++sort) {
      const int compared = compareAsSqlite(value(left, sort), value(right, sort));
      if (compared != 0) return order[sort].ascending ? compared < 0 : compared > 0;
    }
    return key(left) < key(right);
  });
  return positions;
}

} // namespace platform::store
