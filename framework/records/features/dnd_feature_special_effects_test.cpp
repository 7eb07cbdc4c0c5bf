/*
 * Checks the effects that features grant, one property of DnDFeatures at a time, such as saving
 * throws, speeds or damage. The first test counts features and records for each property over the
 * whole catalogue, and the second makes sure that features without effects give no value at all.
 * The tests after them compare single records field by field with expected values, listed in the
 * order in which the records must come. The last one changes returned records and asks again, to
 * show that calls share nothing.
 */
#include "framework/data/classes/dnd_features.h"

#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_attack_std.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/effects/vlse_hitpoints.h"
#include "framework/effects/vlse_initiative.h"
#include "framework/effects/vlse_language_std.h"
#include "framework/effects/vlse_saving_throw.h"
#include "framework/effects/vlse_skill.h"
#include "framework/effects/vlse_speed.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/records/features/testing/feature_effect_tally.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quorin {
namespace {

using testing::EffectTally;
using testing::tallyOverAllFeatures;
using F = DnDFeatures;
using S = DnDStats;
using T = DnDSpecialEffectType;

// The order matters, because vectors are compared place by place: wisdom comes before intelligence
// here as it does in the effects.
const std::vector<DnDStats> kAllSix{S::strength, S::dexterity,    S::constitution,
                                    S::wisdom,   S::intelligence, S::charisma};

// The two expected numbers are the features that give a value and their records in all: {2, 40}
// for hitpointOptions is two features with twenty records each, and {3, 7} for speedOptions comes
// from 1 + 1 + 5. A row added to a table shows up here even if no other test names its feature.
TEST(DnDFeatureSpecialEffectsTest, HowManyFeaturesAndRecordsEachKindHas) {
  struct Case {
    const char* property;
    // The properties return lists of different types. Wrapping each call in a function without
    // arguments hides that, so one table can hold them all.
    std::function<EffectTally()> tally;
    EffectTally expected;
  };
  const Case cases[] = {
      {"savingThrowOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.savingThrowOptions(); }); },
       {7, 7}},
      {"initiativeOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.initiativeOptions(); }); },
       {2, 2}},
      {"abilityScoreOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.abilityScoreOptions(); }); },
       {24, 31}},
      {"skillOptions", [] { return tallyOverAllFeatures([](F f) { return f.skillOptions(); }); }, {7, 11}},
      {"resistanceOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.resistanceOptions(); }); },
       {13, 14}},
      {"languageOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.languageOptions(); }); },
       {3, 3}},
      {"speedOptions", [] { return tallyOverAllFeatures([](F f) { return f.speedOptions(); }); }, {3, 7}},
      {"hitpointOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.hitpointOptions(); }); },
       {2, 40}},
      {"unarmoredOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.unarmoredOptions(); }); },
       {3, 3}},
      {"armorClassBonusOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.armorClassBonusOptions(); }); },
       {5, 5}},
      {"weaponProficiencyOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.weaponProficiencyOptions(); }); },
       {3, 3}},
      {"armorProficiencyOptions",
       [] { return tallyOverAllFeatures([](F f) { return f.armorProficiencyOptions(); }); },
       {1, 1}},
      {"damageOptions", [] { return tallyOverAllFeatures([](F f) { return f.damageOptions(); }); }, {2, 5}},
      {"toHitOptions", [] { return tallyOverAllFeatures([](F f) { return f.toHitOptions(); }); }, {1, 1}},
  };
  // A wrong tally does not end the loop, so one run reports every property that is off.
  for (const Case& c : cases)
    EXPECT_EQ(c.tally(), c.expected) << c.property;
}

// The checks ask whether the optional holds a value. One that held an empty list would count as
// true and fail, so having no effects takes one form only.
TEST(DnDFeatureSpecialEffectsTest, AFeatureWithoutEffectsGivesNoneFromEveryProperty) {
  for (F feature : {F(F::evocationSavant), F(F::rage), F(F::careful)}) {
    SCOPED_TRACE(feature.rawValue());
    EXPECT_FALSE(feature.savingThrowOptions());
    EXPECT_FALSE(feature.initiativeOptions());
    EXPECT_FALSE(feature.abilityScoreOptions());
    EXPECT_FALSE(feature.skillOptions());
    EXPECT_FALSE(feature.resistanceOptions());
    EXPECT_FALSE(feature.languageOptions());
    EXPECT_FALSE(feature.speedOptions());
    EXPECT_FALSE(feature.hitpointOptions());
    EXPECT_FALSE(feature.unarmoredOptions());
    EXPECT_FALSE(feature.armorClassBonusOptions());
    EXPECT_FALSE(feature.weaponProficiencyOptions());
    EXPECT_FALSE(feature.armorProficiencyOptions());
    EXPECT_FALSE(feature.damageOptions());
    EXPECT_FALSE(feature.toHitOptions());
  }
}

TEST(DnDFeatureSpecialEffectsTest, SavingThrows) {
  // The list is moved out of the temporary optional into a variable of its own; a reference to it
  // would dangle after this line.
  const auto aura = F(F::auraOfProtection).savingThrowOptions().value();
  ASSERT_EQ(aura.size(), 1U);
  EXPECT_EQ(aura[0]->type, T::flatBonus);
  EXPECT_EQ(aura[0]->level, 6);
  EXPECT_EQ(aura[0]->stats, kAllSix);
  // The 0 is a present value: an empty i1 would not be equal to it.
  EXPECT_EQ(aura[0]->i1, 0);
  EXPECT_EQ(aura[0]->modifierStats, std::vector<DnDStats>{S::charisma});
  // savingThrowOf passes six factors, one for each ability, and the effect keeps just the one that
  // belongs to charisma.
  EXPECT_EQ(aura[0]->m1Arr, std::vector<double>{1});
  // The minimum given to setMinimum is found in i2.
  EXPECT_EQ(aura[0]->i2, 1);

  const auto slippery = F(F::slipperyMind).savingThrowOptions().value();
  EXPECT_EQ(slippery[0]->type, T::proficiency);
  EXPECT_EQ(slippery[0]->level, 15);
  EXPECT_EQ(slippery[0]->stats, std::vector<DnDStats>{S::wisdom});
  // Proficiency brings no amount of its own, so i1 must be empty and not 0.
  EXPECT_FALSE(slippery[0]->i1);

  const auto diamond = F(F::diamondSoul).savingThrowOptions().value();
  EXPECT_EQ(diamond[0]->type, T::proficiency);
  EXPECT_EQ(diamond[0]->level, 14);
  EXPECT_EQ(diamond[0]->stats, kAllSix);

  // These four items follow one pattern: 1 on all six saving throws, tied to no level and with no
  // charisma part.
  for (F item : {F(F::cloakOfProtectionProperties), F(F::ringOfProtectionProperties),
                 F(F::stoneOfGoodLuckProperties), F(F::robeOfStarsProperties)}) {
    SCOPED_TRACE(item.rawValue());
    const auto records = item.savingThrowOptions().value();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0]->type, T::flatBonus);
    EXPECT_FALSE(records[0]->level);
    EXPECT_EQ(records[0]->stats, kAllSix);
    EXPECT_EQ(records[0]->i1, 1);
    // The rows of these items have no charismaMinimum, so savingThrowOf skips both setters, and
    // the abilities and the minimum stay unset.
    EXPECT_TRUE(records[0]->modifierStats.empty());
    EXPECT_FALSE(records[0]->i2);
  }
}

