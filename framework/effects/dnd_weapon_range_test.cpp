#include "framework/effects/dnd_weapon_range.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDWeaponRangeTest, RangedComesFirst) {
  ASSERT_EQ(DnDWeaponRange::allCases().size(), 2u);
  EXPECT_EQ(DnDWeaponRange::allCases()[0], DnDWeaponRange::ranged);
  EXPECT_EQ(DnDWeaponRange::allCases()[1], DnDWeaponRange::melee);
  EXPECT_EQ(DnDWeaponRange(DnDWeaponRange::ranged).rawValue(), "ranged");
  EXPECT_EQ(DnDWeaponRange(DnDWeaponRange::melee).proper(), "Melee");
  EXPECT_EQ(DnDWeaponRange::fromRawValue("melee"), DnDWeaponRange::melee);
  EXPECT_EQ(DnDWeaponRange::fromRawValue("Melee"), std::nullopt);
  EXPECT_EQ(DnDWeaponRange::fromRawValue("melee "), std::nullopt);
}

} // namespace
} // namespace quorin
