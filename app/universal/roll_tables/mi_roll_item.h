#pragma once

// One row of a built-in magic-item table: the item and the d100 rolls that give it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct miRollItem {
  std::string name;
  /// Empty for the built-in rows.
  std::string description;
  std::int64_t min = 1;
  std::int64_t max = 1;
  /// The table's display name: "Magic Table A".
  std::string table;
  /// None for the built-in rows.
  std::optional<std::vector<miRollItem>> options;
};

} // namespace velmora
