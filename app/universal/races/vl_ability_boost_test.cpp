/*
 * Pins down the wording of ability bonuses, their validity rule and their conversion from effects.
 * The wording test compares a table of bonuses with exact strings, and the other tests probe both
 * sides of each limit. The conversion test changes one effect object step by step, so its
 * statements depend on their order.
 */
#include "app/universal/races/vl_ability_boost.h"

#include "framework/effects/vlse_ability_score.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using quorin::DnDStats;
using Stats = std::vector<DnDStats>;

TEST(VLAbilityBoost, ReadableTextTakesTheFirstMatchingRule) {
  const DnDStats str = DnDStats::strength, dex = DnDStats::dexterity, con = DnDStats::constitution;
  const DnDStats wis = DnDStats::wisdom, chr = DnDStats::charisma;
  const Stats allSix = DnDStats::constants::all();
  // The inner braces call the constructor: points, distinct abilities, candidates. {2, 1, {str,
  // dex}} is +2 to one of two.
  const struct {
    VLAbilityBoost boost;
    std::string text;
  } cases[] = {
      {{0, 1, {str}}, "ERR - No bonus!"},
      {{2, 2, {str, dex}}, "+2 to STR, DEX"},
      {{2, 1, {str, dex, con}}, "+2 to STR, DEX, or CON"},
      {{2, 1, {str, dex}}, "+2 to STR or DEX"},
      {{1, 2, {str, dex, con}}, "+1 to 2 unique stats from STR, DEX, CON"},
      {{2, 1, {}}, "+2 to any stat"},
      {{2, 1, allSix}, "+2 to any stat"}, // six entries count as all six
      {{1, 6, {}}, "+1 to all stats"},
      {{1, 3, {}}, "+1 to 3 unique ability scores"},
      {{2, 0, {wis}}, "+2 WIS"},
      {{3, 0, {str, chr}}, "Distribute 3 points among STR, CHR"},
      {{1, 0, {str, chr}}, "Distribute 1 point among STR, CHR"},
      {{1, 0, {}}, "Distribute 1 point among any stat"},
      {{-1, 1, {}}, "-1 to any stat"},
  };
  // EXPECT_EQ continues after a mismatch, so one run reports every wrong text.
  for (const auto& [boost, text] : cases)
    EXPECT_EQ(boost.readableText(), text);
}

TEST(VLAbilityBoost, ValidityNeedsPointsAndEnoughCandidates) {
  EXPECT_TRUE(VLAbilityBoost(1, 0, {}).isValid());
  EXPECT_FALSE(VLAbilityBoost(0, 1, {}).isValid());
  EXPECT_TRUE(VLAbilityBoost(1, 2, {DnDStats::strength, DnDStats::dexterity}).isValid());
  EXPECT_FALSE(VLAbilityBoost(1, 3, {DnDStats::strength, DnDStats::dexterity}).isValid());
  EXPECT_TRUE(VLAbilityBoost(1, 6, {}).isValid());
  // Seven distinct abilities are more than the six that an empty list stands for.
  EXPECT_FALSE(VLAbilityBoost(1, 7, {}).isValid());
}

TEST(VLAbilityBoost, OnlyDistributePointsEffectsWithPointsGiveABoost) {
  quorin::VLSEAbilityScore distribute(quorin::DnDSpecialEffectType::distributePoints);
  distribute.stats = {DnDStats::wisdom};
  EXPECT_EQ(VLAbilityBoost::fromAbilityScore(distribute), nullptr); // no points
  distribute.i1 = 0;
  EXPECT_EQ(VLAbilityBoost::fromAbilityScore(distribute), nullptr);
  distribute.i1 = 2;
  const auto boost = VLAbilityBoost::fromAbilityScore(distribute);
  // ASSERT ends the test on null, since the next lines dereference the pointer.
  ASSERT_NE(boost, nullptr);
  EXPECT_EQ(boost->points, 2);
  EXPECT_EQ(boost->numberUniqueStats, 1); // no second number asks for one ability
  EXPECT_EQ(boost->stats, Stats{DnDStats::wisdom});
  // An explicit 0 must survive as a free spread and not become the default 1.
  distribute.i2 = 0;
  EXPECT_EQ(VLAbilityBoost::fromAbilityScore(distribute)->numberUniqueStats, 0);

  quorin::VLSEAbilityScore bonus(quorin::DnDSpecialEffectType::flatBonus);
  // With points set, only the effect's type can cause the null.
  bonus.i1 = 2;
  EXPECT_EQ(VLAbilityBoost::fromAbilityScore(bonus), nullptr);
}

} // namespace
} // namespace velmora
