/*
 * Checks the terrain table against hand-written lists, then the parser that compares text with
 * display names. The lists are parallel: one position stands for the same terrain in both and in
 * allCases().
 */
#include "framework/rules/dnd_terrain.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDTerrainTest, CasesKeepTheirOrderRawValuesAndNames) {
  const std::vector<std::string> raws{"arctic",    "coast",    "desert", "forest",
                                      "grassland", "mountain", "swamp",  "theUnderdark"};
  const std::vector<std::string> names{"Arctic",    "Coast",    "Desert", "Forest",
                                       "Grassland", "Mountain", "Swamp",  "The Underdark"};
  // Must hold before the loop, which uses positions of the expected list to index allCases().
  ASSERT_EQ(DnDTerrain::allCases().size(), raws.size());
  for (std::size_t position = 0; position < raws.size(); ++position) {
    EXPECT_EQ(DnDTerrain::allCases()[position].rawValue(), raws[position]);
    EXPECT_EQ(DnDTerrain::fromRawValue(raws[position]), DnDTerrain::allCases()[position]);
  }
  EXPECT_EQ(DnDTerrain::actions().names(), names);
  EXPECT_EQ(DnDTerrain::fromRawValue("The Underdark"), std::nullopt);
}

TEST(DnDTerrainTest, GetTerrainFromIgnoresCaseButNotBlanksOrRawValues) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDTerrain> expected;
  };
  // The raw value "theUnderdark" fails because it lower-cases to "theunderdark", without the blank
  // of "the underdark". "arctic" passes since that name differs from its raw value only in case.
  const std::vector<Case> cases{
      {"the underdark", DnDTerrain::theUnderdark},
      {"THE UNDERDARK", DnDTerrain::theUnderdark},
      {"Desert", DnDTerrain::desert},
      {"arctic", DnDTerrain::arctic},
      {"theUnderdark", std::nullopt},
      {" Desert", std::nullopt},
      {"Desert ", std::nullopt},
      {"Underdark", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DnDTerrain::actions().getTerrainFrom(test.text), test.expected) << test.text.value_or("<none>");
  }
}

} // namespace
} // namespace quorin
