/*
 * Checks how a container's effect getters choose between their own lists, the store and the
 * built-in features. Most tests attach records to a stored feature through a small fixture, call a
 * getter and compare levels, names or console lines. Others walk over the framework's features and
 * compare the getters with what the framework offers. Together they fix the sorting, the handling
 * of unreadable records and the point at which cached lists are renewed.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/stored_effects/rule_effect_writers.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_charges.h"
#include "framework/effects/vlse_concentration.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_equation.h"
#include "framework/effects/vlse_table.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDFeatures;
using quorin::DnDStats;
using velmora::testing::ScopedStore;

/// A stored feature with an empty effects record, held by a home-made container.
struct StoredFeature {
  CustomPFeature* feature;
  // The same record that is set on the feature, so whatever a test adds to it is found by the
  // container's next read from the store.
  CustomPEffects* effects;
  std::shared_ptr<UVLFeatureContainer> container;
};

// The container starts with empty lists and isCustom set, which makes its getters read the store
// until a test fills or caches something.
StoredFeature storedEffectFeature(ScopedStore& store, const std::string& name) {
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName(name));
  EXPECT_TRUE(feature->setType(std::string("leveledFeature")));
  auto* effects = store.context().insert<CustomPEffects>();
  EXPECT_TRUE(feature->setEffects(effects));
  auto container = std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true,
                                                         feature, std::nullopt, std::nullopt);
  return {feature, effects, container};
}

/// A record whose kind names no special effect.
CustomPNSpecialEffectObject* unreadable(ScopedStore& store, const std::string& type) {
  auto* record = store.context().insert<CustomPNSpecialEffectObject>();
  EXPECT_TRUE(record->setType(type));
  return record;
}

// Reduces a list to its levels, keeping their order and the difference between no level and level
// 0, which sorting treats alike.
template <class Effect>
std::vector<std::optional<std::int64_t>> levels(const EffectList<Effect>& effects) {
  std::vector<std::optional<std::int64_t>> found;
  for (const auto& effect : effects)
    found.push_back(effect->level);
  return found;
}

TEST(FeatureEffectLists, UnreadableStoredEffectsAreLeftOutAndTheRestSortedByLevel) {
  ScopedStore store;
  auto stored = storedEffectFeature(store, "Stone Skin");
  ASSERT_TRUE(stored.effects->addToAbilityScores(
      storedEffect(*quorin::VLSEAbilityScore::bonus(1, {DnDStats::strength}, 5))));
  // Placed between two good records to show that reading goes on after a failure.
  ASSERT_TRUE(stored.effects->addToAbilityScores(unreadable(store, "notAKind")));
  ASSERT_TRUE(stored.effects->addToAbilityScores(
      storedEffect(*quorin::VLSEAbilityScore::bonus(2, {DnDStats::wisdom}, 2))));
  // Capturing begins before the getter runs, as the console lines are written during the read.
  platform::foundation::LogCapture log;
  // The records went in with levels 5 and 2, so the result proves sorting as well as skipping.
  EXPECT_EQ(levels(stored.container->getAbilityScoreEffects()),
            (std::vector<std::optional<std::int64_t>>{2, 5}));
  // Ability scores are a quiet kind, so the skipped record leaves no line.
  EXPECT_TRUE(log.lines().empty());
}

TEST(FeatureEffectLists, OneUnreadableEffectNoLongerEmptiesItsWholeList) {
  ScopedStore store;
  auto stored = storedEffectFeature(store, "Cold Blood");
  ASSERT_TRUE(stored.effects->addToResistances(
      storedEffect(*quorin::VLSEConditions::damageResistance({quorin::DnDDamageTypes::cold}, 3))));
  ASSERT_TRUE(stored.effects->addToResistances(unreadable(store, "notAKind")));
  ASSERT_TRUE(stored.effects->addToResistances(
      storedEffect(*quorin::VLSEConditions::damageResistance({quorin::DnDDamageTypes::fire}, std::nullopt))));
  platform::foundation::LogCapture log;
  // The record without a level was added last but counts as 0 and moves ahead of level 3.
  EXPECT_EQ(levels(stored.container->getResistanceEffects()),
            (std::vector<std::optional<std::int64_t>>{std::nullopt, 3}));
  // Exactly one line is expected, made of the kind's word, the feature's name and the record's
  // type.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"failed resistance obj conversion : Cold Blood, notAKind"});
}

TEST(FeatureEffectLists, AnUnreadableSelectionIsNamedOnTheConsole) {
  ScopedStore store;
  auto stored = storedEffectFeature(store, "Chooser");
  // The one readable record of the three: a terrain selection with b1 set and i1 at 1.
  auto* fromAll = store.context().insert<CustomPNSpecialEffectObject>();
  ASSERT_TRUE(fromAll->setType(std::string("terrain")));
  ASSERT_TRUE(fromAll->setB1(true));
  ASSERT_TRUE(fromAll->setI1(1));
  ASSERT_TRUE(stored.effects->addToSelections(fromAll));
  ASSERT_TRUE(stored.effects->addToSelections(unreadable(store, "skillExpert")));
  // This record has no type at all, which is why its line ends in ERR_TYPE.
  ASSERT_TRUE(stored.effects->addToSelections(store.context().insert<CustomPNSpecialEffectObject>()));
  platform::foundation::LogCapture log;
  EXPECT_EQ(stored.container->getSelectionEffects().size(), 1u);
  EXPECT_TRUE(log.contains("failed selection obj conversion : Chooser, skillExpert"));
  EXPECT_TRUE(log.contains("failed selection obj conversion : Chooser, ERR_TYPE"));
}

TEST(FeatureEffectLists, AFilledListIsAnsweredAsItIsUntilCachedAgain) {
  ScopedStore store;
  auto stored = storedEffectFeature(store, "Grower");
  ASSERT_TRUE(stored.effects->addToAbilityScores(
      storedEffect(*quorin::VLSEAbilityScore::bonus(1, {DnDStats::dexterity}, 1))));
  stored.container->cacheEffects();
  const auto cached = stored.container->getAbilityScoreEffects();
  ASSERT_EQ(cached.size(), 1u);
  ASSERT_TRUE(stored.effects->addToAbilityScores(
      storedEffect(*quorin::VLSEAbilityScore::bonus(1, {DnDStats::dexterity}, 4))));
  // The store now holds two records, but the filled list still answers with the one effect read
  // earlier.
  EXPECT_EQ(stored.container->getAbilityScoreEffects(), cached);
  stored.container->cacheEffects();
  // cacheEffects clears before it reads, which is what lets the second record appear.
  EXPECT_EQ(stored.container->getAbilityScoreEffects().size(), 2u);
  EXPECT_TRUE(stored.container->isCached);
}

TEST(FeatureEffectLists, ClearingEmptiesOnlyTheListsThatCachingFills) {
  ScopedStore store;
  auto stored = storedEffectFeature(store, "Cleared");
  // The lists are filled by hand, one that clearCache empties and one that it does not touch, so
  // no stored record plays a part.
  stored.container->abilityScoresEffects = {quorin::VLSEAbilityScore::bonus(1, {DnDStats::dexterity}, 1)};
  stored.container->languageEffects = {std::make_shared<VLSELanguage>()};
  stored.container->isCached = true;
  stored.container->clearCache();
  EXPECT_TRUE(stored.container->abilityScoresEffects.empty());
  // Languages are not filled by cacheEffects, so clearing must not throw away what was put there
  // directly.
  EXPECT_EQ(stored.container->languageEffects.size(), 1u);
  EXPECT_FALSE(stored.container->isCached);
}

TEST(FeatureEffectLists, ConcentrationKeepsItsOwnKindsAndALevelBelowOneIsNone) {
  ScopedStore store;
  auto stored = storedEffectFeature(store, "Focus");
  const std::vector<quorin::DnDSpecialEffectType> kinds{quorin::DnDSpecialEffectType::advantage};
  ASSERT_TRUE(stored.effects->addToConcentrations(
      storedEffect(*quorin::VLSEConcentration::isAdvantage(true, 1), kinds)));
  auto* unleveled = storedEffect(*quorin::VLSEConcentration::isAdvantage(true, std::nullopt), kinds);
  // A stored level of 0 is read back as no level, which the expected list shows as nullopt and not
  // as 0.
  ASSERT_TRUE(unleveled->setLevel(0));
  ASSERT_TRUE(stored.effects->addToConcentrations(unleveled));
  // The third record is left out because of its type, so two of the three remain.
  ASSERT_TRUE(stored.effects->addToConcentrations(unreadable(store, "proficiency")));
  // Stored as level 1 and then none, they come back reversed because no level sorts as 0.
  EXPECT_EQ(levels(stored.container->getConcentrationEffects()),
            (std::vector<std::optional<std::int64_t>>{std::nullopt, 1}));
}

TEST(FeatureEffectLists, StoredTablesWithoutRowsAreLeftOutAndNamelessOnesComeFirst) {
  ScopedStore store;
  auto stored = storedEffectFeature(store, "Tables");
  const auto addTable = [&](std::optional<std::string> name, bool withRow) {
    auto* table = store.context().insert<CDMSInformationTable>();
    EXPECT_TRUE(table->setName(name));
    if (withRow) {
      // The row is linked to the table from the row's side, and one such row is enough for the
      // table to be kept.
      EXPECT_TRUE(store.context().insert<CDMSTableRow>()->setInformationTable(table));
    }
    EXPECT_TRUE(stored.effects->addToTables(table));
  };
  // Three tables go in. "Empty" has no row and is dropped, and the nameless one, added last, sorts
  // as an empty string ahead of "Wild Magic".
  addTable(std::string("Wild Magic"), true);
  addTable(std::string("Empty"), false);
  addTable(std::nullopt, true);
  const auto tables = stored.container->getTableEffects();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->name, "");
  EXPECT_EQ(tables[1]->name, "Wild Magic");
}

TEST(FeatureEffectLists, ABuiltInFeatureGivesItsFrameworkEffects) {
  for (const DnDFeatures feature : DnDFeatures::allCases()) {
    const auto unarmored = feature.unarmoredOptions();
    const auto bonuses = feature.armorClassBonusOptions();
    // Features with neither list have nothing to compare.
    if (!unarmored && !bonuses) continue;
    const auto container = convert(feature);
    std::vector<std::string> expected;
    // The expected texts follow the order the getter must keep: unarmored options first, then
    // bonuses, without sorting by level.
    for (const auto& effect : unarmored.value_or(EffectList<quorin::VLSEArmorClass>{}))
      expected.push_back(effect->readable());
    for (const auto& effect : bonuses.value_or(EffectList<quorin::VLSEArmorClass>{}))
      expected.push_back(effect->readable());
    std::vector<std::string> found;
    for (const auto& effect : container->getArmorClassEffects())
      found.push_back(effect->readable());
    EXPECT_EQ(found, expected) << feature.rawValue();
  }
}

TEST(FeatureEffectLists, BuiltInChargesAreSortedByLevel) {
  std::size_t checked = 0;
  for (const DnDFeatures feature : DnDFeatures::allCases()) {
    if (!feature.chargeOptions()) continue;
    const auto found = levels(convert(feature)->getChargeEffects());
    // Compares a missing level as 0, just as the sorting in the getter does; comparing the
    // optionals directly would treat none and 0 as different.
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](auto lhs, auto rhs) {
      return lhs.value_or(0) < rhs.value_or(0);
    })) << feature.rawValue();
    ++checked;
  }
  // Without this count the test would also pass if no feature had charges and the loop checked
  // nothing.
  EXPECT_GT(checked, 0u);
}

// The container is not home-made and has no feature, only a feat, so the getters find neither a
// stored nor a built-in source and return empty lists.
TEST(FeatureEffectLists, ABuiltInFeatHasNoEffects) {
  const UVLFeatureContainer feat(quorin::DnDFeatureType::feat, false, nullptr, std::nullopt,
                                 quorin::DnDFeats(quorin::DnDFeats::grappler));
  EXPECT_TRUE(feat.getAbilityScoreEffects().empty());
  EXPECT_TRUE(feat.getSelectionEffects().empty());
  EXPECT_TRUE(feat.getToHitEffects().empty());
  EXPECT_TRUE(feat.getSpellEffects().empty());
}

} // namespace
