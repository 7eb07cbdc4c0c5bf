#include "framework/data/classes/dnd_classes.h"

#include "framework/data/testing/catalogue_checks.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/models/vl_source.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using C = DnDClasses;

TEST(DnDClassRecordsTest, WeaponProficiencyEffectOfEveryClass) {
  for (C item : C::allCases()) {
    SCOPED_TRACE(item.rawValue());
    const auto effect = item.weaponProficiencyObject();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->type, DnDSpecialEffectType::weapon);
    EXPECT_FALSE(effect->level.has_value());
    EXPECT_EQ(testing::rawValuesOf(effect->equipment), testing::rawValuesOf(item.otherWeaponProficiencies()));
    EXPECT_EQ(effect->weaponCombinations, item.weaponProficienciesCombinations());
    EXPECT_TRUE(effect->armorTypeFlags.empty());
    EXPECT_NE(effect, item.weaponProficiencyObject());
  }
  EXPECT_EQ(C(C::wizard).weaponProficiencyObject()->equipment.size(), 5u);
  EXPECT_TRUE(C(C::wizard).weaponProficiencyObject()->weaponCombinations.empty());
  EXPECT_EQ(C(C::fighter).weaponProficiencyObject()->weaponCombinations.size(), 4u);
  EXPECT_TRUE(C(C::fighter).weaponProficiencyObject()->equipment.empty());
}

TEST(DnDClassRecordsTest, NoSource) {
  for (C item : C::allCases())
    EXPECT_EQ(item.source(), nullptr) << item.rawValue();
}

} // namespace
} // namespace quorin
