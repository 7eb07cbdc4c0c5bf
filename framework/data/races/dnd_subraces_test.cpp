/*
 * Checks the subrace catalogue: positions, display names and parent races, then lookup by text,
 * the list for a race and the joined text. The expected values are written out rather than read
 * from the row table, so a wrong row shows up as a failure.
 */
#include "framework/data/races/dnd_subraces.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDSubracesTest, NamesAndRaces) {
  struct Row {
    DnDSubraces subrace;
    std::size_t position;
    const char* proper;
    DnDRaces race;
  };
  // Positions 2 and 11 are the two ends of the dragonborn run, which makes ten subraces. Pinning
  // both ends catches a case inserted into or removed from the run.
  const Row cases[] = {
      {DnDSubraces::hillDwarf, 0, "Hill Dwarf", DnDRaces::dwarf},
      {DnDSubraces::rockGnome, 1, "Rock Gnome", DnDRaces::gnome},
      {DnDSubraces::blackDragonborn, 2, "Black Dragonborn", DnDRaces::dragonborn},
      {DnDSubraces::whiteDragonborn, 11, "White Dragonborn", DnDRaces::dragonborn},
      {DnDSubraces::highElf, 12, "High Elf", DnDRaces::elf},
      {DnDSubraces::lightfoot, 13, "Lightfoot", DnDRaces::halfling},
  };
  for (const Row& row : cases) {
    SCOPED_TRACE(row.proper);
    EXPECT_EQ(DnDSubraces::allCases()[row.position], row.subrace);
    EXPECT_EQ(row.subrace.proper(), row.proper);
    EXPECT_EQ(row.subrace.race(), row.race);
  }
}

TEST(DnDSubracesTest, GetSubraceFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDSubraces> expected;
  };
  // "HIGHELF" matches through the raw value and "HIGH ELF" through the display name. Two spaces
  // between the words match neither, so inner spaces aren't collapsed.
  const Parsed cases[] = {
      {"High Elf", DnDSubraces::highElf}, {"highElf", DnDSubraces::highElf},
      {"HIGH ELF", DnDSubraces::highElf}, {"HIGHELF", DnDSubraces::highElf},
      {"High  Elf", std::nullopt},        {" High Elf", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDSubraces::actions().getSubraceFrom(parsed.text), parsed.expected);
  }
}

TEST(DnDSubracesTest, SubracesOfEachRace) {
  const DnDSubraces::actions actions;
  const auto dragonborn = actions.getSubracesFor(DnDRaces::dragonborn);
  // ASSERT stops the test on a wrong count, because front and back on an empty vector would be
  // undefined behaviour.
  ASSERT_EQ(dragonborn.size(), 10u);
  EXPECT_EQ(dragonborn.front(), DnDSubraces::blackDragonborn);
  EXPECT_EQ(dragonborn.back(), DnDSubraces::whiteDragonborn);
  EXPECT_EQ(actions.getSubracesFor(DnDRaces::halfling), std::vector<DnDSubraces>{DnDSubraces::lightfoot});
  // These four races have no subraces and must give an empty list, not an error.
  for (DnDRaces race : {DnDRaces::halfElf, DnDRaces::halfOrc, DnDRaces::human, DnDRaces::tiefling}) {
    EXPECT_TRUE(actions.getSubracesFor(race).empty()) << race.rawValue();
  }
}

TEST(DnDSubracesTest, GetStringFromList) {
  const DnDSubraces::actions actions;
  EXPECT_EQ(actions.getStringFrom({}), "None");
  EXPECT_EQ(actions.getStringFrom({DnDSubraces::hillDwarf, DnDSubraces::highElf}), "Hill Dwarf, High Elf");
  // Repeated subraces are kept, not merged.
  EXPECT_EQ(actions.getStringFrom({DnDSubraces::lightfoot, DnDSubraces::lightfoot}), "Lightfoot, Lightfoot");
}

} // namespace
} // namespace quorin
