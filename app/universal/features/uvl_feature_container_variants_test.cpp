/*
 * Checks how a home-made feature finds its variants: the children of its stored group are matched
 * by name against the known features. The fixture's withVariants builds such a group from a list
 * of names. The tests then look at the order of the result, at what is left in cachedVariants and
 * at the children in the store, which reading must not change.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/stored_effects/connectors.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using platform::foundation::LogCapture;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using velmora::testing::insertFeature;
using velmora::testing::namesOf;

class FeatureVariants : public velmora::testing::FeatureCacheTest {
protected:
  /// A stored feature whose variant group names `childNames`.
  std::shared_ptr<UVLFeatureContainer>
  withVariants(const std::vector<std::optional<std::string>>& childNames) {
    CustomPFeature* parent = insertFeature("Shifting Form", "leveledFeature", 3);
    auto* group = store.context().insert<CustomPVariantFeatureGroup>();
    EXPECT_TRUE(parent->setVariantGroup(group).ok());
    for (const auto& name : childNames) {
      // makeConnector is given a plain text, so a child without a name is first made with an empty
      // one and then has its name cleared.
      VLCDConnector* child = makeConnector("feature", name.value_or(""), true);
      if (!name) {
        EXPECT_TRUE(child->setName(std::nullopt).ok());
      }
      EXPECT_TRUE(group->addToChildren(child).ok());
    }
    return convert(parent);
  }
};

TEST_F(FeatureVariants, BuiltInFeaturesAndFeaturesWithoutAGroupHaveNone) {
  EXPECT_TRUE(convert(DnDFeatures::rage)->variants().empty());
  const auto plain = convert(insertFeature("Plain", "leveledFeature", 1));
  const auto sentinel = convert(DnDFeatures::rage);
  // A marker that variants() would not compute itself. With no group it must return early, neither
  // serving nor overwriting this list, as the feature is not flagged as cached.
  plain->cachedVariants = {sentinel};
  EXPECT_TRUE(plain->variants().empty());
  EXPECT_EQ(plain->cachedVariants, UVLFeatureContainerList{sentinel}) << "left untouched";
}

// Reading the variants used to delete every stored child that matched no feature.
TEST_F(FeatureVariants, ChildrenMatchFeaturesByNameAndUnmatchedOnesStayStored) {
  insertFeature("Flame Form", "noLevelFeature");
  insertFeature("Frost Form", "noLevelFeature");
  // Two names differ from their feature only in case, one matches nothing and one is absent, so
  // three of five children are found and the uneven count is logged.
  const auto container = withVariants({"frost form", "Flame Form", "Missing Form", "RAGE", std::nullopt});
  // Has to exist before the call whose message it captures.
  LogCapture log;
  const UVLFeatureContainerList variants = container->variants();
  // The order follows the children's own spelling, in which capitals sort before small letters:
  // "Flame Form", "RAGE", then "frost form".
  EXPECT_EQ(namesOf(variants), (std::vector<std::string>{"Flame Form", "Rage", "Frost Form"}));
  EXPECT_TRUE(log.contains("uneven variant"));

  const auto& cached = cache.currentFeatureContainers(true);
  for (const auto& variant : variants)
    EXPECT_NE(std::ranges::find(cached, variant), cached.end())
        << "the cache's own object: " << variant->name();
  EXPECT_EQ(container->cachedVariants, variants);

  const auto* group = container->customFeature->variantGroup();
  ASSERT_EQ(group->children().size(), 5u);
  for (const VLCDConnector* child : group->children())
    EXPECT_FALSE(child->isDeleted());
}

TEST_F(FeatureVariants, ACachedContainerServesItsVariantsUntilTheyAreEmpty) {
  insertFeature("Flame Form", "noLevelFeature");
  const auto container = withVariants({"Flame Form"});
  // The flag alone is not enough: cachedVariants is still empty, so the first call computes the
  // list and keeps it.
  container->isCached = true;
  const UVLFeatureContainerList first = container->variants();
  ASSERT_EQ(first.size(), 1u);

  // Emptying the stored group makes the two sources differ, so the next answer shows which one was
  // used.
  EXPECT_TRUE(container->customFeature->variantGroup()->setChildren({}).ok());
  EXPECT_EQ(container->variants(), first) << "served from cachedVariants";
  container->cachedVariants.clear();
  EXPECT_TRUE(container->variants().empty()) << "an empty cached list is computed again";
}

} // namespace
