/*
 * Checks the spell grants of built-in features through the two public calls, spellEffects and
 * spellOptions. The effect tests compare results with expected rows written out by hand, in order,
 * including the running index in `i2`. The option tests then check how each effect is reshaped
 * into an outright grant, a pick from a list or a pick by class list. Two sweeps over the features
 * pin the totals, so a feature that gains or loses its grants shows up even without a case of its
 * own. The last test confirms that results are independent of the shared table.
 */
#include "framework/data/classes/dnd_features.h"

#include "framework/data/classes/dnd_classes.h"
#include "framework/effects/vlse_spells_std.h"
#include "framework/models/vl_spell_option.h"
#include "framework/records/features/testing/feature_effect_tally.h"
#include "framework/rules/dnd_spell_schools.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorin {
namespace {

using testing::EffectTally;
using testing::tallyOverAllFeatures;
using F = DnDFeatures;
using Sp = DnDSpells;
using T = DnDSpecialEffectType;

// Compared as a vector, so the order counts as well as the content: it has to match the order in
// which the class-list effects carry their schools.
const std::vector<DnDSpellSchools> kEverySchool{DnDSpellSchools::abjuration, DnDSpellSchools::conjuration,
                                                DnDSpellSchools::divination, DnDSpellSchools::enchantment,
                                                DnDSpellSchools::evocation,  DnDSpellSchools::illusion,
                                                DnDSpellSchools::necromancy, DnDSpellSchools::transmutation};

// Repeats the range helper of the implementation, which has internal linkage and can't be called
// from here. Both ends are included.
std::vector<std::int64_t> spellLevels(std::int64_t lowest, std::int64_t highest) {
  std::vector<std::int64_t> levels;
  for (std::int64_t level = lowest; level <= highest; ++level)
    levels.push_back(level);
  return levels;
}

// The total counts features, not rows: `wizardSpellbook` adds one although it has twenty rows.
// Adding a feature to the spell table means raising this number and the one in the last sweep.
TEST(DnDFeatureSpellsTest, TwentyFiveFeaturesGrantSpells) {
  EXPECT_EQ(tallyOverAllFeatures([](F f) { return f.spellEffects(); }).features, 25U);
  // Features with no row must give no value from both calls, rather than an empty vector.
  for (F feature : {F(F::rage), F(F::careful), F(F::stoneOfGoodLuckProperties)}) {
    EXPECT_FALSE(feature.spellEffects()) << feature.rawValue();
    EXPECT_FALSE(feature.spellOptions()) << feature.rawValue();
  }
}

// An explicit list: (level, pick, spells).
struct ListedSpells {
  // Empty where the grant names no level, as for `thaumaturgy` and the magic items.
  std::optional<std::int64_t> level;
  std::int64_t pick;
  std::vector<DnDSpells> spells;
};

// Covers the lists whose pick equals their length. Longer circle lists have their own test because
// they repeat spells.
TEST(DnDFeatureSpellsTest, ExplicitLists) {
  const std::pair<F, std::vector<ListedSpells>> cases[] = {
      {F::tranquility, {{11, 1, {Sp::sanctuary}}}},
      {F::purityOfSpirit, {{9, 1, {Sp::protectionFromEvilAndGood}}}},
      {F::infernalLegacyThaumaturgy, {{std::nullopt, 1, {Sp::thaumaturgy}}}},
      {F::infernalLegacyHellishRebuke, {{3, 1, {Sp::hellishRebuke}}}},
      {F::infernalLegacyDarkness, {{5, 1, {Sp::darkness}}}},
      {F::emptyBody, {{18, 2, {Sp::invisibility, Sp::astralProjection}}}},
      {F::ringOfShootingStarsProperties, {{std::nullopt, 3, {Sp::dancingLights, Sp::light, Sp::faerieFire}}}},
      {F::tridentOfFishCommandProperties, {{std::nullopt, 1, {Sp::dominateBeast}}}},
      {F::robeOfStarsProperties, {{std::nullopt, 1, {Sp::magicMissile}}}},
      {F::devotionOathSpells,
       {{3, 2, {Sp::protectionFromEvilAndGood, Sp::sanctuary}},
        {5, 2, {Sp::lesserRestoration, Sp::zoneOfTruth}},
        {9, 2, {Sp::beaconOfHope, Sp::dispelMagic}},
        {13, 2, {Sp::freedomOfMovement, Sp::guardianOfFaith}},
        {17, 2, {Sp::commune, Sp::flameStrike}}}},
      {F::lifeDomainSpells,
       {{1, 2, {Sp::bless, Sp::cureWounds}},
        {3, 2, {Sp::lesserRestoration, Sp::spiritualWeapon}},
        {5, 2, {Sp::beaconOfHope, Sp::revivify}},
        {7, 2, {Sp::deathWard, Sp::guardianOfFaith}},
        {9, 2, {Sp::massCureWounds, Sp::raiseDead}}}},
  };
  for (const auto& [feature, expected] : cases) {
    SCOPED_TRACE(feature.rawValue());
    // `value()` throws when a feature has no effects, which fails the test at once instead of
    // reading an empty optional.
    const auto effects = feature.spellEffects().value();
    // Must be an ASSERT, because the loop indexes `expected` by the position in `effects`.
    ASSERT_EQ(effects.size(), expected.size());
    for (std::size_t i = 0; i < effects.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(effects[i]->type, T::select);
      EXPECT_TRUE(effects[i]->isCustom);
      EXPECT_EQ(effects[i]->level, expected[i].level);
      EXPECT_EQ(effects[i]->i1, expected[i].pick);
      // The index restarts at 0 for each feature, so the five `devotionOathSpells` rows carry 0 to
      // 4.
      EXPECT_EQ(effects[i]->i2, static_cast<std::int64_t>(i));
      EXPECT_EQ(effects[i]->customSpells, expected[i].spells);
      // A named list leaves the class, school and spell-level filters empty; the class-list test
      // checks the opposite.
      EXPECT_TRUE(effects[i]->casters.empty());
      EXPECT_TRUE(effects[i]->schools.empty());
      EXPECT_TRUE(effects[i]->levels.empty());
      EXPECT_FALSE(effects[i]->isAlwaysPrepared);
    }
  }
}

// Guards against someone removing the repeated spells, which would change both the sizes and the
// positions checked below.
TEST(DnDFeatureSpellsTest, CircleOfTheLandListsKeepSpellsOfTwoTerrainsTwice) {
  const auto effects = F(F::landCircleSpells).spellEffects().value();
  ASSERT_EQ(effects.size(), 4U);
  // Sizes include repeats: the level 7 list has 11 entries but 10 different spells, since
  // `freedomOfMovement` appears twice.
  const std::pair<std::int64_t, std::size_t> levelsAndSizes[] = {{3, 12}, {5, 14}, {7, 11}, {9, 12}};
  for (std::size_t i = 0; i < effects.size(); ++i) {
    EXPECT_EQ(effects[i]->level, levelsAndSizes[i].first);
    EXPECT_EQ(effects[i]->customSpells.size(), levelsAndSizes[i].second);
    EXPECT_EQ(effects[i]->i1, 2);
  }
  // Fixed positions show that both copies survive and that the order of the list is kept.
  EXPECT_EQ(effects[0]->customSpells[5], Sp::spiderClimb);
  EXPECT_EQ(effects[0]->customSpells[8], Sp::spiderClimb);
  EXPECT_EQ(effects[2]->customSpells[0], Sp::freedomOfMovement);
  EXPECT_EQ(effects[2]->customSpells[3], Sp::freedomOfMovement);
  EXPECT_EQ(effects[3]->customSpells.front(), Sp::communeWithNature);
  EXPECT_EQ(effects[3]->customSpells.back(), Sp::cloudkill);
}

TEST(DnDFeatureSpellsTest, TheFiendExpandsTheSpellList) {
  const auto effects = F(F::theFiendExpandedSpellList).spellEffects().value();
  ASSERT_EQ(effects.size(), 1U);
  EXPECT_EQ(effects[0]->type, T::expandedSpellList);
  EXPECT_TRUE(effects[0]->isCustom);
  EXPECT_EQ(effects[0]->level, 1);
  // The table row holds a pick of 0, but an expanded list has nothing to pick, so neither the pick
  // nor the index may appear on the effect.
  EXPECT_FALSE(effects[0]->i1);
  EXPECT_FALSE(effects[0]->i2);
  EXPECT_EQ(effects[0]->customSpells,
            (std::vector<DnDSpells>{Sp::burningHands, Sp::command, Sp::blindnessDeafness, Sp::scorchingRay,
                                    Sp::fireball, Sp::stinkingCloud, Sp::fireShield, Sp::wallOfFire,
                                    Sp::flameStrike, Sp::hallow}));
  // Its effect is not of type `select`, so no choices remain and the call returns no value.
  EXPECT_FALSE(F(F::theFiendExpandedSpellList).spellOptions());
}

// A choice by class list: (level, pick, classes, spell levels).
struct ByClass {
  // Not optional, unlike in `ListedSpells`: each class-list case here has a level. Don't confuse
  // it with `spellLevels`, the levels of the spells on offer.
  std::int64_t level;
  std::int64_t pick;
  std::vector<DnDClasses> classes;
  std::vector<std::int64_t> spellLevels;
};

// A case with several rows expects them in table order. `spellMastery` has two rows at the same
// level 18 that differ only in spell level, so swapping them would fail.
TEST(DnDFeatureSpellsTest, ChoicesByClassListAndSpellLevel) {
  const std::vector<DnDClasses>& all = DnDClasses::constants::all();
  const std::vector<DnDClasses> wizard{DnDClasses::wizard};
  const std::vector<DnDClasses> warlock{DnDClasses::warlock};
  const std::pair<F, std::vector<ByClass>> cases[] = {
      {F::additionalMagicialSecrets, {{6, 2, all, spellLevels(0, 3)}}},
      {F::bonusCantrip, {{2, 1, {DnDClasses::druid}, {0}}}},
      {F::highElfCantrip, {{1, 1, wizard, {0}}}},
      {F::magicalSecrets,
       {{10, 2, all, spellLevels(0, 5)}, {14, 2, all, spellLevels(0, 7)}, {18, 2, all, spellLevels(0, 9)}}},
      {F::spellMastery, {{18, 1, wizard, {1}}, {18, 1, wizard, {2}}}},
      {F::signatureSpells, {{20, 2, wizard, {3}}}},
      {F::mysticArcanum6th, {{11, 1, warlock, {6}}}},
      {F::mysticArcanum7th, {{13, 1, warlock, {7}}}},
      {F::mysticArcanum8th, {{15, 1, warlock, {8}}}},
      {F::mysticArcanum9th, {{17, 1, warlock, {9}}}},
      {F::pactOfTheTome, {{3, 3, all, {0}}}},
  };
  for (const auto& [feature, expected] : cases) {
    SCOPED_TRACE(feature.rawValue());
    const auto effects = feature.spellEffects().value();
    ASSERT_EQ(effects.size(), expected.size());
    for (std::size_t i = 0; i < effects.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(effects[i]->type, T::select);
      // Tells a class-list effect from a named list, and is the flag spellOptionOf branches on.
      EXPECT_FALSE(effects[i]->isCustom);
      EXPECT_EQ(effects[i]->level, expected[i].level);
      EXPECT_EQ(effects[i]->i1, expected[i].pick);
      EXPECT_EQ(effects[i]->i2, static_cast<std::int64_t>(i));
      EXPECT_EQ(effects[i]->casters, expected[i].classes);
      EXPECT_EQ(effects[i]->schools, kEverySchool);
      EXPECT_EQ(effects[i]->levels, expected[i].spellLevels);
      EXPECT_TRUE(effects[i]->customSpells.empty());
    }
  }
  // The expected and actual class lists both come from `all()`, so the comparisons above would not
  // notice a change in it; the fixed size does.
  EXPECT_EQ(all.size(), 12U);
}

// Index 0 stands for level 1 with six spells, and the other nineteen rows add two each, 44 in
// total. The spell levels stay 1 to 9 at each level; the table does not narrow them to what a
// wizard of that level can cast.
TEST(DnDFeatureSpellsTest, TheSpellbookGrowsByTwoSpellsEachLevel) {
  const auto effects = F(F::wizardSpellbook).spellEffects().value();
  ASSERT_EQ(effects.size(), 20U);
  for (std::size_t i = 0; i < effects.size(); ++i) {
    EXPECT_EQ(effects[i]->level, static_cast<std::int64_t>(i) + 1);
    EXPECT_EQ(effects[i]->i2, static_cast<std::int64_t>(i));
    EXPECT_EQ(effects[i]->i1, i == 0 ? 6 : 2);
    EXPECT_EQ(effects[i]->casters, std::vector<DnDClasses>{DnDClasses::wizard});
    EXPECT_EQ(effects[i]->levels, spellLevels(1, 9));
  }
}

// When the pick equals the list length, the spells must land in `free`, with both the number and
// the selection list left unset.
TEST(DnDFeatureSpellsTest, OptionsGrantListedSpellsOutright) {
  const auto thaumaturgy = F(F::infernalLegacyThaumaturgy).spellOptions().value();
  ASSERT_EQ(thaumaturgy.size(), 1U);
  EXPECT_FALSE(thaumaturgy[0]->level);
  EXPECT_EQ(thaumaturgy[0]->free, std::vector<DnDSpells>{Sp::thaumaturgy});
  EXPECT_FALSE(thaumaturgy[0]->numSpells);
  EXPECT_FALSE(thaumaturgy[0]->select);
  EXPECT_EQ(thaumaturgy[0]->castingAbility, DnDStats::charisma);

  const auto darkness = F(F::infernalLegacyDarkness).spellOptions().value();
  // Indexing without a size check works because spellOptions never returns an empty vector.
  EXPECT_EQ(darkness[0]->level, 5);
  EXPECT_EQ(darkness[0]->castingAbility, DnDStats::charisma);

  const auto devotion = F(F::devotionOathSpells).spellOptions().value();
  ASSERT_EQ(devotion.size(), 5U);
  EXPECT_EQ(devotion[4]->level, 17);
  EXPECT_EQ(devotion[4]->free, (std::vector<DnDSpells>{Sp::commune, Sp::flameStrike}));
  // Only features in the casting ability table fix an ability, and this one has no entry there.
  EXPECT_FALSE(devotion[4]->castingAbility);
}

// The counterpart of the outright grant: a pick of 2 is below each list's length, so the list goes
// to `select` and `free` stays unset.
TEST(DnDFeatureSpellsTest, OptionsPickFromALongerList) {
  const auto options = F(F::landCircleSpells).spellOptions().value();
  ASSERT_EQ(options.size(), 4U);
  const std::size_t sizes[] = {12, 14, 11, 12};
  for (std::size_t i = 0; i < options.size(); ++i) {
    EXPECT_FALSE(options[i]->free);
    EXPECT_EQ(options[i]->numSpells, 2);
    // Stops before the next line dereferences an empty optional.
    ASSERT_TRUE(options[i]->select);
    EXPECT_EQ(options[i]->select->size(), sizes[i]);
    EXPECT_FALSE(options[i]->casters);
  }
}

// Class-list options set `casters` and `levels` and leave both spell lists unset. The first
// feature has a fixed casting ability and the second has none.
TEST(DnDFeatureSpellsTest, OptionsByClassListKeepClassesAndSpellLevels) {
  const auto cantrip = F(F::highElfCantrip).spellOptions().value();
  ASSERT_EQ(cantrip.size(), 1U);
  EXPECT_EQ(cantrip[0]->level, 1);
  EXPECT_EQ(cantrip[0]->numSpells, 1);
  EXPECT_EQ(cantrip[0]->casters, std::vector<DnDClasses>{DnDClasses::wizard});
  EXPECT_EQ(cantrip[0]->levels, std::vector<std::int64_t>{0});
  EXPECT_EQ(cantrip[0]->castingAbility, DnDStats::intelligence);
  EXPECT_FALSE(cantrip[0]->free);
  EXPECT_FALSE(cantrip[0]->select);

  const auto secrets = F(F::magicalSecrets).spellOptions().value();
  ASSERT_EQ(secrets.size(), 3U);
  EXPECT_EQ(secrets[2]->level, 18);
  EXPECT_EQ(secrets[2]->levels, spellLevels(0, 9));
  EXPECT_EQ(secrets[2]->casters->size(), 12U);
  EXPECT_FALSE(secrets[2]->castingAbility);
}

// Runs over the whole feature set, so it also catches an effect lost on the way to an option: a
// row whose pick exceeded its list would leave fewer options than effects.
TEST(DnDFeatureSpellsTest, EveryGrantingFeatureButTheFiendGivesOptions) {
  std::size_t withOptions = 0;
  for (F feature : F::allCases()) {
    const auto effects = feature.spellEffects();
    const auto options = feature.spellOptions();
    if (!effects) {
      EXPECT_FALSE(options) << feature.rawValue();
      continue;
    }
    // Skipped without a failure here; the final count allows just one granting feature to take
    // this path.
    if (!options) continue;
    ++withOptions;
    EXPECT_EQ(options->size(), effects->size()) << feature.rawValue();
    // Starts at 1 to compare each option with the one before it. A missing level counts as 0, as
    // in the sort being checked, and equal levels are allowed.
    for (std::size_t i = 1; i < options->size(); ++i)
      EXPECT_LE((*options)[i - 1]->level.value_or(0), (*options)[i]->level.value_or(0)) << feature.rawValue();
  }
  EXPECT_EQ(withOptions, 24U);
}

// The table is built once and shared, so a result that aliased it would carry these edits into the
// second call. The fresh result must still have both spells and a pick of 2.
TEST(DnDFeatureSpellsTest, EachCallBuildsNewRecords) {
  auto effects = F(F::emptyBody).spellEffects().value();
  effects[0]->customSpells.clear();
  effects[0]->i1 = 9;
  const auto again = F(F::emptyBody).spellEffects().value();
  EXPECT_EQ(again[0]->customSpells.size(), 2U);
  EXPECT_EQ(again[0]->i1, 2);
}

} // namespace
} // namespace quorin
