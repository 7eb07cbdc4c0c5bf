// The filter sheet's answers read back as each kind's stored choices, block by block.

#include "app/compendium/list/list_filter_blocks.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// One answer: block N holds N + 1 states, so a block read from the wrong place shows.
std::vector<std::vector<bool>> answer(std::size_t blocks) {
  std::vector<std::vector<bool>> states;
  for (std::size_t block = 0; block < blocks; ++block)
    states.push_back(std::vector<bool>(block + 1, block % 2 == 1));
  states[0] = {false, true};
  return states;
}

TEST(ListFilterBlocks, EachKindReadsItsBlocksInTheSheetsOrder) {
  const auto compendium = compendiumFilterChoices(answer(6));
  ASSERT_TRUE(compendium.has_value());
  EXPECT_EQ(compendium->letters.size(), 2U);
  EXPECT_EQ(compendium->kinds.size(), 3U);
  EXPECT_EQ(compendium->sources.size(), 4U);
  EXPECT_FALSE(compendium->forward);

  const auto equipment = equipmentFilterChoices(answer(5));
  ASSERT_TRUE(equipment.has_value());
  EXPECT_EQ(equipment->letters.size(), 2U);
  EXPECT_EQ(equipment->types.size(), 3U);
  EXPECT_EQ(equipment->sources.size(), 4U);
  EXPECT_EQ(equipment->rarities.size(), 5U);

  std::vector<std::vector<bool>> featureAnswer = answer(6);
  featureAnswer[1] = {true, false};
  const auto features = featureFilterChoices(featureAnswer);
  ASSERT_TRUE(features.has_value());
  EXPECT_FALSE(features->alphabetForward);
  EXPECT_TRUE(features->levelForward);
  EXPECT_EQ(features->types.size(), 3U);
  EXPECT_EQ(features->levels.size(), 4U);
  EXPECT_EQ(features->alphabet.size(), 5U);
  EXPECT_EQ(features->sources.size(), 6U);
}

TEST(ListFilterBlocks, AShortAnswerOrOneWithoutADirectionSavesNothing) {
  EXPECT_FALSE(compendiumFilterChoices(answer(3)).has_value());
  EXPECT_FALSE(equipmentFilterChoices(answer(4)).has_value());
  EXPECT_FALSE(featureFilterChoices(answer(5)).has_value());
  std::vector<std::vector<bool>> noDirection = answer(6);
  noDirection[0].clear();
  EXPECT_FALSE(compendiumFilterChoices(noDirection).has_value());
  EXPECT_FALSE(featureFilterChoices(noDirection).has_value());
}

TEST(ListFilterBlocks, AnEmptyPickerBlockShowsNoneUnchosen) {
  const FilterBlock none = pickerBlock("Books", {});
  EXPECT_EQ(none.options, std::vector<std::string>{"None"});
  EXPECT_FALSE(none.selected.has_value());
  const FilterBlock chosen = pickerBlock("Books", {"Player's Handbook"});
  EXPECT_EQ(chosen.selected, std::vector<std::string>{"Player's Handbook"});
  EXPECT_EQ(chosen.mode, FilterBlock::Mode::picker);
}

} // namespace
} // namespace velmora
