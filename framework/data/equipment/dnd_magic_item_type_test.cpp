/*
 * Checks the magic item kinds from three sides: declaration order with display names, the sorted
 * name list, and the reading of text into a kind. Expected values are written out as literals, so
 * a changed, added or reordered entry shows up as a failure.
 */
#include "framework/data/equipment/dnd_magic_item_type.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

using MagicItemKind = DnDMagicItemType;

TEST(DnDMagicItemTypeTest, KindsKeepTheirOrderAndDisplayNames) {
  // Ammunition stands last here although it sorts first by name; this list follows the
  // declaration, not the alphabet.
  const std::vector<std::pair<MagicItemKind, const char*>> expected{
      {MagicItemKind::armor, "Armor"},   {MagicItemKind::magical, "Magical Item"},
      {MagicItemKind::potion, "Potion"}, {MagicItemKind::ring, "Ring"},
      {MagicItemKind::rod, "Rod"},       {MagicItemKind::scroll, "Scroll"},
      {MagicItemKind::staff, "Staff"},   {MagicItemKind::wand, "Wand"},
      {MagicItemKind::weapon, "Weapon"}, {MagicItemKind::ammunition, "Ammunition"}};
  // Stops the test on a size mismatch, because the loop uses one position for both lists.
  ASSERT_EQ(MagicItemKind::allCases().size(), expected.size());
  for (std::size_t position = 0; position < expected.size(); ++position) {
    EXPECT_EQ(MagicItemKind::allCases()[position], expected[position].first);
    EXPECT_EQ(expected[position].first.proper(), expected[position].second);
  }
  EXPECT_EQ(MagicItemKind::constants::all(), MagicItemKind::allCases());
}

TEST(DnDMagicItemTypeTest, NamesAreSortedAsText) {
  const std::vector<std::string> expected{"Ammunition", "Armor",  "Magical Item", "Potion", "Ring",
                                          "Rod",        "Scroll", "Staff",        "Wand",   "Weapon"};
  EXPECT_EQ(MagicItemKind::actions().names(), expected);
}

TEST(DnDMagicItemTypeTest, ReadingAKindIgnoresCaseApostrophesAndSurroundingSpace) {
  struct Case {
    std::optional<std::string> text;
    std::optional<MagicItemKind> expected;
  };
  // Apostrophes are dropped wherever they stand, so "w'and" reads as wand. Inner spaces count:
  // "MagicalItem" becomes "magicalitem", which equals neither "magical item" nor "magical".
  const std::vector<Case> cases{
      {"Magical Item", MagicItemKind::magical},
      {"  MAGICAL ITEM\n", MagicItemKind::magical},
      {"magical", MagicItemKind::magical},
      {"Staff\u2019", MagicItemKind::staff},
      {"w'and", MagicItemKind::wand},
      {"\tAmmunition ", MagicItemKind::ammunition},
      {"MagicalItem", std::nullopt},
      {"wands", std::nullopt},
      {"Item", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("(none)"));
    EXPECT_EQ(MagicItemKind::actions().getMagicItemTypeFrom(test.text), test.expected);
  }
  // The raw value of this kind is "magical", so its display name finds nothing in the exact
  // lookup.
  EXPECT_EQ(MagicItemKind::fromRawValue("Magical Item"), std::nullopt);
}

} // namespace
} // namespace quorin