TEST(DnDFeatureSpecialEffectsTest, Initiative) {
  // The number of records is not checked here; the tally of {2, 2} covers it for this feature and
  // the stone.
  const auto feral = F(F::feralInstinct).initiativeOptions().value();
  EXPECT_EQ(feral[0]->level, 7);
  EXPECT_EQ(feral[0]->type, T::advantage);
  EXPECT_FALSE(feral[0]->i1);
  const auto stone = F(F::stoneOfGoodLuckProperties).initiativeOptions().value();
  EXPECT_FALSE(stone[0]->level);
  EXPECT_EQ(stone[0]->type, T::flatBonus);
  EXPECT_EQ(stone[0]->i1, 1);
}

TEST(DnDFeatureSpecialEffectsTest, AbilityScores) {
  struct Expected {
    DnDSpecialEffectType type;
    // Compared with i1 whatever the type, so it is a ceiling, a floor or an addition.
    std::int64_t value;
    std::vector<DnDStats> stats;
    std::optional<std::int64_t> level;
  };
  struct Case {
    F feature;
    std::vector<Expected> records;
  };
  // Thirteen of the 24 features with ability score effects, with one potion or belt for each giant
  // strength score from 21 to 29. The other features are covered by the tally alone, which would
  // not notice a wrong score.
  const Case cases[] = {
      {F::primalChampion,
       {{T::maximum, 24, {S::strength, S::constitution}, 20},
        {T::flatBonus, 4, {S::strength, S::constitution}, 20}}},
      {F::tomeOfLeadershipAndInfluenceProperties,
       {{T::maximum, 22, {S::charisma}, std::nullopt}, {T::flatBonus, 2, {S::charisma}, std::nullopt}}},
      {F::manualOfQuicknessOfActionProperties,
       {{T::maximum, 22, {S::dexterity}, std::nullopt}, {T::flatBonus, 2, {S::dexterity}, std::nullopt}}},
      {F::potionOfHillGiantStrengthProperties, {{T::minimum, 21, {S::strength}, std::nullopt}}},
      {F::beltOfFrostGiantStrengthProperties, {{T::minimum, 23, {S::strength}, std::nullopt}}},
      {F::potionOfFireGiantStrengthProperties, {{T::minimum, 25, {S::strength}, std::nullopt}}},
      {F::beltOfCloudGiantStrengthProperties, {{T::minimum, 27, {S::strength}, std::nullopt}}},
      {F::potionOfStormGiantStrengthProperties, {{T::minimum, 29, {S::strength}, std::nullopt}}},
      {F::amuletOfHeathProperties, {{T::minimum, 19, {S::constitution}, std::nullopt}}},
      {F::gauntletsOfOgrePowerProperties, {{T::minimum, 19, {S::strength}, std::nullopt}}},
      {F::headbandOfIntellectProperties, {{T::minimum, 19, {S::intelligence}, std::nullopt}}},
      {F::stoneOfGoodLuckProperties, {{T::checkBonus, 1, kAllSix, std::nullopt}}},
      {F::beltOfDwarvenkindProperties, {{T::flatBonus, 2, {S::constitution}, std::nullopt}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature.rawValue());
    const auto records = c.feature.abilityScoreOptions().value();
    // Ends the test before the loop can read past the end of the shorter list.
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      // The record number goes into the message, since a feature such as primalChampion has more
      // than one record.
      EXPECT_EQ(records[i]->type, c.records[i].type) << i;
      EXPECT_EQ(records[i]->i1, c.records[i].value) << i;
      EXPECT_EQ(records[i]->stats, c.records[i].stats) << i;
      EXPECT_EQ(records[i]->level, c.records[i].level) << i;
    }
  }
}

