// The reference tables that are fixed texts only, one table of columns and rows each.

#include "app/universal/reference_tables/reference_table_builders.h"
#include "app/universal/reference_tables/table_cells.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace velmora::reference_tables {

namespace {

using T = VLTableSize;

// One table as plain data, turned into rows only when asked for. The header and each body row hold
// exactly one text per width, so adding a column means changing the widths, the header and every
// body row together.
struct FixedTable {
  // The lookup key. The search takes the first entry with this case, so a second entry for the
  // same case would never be shown.
  DnDDMScreenTableTiles::Case table;
  // Shared by the header and all body rows. The widths must add up to twelve, for instance 4.5 and
  // five times 1.5 for the currency table, or 5, 2, 2 and 3 for the light sources.
  std::vector<VLTableSize> widths;
  std::vector<std::string> header;
  // Body rows in display order, without the header. An empty text leaves a cell blank, as beside
  // the group headings "Coach cab" and "Hireling", while "-" is printed as written.
  std::vector<std::vector<std::string>> body;
};

// Builds the list on the first call and returns the same one afterwards. Being local to the
// function, it does not depend on the order in which globals of other source files are
// initialised, and C++ makes its first construction safe across threads. The order of the entries
// has no effect on the result, because they are found by case.
const std::vector<FixedTable>& fixedTables() {
  static const std::vector<FixedTable> tables{
      {DnDDMScreenTableTiles::donningDoffingArmor,
       {T::VL6, T::VL3, T::VL3},
       {"Category", "Don", "Doff"},
       {{"Light Armor", "1 min", "1 min"},
        {"Medium Armor", "5 min", "1 min"},
        {"Heavy Armor", "10 min", "5 min"},
        {"Shield", "1 Action", "1 Action"}}},
      {DnDDMScreenTableTiles::potions,
       {T::VL4, T::VL4, T::VL4},
       {"Potion of...", "Rarity", "Effect"},
       {{"Healing", "Common", "Heal 2d4 + 2"},
        {"Greater Healing", "Uncommon", "Heal 4d4 + 4"},
        {"Superior Healing", "Rare", "Heal 8d4 + 8"},
        {"Climbing", "Common", "Gain Climb speed"},
        {"Poison (looks like healing)", "Uncommon", "3d6 poison damage"}}},
      {DnDDMScreenTableTiles::currencyExchangeRates,
       {T::VL4_5, T::VL1_5, T::VL1_5, T::VL1_5, T::VL1_5, T::VL1_5},
       {"Coin", "cp", "sp", "ep", "gp", "pp"},
       {{"Copper", "1", "1/10", "1/50", "1/100", "1/1000"},
        {"Silver", "10", "1", "1/5", "1/10", "1/100"},
        {"Electrum", "50", "5", "1", "1/2", "1/20"},
        {"Gold", "100", "10", "2", "1", "1/10"},
        {"Platinum", "1000", "100", "20", "10", "1"}}},
      {DnDDMScreenTableTiles::settingDC,
       {T::VL9, T::VL3},
       {"Difficulty", "DC"},
       {{"Very easy", "5"},
        {"Easy", "10"},
        {"Moderate", "15"},
        {"Hard", "20"},
        {"Very Hard", "25"},
        {"Nearly impossible", "30"}}},
      {DnDDMScreenTableTiles::trackingDC,
       {T::VL9, T::VL3},
       {"Ground Surface", "DC"},
       {{"Soft surface such as snow", "10"},
        {"Dirt or grass", "15"},
        {"Bare stone", "20"},
        {"Each day since the creature passed", "5"},
        {"Creature left a trail such as blood", "-5"}}},
      {DnDDMScreenTableTiles::travelPace,
       {T::VL2, T::VL2, T::VL2, T::VL2, T::VL4},
       {"Pace", "Per Minute", "Per Hour", "Per Day", "Effect"},
       {{"Fast", "400 ft", "4 miles", "30 miles", "-5 penalty to passive Wisdom (Perception) scores"},
        {"Normal", "300 ft", "3 miles", "24 miles", "-"},
        {"Slow", "200 ft", "2 miles", "18 miles", "Able to use stealth"}}},
      {DnDDMScreenTableTiles::services,
       {T::VL6, T::VL6},
       {"Service", "Pay"},
       {{"Coach cab", ""},
        {"Between towns", "3 cp per mile"},
        {"Within a city", "1 cp"},
        {"Hireling", ""},
        {"Skilled", "2 gp per day"},
        {"Untrained", "2 sp per day"},
        {"Messenger", "2 cp per mile"},
        {"Road or gate toll", "1 cp"},
        {"Ship's passage", "1 sp per mile"}}},
      {DnDDMScreenTableTiles::obscuredAreas,
       {T::VL4, T::VL4, T::VL4},
       {"Obscureness", "Effect", "Examples"},
       {{"Lightly obscured", "Creatures have disadvantage on Wisdom (Perception) checks that rely on sight",
         "Dim light, patchy fog, moderate foliage"},
        {"Heavily obscured",
         "Vision is blocked entirely: a creature trying to see something there is effectively blinded",
         "Darkness, opaque fog, dense foliage"}}},
      {DnDDMScreenTableTiles::cover,
       {T::VL3, T::VL9},
       {"Cover", "Effect"},
       {{"Half cover", "+2 bonus to AC and Dexterity saving throws against attacks and effects that "
                       "originate on the opposite side of the cover"},
        {"Three-quarters cover", "+5 bonus to AC and Dexterity saving throws against attacks and effects "
                                 "that originate on the opposite side of the cover"},
        {"Total cover", "Can't be targeted directly by an attack or a spell"}}},
      {DnDDMScreenTableTiles::lightSources,
       {T::VL5, T::VL2, T::VL2, T::VL3},
       {"Source", "Bright Light", "Dim Light", "Duration"},
       {{"Candle", "5 ft.", "+5 ft.", "1 hour"},
        {"Lamp", "15 ft.", "+30 ft.", "6 hours"},
        {"Lantern, bullseye", "60 ft. cone", "+60 ft.", "6 hours"},
        {"Lantern, hooded", "30 ft.", "+30 ft.", "6 hours"},
        {"Lowered hood", "-", "+5 ft.", "-"},
        {"Torch", "20 ft.", "+20 ft.", "1 hour"}}},
      {DnDDMScreenTableTiles::magicItemRarityByCost,
       {T::VL5, T::VL3, T::VL4},
       {twoLines("Rarity", "Char. Level"), "Bonus", "Value"},
       {{twoLines("Common", "1st or higher"), "", "50 - 100 gp"},
        {twoLines("Uncommon", "1st or higher"), "", "101 - 500 gp"},
        {twoLines("Rare", "5th or higher"), "+1", "501 - 5,000 gp"},
        {twoLines("Very rare", "11th or higher"), "+2", "5,001 - 50,000 gp"},
        {twoLines("Legendary", "17th or higher"), "+3", "50,001+ gp"}}},
      {DnDDMScreenTableTiles::exoticLanguages,
       {T::VL4, T::VL4, T::VL4},
       {"Language", "Typical Speakers", "Script"},
       {{"Abyssal", "Demons", "Infernal"},
        {"Celestial", "Celestials", "Celestial"},
        {"Draconic", "Dragons, dragonborn", "Draconic"},
        {"Deep Speech", "Aboleths, cloakers", "None"},
        {"Infernal", "Devils", "Infernal"},
        {"Primordial", "Elementals", "Dwarvish"},
        {"Sylvan", "Fey", "Elvish"},
        {"Undercommon", "Underdark traders", "Elvish"}}},
      {DnDDMScreenTableTiles::standardLanguages,
       {T::VL4, T::VL4, T::VL4},
       {"Language", "Typical Speakers", "Script"},
       {{"Common", "Human", "Common"},
        {"Dwarvish", "Dwarves", "Dwarvish"},
        {"Elvish", "Elves", "Elvish"},
        {"Giant", "Ogres, Giants", "Dwarvish"},
        {"Gnomish", "Gnomes", "Dwarvish"},
        {"Goblin", "Goblinoids", "Dwarvish"},
        {"Halfling", "Halflings", "Common"},
        {"Orc", "Orcs", "Dwarvish"}}},
  };
  return tables;
}

} // namespace

// Makes the rows of one table from its stored texts. The case must have an entry in fixedTables();
// this is a precondition, not a way to ask whether a table is fixed. The result has one row more
// than the body: potions has five body rows and gives six.
std::vector<quorin::VLRow> fixedTextRows(DnDDMScreenTableTiles table) {
  const auto& tables = fixedTables();
  // A linear search is enough for a list this short. It compares the bare enum values, so titles
  // and keys play no part.
  const auto found = std::find_if(tables.begin(), tables.end(),
                                  [&](const FixedTable& fixed) { return fixed.table == table.value(); });
  assert(found != tables.end() && "a fixed table for the case");
  // The header goes in first and is the only row built with the header flag, which callers rely on
  // to find it at position 0.
  std::vector<quorin::VLRow> rows{row(found->header, found->widths, true)};
  for (const auto& texts : found->body) {
    // Each body row gets the header's widths, which keeps the columns aligned from top to bottom.
    rows.push_back(row(texts, found->widths));
  }
  // The rows are a new vector on every call, so a caller may change or keep them without touching
  // the stored texts.
  return rows;
}

} // namespace velmora::reference_tables
