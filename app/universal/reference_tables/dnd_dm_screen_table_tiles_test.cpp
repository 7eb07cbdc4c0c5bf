/*
 * Checks the contents and shape of the built-in tables by building them through tableRows() and
 * reading single cells back by row and column. Small helpers fetch a cell's text, a row's total
 * width and the positions of header rows; the tests apply them to whole tables or to lists of
 * chosen cells. Some expectations are literals, while others are worked out from the skill, level,
 * equipment and class records, so a change on one side alone shows up as a mismatch. Row 0 is a
 * header, so body rows count from 1.
 */
#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.h"

#include "app/universal/reference_tables/table_cells.h"
#include "framework/data/classes/class_level_row.h"
#include "framework/data/classes/dnd_classes.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_equipment_records.h"
#include "framework/rules/dnd_skills.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Table = DnDDMScreenTableTiles;
using quorin::VLRow;

// Both lookups use at(), so a row or column that does not exist throws std::out_of_range and fails
// the test instead of reading past the end.
std::string tableCell(const std::vector<VLRow>& rows, std::size_t row, std::size_t column) {
  return rows.at(row).entries.at(column)->value();
}

// The sum is floating point because widths can be fractions: the currency table has one column of
// 4.5 and five of 1.5, which together make 12.
double width(const VLRow& row) {
  double total = 0;
  for (const auto& entry : row.entries)
    total += entry->size().rawValue();
  return total;
}

// Rows are scanned in order, so the positions come out ascending and can be compared directly with
// a literal list such as {0, 8, 14}.
std::vector<std::size_t> headerPositions(const std::vector<VLRow>& rows) {
  std::vector<std::size_t> positions;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    if (rows[index].isHeader) positions.push_back(index);
  }
  return positions;
}

TEST(DnDDMScreenTableTilesTest, EveryTableHasItsRowsHeadersAndFullWidths) {
  // The counts include header rows, so the potions table with its five potions is listed as 6. The
  // ten class tables absent from this map are expected to have the 45-row form; every other case
  // needs an entry, because its count is read from here.
  const std::map<Table::Case, std::size_t> rowCounts{
      {Table::donningDoffingArmor, 5},
      {Table::standardArmor, 14},
      {Table::potions, 6},
      {Table::currencyExchangeRates, 6},
      {Table::simpleMeleeWeapons, 12},
      {Table::settingDC, 7},
      {Table::trackingDC, 6},
      {Table::damageByCharacterLevel, 5},
      {Table::objectHitPoints, 5},
      {Table::objectArmorClass, 8},
      {Table::skills, 19},
      {Table::travelPace, 4},
      {Table::services, 10},
      {Table::obscuredAreas, 3},
      {Table::encounterDistance, 18},
      {Table::cover, 4},
      {Table::lightSources, 7},
      {Table::foodDrinkLodging, 25},
      {Table::simpleRangedWeapons, 5},
      {Table::martialMeleeWeapons, 19},
      {Table::martialRangedWeapons, 6},
      {Table::characterAdvancement, 21},
      {Table::magicItemRarityByCost, 6},
      {Table::exoticLanguages, 9},
      {Table::standardLanguages, 9},
      {Table::fighterClass, 21},
      {Table::rogueClass, 21},
  };
  // A case added to the .def file changes this number. The assertion ends the test before the
  // loop, so the loop does not run over cases that have no expected count yet.
  ASSERT_EQ(Table::allCases().size(), 37u);
  for (const Table table : Table::allCases()) {
    SCOPED_TRACE(table.rawValue());
    const auto rows = table.tableRows();
    const auto expected = rowCounts.find(table.value());
    // A class table is expected to have a second section unless its count is listed above: fighter
    // and rogue stop at 21 rows, a header and twenty levels.
    const bool hasClassSection = table.tileType().isClassTable() && expected == rowCounts.end();
    EXPECT_EQ(rows.size(), hasClassSection ? 45u : expected->second);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.front().isHeader);
    for (std::size_t index = 0; index < rows.size(); ++index) {
      EXPECT_DOUBLE_EQ(width(rows[index]), 12.0) << "row " << index;
    }
    std::vector<std::size_t> headers{0};
    // In the 45-row form rows 1 to 20 are the levels, row 23 is the title of the second section,
    // row 24 its column headings, and rows 25 to 44 its own twenty levels.
    if (hasClassSection) headers = {0, 23, 24};
    // Encounter distances come in three sections, each under its own header, with seven, five and
    // three body rows: 1 to 7, 9 to 13 and 15 to 17.
    if (table == Table::encounterDistance) headers = {0, 8, 14};
    EXPECT_EQ(headerPositions(rows), headers);
  }
}

