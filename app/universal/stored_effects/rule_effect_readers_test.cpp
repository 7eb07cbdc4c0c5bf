// Reading records as they lie in the store, including ones the writers never make.

#include "app/universal/stored_effects/rule_effect_readers.h"

#include "app/store/testing/scoped_store.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace quorin;
using velmora::CustomPNSpecialEffectObject;
using velmora::testing::ScopedStore;
using EffectKind = DnDSpecialEffectType;

// Sets only type and level, so each test adds by hand just the slots it is about. A type of
// nullopt leaves a record that names no kind, which is not the same as "", the text written for
// effects that have no kind to choose.
CustomPNSpecialEffectObject* ruleRecord(ScopedStore& store, std::optional<std::string> type,
                                        std::int64_t level = 0) {
  auto* stored = store.context().insert<CustomPNSpecialEffectObject>();
  EXPECT_TRUE(stored->setType(std::move(type)).ok());
  EXPECT_TRUE(stored->setLevel(level).ok());
  return stored;
}

// Both 0 and -2 have to read as nullopt, while 1 and 20 pass through unchanged. The three readers
// stand for a record whose kind is checked and two whose type is "".
TEST(StoredRuleEffectReaders, LevelsBelowOneReadAsNoLevel) {
  const std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> levels{
      {0, std::nullopt}, {-2, std::nullopt}, {1, 1}, {20, 20}};
  for (const auto& [stored, expected] : levels) {
    SCOPED_TRACE(stored);
    ScopedStore store;
    // The results below are dereferenced without a null check, so every record must be one its
    // reader accepts; the ability score record therefore gets a known kind and a stat object.
    auto* flat = ruleRecord(store, "flatBonus", stored);
    EXPECT_TRUE(flat->setStats(store.context().insert<velmora::VLCDStatObject>()).ok());
    EXPECT_EQ(velmora::makeAbilityScoreEffect(flat)->level, expected);
    EXPECT_EQ(velmora::makeHitpointsEffect(ruleRecord(store, "", stored))->level, expected);
    EXPECT_EQ(velmora::makePassivePerceptionEffect(ruleRecord(store, "", stored))->level, expected);
  }
}

// A kind can be valid and still be refused, because each reader has its own list: jackOfAllTrades
// is a skill kind but gives no ability score or saving throw, and checkBonus is an ability score
// kind but gives no skill. Unknown text and an absent type end the same way, in null rather than
// in a default kind.
TEST(StoredRuleEffectReaders, KindsAListDoesNotHoldGiveNoModel) {
  ScopedStore store;
  EXPECT_EQ(velmora::makeAbilityScoreEffect(nullptr), nullptr);
  EXPECT_EQ(velmora::makeAbilityScoreEffect(ruleRecord(store, "select")), nullptr);
  EXPECT_EQ(velmora::makeAbilityScoreEffect(ruleRecord(store, "jackOfAllTrades")), nullptr);
  EXPECT_EQ(velmora::makeAbilityScoreEffect(ruleRecord(store, "no such kind")), nullptr);
  EXPECT_EQ(velmora::makeAbilityScoreEffect(ruleRecord(store, std::nullopt)), nullptr);
  EXPECT_EQ(velmora::makeSkillEffect(ruleRecord(store, "checkBonus")), nullptr);
  EXPECT_EQ(velmora::makeSavingThrowEffect(ruleRecord(store, "jackOfAllTrades")), nullptr);
  EXPECT_EQ(velmora::makeArmorClassEffect(ruleRecord(store, "advantage")), nullptr);
  EXPECT_EQ(velmora::makeSpeedEffect(ruleRecord(store, "flatBonus")), nullptr);
  EXPECT_EQ(velmora::makeInitiativeEffect(ruleRecord(store, std::nullopt)), nullptr);
  EXPECT_EQ(velmora::makeConditionsEffect(ruleRecord(store, "apply")), nullptr);
  EXPECT_EQ(velmora::makeConcentrationEffect(ruleRecord(store, "select")), nullptr);
}

TEST(StoredRuleEffectReaders, SkillsNeedTheirSkillRecordExceptJackOfAllTrades) {
  ScopedStore store;
  EXPECT_EQ(velmora::makeSkillEffect(ruleRecord(store, "select", 2)), nullptr);
  auto* jack = ruleRecord(store, "jackOfAllTrades", 3);
  // The number of jackOfAllTrades lies in i2, and no skill object is linked, yet the reader still
  // gives a model.
  EXPECT_TRUE(jack->setI2(1).ok());
  const auto model = velmora::makeSkillEffect(jack);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->type, EffectKind::jackOfAllTrades);
  EXPECT_EQ(model->i2, 1);
  EXPECT_EQ(model->level, 3);
}

TEST(StoredRuleEffectReaders, AbilityScoreMinimumAndGroupNumber) {
  ScopedStore store;
  auto* minimum = ruleRecord(store, "minimum", 4);
  EXPECT_TRUE(minimum->setI1(18).ok());
  // Only the strength flag is set, so the model must list exactly one ability; the flags left
  // alone must not turn up in it.
  auto* stats = store.context().insert<velmora::VLCDStatObject>();
  EXPECT_TRUE(stats->setStrength(true).ok());
  EXPECT_TRUE(minimum->setStats(stats).ok());
  const auto model = velmora::makeAbilityScoreEffect(minimum);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->type, EffectKind::minimum);
  EXPECT_EQ(model->i1, 18);
  EXPECT_EQ(model->stats, std::vector<DnDStats>{DnDStats::strength});
  EXPECT_EQ(model->level, 4);
  EXPECT_EQ(model->i3, 0); // the group number is kept also when it is 0
}

TEST(StoredRuleEffectReaders, MissingTextsHaveFixedReadings) {
  ScopedStore store;
  EXPECT_EQ(velmora::makeEquationEffect(ruleRecord(store, ""))->name, "error");
  EXPECT_FALSE(velmora::makeArmorClassEffect(ruleRecord(store, "flatBonus"))->specialCircumstancesNote);
  // A resistance without any stored list is still a resistance: the reader gives a model with no
  // damage types, not null.
  const auto resistance = velmora::makeConditionsEffect(ruleRecord(store, "resistance"));
  ASSERT_NE(resistance, nullptr);
  EXPECT_TRUE(resistance->damageTypes.empty());

  // The reader splits at "##", ignores case and drops entries it does not know without giving up
  // the rest. "Fire" and "COLD" survive in their stored order and "nonsense" vanishes, so the
  // reader takes more than the "Fire##Cold" form the writers make.
  auto* mixed = ruleRecord(store, "immunity");
  EXPECT_TRUE(mixed->setS1("Fire##nonsense##COLD").ok());
  EXPECT_EQ(velmora::makeConditionsEffect(mixed)->damageTypes,
            (std::vector<DnDDamageTypes>{DnDDamageTypes::fire, DnDDamageTypes::cold}));
}

// Once s1 names another speed, the climb has no numbers of its own. i1 and i2 must come back
// absent rather than as 0, and the short text then shows the equality.
TEST(StoredRuleEffectReaders, SameAsSpeedReadsNoNumbers) {
  ScopedStore store;
  auto* climb = ruleRecord(store, "climb", 2);
  EXPECT_TRUE(climb->setS1("speed").ok());
  const auto model = velmora::makeSpeedEffect(climb);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->s1, EffectKind::speed);
  EXPECT_FALSE(model->i1);
  EXPECT_FALSE(model->i2);
  EXPECT_EQ(model->condensed(false), "CLB = SPD");
}

} // namespace
