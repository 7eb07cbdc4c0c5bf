/*
 * Tests which objects a feature reports as connected, in what order, and which repeats are merged.
 * Stored content is inserted first and linked to the feature, which is then converted to a
 * container; effects are assigned to the container directly, with no stored effect rows. Results
 * are mostly compared as "kind: name" labels, so a failure prints readable text instead of
 * pointers.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/selection_groups/uvl_selection_group.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using quorin::DnDSpecialEffectType;
using velmora::testing::insertFeature;

/// "kind: name" of each object, in order.
std::vector<std::string> connectionLabelsOf(const UVLObjectList& objects) {
  std::vector<std::string> labels;
  for (const UVLObjectPtr& object : objects)
    labels.push_back(object->type.rawValue() + ": " + object->name());
  return labels;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own store and
// entities do not carry over.
class FeatureConnections : public ::testing::Test {
protected:
  template <typename Entity>
  Entity* named(const std::string& name) {
    auto* entity = store.context().insert<Entity>();
    EXPECT_TRUE(entity->setName(name).ok());
    return entity;
  }

  // The type is optional so that a test can also build an effect without one, which must
  // contribute no spells.
  std::shared_ptr<VLSESpells> spellEffect(std::optional<DnDSpecialEffectType> type,
                                          std::vector<UVLSpell> spells) {
    auto effect = std::make_shared<VLSESpells>(true);
    effect->type = type;
    effect->customSpells = std::move(spells);
    return effect;
  }

  velmora::testing::ScopedStore store;
};

TEST_F(FeatureConnections, FeatsAndMissingStoredFeaturesHaveNone) {
  CustomPFeature* feat = insertFeature("Brawler", "feat");
  // The class really holds the feat, so the empty result shows that the feat check wins over the
  // holders.
  EXPECT_TRUE(named<CustomPClass>("Pugilist")->addToFeatures(feat).ok());
  EXPECT_TRUE(convert(feat)->connectedObjects().empty());
  EXPECT_TRUE(
      UVLFeatureContainer(DnDFeatureType::feat, false, nullptr, std::nullopt, quorin::DnDFeats::grappler)
          .connectedObjects()
          .empty());
  // Marked home-made but without an entity: this covers the guard on the stored feature, not the
  // one on feats.
  EXPECT_TRUE(UVLFeatureContainer(DnDFeatureType::leveledFeature, true, nullptr, std::nullopt, std::nullopt)
                  .connectedObjects()
                  .empty());
}

TEST_F(FeatureConnections, HoldersComeFirstAndEffectContentOnce) {
  CustomPFeature* stored = insertFeature("Storm Soul", "leveledFeature", 3);
  EXPECT_TRUE(named<CustomPClass>("Tempest")->addToFeatures(stored).ok());
  // A second entity with the same name. Holders are not merged by name, so both are expected in
  // the result.
  EXPECT_TRUE(named<CustomPClass>("Tempest")->addToFeatures(stored).ok());
  EXPECT_TRUE(named<CustomPRace>("Stormborn")->addToFeatures(stored).ok());
  // Shares its name with the race above; the kind differs, so the two are not equal.
  EXPECT_TRUE(named<CustomPSubrace>("Stormborn")->addToFeatures(stored).ok());
  CustomPSelectionGroup* group = named<CustomPSelectionGroup>("Storm Gifts");
  auto* item = named<CustomPSelectionItem>("Storm Soul");
  EXPECT_TRUE(item->setGroup(group).ok());
  // Makes the group a holder through its item. The selection effect below names the same group
  // again, and the result must list it once.
  EXPECT_TRUE(stored->addToSelectionItems(item).ok());
  // This item has no group, so it must add no entry.
  EXPECT_TRUE(stored->addToSelectionItems(named<CustomPSelectionItem>("Loose Item")).ok());

  const auto container = convert(stored);
  auto selection = std::make_shared<VLSESelectionGroup>(quorin::DnDFeatureGroupType::custom, 1);
  selection->group = std::make_shared<UVLSelectionGroup>(UVLSelectionGroup{true, std::nullopt, group});
  container->selectionEffects = {selection};
  // The spell deliberately has the group's name, to show that an equal name alone does not merge
  // objects of different kinds.
  CustomPSpell* stormSpell = named<CustomPSpell>("Storm Gifts");
  const UVLSpell fireBolt{false, quorin::DnDSpells::fireBolt, nullptr};
  const UVLSpell shield{false, quorin::DnDSpells::shield, nullptr};
  // Fire Bolt is in two effects and must appear once. Shield is only in the effect without a type
  // and must not appear.
  container->spellEffects = {
      spellEffect(DnDSpecialEffectType::select, {fireBolt, UVLSpell{true, std::nullopt, stormSpell}}),
      spellEffect(DnDSpecialEffectType::expandedSpellList, {fireBolt}), spellEffect(std::nullopt, {shield})};
  const auto granted = convert(insertFeature("Spark", "noLevelFeature"));
  // The first effect grants no feature and must be passed over; only the second leads to an entry.
  container->freeFeatureEffects = {std::make_shared<VLSEFeatures>(1, nullptr, std::nullopt),
                                   std::make_shared<VLSEFeatures>(2, granted, std::nullopt)};

  const std::vector<std::string> labels = connectionLabelsOf(container->connectedObjects());
  // The two classes of one name are both held; the race and subrace too.
  EXPECT_EQ(std::ranges::count(labels, std::string("classObject: Tempest")), 2);
  EXPECT_EQ(std::ranges::count(labels, std::string("race: Stormborn")), 1);
  EXPECT_EQ(std::ranges::count(labels, std::string("subrace: Stormborn")), 1);
  // Only the last four entries are checked for order. The classes, race and subrace before them
  // are merely counted, so their relative order is left open.
  const std::vector<std::string> tail(labels.end() - 4, labels.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"selectionGroup: Storm Gifts", "spell: Fire Bolt",
                                            "spell: Storm Gifts", "feature: Spark"}));
  // Two classes, a race and a subrace make 4, and the tail adds 4 more. The total rules out
  // entries for Shield, the loose item and the empty grant.
  EXPECT_EQ(labels.size(), 8u);
}

TEST_F(FeatureConnections, BuiltInFeaturesListTheirOwners) {
  const std::vector<std::string> rage = connectionLabelsOf(convert(DnDFeatures::rage)->connectedObjects());
  // `ASSERT_FALSE` stops the test here, as `front()` on an empty vector is undefined.
  ASSERT_FALSE(rage.empty());
  EXPECT_EQ(rage.front(), "classObject: Barbarian");

  const UVLObjectList robe = convert(DnDFeatures::robeOfStarsProperties)->connectedObjects();
  ASSERT_FALSE(robe.empty());
  // The owner is a piece of equipment, so this covers the path whose object kind comes from the
  // equipment's type.
  EXPECT_EQ(robe.front()->type, UVLType::magicItem);
}

} // namespace