TEST(DnDDMScreenTableTilesTest, NamesKeysAndKindsFollowTheCase) {
  for (const Table table : Table::allCases()) {
    const bool weapons = table == Table::simpleMeleeWeapons || table == Table::simpleRangedWeapons ||
                         table == Table::martialMeleeWeapons || table == Table::martialRangedWeapons;
    const std::map<Table::Case, std::string> otherStems{{Table::damageByCharacterLevel, "damageByLevelTable"},
                                                        {Table::skills, "skillsAssociatedAbilitiesTable"},
                                                        {Table::lightSources, "lightTable"}};
    const auto stem = otherStems.find(table.value());
    // The irregular stems win first; otherwise the key is the raw value plus "Table", except that
    // the four weapon tables use the bare raw value. So potions gives "potionsTable",
    // simpleMeleeWeapons stays as it is, and lightSources gives "lightTable". Stored options are
    // found by these keys, so renaming a case would change its key as well.
    const std::string key =
        stem != otherStems.end() ? stem->second : table.rawValue() + (weapons ? "" : "Table");
    EXPECT_EQ(table.tableKey(), key);
    // Raw values must be unique for this round trip to hold, since two cases sharing one could not
    // both be found again.
    EXPECT_EQ(Table::fromRawValue(table.rawValue()), table);
  }
  EXPECT_EQ(Table(Table::lightSources).title(), "Light");
  EXPECT_EQ(Table(Table::potions).tileType(), DnDDMScreenTileType::informationTable);
  EXPECT_EQ(Table(Table::warlockClass).tileType(), DnDDMScreenTileType::warlockClass);
}

TEST(DnDDMScreenTableTilesTest, MatchingTakesTitleRawValueOrKeyInAnyCaseButWhole) {
  // The near misses matter as much as the hits: "simpleMeleeWeaponsTable" finds nothing because
  // weapon keys have no "Table" ending, and " Potions" fails on its leading space.
  const struct {
    std::optional<std::string> text;
    std::optional<Table> found;
  } cases[] = {
      {"LIGHT", Table::lightSources},
      {"lightsources", Table::lightSources},
      {"LightTable", Table::lightSources},
      {"simple melee weapons", Table::simpleMeleeWeapons},
      {"SIMPLEMELEEWEAPONS", Table::simpleMeleeWeapons},
      {"simpleMeleeWeaponsTable", std::nullopt},
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {" Potions", std::nullopt},
      {"coverTable", Table::cover},
  };
  for (const auto& [text, found] : cases) {
    EXPECT_EQ(Table::matching(text), found) << text.value_or("(none)");
  }
  // Unlike matching(), fromRawValue() is case-sensitive and knows neither titles nor keys, so only
  // the exact raw value is accepted.
  EXPECT_EQ(Table::fromRawValue("potions"), Table::potions);
  EXPECT_EQ(Table::fromRawValue("Potions"), std::nullopt);
  EXPECT_EQ(Table::fromRawValue("potionsTable"), std::nullopt);
}

TEST(DnDDMScreenTableTilesTest, CellFormsWriteCoinsAndDistances) {
  using reference_tables::costText;
  using reference_tables::distanceText;
  // With no currency the separating space stays, giving "7 ". The distance form writes only the
  // count and faces of the dice, so the base of 3 does not appear in "2d8 x 10 feet".
  EXPECT_EQ(costText(2, quorin::DnDCurrency::silver), "2 sp");
  EXPECT_EQ(costText(7, std::nullopt), "7 ");
  EXPECT_EQ(distanceText(quorin::VLDice(2, 8, 3), 10), "2d8 x 10 feet");
}

