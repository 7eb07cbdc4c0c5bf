/*
 * Checks what a magic item brings along for export: the stored variants of its home-made
 * properties, the spells its features name and their tables. The fixture builds an item in the
 * test store with one home-made and one built-in property, and the tests vary which variant names
 * hang below the home-made one.
 */
#include "app/universal/equipment/uvl_magic_item.h"

#include "app/store/velmora_model.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/stored_effects/connectors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDEquipment;
using testing::insertFeature;

class UVLMagicItemExportsTest : public testing::FeatureCacheTest {
protected:
  /// A home-made item whose properties are a stored feature with variants named `variantNames`,
  /// and the built-in rage.
  CustomPMagicItem* itemWithVariants(const std::vector<std::string>& variantNames) {
    auto* item = store.context().insert<CustomPMagicItem>();
    EXPECT_TRUE(item->setName("Mask").ok());
    CustomPFeature* shifting = insertFeature("Shifting Form", "leveledFeature", 3);
    auto* group = store.context().insert<CustomPVariantFeatureGroup>();
    EXPECT_TRUE(shifting->setVariantGroup(group).ok());
    // A connector carries only a name, so a variant can point to a stored feature, a built-in one
    // or nothing at all.
    for (const std::string& name : variantNames)
      EXPECT_TRUE(group->addToChildren(makeConnector("feature", name, true)).ok());
    EXPECT_TRUE(item->addToCustomProperties(shifting).ok());
    // The built-in property is there to be passed over: it must add nothing to the exported
    // features.
    auto* rage = store.context().insert<QuorinObject>();
    EXPECT_TRUE(rage->setName("Rage").ok());
    EXPECT_TRUE(rage->setType("feature").ok());
    EXPECT_TRUE(item->addToStdProperties(rage).ok());
    return item;
  }
};

TEST_F(UVLMagicItemExportsTest, StoredVariantsOfHomeMadePropertiesGoAlongButNotThePropertiesThemselves) {
  CustomPFeature* flame = insertFeature("Flame Form", "noLevelFeature");
  // Of the three names only "Flame Form" belongs to a stored feature; "Rage" is built in and
  // "Missing Form" exists nowhere. The result must hold neither those two nor Shifting Form, the
  // property itself.
  CustomPMagicItem* item = itemWithVariants({"Flame Form", "Rage", "Missing Form"});
  const UVLMagicItem magicItem{true, std::nullopt, item};
  EXPECT_EQ(magicItem.customFeaturesForExport(), (std::vector<CustomPFeature*>{flame}));
  EXPECT_EQ(magicItem.customSpellsOfFeatures(), std::nullopt);
  EXPECT_TRUE(magicItem.propertyTables().empty());
}

TEST_F(UVLMagicItemExportsTest, BuiltInAndBareItemsBringNothingAlong) {
  const UVLMagicItem builtIn{false, DnDEquipment::amuletOfThePlanes, nullptr};
  EXPECT_EQ(builtIn.customFeaturesForExport(), std::nullopt);
  EXPECT_EQ(builtIn.customSpellsOfFeatures(), std::nullopt);
  // The variant group exists but has no children, so the gathered list is empty and must come back
  // as none.
  const UVLMagicItem bare{true, std::nullopt, itemWithVariants({})};
  EXPECT_EQ(bare.customFeaturesForExport(), std::nullopt);
  EXPECT_EQ(UVLMagicItem{}.customFeaturesForExport(), std::nullopt);
}

} // namespace
} // namespace velmora
