#pragma once

// The Underdark encounter table: a d20 decides between no encounter, terrain, a creature or both,
// and the terrain and creature lists are rolled down their nested lists.

#include "app/services/dm_screens/encounter_tables/encounter.h"
#include "app/services/dm_screens/encounter_tables/encounter_table.h"
#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class UnderDarkEncounterTable final : public EncounterTable {
public:
  /// One row of the first-level table.
  struct baseRollItem {
    /// "No encounter", "Terrain", "Creature" or "Terrain and Creature".
    std::string name;
    /// The highest first-level result that selects this row.
    std::int64_t baseIndex = 0;
    /// The list rolled for this row; empty for rows that roll nothing themselves.
    std::vector<Encounter> encounters;
    /// Kept per row; the first-level roll uses the table's die instead.
    std::int64_t diceType = 0;
  };

  /// The one table.
  static const UnderDarkEncounterTable& shared();

  const std::string& name() const override { return name_; }
  const std::string& recoveryName() const override { return recoveryName_; }
  std::int64_t diceType() const override { return 20; }
  DnDDMScreenTileType type() const { return DnDDMScreenTileType::encounterTable; }

  /// The whole tree, built afresh: no encounter, terrain, creature, terrain and creature.
  static std::vector<baseRollItem> baseRollItems();
  /// The first-level row a roll of a `diceType`-sided die selects; none for a die below 1.
  std::optional<baseRollItem>
  rollBase(std::int64_t diceType,
           platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
  /// The text shown for a first-level row: "No encounter", "Terrain: " or "Creature: " and the
  /// rolled chain, both chains for "Terrain and Creature", "error" for any other name.
  std::string resultText(
      const std::string& rowName,
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

private:
  UnderDarkEncounterTable() = default;

  std::string name_ = "Underdark Encounters";
  std::string recoveryName_ = "underDarkEncounters";
};

} // namespace velmora
