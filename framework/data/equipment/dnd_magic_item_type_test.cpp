#include "framework/data/equipment/dnd_magic_item_type.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

using Kind = DnDMagicItemType;

TEST(DnDMagicItemTypeTest, KindsKeepTheirOrderAndDisplayNames) {
  const std::vector<std::pair<Kind, const char*>> expected{
      {Kind::armor, "Armor"},   {Kind::magical, "Magical Item"},
      {Kind::potion, "Potion"}, {Kind::ring, "Ring"},
      {Kind::rod, "Rod"},       {Kind::scroll, "Scroll"},
      {Kind::staff, "Staff"},   {Kind::wand, "Wand"},
      {Kind::weapon, "Weapon"}, {Kind::ammunition, "Ammunition"}};
  ASSERT_EQ(Kind::allCases().size(), expected.size());
  for (std::size_t position = 0; position < expected.size(); ++position) {
    EXPECT_EQ(Kind::allCases()[position], expected[position].first);
    EXPECT_EQ(expected[position].first.proper(), expected[position].second);
  }
  EXPECT_EQ(Kind::constants::all(), Kind::allCases());
}

TEST(DnDMagicItemTypeTest, NamesAreSortedAsText) {
  const std::vector<std::string> expected{"Ammunition", "Armor",  "Magical Item", "Potion", "Ring",
                                          "Rod",        "Scroll", "Staff",        "Wand",   "Weapon"};
  EXPECT_EQ(Kind::actions().names(), expected);
}

TEST(DnDMagicItemTypeTest, ReadingAKindIgnoresCaseApostrophesAndSurroundingSpace) {
  struct Case {
    std::optional<std::string> text;
    std::optional<Kind> expected;
  };
  const std::vector<Case> cases{
      {"Magical Item", Kind::magical}, {"  MAGICAL ITEM\n", Kind::magical},
      {"magical", Kind::magical},      {"Staff\u2019", Kind::staff},
      {"w'and", Kind::wand},           {"\tAmmunition ", Kind::ammunition},
      {"MagicalItem", std::nullopt},   {"wands", std::nullopt},
      {"Item", std::nullopt},          {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("(none)"));
    EXPECT_EQ(Kind::actions().getMagicItemTypeFrom(test.text), test.expected);
  }
  EXPECT_EQ(Kind::fromRawValue("Magical Item"), std::nullopt);
}

} // namespace
} // namespace quorin
