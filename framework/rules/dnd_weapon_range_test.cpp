/*
 * Covers the two weapon ranges: their order and texts, parsing, list filtering and the emblem each
 * one shows. The icon test compares pixels with the ranger and barbarian emblems, so it follows
 * those drawings without storing an image of its own.
 */
#include "framework/rules/dnd_weapon_range.h"

#include "framework/look/zi_vu_zeri.h"

#include <gtest/gtest.h>

#include "platform/foundation/log.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

TEST(DnDWeaponRangeTest, RangedComesFirst) {
  // Stops the test on a wrong count, so that positions 0 and 1 exist when read below.
  ASSERT_EQ(DnDWeaponRange::allCases().size(), 2u);
  EXPECT_EQ(DnDWeaponRange::allCases()[0], DnDWeaponRange::ranged);
  EXPECT_EQ(DnDWeaponRange::allCases()[1], DnDWeaponRange::melee);
  EXPECT_EQ(DnDWeaponRange(DnDWeaponRange::ranged).rawValue(), "ranged");
  EXPECT_EQ(DnDWeaponRange(DnDWeaponRange::melee).proper(), "Melee");
  EXPECT_EQ(DnDWeaponRange::fromRawValue("melee"), DnDWeaponRange::melee);
  // Raw lookup forgives neither a capital nor a trailing blank, unlike getWeaponRangeFrom, which
  // forgives the capital.
  EXPECT_EQ(DnDWeaponRange::fromRawValue("Melee"), std::nullopt);
  EXPECT_EQ(DnDWeaponRange::fromRawValue("melee "), std::nullopt);
}

TEST(DnDWeaponRangeTest, ReadingARangeIgnoresLetterCaseButNotSpace) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDWeaponRange> expected;
  };
  // The whole text must match, so "Melee Weapon" is not read as melee, and neither empty nor
  // absent text falls back to a default range.
  const std::vector<Case> cases{
      {"Melee", DnDWeaponRange::melee},
      {"RANGED", DnDWeaponRange::ranged},
      {"Melee Weapon", std::nullopt},
      {" melee", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("(none)"));
    EXPECT_EQ(DnDWeaponRange::actions().getWeaponRangeFrom(test.text), test.expected);
  }
}

TEST(DnDWeaponRangeTest, RemoveDropsEveryEntryOfTheRange) {
  using Ranges = std::vector<DnDWeaponRange>;
  EXPECT_EQ(
      DnDWeaponRange::actions().remove(
          DnDWeaponRange::melee, {DnDWeaponRange::melee, DnDWeaponRange::ranged, DnDWeaponRange::melee}),
      Ranges{DnDWeaponRange::ranged});
  // An empty list is valid input and gives an empty list.
  EXPECT_EQ(DnDWeaponRange::actions().remove(DnDWeaponRange::melee, {}), Ranges{});
}

TEST(DnDWeaponRangeTest, IconsAreTheClassEmblemsAsDrawn) {
  // Declared before the icons are made, so that the final check covers what making them logs.
  platform::foundation::LogCapture log;
  const auto ranged = DnDWeaponRange(DnDWeaponRange::ranged).icon();
  const auto melee = DnDWeaponRange(DnDWeaponRange::melee).icon();
  EXPECT_EQ(ranged.pixels(), ZiVUzeri(ZiVUzeri::ranger).icon().pixels());
  EXPECT_EQ(melee.pixels(), ZiVUzeri(ZiVUzeri::barbarian).icon().pixels());
  // Without this, the test would still pass if both emblems had the same pixels.
  EXPECT_NE(ranged.pixels(), melee.pixels());
  EXPECT_EQ(ranged.renderingMode(), platform::graphics::RenderingMode::automatic);
  EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace quorin
