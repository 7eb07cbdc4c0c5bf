// The folders of the compendium list: which kinds each holds, how they count, what an open one
// lists.

#include "app/universal/object/compendium_folders.h"

#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace velmora {
namespace {

using platform::graphics::Color;

// Objects come back in the order of `kinds`, one new object per entry even for a repeated kind, so
// tests can refer to them by index.
UVLObjectList objectsOf(std::initializer_list<UVLType::Case> kinds) {
  UVLObjectList objects;
  for (const UVLType::Case kind : kinds)
    objects.push_back(std::make_shared<UVLObject>(kind));
  return objects;
}

// Walking `allCases` means a kind added without a folder row of its own fails here, unless it
// joins the equipment exception.
TEST(CompendiumFolders, EveryKindHasOneFolderAndEquipmentSharesOne) {
  ASSERT_EQ(compendiumFolders().size(), 20U);
  for (const UVLType kind : UVLType::allCases()) {
    const std::size_t row = folderRowOf(kind);
    // Fatal rather than an expectation, because `row` indexes the table just below.
    ASSERT_LT(row, compendiumFolders().size()) << kind.rawValue();
    const bool equipment = kind == UVLType::weapon || kind == UVLType::armor || kind == UVLType::item ||
                           kind == UVLType::magicItem;
    EXPECT_EQ(UVLType(compendiumFolders()[row].opens), equipment ? UVLType(UVLType::weapon) : kind)
        << kind.rawValue();
  }
  EXPECT_STREQ(compendiumFolders()[5].name, "Equipment");
  EXPECT_STREQ(compendiumFolders()[12].name, "Deities");
}

TEST(CompendiumFolders, ColoursAreTheFoldersThenOneSpare) {
  const std::vector<Color> colors = folderColors();
  ASSERT_EQ(colors.size(), 21U);
  EXPECT_EQ(colors[0], Color::fromRgb255(195, 62, 55));
  EXPECT_EQ(colors[19], Color::fromRgb255(244, 163, 58));
  EXPECT_EQ(colors[20], Color::fromRgb255(179, 48, 92));
  // Stops at the table's 20 rows, so the spare colour at index 20 is checked only by its literal
  // above.
  for (std::size_t row = 0; row < compendiumFolders().size(); ++row)
    EXPECT_EQ(colors[row], compendiumFolders()[row].color) << row;
}

TEST(CompendiumFolders, CountsGoByFolderWithRoomForTwentyTwo) {
  const UVLObjectList objects = objectsOf({UVLType::weapon, UVLType::armor, UVLType::item, UVLType::magicItem,
                                           UVLType::spell, UVLType::spell, UVLType::compendiumGroup});
  const std::vector<std::int64_t> counts = countFolderObjects(objects);
  // Two slots more than there are folders; an empty list still gives all 22, each zero.
  ASSERT_EQ(counts.size(), 22U);
  // Weapon, armor, item and magic item add one each to row 5, making 4; the two spells share row
  // 6.
  EXPECT_EQ(counts[5], 4);
  EXPECT_EQ(counts[6], 2);
  EXPECT_EQ(counts[19], 1);
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(countFolderObjects({}), std::vector<std::int64_t>(22, 0));
}

TEST(CompendiumFolders, AnOpenFolderListsItsKindsInListOrder) {
  const UVLObjectList objects = objectsOf(
      {UVLType::magicItem, UVLType::spell, UVLType::weapon, UVLType::armor, UVLType::item, UVLType::monster});
  struct Case {
    std::optional<UVLType> open;
    UVLObjectList expected;
  };
  // Lists compare by pointer, so the very same objects must come back. The weapon row skips the
  // spell at 1 and the monster at 5, and keeps the magic item first because nothing is regrouped
  // by kind.
  const Case cases[] = {
      {UVLType::weapon, {objects[0], objects[2], objects[3], objects[4]}},
      {UVLType::armor, {objects[3]}}, // only the weapon row opens all four
      {UVLType::spell, {objects[1]}},
      {UVLType::deity, {}},
      {std::nullopt, {}},
  };
  // The last case has no open folder, so the failure message must test `c.open` before reading it.
  for (const Case& c : cases)
    EXPECT_EQ(buildFolderObjects(objects, c.open), c.expected) << (c.open ? c.open->rawValue() : "none");
}

} // namespace
} // namespace velmora