TEST(DnDDMScreenTableTilesTest, TellingCellsReadAsWritten) {
  // Two-line cells keep their "\r\n" even when a part is empty, as in "Shield\r\n" or the bare
  // "\r\n" of row 11 of the simple melee weapons. A blank cell and a "-" are different values and
  // are checked as such. "Squalid" stands in both row 8 and row 15 of the food and lodging table,
  // so there a first cell alone does not identify a row.
  const struct {
    Table table;
    std::size_t row, column;
    const char* text;
  } cases[] = {
      {Table::standardArmor, 1, 0, "Padded\r\nlight"},
      {Table::standardArmor, 1, 3, "-\r\nDisadv."},
      {Table::standardArmor, 10, 1, "75 gp\r\n55 lbs"},
      {Table::standardArmor, 10, 3, "Str 13\r\nDisadv."},
      {Table::standardArmor, 13, 0, "Shield\r\n"},
      {Table::standardArmor, 13, 3, "-\r\n-"},
      {Table::simpleMeleeWeapons, 1, 1, "1 sp\r\n2 lb."},
      {Table::simpleMeleeWeapons, 1, 2, "1d4 B"},
      {Table::simpleMeleeWeapons, 7, 3, ""},
      {Table::simpleMeleeWeapons, 11, 1, "\r\n"},
      {Table::simpleMeleeWeapons, 11, 2, "1 B"},
      {Table::simpleRangedWeapons, 4, 1, "1 sp\r\n"},
      {Table::martialMeleeWeapons, 5, 2, "2d6 S"},
      {Table::martialRangedWeapons, 1, 2, "1 P"},
      {Table::martialRangedWeapons, 5, 2, "-"},
      {Table::currencyExchangeRates, 0, 0, "Coin"},
      {Table::trackingDC, 4, 1, "5"},
      {Table::trackingDC, 5, 1, "-5"},
      {Table::damageByCharacterLevel, 4, 0, "17-20"},
      {Table::damageByCharacterLevel, 4, 3, "24d10"},
      {Table::objectHitPoints, 1, 1, "2 (1d4)"},
      {Table::objectHitPoints, 4, 1, "5 (1d10)"},
      {Table::objectHitPoints, 4, 2, "27 (5d10)"},
      {Table::travelPace, 2, 4, "-"},
      {Table::lightSources, 5, 1, "-"},
      {Table::lightSources, 5, 3, "-"},
      {Table::services, 1, 1, ""},
      {Table::encounterDistance, 2, 1, "2d8 x 10 feet"},
      {Table::encounterDistance, 5, 1, "4d10 x 10 feet"},
      {Table::encounterDistance, 9, 0, "Trying to be quiet"},
      {Table::encounterDistance, 9, 1, "2d6 x 5 feet"},
      {Table::encounterDistance, 11, 1, "2d6 x 50 feet"},
      {Table::encounterDistance, 17, 1, "100 to 300 feet"},
      {Table::foodDrinkLodging, 0, 1, ""},
      {Table::foodDrinkLodging, 8, 0, "Squalid"},
      {Table::foodDrinkLodging, 15, 0, "Squalid"},
      {Table::foodDrinkLodging, 16, 2, "6 cp"},
      {Table::foodDrinkLodging, 24, 2, "10 gp"},
      {Table::magicItemRarityByCost, 1, 1, ""},
      {Table::magicItemRarityByCost, 5, 2, "50,001+ gp"},
      {Table::exoticLanguages, 4, 2, "None"},
      {Table::standardLanguages, 8, 0, "Orc"},
      {Table::skills, 2, 0, "Animal Handling"},
      {Table::skills, 16, 0, "Sleight of Hand"},
      {Table::skills, 16, 1, "Dexterity"},
      {Table::characterAdvancement, 1, 0, "0"},
      {Table::characterAdvancement, 20, 0, "355000"},
      {Table::characterAdvancement, 20, 1, "20"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(tableCell(test.table.tableRows(), test.row, test.column), test.text)
        << test.table.rawValue() << " row " << test.row << " column " << test.column;
  }
}

TEST(DnDDMScreenTableTilesTest, SkillsAndAdvancementFollowTheRules) {
  const auto skills = Table(Table::skills).tableRows();
  const auto& all = quorin::DnDSkills::constants::all();
  // An assertion rather than an expectation, because the loop below reads one table row for each
  // skill, shifted by one for the header.
  ASSERT_EQ(skills.size(), all.size() + 1);
  for (std::size_t index = 0; index < all.size(); ++index) {
    EXPECT_EQ(tableCell(skills, index + 1, 0), all[index].proper());
    EXPECT_EQ(tableCell(skills, index + 1, 1), all[index].relatedStat()->proper());
  }
  const auto advancement = Table(Table::characterAdvancement).tableRows();
  for (const quorin::DnDLevels level : quorin::DnDLevels::allCases()) {
    // The level number serves directly as the row index, since the header takes row 0: level 20 is
    // read from row 20, where the threshold is 355000.
    const auto position = static_cast<std::size_t>(level.value());
    EXPECT_EQ(tableCell(advancement, position, 0), std::to_string(level.expThreshold()));
    EXPECT_EQ(tableCell(advancement, position, 1), std::to_string(level.value()));
  }
}

// The weapon and armour lists against the built-in equipment of the open rules.
TEST(DnDDMScreenTableTilesTest, WeaponsAndArmorAgreeWithTheBuiltInEquipment) {
  const quorin::DnDEquipment::actions equipment;
  // Turns a record's weight into the text used in the tables. Zero or less gives an empty text
  // without a unit, anything below one pound gives "1/4", and the rest is cut to whole pounds, so
  // 2.0 with " lb." becomes "2 lb.". The unit brings its own leading space.
  const auto poundsText = [](double weight, const char* unit) {
    return weight <= 0 ? std::string()
                       : (weight < 1 ? "1/4" : std::to_string(static_cast<int>(weight))) + unit;
  };
  for (const Table table : {Table::simpleMeleeWeapons, Table::simpleRangedWeapons, Table::martialMeleeWeapons,
                            Table::martialRangedWeapons}) {
    const auto rows = table.tableRows();
    for (std::size_t index = 1; index < rows.size(); ++index) {
      const std::string name = tableCell(rows, index, 0);
      // Skipped before the lookup, because the assertion below would end the whole test if no
      // equipment were found under this name. Its cells are checked among the chosen cells above.
      if (name == "Unarmed Strike") continue;
      SCOPED_TRACE(name);
      const auto weapon = equipment.getEquipmentFrom(name);
      ASSERT_TRUE(weapon.has_value());
      const auto& record = quorin::weaponRecordRow(*weapon);
      const std::string cost = std::to_string(record.cost) + " " + record.currency.short_();
      EXPECT_EQ(tableCell(rows, index, 1),
                reference_tables::twoLines(cost, poundsText(record.weight, " lb.")));
      // For a weapon without damage the third cell is not compared here; the "-" form is covered
      // by the chosen cells above.
      if (record.hasDamage) {
        // A missing base is passed as nullopt and not as zero, so the dice are built without a
        // base instead of with one of 0.
        const quorin::VLDice dice(record.damage.num, record.damage.faces,
                                  record.damage.hasBase ? std::optional<std::int64_t>(record.damage.base)
                                                        : std::nullopt);
        // Only the first letter of the damage type is shown, as in "1d4 B".
        const std::string letter(1, record.damage.type.proper().front());
        EXPECT_EQ(tableCell(rows, index, 2), dice.readable() + " " + letter);
      }
    }
  }
  const auto armor = Table(Table::standardArmor).tableRows();
  for (std::size_t index = 1; index < armor.size(); ++index) {
    // The first cell holds the name and, on a second line, the armour's kind: "Padded\r\nlight" is
    // cut at the '\r' to "Padded", and "Shield\r\n" to "Shield".
    const std::string name = tableCell(armor, index, 0).substr(0, tableCell(armor, index, 0).find('\r'));
    SCOPED_TRACE(name);
    const auto item = equipment.getEquipmentFrom(name);
    ASSERT_TRUE(item.has_value());
    const auto& record = quorin::armorRecordRow(*item);
    // Armour costs are written in gp whatever the record's currency, and the unit is " lbs" where
    // weapons use " lb.", as in "75 gp\r\n55 lbs".
    EXPECT_EQ(tableCell(armor, index, 1), reference_tables::twoLines(std::to_string(record.cost) + " gp",
                                                                     poundsText(record.weight, " lbs")));
    const std::string strength =
        record.hasStrengthRequirement ? "Str " + std::to_string(record.strengthRequirement) : "-";
    EXPECT_EQ(tableCell(armor, index, 3),
              reference_tables::twoLines(strength, record.hasStealthDisadvantage ? "Disadv." : "-"));
  }
}

// The class tiles show the built-in classes' own level tables, which follow the class records.
TEST(DnDDMScreenTableTilesTest, ClassTilesShowTheirClassesLevelTables) {
  const std::map<Table::Case, quorin::DnDClasses::Case> classes{
      {Table::barbarianClass, quorin::DnDClasses::barbarian},
      {Table::bardClass, quorin::DnDClasses::bard},
      {Table::clericClass, quorin::DnDClasses::cleric},
      {Table::druidClass, quorin::DnDClasses::druid},
      {Table::fighterClass, quorin::DnDClasses::fighter},
      {Table::monkClass, quorin::DnDClasses::monk},
      {Table::paladinClass, quorin::DnDClasses::paladin},
      {Table::rangerClass, quorin::DnDClasses::ranger},
      {Table::rogueClass, quorin::DnDClasses::rogue},
      {Table::sorcererClass, quorin::DnDClasses::sorcerer},
      {Table::warlockClass, quorin::DnDClasses::warlock},
      {Table::wizardClass, quorin::DnDClasses::wizard},
  };
  for (const auto& [table, owner] : classes) {
    const auto rows = Table(table).tableRows();
    const auto expected = quorin::DnDClasses(owner).classTableRows();
    // Equal sizes must be certain before the loop, which indexes both lists with the same number.
    ASSERT_EQ(rows.size(), expected.size()) << Table(table).rawValue();
    for (std::size_t index = 0; index < rows.size(); ++index) {
      // Texts, widths and the header flag are compared separately, so a row with the right words
      // but shifted columns still fails.
      EXPECT_EQ(rows[index].readable(), expected[index].readable())
          << Table(table).rawValue() << " row " << index;
      EXPECT_EQ(rows[index].sizes(), expected[index].sizes());
      EXPECT_EQ(rows[index].isHeader, expected[index].isHeader);
    }
    // Proficiency bonuses by the class records, level by level.
    for (std::int64_t level = 1; level <= 20; ++level) {
      // Levels count from 1 to 20, and level n stands in row n because of the header. The record
      // is checked for null before its bonus is read.
      const quorin::ClassLevelRow* record = quorin::ClassLevelRow::of(owner, level);
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(tableCell(rows, static_cast<std::size_t>(level), 1),
                "+" + std::to_string(record->proficiencyBonus));
    }
  }
}

TEST(DnDDMScreenTableTilesTest, ClassTablesKeepTheirOwnColumnsAndTexts) {
  // Rows from 25 on belong to the second section, where level n stands in row 24 + n: the monk's
  // row 37 is "13th". Its level labels differ by class, "1st" for the monk but a plain "20" for
  // the paladin. Rows 4, 5 and 17 of the barbarian check the proficiency bonus on both sides of
  // its first step and at its last.
  const struct {
    Table table;
    std::size_t row, column;
    const char* text;
  } cases[] = {
      {Table::barbarianClass, 4, 1, "+2"},
      {Table::barbarianClass, 5, 1, "+3"},
      {Table::barbarianClass, 17, 1, "+6"},
      {Table::barbarianClass, 44, 1, "Unlimited"},
      {Table::barbarianClass, 23, 0, "Barbarian Rage"},
      {Table::bardClass, 15, 2, "Bardic Inspiration (d12)"},
      {Table::bardClass, 7, 2, "-"},
      {Table::monkClass, 25, 0, "1st"},
      {Table::monkClass, 37, 0, "13th"},
      {Table::monkClass, 25, 2, "-"},
      {Table::rangerClass, 27, 0, "3rd"},
      {Table::rangerClass, 44, 1, "11"},
      {Table::paladinClass, 44, 0, "20"},
      {Table::rogueClass, 0, 2, "Sneak Attack"},
      {Table::rogueClass, 19, 3, "Ability Score Improvement"},
      {Table::rogueClass, 1, 3, "Expertise, Sneak Attack, Thieves' Cant"},
      {Table::warlockClass, 14, 2, "Otherworldly Patron feature"},
      {Table::warlockClass, 35, 4, "5th"},
      {Table::wizardClass, 13, 2, ""},
      {Table::wizardClass, 11, 2, "-"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(tableCell(test.table.tableRows(), test.row, test.column), test.text)
        << test.table.rawValue() << " row " << test.row << " column " << test.column;
  }
  const auto rogue = Table(Table::rogueClass).tableRows();
  EXPECT_EQ(rogue[0].sizes(),
            (std::vector<quorin::VLTableSize>{quorin::VLTableSize::VL2, quorin::VLTableSize::VL2,
                                              quorin::VLTableSize::VL2, quorin::VLTableSize::VL6}));
  const auto bard = Table(Table::bardClass).tableRows();
  // The row after the twentieth level is a single cell that is not a header; by the width test it
  // must fill all twelve twelfths alone.
  EXPECT_EQ(bard[21].entries.size(), 1u);
  EXPECT_FALSE(bard[21].isHeader);
}

} // namespace
} // namespace velmora