TEST(DnDFeatureSpecialEffectsTest, Skills) {
  struct Expected {
    DnDSpecialEffectType type;
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> proficiencyIndex;
    std::optional<std::int64_t> count;
    bool allSkills;
    std::int64_t index;
  };
  struct Case {
    F feature;
    std::vector<Expected> records;
  };
  // The fields of {T::select, 10, 2, 2, false, 1} say: from level 10, expertise, two skills to
  // pick, no list of skills, and the second such record of its feature.
  const Case cases[] = {
      {F::bonusProficiencies, {{T::select, 3, 1, 3, true, 0}}},
      {F::jackOfAllTrades, {{T::jackOfAllTrades, 2, std::nullopt, std::nullopt, false, 0}}},
      {F::bardExpertise, {{T::select, 3, 2, 2, false, 0}, {T::select, 10, 2, 2, false, 1}}},
      {F::rogueExpertise, {{T::select, 1, 2, 2, false, 0}, {T::select, 6, 2, 2, false, 1}}},
      {F::rogueExpertise1, {{T::select, 1, 2, 1, false, 0}, {T::select, 6, 2, 2, false, 1}}},
      {F::rogueExpertise2, {{T::select, 1, 2, 2, false, 0}, {T::select, 6, 2, 1, false, 1}}},
      {F::stoneOfGoodLuckProperties, {{T::flatBonus, std::nullopt, std::nullopt, 1, true, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature.rawValue());
    const auto records = c.feature.skillOptions().value();
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i]->type, c.records[i].type) << i;
      EXPECT_EQ(records[i]->level, c.records[i].level) << i;
      EXPECT_EQ(records[i]->proficiencyIndex, c.records[i].proficiencyIndex) << i;
      EXPECT_EQ(records[i]->i1, c.records[i].count) << i;
      // 18 is the length of the full list of skills; without the flag the list must be empty.
      EXPECT_EQ(records[i]->skills.size(), c.records[i].allSkills ? 18U : 0U) << i;
      EXPECT_EQ(records[i]->i2, c.records[i].index) << i;
    }
  }
  // The loop above compares only the length of the list, so its content is checked once here.
  EXPECT_EQ(F(F::bonusProficiencies).skillOptions().value()[0]->skills, DnDSkills::constants::all());
}

