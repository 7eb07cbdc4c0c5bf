/*
 * Turns stored text back into an encounter table case. The rows come from the same `.def` list as
 * the enum in the header, so names and cases stay in one order. `from` lower-cases its input once
 * and asks `namesTable` about each case until one matches.
 */
#include "app/services/dm_screens/encounter_tables/dnd_dm_screen_encounter_table_tiles.h"

#include "app/services/dm_screens/encounter_tables/underdark_encounter_table.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// Both views point at string literals, so they stay valid for the whole program.
struct EncounterTableTileRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kEncounterTableTilesRows = std::to_array<EncounterTableTileRow>({
#define DND_DM_SCREEN_ENCOUNTER_TABLE_TILE(name, displayName) {#name, displayName},
#include "app/services/dm_screens/encounter_tables/dnd_dm_screen_encounter_table_tiles.def"
#undef DND_DM_SCREEN_ENCOUNTER_TABLE_TILE
});

// `lowered` must already be lower-case; only the table's side is converted here.
bool namesTable(DnDDMScreenEncounterTableTiles table, const std::string& lowered) {
  using platform::foundation::lowercased;
  if (lowercased(table.displayName()) == lowered || lowercased(table.rawValue()) == lowered) return true;
  if (table != DnDDMScreenEncounterTableTiles::underdark) return false;
  const UnderDarkEncounterTable& underdark = UnderDarkEncounterTable::shared();
  return lowercased(underdark.recoveryName()) == lowered || lowercased(underdark.name()) == lowered;
}

} // namespace

const DnDDMScreenEncounterTableTiles::Index& DnDDMScreenEncounterTableTiles::caseIndex() {
  // Built on the first call and kept from then on.
  static const Index index(kEncounterTableTilesRows);
  return index;
}

std::optional<DnDDMScreenEncounterTableTiles> DnDDMScreenEncounterTableTiles::from(const std::string& name) {
  const std::string lowered = platform::foundation::lowercased(name);
  for (DnDDMScreenEncounterTableTiles table : allCases()) {
    if (namesTable(table, lowered)) return table;
  }
  platform::foundation::log("failed encounter table recovery : " + name);
  return std::nullopt;
}

} // namespace velmora
