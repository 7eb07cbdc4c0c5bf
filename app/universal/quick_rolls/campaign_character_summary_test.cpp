/*
 * Builds characters in a temporary store and checks the texts and scores derived from them. The
 * character helper works through the store's context and returns a plain pointer, so each test
 * declares its store first and uses the pointers while it lives.
 */
#include "app/universal/quick_rolls/campaign_character_summary.h"

#include "app/store/testing/scoped_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

struct ClassRow {
  std::string name;
  std::int64_t level;
  std::optional<std::string> subclass;
};

// Classes are linked from their own side through setMainCharacter, and the tests count on them
// then showing up in the character's class list. An empty list gives a character without classes.
CampaignCharacter* character(ScopedStore& store, const std::vector<ClassRow>& classes) {
  auto* made = store.context().insert<CampaignCharacter>();
  for (const auto& row : classes) {
    auto* entry = store.context().insert<CampaignCharacterClass>();
    // Checking the setters here makes a refused value fail at its source and not later as a wrong
    // text.
    EXPECT_TRUE(entry->setName(row.name));
    EXPECT_TRUE(entry->setLevel(row.level));
    EXPECT_TRUE(entry->setSubclass(row.subclass));
    EXPECT_TRUE(entry->setMainCharacter(made));
  }
  return made;
}

TEST(CampaignCharacterSummary, ClassesJoinCleanlyAndLevelsAddUp) {
  ScopedStore store;
  const auto* hero = character(store, {{"Fighter", 5, "Champion"}, {"Wizard", 2, std::nullopt}});
  EXPECT_EQ(totalLevelText(*hero), "7");
  const auto text = classesText(*hero);
  ASSERT_TRUE(text.has_value());
  // The store's set has no order of its own; no stray blanks either way.
  EXPECT_TRUE(*text == "Champion Fighter 5, Wizard 2" || *text == "Wizard 2, Champion Fighter 5") << *text;

  // No classes and a level sum of 0 both give "C", but classesText tells them apart: it gives
  // nothing for the first and would give "Rogue 0" for the second.
  const auto* nobody = character(store, {});
  EXPECT_EQ(totalLevelText(*nobody), "C");
  EXPECT_EQ(classesText(*nobody), std::nullopt);
  EXPECT_EQ(totalLevelText(*character(store, {{"Rogue", 0, ""}})), "C");
  EXPECT_EQ(classesText(*character(store, {{"Rogue", 3, ""}})), "Rogue 3") << "an empty subclass is left out";
}

TEST(CampaignCharacterSummary, RaceTextsAndScores) {
  ScopedStore store;
  struct Case {
    std::optional<std::string> race;
    std::optional<std::string> subrace;
    std::optional<std::string> text;
  };
  // An empty string counts as missing on either side: the second row leaves out the subrace, and
  // the fourth gives no text at all.
  const std::vector<Case> cases{{"Elf", "High Elf", "High Elf - Elf"},
                                {"Elf", "", "Elf"},
                                {std::nullopt, "High Elf", "High Elf"},
                                {"", std::nullopt, std::nullopt},
                                {std::nullopt, std::nullopt, std::nullopt}};
  for (const auto& test : cases) {
    auto* hero = character(store, {});
    EXPECT_TRUE(hero->setRace(test.race));
    EXPECT_TRUE(hero->setSubrace(test.subrace));
    EXPECT_EQ(raceText(*hero), test.text);
  }

  auto* hero = character(store, {});
  EXPECT_EQ(statValues(*hero), std::vector<std::int64_t>(6, 0));
  auto* stats = store.context().insert<CampaignCharacterStats>();
  EXPECT_TRUE(stats->setStr(15));
  EXPECT_TRUE(stats->setInt(12));
  EXPECT_TRUE(stats->setChr(8));
  EXPECT_TRUE(hero->setStats(stats));
  // The scores left unset read as 0, and position alone tells them apart: 12 stands fourth because
  // int follows str, dex and con.
  EXPECT_EQ(statValues(*hero), (std::vector<std::int64_t>{15, 0, 0, 12, 0, 8}));
}

} // namespace