TEST(DnDFeatureSpecialEffectsTest, Resistances) {
  using D = DnDDamageTypes;
  // The pairs match those in resistanceRows(), so a new resistance needs a line in both places and
  // a higher tally in the first test.
  const std::pair<F, D> single[] = {
      {F::acidDamageResistance, D::acid},          {F::lightningDamageResistance, D::lightning},
      {F::fireDamageResistance, D::fire},          {F::hellishResistance, D::fire},
      {F::poisonDamageResistance, D::poison},      {F::dwarvenResilience, D::poison},
      {F::beltOfDwarvenkindProperties, D::poison}, {F::coldDamageResistance, D::cold},
      {F::necroticDamageResistance, D::necrotic},  {F::psychicDamageResistance, D::psychic},
      {F::radiantDamageResistance, D::radiant},    {F::thunderDamageResistance, D::thunder},
  };
  for (const auto& [feature, damageType] : single) {
    SCOPED_TRACE(feature.rawValue());
    const auto records = feature.resistanceOptions().value();
    // A second record for one of these features would fail here, even if the first one were right.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0]->type, T::resistance);
    EXPECT_FALSE(records[0]->level);
    EXPECT_EQ(records[0]->damageTypes, std::vector<DnDDamageTypes>{damageType});
    EXPECT_TRUE(records[0]->conditions.empty());
  }
  // The order is part of the check: immunity to damage comes first, immunity to the condition
  // second.
  const auto purity = F(F::purityOfBody).resistanceOptions().value();
  ASSERT_EQ(purity.size(), 2U);
  EXPECT_EQ(purity[0]->type, T::immunity);
  EXPECT_EQ(purity[0]->level, 10);
  EXPECT_EQ(purity[0]->damageTypes, std::vector<DnDDamageTypes>{D::poison});
  EXPECT_EQ(purity[1]->type, T::conditionImmunity);
  EXPECT_EQ(purity[1]->level, 10);
  // The second record is the mirror of the first, with a condition and no damage type.
  EXPECT_TRUE(purity[1]->damageTypes.empty());
  EXPECT_EQ(purity[1]->conditions, std::vector<DnDConditions>{DnDConditions::diseased});
}

TEST(DnDFeatureSpecialEffectsTest, Languages) {
  const std::pair<F, DnDLanguages> cases[] = {{F::dragonAncestor, DnDLanguages::draconic},
                                              {F::druidic, DnDLanguages::druidic},
                                              {F::thievesCant, DnDLanguages::thievesCant}};
  for (const auto& [feature, language] : cases) {
    const auto records = feature.languageOptions().value();
    ASSERT_EQ(records.size(), 1U);
    // The level comes from languageOf and not from the table, so the three features must all show
    // 1.
    EXPECT_EQ(records[0]->level, 1) << feature.rawValue();
    EXPECT_EQ(records[0]->languages, std::vector<DnDLanguages>{language}) << feature.rawValue();
  }
}

