// The filter sheet's answers read back as each kind's stored choices, block by block.

#include "app/compendium/list/list_filter_blocks.h"

#include "app/store/testing/scoped_store.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

// One answer: block N holds N + 1 states, so a block read from the wrong place shows.
std::vector<std::vector<bool>> answer(std::size_t blocks) {
  // The count has to be at least 1, since block 0 is written to after the loop.
  std::vector<std::vector<bool>> states;
  for (std::size_t block = 0; block < blocks; ++block)
    states.push_back(std::vector<bool>(block + 1, block % 2 == 1));
  // Block 0 is a sort block, so it gets a pair of direction states instead of the loop's single
  // false. It now has two states, as block 1 does, so a size of 2 alone can't tell those two
  // apart.
  states[0] = {false, true};
  return states;
}

TEST(ListFilterBlocks, EachKindReadsItsBlocksInTheSheetsOrder) {
  // Sizes identify the block read: sources must hold 4 states because they come from block 3.
  // Swapping two choice blocks would change both sizes.
  const auto compendium = compendiumFilterChoices(answer(6));
  ASSERT_TRUE(compendium.has_value());
  EXPECT_EQ(compendium->letters.size(), 2U);
  EXPECT_EQ(compendium->kinds.size(), 3U);
  EXPECT_EQ(compendium->sources.size(), 4U);
  // The direction follows the first state of the pair, so {false, true} reads as not forward.
  EXPECT_FALSE(compendium->forward);

  const auto equipment = equipmentFilterChoices(answer(5));
  ASSERT_TRUE(equipment.has_value());
  EXPECT_EQ(equipment->letters.size(), 2U);
  EXPECT_EQ(equipment->types.size(), 3U);
  EXPECT_EQ(equipment->sources.size(), 4U);
  EXPECT_EQ(equipment->rarities.size(), 5U);

  std::vector<std::vector<bool>> featureAnswer = answer(6);
  // The loop left {true, true} here. Giving the level sort the opposite of block 0's {false, true}
  // makes a mix-up of the two sorts fail both direction checks.
  featureAnswer[1] = {true, false};
  const auto features = featureFilterChoices(featureAnswer);
  ASSERT_TRUE(features.has_value());
  EXPECT_FALSE(features->alphabetForward);
  EXPECT_TRUE(features->levelForward);
  EXPECT_EQ(features->types.size(), 3U);
  EXPECT_EQ(features->levels.size(), 4U);
  // Here the letters sit in block 4, after types and levels, not right behind the sorts as for
  // spells and monsters.
  EXPECT_EQ(features->alphabet.size(), 5U);
  EXPECT_EQ(features->sources.size(), 6U);
}

TEST(ListFilterBlocks, SpellsAndMonstersReadTheirBlocksInTheSheetsOrder) {
  std::vector<std::vector<bool>> spellAnswer = answer(9);
  spellAnswer[1] = {true, false};
  // The rituals block is a pair as well, and its first state set means rituals only. The loop
  // would have left eight true states.
  spellAnswer[7] = {true, false};
  // The outer index of the names matches the block index, so the casters stand at 5 behind five
  // empty lists.
  const auto spells = spellFilterChoices(spellAnswer, {{}, {}, {}, {}, {}, {"Wizard", "Bard"}});
  ASSERT_TRUE(spells.has_value());
  EXPECT_FALSE(spells->alphabeticalForward);
  EXPECT_TRUE(spells->levelForward);
  EXPECT_EQ(spells->alphabetical.size(), 3U);
  EXPECT_EQ(spells->levels.size(), 4U);
  EXPECT_EQ(spells->schools.size(), 5U);
  EXPECT_EQ(spells->spellcasters, (std::vector<std::string>{"Wizard", "Bard"}));
  EXPECT_EQ(spells->damage.size(), 7U);
  EXPECT_TRUE(spells->ritual);
  EXPECT_EQ(spells->sources.size(), 9U);

  std::vector<std::vector<bool>> monsterAnswer = answer(8);
  monsterAnswer[1] = {true, false};
  const auto monsters = monsterFilterChoices(monsterAnswer);
  ASSERT_TRUE(monsters.has_value());
  EXPECT_FALSE(monsters->alphabeticalForward);
  EXPECT_TRUE(monsters->challengeRatingForward);
  EXPECT_EQ(monsters->alphabet.size(), 3U);
  EXPECT_EQ(monsters->challengeRatings.size(), 4U);
  EXPECT_EQ(monsters->races.size(), 5U);
  EXPECT_EQ(monsters->sizes.size(), 6U);
  EXPECT_EQ(monsters->alignments.size(), 7U);
  EXPECT_EQ(monsters->sources.size(), 8U);
}

