/*
 * Rolls the first-level table and turns the name of a row into the text shown. rollBase() and
 * resultText() are separate steps joined by the row's name alone: resultText() takes that name and
 * fetches the nested lists again from baseRollItems(). The table object remembers no roll.
 */
#include "app/services/dm_screens/encounter_tables/underdark_encounter_table.h"

#include "app/services/dm_screens/encounter_tables/underdark_encounter_rows.h"
#include "platform/foundation/log.h"

namespace velmora {

namespace {

// The lists sit at fixed places of the first level: terrain second, creatures third.
constexpr std::size_t kTerrainRow = 1;
constexpr std::size_t kCreatureRow = 2;

std::string chainOfRow(std::size_t row, platform::foundation::RandomSource& source) {
  const auto items = UnderDarkEncounterTable::baseRollItems();
  return encounterText(items.at(row).encounters, source);
}

} // namespace

const UnderDarkEncounterTable& UnderDarkEncounterTable::shared() {
  static const UnderDarkEncounterTable table;
  return table;
}

// Order and spelling matter: kTerrainRow and kCreatureRow index this list, and resultText()
// compares the names. On a d20, 1 to 13 is no encounter, 14 and 15 terrain, 16 and 17 a creature,
// 18 to 20 both.
std::vector<UnderDarkEncounterTable::baseRollItem> UnderDarkEncounterTable::baseRollItems() {
  return {
      {"No encounter", 13, {}, 0},
      {"Terrain", 15, underdarkTerrainEncounters(), 20},
      {"Creature", 17, underdarkCreatureEncounters(), 20},
      {"Terrain and Creature", 20, {}, 0},
  };
}

std::optional<UnderDarkEncounterTable::baseRollItem>
UnderDarkEncounterTable::rollBase(std::int64_t diceType, platform::foundation::RandomSource& source) const {
  if (diceType < 1) return std::nullopt;
  const std::int64_t result = source.uniformInRange(1, diceType);
  platform::foundation::log("randomNumber: " + std::to_string(result));
  const auto items = baseRollItems();
  const baseRollItem* chosen =
      rowCovering(items, result, [](const baseRollItem& row) { return row.baseIndex; });
  if (chosen == nullptr) return std::nullopt;
  platform::foundation::log("selectedEncounterName: " + chosen->name);
  // Returned as a copy, because `chosen` points into the local `items`.
  return *chosen;
}

std::string UnderDarkEncounterTable::resultText(const std::string& rowName,
                                                platform::foundation::RandomSource& source) const {
  if (rowName == "Creature") return "Creature: " + chainOfRow(kCreatureRow, source);
  if (rowName == "Terrain and Creature") {
    // A statement of its own makes terrain draw from the source before the creature; inside one
    // expression the order would be open.
    const std::string terrain = chainOfRow(kTerrainRow, source);
    return "Terrain and Creature:\r\n" + terrain + "\r\n" + chainOfRow(kCreatureRow, source);
  }
  if (rowName == "Terrain") return "Terrain: " + chainOfRow(kTerrainRow, source);
  if (rowName == "No encounter") return "No encounter";
  return "error";
}

} // namespace velmora