TEST(DnDFeatureSpecialEffectsTest, Speeds) {
  const auto wings = F(F::dragonWings).speedOptions().value();
  ASSERT_EQ(wings.size(), 1U);
  EXPECT_EQ(wings[0]->type, T::fly);
  EXPECT_EQ(wings[0]->level, 14);
  // A speed of its own sits in i1 and an addition to speed in i2. dragonWings fills the first and
  // fastMovement, further down, the second.
  EXPECT_EQ(wings[0]->i1, 30);
  EXPECT_FALSE(wings[0]->i2);
  EXPECT_TRUE(wings[0]->hasSpecialCircumstances);
  // The flag is set, but no text comes with it: speedOf passes an empty note for every row.
  EXPECT_FALSE(wings[0]->specialCircumstancesNote);

  const auto fast = F(F::fastMovement).speedOptions().value();
  EXPECT_EQ(fast[0]->type, T::speed);
  EXPECT_EQ(fast[0]->level, 5);
  EXPECT_FALSE(fast[0]->i1);
  EXPECT_EQ(fast[0]->i2, 10);
  EXPECT_FALSE(fast[0]->hasSpecialCircumstances);

  const auto unarmored = F(F::unarmoredMovement).speedOptions().value();
  // Level and total bonus of each record. The last pair follows from step 4 of the loop in
  // speedRows(): level 2 + 4 * 4 = 18 and bonus 10 + 5 * 4 = 30.
  const std::pair<std::int64_t, std::int64_t> steps[] = {{2, 10}, {6, 15}, {10, 20}, {14, 25}, {18, 30}};
  ASSERT_EQ(unarmored.size(), std::size(steps));
  for (std::size_t i = 0; i < unarmored.size(); ++i) {
    EXPECT_EQ(unarmored[i]->type, T::speed);
    EXPECT_EQ(unarmored[i]->level, steps[i].first);
    EXPECT_EQ(unarmored[i]->i2, steps[i].second);
    EXPECT_TRUE(unarmored[i]->hasSpecialCircumstances);
  }
}

TEST(DnDFeatureSpecialEffectsTest, HitPointsGrowByOneEachLevel) {
  for (F feature : {F(F::dwarvenToughness), F(F::draconicResilience)}) {
    SCOPED_TRACE(feature.rawValue());
    const auto records = feature.hitpointOptions().value();
    ASSERT_EQ(records.size(), 20U);
    for (std::size_t i = 0; i < records.size(); ++i) {
      // The levels must run without a gap, from 1 for record 0 to 20 for record 19. The cast keeps
      // both sides of the comparison signed.
      EXPECT_EQ(records[i]->level, static_cast<std::int64_t>(i) + 1);
      // Each record is worth one point by itself, so the total at a level is the number of records
      // reached.
      EXPECT_EQ(records[i]->i1, 1);
      EXPECT_FALSE(records[i]->d1);
    }
  }
}

TEST(DnDFeatureSpecialEffectsTest, ArmorClassWithoutArmor) {
  struct Case {
    F feature;
    std::int64_t base;
    std::vector<DnDStats> modifiers;
  };
  const Case cases[] = {
      {F::draconicResilience, 13, {S::dexterity}},
      {F::barbarianUnarmoredDefense, 10, {S::dexterity, S::constitution}},
      {F::monkUnarmoredDefense, 10, {S::dexterity, S::wisdom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature.rawValue());
    const auto records = c.feature.unarmoredOptions().value();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0]->type, T::unarmoredDefense);
    EXPECT_EQ(records[0]->i1, c.base);
    EXPECT_EQ(records[0]->stats, c.modifiers);
    // As many factors of 1.0 as there are abilities: two for the barbarian and the monk, one for
    // draconicResilience.
    EXPECT_EQ(records[0]->m1Arr, std::vector<double>(c.modifiers.size(), 1.0));
    EXPECT_EQ(records[0]->level, 1);
    EXPECT_FALSE(records[0]->hasSpecialCircumstances);
    // A feature that sets the base gives no bonus through the other property, and the next test
    // checks the reverse. With three and five features, the two tests cover both tables in full.
    EXPECT_FALSE(c.feature.armorClassBonusOptions());
  }
}

