/*
 * Checks the shared feature helpers against containers built on a temporary store. Small builders
 * make a stored feature, a spell effect and a built-in spell, and the tests combine them into
 * lists whose order and repeats are known. Each test that stores entities declares its store
 * first, because the containers and spells hold plain pointers to entities inserted in it.
 */
#include "app/universal/races/building_block_features.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using quorin::DnDFeatureType;
using quorin::DnDSpecialEffectType;
using quorin::DnDSpells;
using Names = std::vector<std::string>;

// Picks the feature kind from the level: 1 and up makes a leveled feature, while 0 makes one
// without a level. The container points at the stored feature, so the store has to outlive the use
// of the result.
std::shared_ptr<UVLFeatureContainer> storedContainer(testing::ScopedStore& store, const std::string& name,
                                                     std::int16_t level) {
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName(name).ok());
  EXPECT_TRUE(feature->setLevel(level).ok());
  return std::make_shared<UVLFeatureContainer>(level >= 1 ? DnDFeatureType::leveledFeature
                                                          : DnDFeatureType::noLevelFeature,
                                               true, feature, std::nullopt, std::nullopt);
}

// A type of none builds an effect that belongs to no kind, which the expanded-spell gathering must
// pass over.
std::shared_ptr<VLSESpells> blockSpellEffect(std::optional<DnDSpecialEffectType> type,
                                             std::vector<UVLSpell> spells) {
  auto effect = std::make_shared<VLSESpells>(true);
  effect->type = type;
  effect->customSpells = std::move(spells);
  return effect;
}

UVLSpell builtInBlockSpell(DnDSpells spell) {
  return UVLSpell{false, spell, nullptr};
}

// Reads the built-in spell when there is one and otherwise follows customSpell, so a spell passed
// here needs one of the two.
Names blockSpellNames(const std::vector<UVLSpell>& spells) {
  Names names;
  for (const UVLSpell& spell : spells)
    names.push_back(spell.spell ? spell.spell->rawValue() : spell.customSpell->name().value_or(""));
  return names;
}

TEST(BuildingBlockFeatures, ExpandedSpellsOnceInAFeatureRepeatedAcrossFeaturesByLevel) {
  testing::ScopedStore store;
  const DnDSpecialEffectType expanded = DnDSpecialEffectType::expandedSpellList;
  auto first = storedContainer(store, "Gift", 1);
  // Fireball stands in two expanded lists of the same feature and must count once. Light stands
  // only in a select effect and an effect without a type, so it must not appear at all.
  first->spellEffects = {
      blockSpellEffect(expanded, {builtInBlockSpell(DnDSpells::fireball)}),
      blockSpellEffect(expanded,
                       {builtInBlockSpell(DnDSpells::fireball), builtInBlockSpell(DnDSpells::shield)}),
      blockSpellEffect(DnDSpecialEffectType::select, {builtInBlockSpell(DnDSpells::light)}),
      blockSpellEffect(std::nullopt, {builtInBlockSpell(DnDSpells::light)})};
  auto second = storedContainer(store, "Curse", 2);
  second->spellEffects = {blockSpellEffect(expanded, {builtInBlockSpell(DnDSpells::fireball)})};

  // Shield is level 1 and fireball level 3, so shield moves to the front; the second fireball
  // comes from the other feature and stays.
  EXPECT_EQ(blockSpellNames(expandedSpellsOf({first, second})), (Names{"shield", "fireball", "fireball"}));

  // The features go in as Curse, then Gift, so the expected level order can only come from the
  // summary's own sorting.
  const ContentSummary summary = featureSummary("Hermit", {second, first}, 3);
  EXPECT_EQ(summary.name, "Hermit");
  EXPECT_EQ(summary.featureCount, 2);
  EXPECT_EQ(summary.features, (std::vector<std::pair<std::int64_t, std::string>>{{1, "Gift"}, {2, "Curse"}}));
  // Four spell effects on Gift and one on Curse make 5, whatever their type or number of spells.
  EXPECT_EQ(summary.spellOptionsCount, 5);
  EXPECT_EQ(summary.expandedSpellsCount, 3);
  EXPECT_FALSE(summary.hasSpellTable || summary.subCount || summary.customSpellListCount);
}

// Hex is named by both containers and keeps its place from the first, ahead of Bolt, although the
// second container lists Bolt first. The built-in light has no stored entity and adds nothing.
TEST(BuildingBlockFeatures, StoredSpellsOnceEachAtTheirFirstPlace) {
  testing::ScopedStore store;
  auto* hex = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(hex->setName("Hex").ok());
  auto* bolt = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(bolt->setName("Bolt").ok());
  const UVLSpell storedHex{true, std::nullopt, hex};
  const UVLSpell storedBolt{true, std::nullopt, bolt};
  auto race = storedContainer(store, "Witchblood", 0);
  race->spellEffects = {
      blockSpellEffect(DnDSpecialEffectType::select, {storedHex, builtInBlockSpell(DnDSpells::light)})};
  auto subrace = storedContainer(store, "Hexblood", 0);
  subrace->spellEffects = {blockSpellEffect(DnDSpecialEffectType::select, {storedBolt, storedHex})};
  EXPECT_EQ(customSpellsOfEffects({race, subrace}), (std::vector<CustomPSpell*>{hex, bolt}));
  EXPECT_TRUE(customSpellsOfEffects({}).empty());
}

TEST(BuildingBlockFeatures, NoneForAnEmptyList) {
  EXPECT_EQ(noneWhenEmpty(std::vector<int>{}), std::nullopt);
  EXPECT_EQ(noneWhenEmpty(std::vector<int>{1}), std::vector<int>{1});
}

TEST(BuildingBlockFeatures, SectionsHeadingsInTheMediumFontUnlessPlain) {
  EXPECT_EQ(detailSection("Bonds", "1. Ship", true), "Bonds\r\n1. Ship");
  EXPECT_EQ(detailSection("Bonds", "1. Ship", false), "<medium>Bonds</medium>\r\n1. Ship");
}

} // namespace
} // namespace velmora
