#pragma once

// The address of a row in a table: its section and its row within the section. Ordered by
// section, then row.

#include <compare>
#include <cstdint>

namespace platform::ui {

struct IndexPath {
  std::int64_t section = 0;
  std::int64_t row = 0;
  friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

} // namespace platform::ui