TEST(DnDFeatureSpecialEffectsTest, ArmorClassBonuses) {
  struct Case {
    F feature;
    std::int64_t bonus;
    std::optional<std::int64_t> level;
    bool hasSpecialCircumstances;
  };
  // The cloak and the ring get their level from the feature itself, so a level given to either
  // feature would change the record and fail here.
  const Case cases[] = {
      {F::defensiveTactics, 4, 7, true},
      {F::bracersOfDefenseProperties, 2, std::nullopt, true},
      {F::cloakOfProtectionProperties, 1, std::nullopt, false},
      {F::ringOfProtectionProperties, 1, std::nullopt, false},
      {F::defense, 1, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature.rawValue());
    const auto records = c.feature.armorClassBonusOptions().value();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0]->type, T::flatBonus);
    EXPECT_EQ(records[0]->i1, c.bonus);
    EXPECT_EQ(records[0]->level, c.level);
    EXPECT_EQ(records[0]->hasSpecialCircumstances, c.hasSpecialCircumstances);
    // A bonus is a fixed number: armorClassBonusOf passes no abilities, whatever the row holds.
    EXPECT_TRUE(records[0]->stats.empty());
    EXPECT_FALSE(records[0]->specialCircumstancesNote);
    EXPECT_FALSE(c.feature.unarmoredOptions());
  }
}

TEST(DnDFeatureSpecialEffectsTest, WeaponAndArmorProficiencies) {
  using E = DnDEquipment;
  const std::pair<F, std::vector<DnDEquipment>> weapons[] = {
      {F::elfWeaponTraining, {E::longsword, E::shortsword, E::shortbow, E::longbow}},
      {F::dwarvenCombatTraining, {E::battleaxe, E::handaxe, E::lightHammer, E::warhammer}},
      {F::bracersOfArcheryProperties, {E::longbow, E::shortbow}},
  };
  for (const auto& [feature, equipment] : weapons) {
    SCOPED_TRACE(feature.rawValue());
    const auto records = feature.weaponProficiencyOptions().value();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0]->type, T::weapon);
    EXPECT_FALSE(records[0]->level);
    // The items are compared in order, so longbow and shortbow may not change places in the table.
    EXPECT_EQ(records[0]->equipment, equipment);
    EXPECT_TRUE(records[0]->armorTypeFlags.empty());
  }
  const auto heavy = F(F::heavyArmorProficiency).armorProficiencyOptions().value();
  EXPECT_EQ(heavy[0]->type, T::armor);
  EXPECT_EQ(heavy[0]->level, 1);
  EXPECT_EQ(heavy[0]->armorTypeFlags, std::vector<DnDArmorType>{DnDArmorType::heavy});
  // The armour record mirrors the weapon ones, with a type of armour and no single items.
  EXPECT_TRUE(heavy[0]->equipment.empty());
}

