#include "app/universal/object/uvl_type.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/tags/uvl_tag.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(UVLTypeTest, KindsKeepTheirOrderRawValuesAndCodes) {
  ASSERT_EQ(UVLType::allCases().size(), 23u);
  EXPECT_EQ(UVLType(UVLType::classObject).rawValue(), "classObject");
  EXPECT_EQ(UVLType::allCases()[22], UVLType::compendiumGroup);
  EXPECT_EQ(UVLType(UVLType::rollTable).proper(), "Roll table");
  EXPECT_EQ(UVLType(UVLType::subclass).shortCode(), "SC");
  EXPECT_EQ(UVLType(UVLType::weapon).icon(), "\u2694\uFE0F");
  EXPECT_EQ(UVLType::fromRawValue("Class"), std::nullopt);
  EXPECT_TRUE(UVLType(UVLType::deity).isContentKind());
  EXPECT_FALSE(UVLType(UVLType::dropdownGlossary).isContentKind());
}

TEST(UVLTypeTest, AnObjectStartsWithOnlyItsKind) {
  const auto object = std::make_shared<UVLObject>(UVLType::spell);
  EXPECT_EQ(object->type, UVLType::spell);
  EXPECT_FALSE(object->spell.has_value());
  EXPECT_EQ(object->uvlClass, nullptr);
  EXPECT_FALSE(object->cacheSubtitle.has_value());
}

} // namespace
} // namespace velmora
