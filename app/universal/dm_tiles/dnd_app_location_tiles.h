#pragma once

// The built-in DM-screen tiles that open a place in the program: the compendium's card lists and
// the dice calculator.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class DnDAppLocationTiles : public quorin::CaseTable<DnDAppLocationTiles> {
public:
  enum Case : std::uint8_t {
#define DND_APP_LOCATION_TILE(name) name,
#include "app/universal/dm_tiles/dnd_app_location_tiles.def"
#undef DND_APP_LOCATION_TILE
  };

  constexpr DnDAppLocationTiles(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDAppLocationTiles, DnDAppLocationTiles) = default;

  /// The raw value in capitalised words ("Spell Cards", "Calculator").
  std::string name() const;
  /// Every tile in tile order.
  static const std::vector<DnDAppLocationTiles>& all() {
    return allCases();
  }
  /// The first tile whose name or raw value equals the text, both lower-cased and nothing trimmed;
  /// none for no text or no match.
  static std::optional<DnDAppLocationTiles> matching(const std::optional<std::string>& text);

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
