#pragma once

// The favoured terrains that a selection-group item can name.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDTerrain : public CaseTable<DnDTerrain> {
public:
  enum Case : std::uint8_t {
#define DND_TERRAIN_CASE(name, ...) name,
#include "framework/rules/dnd_terrain.def"
  };

  constexpr DnDTerrain(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDTerrain, DnDTerrain) = default;

  /// "Arctic" … "Swamp", "The Underdark".
  std::string proper() const;

  struct actions {
    /// The eight display names in declaration order.
    std::vector<std::string> names() const;
    /// The first terrain whose display name equals `text` ignoring letter case; nothing is trimmed.
    std::optional<DnDTerrain> getTerrainFrom(const std::optional<std::string>& text) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
