/*
 * Pins the text lookup of the built-in glossary tiles, and the exact titles, order and term lists
 * that callers get from them.
 */
#include "app/universal/dm_tiles/glossary/dnd_dm_screen_dropdown_tile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Tile = DnDDMScreenDropdownTile;

TEST(DropdownTiles, FoundByTitleOrRawValueInAnyCase) {
  struct Case {
    std::optional<std::string> text;
    std::optional<Tile> expected;
  };
  // The title with a trailing space must find nothing, since the lookup lower-cases the text but
  // does not trim it; a missing text finds nothing either.
  const std::vector<Case> cases = {
      {"Schools of Magic", Tile::schoolsOfMagic}, {"schools of magic", Tile::schoolsOfMagic},
      {"schoolsOfMagic", Tile::schoolsOfMagic},   {"WEAPON PROPERTIES", Tile::weaponProperties},
      {"Schools of Magic ", std::nullopt},        {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tile::getTileFrom(c.text), c.expected) << c.text.value_or("nil");
}

TEST(DropdownTiles, TitlesAndParallelEntries) {
  std::vector<std::string> titles;
  for (Tile tile : Tile::allCases()) {
    titles.push_back(tile.title());
    // Names and contents are paired by index, so a tile with more of one than of the other would
    // leave a term without its text.
    EXPECT_EQ(tile.names().size(), tile.contents().size()) << tile.rawValue();
    EXPECT_FALSE(tile.names().empty()) << tile.rawValue();
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Conditions", "Weapon Properties", "Resting", "Damage Types",
                                              "Actions in Combat", "Poison Types", "Spell Components",
                                              "Schools of Magic", "Movement"}));
  EXPECT_EQ(Tile(Tile::resting).names(), (std::vector<std::string>{"Short Rest", "Long Rest"}));
  // A search with rfind from position 0 can match only at the start, so 0 means that the text
  // begins with this sentence.
  EXPECT_EQ(Tile(Tile::resting)
                .contents()[1]
                .rfind("A long rest is a period of extended downtime, at least 8 hours long", 0),
            0u);
  const auto movement = Tile(Tile::movement).names();
  ASSERT_EQ(movement.size(), 11u);
  EXPECT_EQ(movement.front(), "Move");
  EXPECT_EQ(movement[2], "High Jump");
  EXPECT_EQ(movement.back(), "Improvise");
  EXPECT_FALSE(Tile(Tile::movement).contents()[2].empty());
}

} // namespace
} // namespace velmora
