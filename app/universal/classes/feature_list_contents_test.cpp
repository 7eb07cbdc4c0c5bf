/*
 * Checks what can be read from a list of feature containers: expanded spells, stored spells of the
 * effects, home-made features granted by others, and the level and name summary. The helpers build
 * containers and effects in memory, and only the home-made spells and features behind them live in
 * the scoped store. The tests on effects fill spellEffects or freeFeatureEffects directly, then
 * pass the containers in a chosen order, which matters for the spell results.
 */
#include "app/universal/classes/feature_list_contents.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/building_block_features.h"
#include "framework/data/classes/dnd_features.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDFeatureType;
using quorin::DnDSpecialEffectType;
using velmora::testing::ScopedStore;

UVLSpell builtInSpell(quorin::DnDSpells spell) {
  return UVLSpell{false, spell, nullptr};
}

UVLSpell homeMadeListedSpell(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(stored->setName(name).ok());
  return UVLSpell{true, std::nullopt, stored};
}

std::shared_ptr<VLSESpells> spellEffect(DnDSpecialEffectType type, std::vector<UVLSpell> spells) {
  auto effect = std::make_shared<VLSESpells>(true);
  effect->type = type;
  effect->customSpells = std::move(spells);
  return effect;
}

std::shared_ptr<UVLFeatureContainer> homeMadeListedFeature(ScopedStore& store, const std::string& name,
                                                           std::int64_t level) {
  auto* stored = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setLevel(level).ok());
  return std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, true, stored, std::nullopt,
                                               std::nullopt);
}

using velmora::testing::namesOf;

TEST(FeatureListContents, ExpandedSpellsDropRepeatsWithinAFeatureOnly) {
  ScopedStore store;
  const UVLSpell fireBolt = builtInSpell(quorin::DnDSpells::allCases().front());
  const UVLSpell hex = homeMadeListedSpell(store, "Hex Bolt");
  // A separate stored spell whose name differs from Hex Bolt only in case and a leading space, so
  // it must count as the same spell.
  const UVLSpell hexAgain = homeMadeListedSpell(store, " hex bolt");
  const UVLSpell chosen = homeMadeListedSpell(store, "Chosen Spell");
  auto first = homeMadeListedFeature(store, "First", 1);
  // hexAgain sits in a second effect of the same feature and is still dropped, so repeats are
  // matched across effects. The spell of the select effect must not appear at all.
  first->spellEffects = {spellEffect(DnDSpecialEffectType::expandedSpellList, {hex, fireBolt}),
                         spellEffect(DnDSpecialEffectType::select, {chosen}),
                         spellEffect(DnDSpecialEffectType::expandedSpellList, {hexAgain})};
  auto second = homeMadeListedFeature(store, "Second", 3);
  second->spellEffects = {spellEffect(DnDSpecialEffectType::expandedSpellList, {hex})};
  const UVLFeatureContainerList features{first, second};

  EXPECT_EQ(namesOf(expandedSpellsInFeatureOrder(features)),
            (std::vector<std::string>{"Hex Bolt", fireBolt.name(), "Hex Bolt"}));
}

TEST(FeatureListContents, CustomSpellsAreTheStoredSpellsOfTheEffectsOnce) {
  ScopedStore store;
  const UVLSpell hex = homeMadeListedSpell(store, "Hex Bolt");
  const UVLSpell ward = homeMadeListedSpell(store, "Ward");
  auto first = homeMadeListedFeature(store, "First", 1);
  // A select effect counts here, unlike for the expanded spells, and the built-in spell has no
  // stored object to return.
  first->spellEffects = {
      spellEffect(DnDSpecialEffectType::select, {hex, builtInSpell(quorin::DnDSpells::allCases().front())})};
  auto second = homeMadeListedFeature(store, "Second", 2);
  second->spellEffects = {spellEffect(DnDSpecialEffectType::expandedSpellList, {ward, hex})};
  const auto spells = customSpellsOfEffects({first, second});
  // Hex is met first in the first feature, so it leads although the second effect lists Ward
  // before it, and it is not repeated.
  EXPECT_EQ(spells, (std::vector<CustomPSpell*>{hex.customSpell, ward.customSpell}));

  auto onlyBuiltIn = homeMadeListedFeature(store, "Third", 2);
  onlyBuiltIn->spellEffects = {
      spellEffect(DnDSpecialEffectType::select, {builtInSpell(quorin::DnDSpells::allCases().front())})};
  EXPECT_TRUE(customSpellsOfEffects({onlyBuiltIn}).empty());
  EXPECT_TRUE(customSpellsOfEffects({}).empty());
}

TEST(FeatureListContents, PulledInFeaturesAreTheHomeMadeFeaturesGrantedByHomeMadeFeatures) {
  ScopedStore store;
  auto granted = homeMadeListedFeature(store, "Granted", 1);
  auto alsoGranted = homeMadeListedFeature(store, "Also Granted", 2);
  auto builtIn = std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, false, nullptr,
                                                       quorin::DnDFeatures::rage, std::nullopt);
  auto granting = homeMadeListedFeature(store, "Granting", 1);
  // Three grants, of which only the home-made one can be returned: one leads to a built-in feature
  // and one to no feature at all.
  granting->freeFeatureEffects = {std::make_shared<VLSEFeatures>(1, granted, std::nullopt),
                                  std::make_shared<VLSEFeatures>(1, builtIn, std::nullopt),
                                  std::make_shared<VLSEFeatures>(1, nullptr, std::nullopt)};
  auto builtInGranting = std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, false, nullptr,
                                                               quorin::DnDFeatures::frenzy, std::nullopt);
  // A home-made feature granted by a built-in one is not counted, so Also Granted must be missing
  // below.
  builtInGranting->freeFeatureEffects = {std::make_shared<VLSEFeatures>(1, alsoGranted, std::nullopt)};
  // Granted is itself in the list as well and still comes out once; Granting is not returned,
  // since nothing grants it.
  EXPECT_EQ(customFeaturesLedToBy({granting, builtInGranting, granted}),
            std::vector<CustomPFeature*>{granted->customFeature});
}

TEST(FeatureListContents, TheSummaryListsLevelAndNameInFeatureOrder) {
  ScopedStore store;
  auto zeal = homeMadeListedFeature(store, "Zeal", 3);
  auto aura = homeMadeListedFeature(store, "Aura", 3);
  // This container is marked home-made but has no stored feature, so it has no level; the test
  // checks just its 0 and not its name.
  auto feat =
      std::make_shared<UVLFeatureContainer>(DnDFeatureType::feat, true, nullptr, std::nullopt, std::nullopt);
  const auto summary = featureSummary("Test", {zeal, aura, feat}, 0).features;
  ASSERT_EQ(summary.size(), 3u);
  EXPECT_EQ(summary[0].first, 0); // a feat sorts among the level-0 entries
  EXPECT_EQ(summary[1], std::make_pair(std::int64_t{3}, std::string("Aura")));
  EXPECT_EQ(summary[2], std::make_pair(std::int64_t{3}, std::string("Zeal")));
}

} // namespace
