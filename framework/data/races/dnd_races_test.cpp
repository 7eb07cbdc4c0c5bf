/*
 * Checks the race catalogue from outside: the order and spelling of the raw values, the display
 * names, lookup by text and the link to subraces.
 */
#include "framework/data/races/dnd_races.h"

#include "framework/data/races/dnd_subraces.h"
#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Order matters as much as spelling here, because the race tables are indexed by case value.
TEST(DnDRacesTest, PinnedCases) {
  EXPECT_EQ(testing::rawValuesOf(DnDRaces::allCases()),
            (std::vector<std::string>{"dragonborn", "dwarf", "elf", "gnome", "halfElf", "halfOrc", "halfling",
                                      "human", "tiefling"}));
}

TEST(DnDRacesTest, DisplayNames) {
  std::vector<std::string> names;
  for (DnDRaces race : DnDRaces::allCases())
    names.push_back(race.proper());
  EXPECT_EQ(names, (std::vector<std::string>{"Dragonborn", "Dwarf", "Elf", "Gnome", "Half-Elf", "Half-Orc",
                                             "Halfling", "Human", "Tiefling"}));
}

TEST(DnDRacesTest, GetRaceFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDRaces> expected;
  };
  // The hyphen decides: "half-elf" is the display name and "HALFELF" the raw value, but "Half Elf"
  // with a space is neither. The leading space in " Dwarf" shows that text isn't trimmed.
  const Parsed cases[] = {
      {"TIEFLING", DnDRaces::tiefling},
      {"half-elf", DnDRaces::halfElf},
      {"HALFELF", DnDRaces::halfElf},
      {"Half Elf", std::nullopt},
      {" Dwarf", std::nullopt},
      {"Dwarves", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDRaces::actions().getRaceFrom(parsed.text), parsed.expected);
  }
}

TEST(DnDRacesTest, Subraces) {
  EXPECT_EQ(DnDRaces(DnDRaces::dragonborn).subraces().size(), 10u);
  // Braces make this a list holding the one expected subrace, so an extra elf subrace would fail
  // the test.
  EXPECT_EQ(DnDRaces(DnDRaces::elf).subraces(), std::vector<DnDSubraces>{DnDSubraces::highElf});
  EXPECT_TRUE(DnDRaces(DnDRaces::human).subraces().empty());
}

} // namespace
} // namespace quorin
