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
using Kind = DnDSpecialEffectType;

CustomPNSpecialEffectObject* record(ScopedStore& store, std::optional<std::string> type,
                                    std::int64_t level = 0) {
  auto* stored = store.context().insert<CustomPNSpecialEffectObject>();
  EXPECT_TRUE(stored->setType(std::move(type)).ok());
  EXPECT_TRUE(stored->setLevel(level).ok());
  return stored;
}

TEST(StoredRuleEffectReaders, LevelsBelowOneReadAsNoLevel) {
  const std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> levels{
      {0, std::nullopt}, {-2, std::nullopt}, {1, 1}, {20, 20}};
  for (const auto& [stored, expected] : levels) {
    SCOPED_TRACE(stored);
    ScopedStore store;
    auto* flat = record(store, "flatBonus", stored);
    EXPECT_TRUE(flat->setStats(store.context().insert<velmora::VLCDStatObject>()).ok());
    EXPECT_EQ(velmora::makeAbilityScoreEffect(flat)->level, expected);
    EXPECT_EQ(velmora::makeHitpointsEffect(record(store, "", stored))->level, expected);
    EXPECT_EQ(velmora::makePassivePerceptionEffect(record(store, "", stored))->level, expected);
  }
}

TEST(StoredRuleEffectReaders, KindsAListDoesNotHoldGiveNoModel) {
  ScopedStore store;
  EXPECT_EQ(velmora::makeAbilityScoreEffect(nullptr), nullptr);
  EXPECT_EQ(velmora::makeAbilityScoreEffect(record(store, "select")), nullptr);
  EXPECT_EQ(velmora::makeAbilityScoreEffect(record(store, "jackOfAllTrades")), nullptr);
  EXPECT_EQ(velmora::makeAbilityScoreEffect(record(store, "no such kind")), nullptr);
  EXPECT_EQ(velmora::makeAbilityScoreEffect(record(store, std::nullopt)), nullptr);
  EXPECT_EQ(velmora::makeSkillEffect(record(store, "checkBonus")), nullptr);
  EXPECT_EQ(velmora::makeSavingThrowEffect(record(store, "jackOfAllTrades")), nullptr);
  EXPECT_EQ(velmora::makeArmorClassEffect(record(store, "advantage")), nullptr);
  EXPECT_EQ(velmora::makeSpeedEffect(record(store, "flatBonus")), nullptr);
  EXPECT_EQ(velmora::makeInitiativeEffect(record(store, std::nullopt)), nullptr);
  EXPECT_EQ(velmora::makeConditionsEffect(record(store, "apply")), nullptr);
  EXPECT_EQ(velmora::makeConcentrationEffect(record(store, "select")), nullptr);
}

TEST(StoredRuleEffectReaders, SkillsNeedTheirSkillRecordExceptJackOfAllTrades) {
  ScopedStore store;
  EXPECT_EQ(velmora::makeSkillEffect(record(store, "select", 2)), nullptr);
  auto* jack = record(store, "jackOfAllTrades", 3);
  EXPECT_TRUE(jack->setI2(1).ok());
  const auto model = velmora::makeSkillEffect(jack);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->type, Kind::jackOfAllTrades);
  EXPECT_EQ(model->i2, 1);
  EXPECT_EQ(model->level, 3);
}

TEST(StoredRuleEffectReaders, AbilityScoreMinimumAndGroupNumber) {
  ScopedStore store;
  auto* minimum = record(store, "minimum", 4);
  EXPECT_TRUE(minimum->setI1(18).ok());
  auto* stats = store.context().insert<velmora::VLCDStatObject>();
  EXPECT_TRUE(stats->setStrength(true).ok());
  EXPECT_TRUE(minimum->setStats(stats).ok());
  const auto model = velmora::makeAbilityScoreEffect(minimum);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->type, Kind::minimum);
  EXPECT_EQ(model->i1, 18);
  EXPECT_EQ(model->stats, std::vector<DnDStats>{DnDStats::strength});
  EXPECT_EQ(model->level, 4);
  EXPECT_EQ(model->i3, 0); // the group number is kept also when it is 0
}

TEST(StoredRuleEffectReaders, MissingTextsHaveFixedReadings) {
  ScopedStore store;
  EXPECT_EQ(velmora::makeEquationEffect(record(store, ""))->name, "error");
  EXPECT_FALSE(velmora::makeArmorClassEffect(record(store, "flatBonus"))->specialCircumstancesNote);
  const auto resistance = velmora::makeConditionsEffect(record(store, "resistance"));
  ASSERT_NE(resistance, nullptr);
  EXPECT_TRUE(resistance->damageTypes.empty());

  auto* mixed = record(store, "immunity");
  EXPECT_TRUE(mixed->setS1("Fire##nonsense##COLD").ok());
  EXPECT_EQ(velmora::makeConditionsEffect(mixed)->damageTypes,
            (std::vector<DnDDamageTypes>{DnDDamageTypes::fire, DnDDamageTypes::cold}));
}

TEST(StoredRuleEffectReaders, SameAsSpeedReadsNoNumbers) {
  ScopedStore store;
  auto* climb = record(store, "climb", 2);
  EXPECT_TRUE(climb->setS1("speed").ok());
  const auto model = velmora::makeSpeedEffect(climb);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->s1, Kind::speed);
  EXPECT_FALSE(model->i1);
  EXPECT_FALSE(model->i2);
  EXPECT_EQ(model->condensed(false), "CLB = SPD");
}

} // namespace
