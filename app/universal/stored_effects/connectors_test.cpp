/*
 * Checks the search for a feature's variant connectors with three near matches and a later rename,
 * all on unsaved records in one scoped store.
 */
#include "app/universal/stored_effects/connectors.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

TEST(Connectors, VariantConnectorsAreThoseInAGroupThatCarryTheFeaturesName) {
  ScopedStore store;
  auto* feature = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(feature->setName(std::string("Storm Soul")));
  ASSERT_TRUE(feature->setType(std::string("leveledFeature")));
  auto* group = store.context().insert<CustomPVariantFeatureGroup>();
  VLCDConnector* listed = makeConnector("feature", "Storm Soul", true);
  ASSERT_TRUE(group->addToChildren(listed));
  // In the group like `listed`, but different in letter case, so it shows that names are compared
  // exactly.
  VLCDConnector* otherCase = makeConnector("feature", "storm soul", true);
  ASSERT_TRUE(group->addToChildren(otherCase));
  (void)makeConnector("equipment", "Storm Soul", true); // same name, in no group
  // The container refers to the stored feature and does not freeze its name, so the rename below
  // takes effect without building a new container.
  const UVLFeatureContainer container(quorin::DnDFeatureType::leveledFeature, true, feature, std::nullopt,
                                      std::nullopt);
  EXPECT_EQ(getVariantConnectorsFor(container), std::vector<VLCDConnector*>{listed});

  // Renamed, the feature is no longer listed where its old name is.
  ASSERT_TRUE(feature->setName(std::string("Tempest Soul")));
  // The connector still says "Storm Soul": renaming a feature does not update connectors, so the
  // link by name is gone.
  EXPECT_TRUE(getVariantConnectorsFor(container).empty());
}

} // namespace
