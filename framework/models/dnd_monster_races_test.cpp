/*
 * Checks the 24 creature types through the table interface: raw values, display names, positions,
 * the exact lookup by raw value and the lenient parser. The first test walks one hand-written
 * table in step with a running position, and builds from it the lists that `allCases()` and
 * `allNames()` must equal. The other two tests set the strict lookup against the forgiving one,
 * partly with the same kind of text: "Devil" fails in the first and succeeds in the second.
 */
#include "framework/models/dnd_monster_races.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Race = DnDMonsterRaces;

// The order of the rows is part of the test. The loop position is compared with `index()`, so
// moving a row, or inserting a case anywhere but at the end, fails for each case after it.
TEST(DnDMonsterRacesTest, CasesRawValuesNamesAndIndexes) {
  struct Row {
    DnDMonsterRaces race;
    std::string rawValue;
    std::string proper;
  };
  // Display names can't be derived from raw values. `fiendDevil` shows as "Devil", and
  // `swarmOfTinyAberations` has one "r" in its raw value but two in its display name.
  const std::vector<Row> rows{
      {Race::celestial, "celestial", "Celestial"},
      {Race::beast, "beast", "Beast"},
      {Race::dragon, "dragon", "Dragon"},
      {Race::undead, "undead", "Undead"},
      {Race::aberration, "aberration", "Aberration"},
      {Race::aarakocra, "aarakocra", "Aarakocra"},
      {Race::monstrosity, "monstrosity", "Monstrosity"},
      {Race::construct, "construct", "Construct"},
      {Race::elemental, "elemental", "Elemental"},
      {Race::swarmOfTinyBeasts, "swarmOfTinyBeasts", "Swarm of Tiny Beasts"},
      {Race::plant, "plant", "Plant"},
      {Race::elf, "elf", "Elf"},
      {Race::fey, "fey", "Fey"},
      {Race::goblinoid, "goblinoid", "Goblinoid"},
      {Race::humanoid, "humanoid", "Humanoid"},
      {Race::fiend, "fiend", "Fiend"},
      {Race::fiendDevil, "fiendDevil", "Devil"},
      {Race::fiendDemon, "fiendDemon", "Demon"},
      {Race::giant, "giant", "Giant"},
      {Race::ooze, "ooze", "Ooze"},
      {Race::dwarf, "dwarf", "Dwarf"},
      {Race::swarmOfTinyMonstrosities, "swarmOfTinyMonstrosities", "Swarm of Tiny Monstrosities"},
      {Race::swarmOfTinyAberations, "swarmOfTinyAberations", "Swarm of Tiny Aberrations"},
      {Race::swarmOfTinyPlants, "swarmOfTinyPlants", "Swarm of Tiny Plants"},
  };
  std::vector<DnDMonsterRaces> declared;
  std::vector<std::string> names;
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    declared.push_back(row.race);
    names.push_back(row.proper);
    EXPECT_EQ(row.race.rawValue(), row.rawValue);
    EXPECT_EQ(row.race.proper(), row.proper);
    EXPECT_EQ(row.race.index(), static_cast<std::int64_t>(position)) << row.rawValue;
    // Looks the raw value up again, so a raw value shared by two cases would fail for at least one
    // of them.
    EXPECT_EQ(Race::fromRawValue(row.rawValue), row.race);
  }
  EXPECT_EQ(Race::allCases(), declared);
  EXPECT_EQ(Race::actions().allNames(), names);
}

TEST(DnDMonsterRacesTest, RawValueIsExact) {
  // Each text misses by one detail: a capital, a trailing blank, the double "r" of the display
  // name, a display name in place of a raw value, and no text.
  for (const char* text : {"Beast", "beast ", "swarmOfTinyAberrations", "Devil", ""}) {
    EXPECT_EQ(Race::fromRawValue(text), std::nullopt) << text;
  }
  EXPECT_EQ(Race::fromRawValue("beast"), Race::beast);
}

TEST(DnDMonsterRacesTest, ParserTrimsIgnoresCaseAndTriesNameThenRawValue) {
  struct ParseCase {
    std::optional<std::string> text;
    std::optional<DnDMonsterRaces> expected;
  };
  // " devil " is trimmed and matches the display name "Devil"; "fienddevil" matches no display
  // name but equals the raw value `fiendDevil` once case is ignored. "swarm of tiny aberations"
  // mixes the spacing of the display name with the spelling of the raw value, so it equals
  // neither. "beasts" shows that a longer text that merely starts with a name is no match.
  const std::vector<ParseCase> cases{
      {"Devil", Race::fiendDevil},
      {" devil ", Race::fiendDevil},
      {"fienddevil", Race::fiendDevil},
      {"\n\tDRAGON\r\n", Race::dragon},
      {"swarm of tiny aberrations", Race::swarmOfTinyAberations},
      {"swarmoftinyaberations", Race::swarmOfTinyAberations},
      {"Swarm of Tiny Beasts", Race::swarmOfTinyBeasts},
      {"Fiend (Devil)", std::nullopt},
      {"swarm of tiny aberations", std::nullopt},
      {"beasts", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const ParseCase& parse : cases) {
    EXPECT_EQ(Race::actions().getMonsterRaceFrom(parse.text), parse.expected)
        << parse.text.value_or("(none)");
  }
}

} // namespace
} // namespace quorin
