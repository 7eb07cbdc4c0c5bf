/*
 * Checks how built-in and stored feats are merged, named, compared and wrapped. The fixture gives
 * each test a new store, and insertFeature reaches it without being handed it, so the store must
 * exist before the first insert. The callback list needs one more step: the main queue has to run
 * before its result is there.
 */
#include "app/universal/feats/uvl_feat.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using velmora::testing::insertFeature;

// Marks stored feats, so that equal names from the two sources can be told apart in the
// expectations.
std::vector<std::string> featNames(const std::vector<UVLFeat>& feats) {
  std::vector<std::string> names;
  for (const UVLFeat& feat : feats)
    names.push_back(feat.name() + (feat.isCustom ? " (stored)" : ""));
  return names;
}

class FeatTest : public ::testing::Test {
protected:
  velmora::testing::ScopedStore store;
  platform::services::VirtualClock clock;
};

TEST_F(FeatTest, WithoutStoredFeatsOnlyTheBuiltInFeatIsListed) {
  EXPECT_EQ(featNames(UVLFeat::allFeats()), std::vector<std::string>{"Grappler"});
}

TEST_F(FeatTest, StoredFeatsJoinInCaseSensitiveNameOrderAfterAnEqualBuiltInName) {
  insertFeature("GRAPPLER ", "feat");
  insertFeature("Grappler", "feat");
  insertFeature("alert", "feat");
  insertFeature("Athlete", "feat");
  // A stored feature of another type, which must not turn up in the list.
  insertFeature("Archer", "fightingStyle");
  // Capitals sort before small letters, so "alert" comes last and "GRAPPLER " before "Grappler".
  // The two spaces are the name's own trailing one and the one in the marker.
  EXPECT_EQ(featNames(UVLFeat::allFeats()),
            (std::vector<std::string>{"Athlete (stored)", "GRAPPLER  (stored)", "Grappler",
                                      "Grappler (stored)", "alert (stored)"}));
}

TEST_F(FeatTest, NamesFallBackAndCompareNormalised) {
  const UVLFeat builtIn{false, quorin::DnDFeats::grappler, nullptr};
  const UVLFeat shouted{true, std::nullopt, insertFeature("GRAPPLER ", "feat")};
  // Both names reduce to "grappler", and equal feats must hash alike to work as keys in hashed
  // containers.
  EXPECT_EQ(builtIn, shouted);
  EXPECT_EQ(std::hash<UVLFeat>{}(builtIn), std::hash<UVLFeat>{}(shouted));
  // Three ways to have no name: no entity, an entity without a name, and no built-in case.
  EXPECT_EQ((UVLFeat{true, std::nullopt, nullptr}).name(), "error");
  EXPECT_EQ((UVLFeat{true, std::nullopt, insertFeature(std::nullopt, "feat")}).name(), "error");
  EXPECT_EQ((UVLFeat{false, std::nullopt, nullptr}).name(), "error");
}

TEST_F(FeatTest, TheAsynchronousListArrivesOnALaterTurn) {
  CustomPFeature* stored = insertFeature("Brawler", "feat");
  // The optional tells a callback that has not run from one that brought an empty list.
  std::optional<std::vector<std::string>> delivered;
  UVLFeat::allFeats({stored}, [&](const std::vector<UVLFeat>& feats) { delivered = featNames(feats); });
  EXPECT_FALSE(delivered);
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_EQ(delivered, (std::vector<std::string>{"Brawler (stored)", "Grappler"}));
}

TEST_F(FeatTest, BuiltInBuildersMakeTheKindsOfTheBuiltInRule) {
  const std::shared_ptr<UVLObject> blank = UVLFeat::blankFeatObject();
  EXPECT_EQ(blank->type, UVLType::feature);
  ASSERT_TRUE(blank->feature);
  EXPECT_EQ(blank->feature->type, DnDFeatureType::feat);
  EXPECT_EQ(blank->feature->feat, quorin::DnDFeats::grappler);
  EXPECT_FALSE(blank->feature->isCustom);

  struct Case {
    DnDFeatures feature;
    DnDFeatureType expected;
  };
  // One feature stands for each expected kind, and the container must also stay free of a stored
  // entity.
  for (const Case& c : std::vector<Case>{{DnDFeatures::protection, DnDFeatureType::fightingStyle},
                                         {DnDFeatures::pactOfTheTome, DnDFeatureType::pactBoon},
                                         {DnDFeatures::twinned, DnDFeatureType::metamagicAugment},
                                         {DnDFeatures::rage, DnDFeatureType::leveledFeature},
                                         {DnDFeatures::darkvision, DnDFeatureType::noLevelFeature}}) {
    const auto container = UVLFeat::makeFeatureContainer(c.feature);
    EXPECT_EQ(container->type, c.expected) << c.feature.rawValue();
    EXPECT_EQ(container->feature, c.feature);
    EXPECT_FALSE(container->isCustom);
    EXPECT_EQ(container->customFeature, nullptr);
  }
}

} // namespace
