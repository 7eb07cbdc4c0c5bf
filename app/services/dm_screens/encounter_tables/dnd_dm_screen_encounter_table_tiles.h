#pragma once

// The built-in encounter tables of the DM screen. Only `underdark` carries rows; the others are
// names that stored options may hold, and nothing rolls on them.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class DnDDMScreenEncounterTableTiles : public quorin::CaseTable<DnDDMScreenEncounterTableTiles> {
public:
  enum Case : std::uint8_t {
#define DND_DM_SCREEN_ENCOUNTER_TABLE_TILE(name, displayName) name,
#include "app/services/dm_screens/encounter_tables/dnd_dm_screen_encounter_table_tiles.def"
#undef DND_DM_SCREEN_ENCOUNTER_TABLE_TILE
  };

  constexpr DnDDMScreenEncounterTableTiles(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }
  friend constexpr bool operator==(DnDDMScreenEncounterTableTiles, DnDDMScreenEncounterTableTiles) = default;

  using CaseTable::displayName;

  /// The table a stored name or recovery name stands for: per case in order, its display name,
  /// then its raw value, and for `underdark` also the Underdark table's recovery name and name,
  /// all compared lower-cased and untrimmed. None, with a console line, without a match.
  static std::optional<DnDDMScreenEncounterTableTiles> from(const std::string& name);

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
