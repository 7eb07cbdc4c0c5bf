#pragma once

// The built-in reference tables a DM screen shows as tiles: armour, weapons, difficulty classes,
// travel, services, languages, the twelve class progressions and the rest. A table's rows are made
// anew from fixed data on every request; only its title and key live on in stored screen options.

#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "framework/models/vl_row.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class DnDDMScreenTableTiles : public quorin::CaseTable<DnDDMScreenTableTiles> {
public:
  enum Case : std::uint8_t {
#define DND_DM_SCREEN_TABLE_TILE(name, ...) name,
#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.def"
#undef DND_DM_SCREEN_TABLE_TILE
  };

  constexpr DnDDMScreenTableTiles(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDDMScreenTableTiles, DnDDMScreenTableTiles) = default;

  /// The tile's text and the name of a stored option.
  std::string title() const;
  /// The recovery name under which a stored option finds the table again.
  std::string tableKey() const;
  DnDDMScreenTileType tileType() const;

  /// The first case, in tile order, whose title, raw value or key equals the text, all lower-cased
  /// and compared whole (no trimming); none for no text or no match.
  static std::optional<DnDDMScreenTableTiles> matching(const std::optional<std::string>& text);

  /// The header row first; every row's widths add up to twelve twelfths.
  std::vector<quorin::VLRow> tableRows() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
