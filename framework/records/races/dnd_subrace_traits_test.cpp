/*
 * Checks the bonuses and tags of the four subraces that have any, then loops over all subraces for
 * what they share: six bonus entries, and no skills, free languages, speed or source. A separate
 * test covers the language choice of the high elf.
 */
#include "framework/data/races/dnd_subraces.h"

#include "framework/data/languages/dnd_languages.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_tags.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDSubraceTraitsTest, BonusesAndTags) {
  EXPECT_EQ(DnDSubraces(DnDSubraces::hillDwarf).freeStatBonuses(),
            (std::vector<std::int64_t>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(DnDSubraces(DnDSubraces::rockGnome).tags(),
            std::vector<DnDTags>{DnDTags::abilityBonusConstitution});
  EXPECT_EQ(DnDSubraces(DnDSubraces::highElf).freeStatBonuses(),
            (std::vector<std::int64_t>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(DnDSubraces(DnDSubraces::lightfoot).tags(), std::vector<DnDTags>{DnDTags::abilityBonusCharisma});
  for (DnDSubraces subrace : DnDSubraces::allCases()) {
    SCOPED_TRACE(subrace.rawValue());
    EXPECT_EQ(subrace.freeStatBonuses().size(), 6u);
    EXPECT_TRUE(subrace.freeLanguages().empty() && subrace.freeSkills().empty() &&
                subrace.selectSkills().empty());
    EXPECT_EQ(subrace.numSkills(), 0);
    EXPECT_FALSE(subrace.speed().has_value());
    EXPECT_EQ(subrace.source(), nullptr);
    // Picks out the ten ancestries by their race; they must give zeros and no tags.
    if (subrace.race() == DnDRaces::dragonborn) {
      EXPECT_EQ(subrace.freeStatBonuses(), (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0}));
      EXPECT_TRUE(subrace.tags().empty());
    }
  }
}

TEST(DnDSubraceTraitsTest, OnlyTheHighElfChoosesALanguage) {
  const DnDSubraces highElf(DnDSubraces::highElf);
  EXPECT_EQ(highElf.numSelectLanguages(), 1);
  const auto languages = highElf.selectLanguages();
  // The size is asserted first because the next two lines index the last two entries. Those are
  // choice entries, so the offered list is longer than the list of actual languages.
  ASSERT_EQ(languages.size(), 28u);
  EXPECT_TRUE(languages[26] == DnDLanguages::anyChoice);
  EXPECT_TRUE(languages[27] == DnDLanguages::anyTwoChoices);
  EXPECT_EQ(DnDSubraces(DnDSubraces::hillDwarf).numSelectLanguages(), 0);
  EXPECT_TRUE(DnDSubraces(DnDSubraces::hillDwarf).selectLanguages().empty());
}

} // namespace
} // namespace quorin