TEST(DnDFeatureSpecialEffectsTest, MartialArtsReplacesUnarmedDamageAsTheMonkGrows) {
  const auto records = F(F::martialArts).damageOptions().value();
  // Level and faces of the die, so {5, 6} stands for 1d6 from level 5 on.
  const std::pair<std::int64_t, std::int64_t> steps[] = {{1, 4}, {5, 6}, {11, 8}, {17, 10}};
  ASSERT_EQ(records.size(), std::size(steps));
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i]->type, T::damage);
    EXPECT_EQ(records[i]->level, steps[i].first);
    // Without this flag the die would come on top of the usual damage of the strike.
    EXPECT_TRUE(records[i]->doesReplaceDamage);
    EXPECT_EQ(records[i]->equipment, std::vector<DnDEquipment>{DnDEquipment::unarmedStrike});
    // The lines below read dice[0], so the test must stop if the list is empty.
    ASSERT_EQ(records[i]->dice.size(), 1U);
    EXPECT_EQ(records[i]->dice[0]->dice->num, 1);
    // The name type occurs at two depths: on the dice it is the number of faces, on the roll
    // around them it is the damage type.
    EXPECT_EQ(records[i]->dice[0]->dice->type, steps[i].second);
    // The rows of martialArts have no flat part, and that must arrive as empty, not as 0.
    EXPECT_FALSE(records[i]->dice[0]->dice->base);
    EXPECT_EQ(records[i]->dice[0]->type, DnDDamageTypes::bludgeoning);
  }
}

TEST(DnDFeatureSpecialEffectsTest, BracersOfArcheryAddAFlatTwoToBows) {
  const auto records = F(F::bracersOfArcheryProperties).damageOptions().value();
  ASSERT_EQ(records.size(), 1U);
  EXPECT_FALSE(records[0]->level);
  EXPECT_FALSE(records[0]->doesReplaceDamage);
  // The outer parentheses keep the macro from taking the comma between the two bows for one
  // between its own arguments.
  EXPECT_EQ(records[0]->equipment,
            (std::vector<DnDEquipment>{DnDEquipment::longbow, DnDEquipment::shortbow}));
  ASSERT_EQ(records[0]->dice.size(), 1U);
  // The reference points into records, which lives until the end of the test.
  const VLDice& flat = *records[0]->dice[0]->dice;
  // No dice and no faces leave only the base, so the added damage is 2 on every hit.
  EXPECT_EQ(flat.num, 0);
  EXPECT_EQ(flat.type, 0);
  EXPECT_EQ(flat.base, 2);
  EXPECT_EQ(records[0]->dice[0]->type, DnDDamageTypes::piercing);
  EXPECT_FALSE(records[0]->dice[0]->standardDamage);
}

TEST(DnDFeatureSpecialEffectsTest, ArcheryAddsTwoToHitWithRangedWeapons) {
  using C = DnDWeaponComplexity;
  using R = DnDWeaponRange;
  const auto records = F(F::archery).toHitOptions().value();
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0]->type, T::toHit);
  EXPECT_FALSE(records[0]->level);
  // The bonus to hit is in i1, unlike the bonus to damage of the bracers, which is the base of
  // their dice.
  EXPECT_EQ(records[0]->i1, 2);
  // Ranged stands in every pair, so a pair with another range slipping into the table would fail
  // here, as would a change of order.
  EXPECT_EQ(records[0]->weaponCombinations,
            (std::vector<VLWeaponCombination>{
                {C::firearm, R::ranged}, {C::martial, R::ranged}, {C::simple, R::ranged}}));
}

TEST(DnDFeatureSpecialEffectsTest, EachCallBuildsNewRecords) {
  const F stone = F::stoneOfGoodLuckProperties;
  auto first = stone.savingThrowOptions().value();
  // A number and a list are both changed, to catch a record that shares either of them with the
  // next call.
  first[0]->i1 = 7;
  first[0]->stats.clear();
  const auto second = stone.savingThrowOptions().value();
  // Compares the pointers and not the contents: the second call must return another object.
  EXPECT_NE(first[0], second[0]);
  EXPECT_EQ(second[0]->i1, 1);
  EXPECT_EQ(second[0]->stats, kAllSix);

  auto damage = F(F::martialArts).damageOptions().value();
  // Reaches through the record and its roll down to the dice, which sit behind shared pointers of
  // their own. If damageOf made new records but reused the dice, this 9 would turn up in the next
  // call.
  damage[0]->dice[0]->dice->num = 9;
  EXPECT_EQ(F(F::martialArts).damageOptions().value()[0]->dice[0]->dice->num, 1);
}

} // namespace
} // namespace quorin