// Each choice block's chosen labels by text; the sheet can only show a choice whose text is an option.
void expectEveryOptionChosen(const std::vector<FilterBlock>& blocks) {
  for (const FilterBlock& block : blocks) {
    if (block.mode != FilterBlock::Mode::choice) continue;
    SCOPED_TRACE(block.name);
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the dereferences
    // below from reaching an empty optional.
    ASSERT_TRUE(block.selected.has_value());
    EXPECT_EQ(std::set<std::string>(block.selected->begin(), block.selected->end()),
              std::set<std::string>(block.options.begin(), block.options.end()));
    // The sets hide repeats: {A, A, B} equals {A, B} as a set, but the sizes 3 and 2 differ.
    EXPECT_EQ(block.selected->size(), block.options.size());
  }
}

TEST(ListFilterBlocks, EveryStoredChoiceShowsAsOneOfItsBlocksOptions) {
  // Declared first, so it is destroyed after both filters.
  testing::ScopedStore store;
  VLFilterMonsters monsters;
  monsters.getMainFilterManager([](const UVLObjectList&) {});
  // With every flag set, a stored label spelled differently from its option makes the comparison
  // of texts fail.
  monsters.save({.alphabeticalForward = true,
                 .challengeRatingForward = true,
                 .alphabet = std::vector<bool>(36, true),
                 .challengeRatings = std::vector<bool>(35, true),
                 .races = std::vector<bool>(25, true),
                 .sizes = std::vector<bool>(6, true),
                 .alignments = std::vector<bool>(9, true),
                 .sources = std::vector<bool>(4, true)});
  ASSERT_TRUE(monsters.displayOptions().has_value());
  const std::vector<FilterBlock> monsterBlocks = monsterFilterBlocks(*monsters.displayOptions());
  // Asserted before the blocks are indexed; block 4 is Race.
  ASSERT_EQ(monsterBlocks.size(), 8U);
  EXPECT_EQ(monsterBlocks[4].options.back(), "Other");
  expectEveryOptionChosen(monsterBlocks);

  VLFilterSpells spells;
  spells.loadFilteredSpells([](const UVLObjectList&) {});
  // Spellcasters are saved by name, so the blocks are built once before saving to learn which
  // names block 5 offers.
  const std::vector<FilterBlock> shownFirst = spellFilterBlocks(*spells.simplifiedFilters());
  ASSERT_EQ(shownFirst.size(), 9U);
  spells.saveSpellFilter({.alphabeticalForward = true,
                          .levelForward = true,
                          .alphabetical = std::vector<bool>(36, true),
                          .levels = std::vector<bool>(10, true),
                          .schools = std::vector<bool>(8, true),
                          .spellcasters = shownFirst[5].options,
                          .damage = std::vector<bool>(19, true),
                          .ritual = false,
                          .sources = std::vector<bool>(4, true)});
  // Built again because the first blocks are a copy taken before the save.
  const std::vector<FilterBlock> spellBlocks = spellFilterBlocks(*spells.simplifiedFilters());
  EXPECT_EQ(spellBlocks[3].options.front(), "Cantrip");
  EXPECT_EQ(spellBlocks[6].options.back(), "None");
  expectEveryOptionChosen(spellBlocks);
}

TEST(ListFilterBlocks, AShortAnswerOrOneWithoutADirectionSavesNothing) {
  // Three blocks end before block 3, where the sources are read; the later answers are each one
  // block short of a full sheet.
  EXPECT_FALSE(compendiumFilterChoices(answer(3)).has_value());
  EXPECT_FALSE(equipmentFilterChoices(answer(4)).has_value());
  EXPECT_FALSE(featureFilterChoices(answer(5)).has_value());
  // All nine flag blocks are present, but five name lists leave nothing at index 5. The next check
  // turns this round: enough name lists, one flag block too few.
  EXPECT_FALSE(spellFilterChoices(answer(9), {{}, {}, {}, {}, {}}).has_value()) << "no caster names";
  EXPECT_FALSE(spellFilterChoices(answer(8), std::vector<std::vector<std::string>>(6)).has_value());
  EXPECT_FALSE(monsterFilterChoices(answer(7)).has_value());
  // Six blocks are enough for both kinds, so only the emptied direction can cause the refusal.
  std::vector<std::vector<bool>> noDirection = answer(6);
  noDirection[0].clear();
  EXPECT_FALSE(compendiumFilterChoices(noDirection).has_value());
  EXPECT_FALSE(featureFilterChoices(noDirection).has_value());
  std::vector<std::vector<bool>> noRatingDirection = answer(8);
  // The second sort is required too, even though block 0 still holds its direction.
  noRatingDirection[1].clear();
  EXPECT_FALSE(monsterFilterChoices(noRatingDirection).has_value());
}

TEST(ListFilterBlocks, AnEmptyPickerBlockShowsNoneUnchosen) {
  const FilterBlock none = pickerBlock("Books", {});
  EXPECT_EQ(none.options, std::vector<std::string>{"None"});
  // An absent selection, not an empty list, marks "None" as a mere placeholder.
  EXPECT_FALSE(none.selected.has_value());
  const FilterBlock chosen = pickerBlock("Books", {"Player's Handbook"});
  EXPECT_EQ(chosen.selected, std::vector<std::string>{"Player's Handbook"});
  EXPECT_EQ(chosen.mode, FilterBlock::Mode::picker);
}

} // namespace
} // namespace velmora
