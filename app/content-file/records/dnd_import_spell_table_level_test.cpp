/*
 * Checks that table rows and their slot records pass through the rules model and back with absent
 * counts still absent. It also pins down that a slot count of 0 and an absent one give the same
 * slots but stay different values.
 */
#include "app/content-file/records/dnd_import_spell_table_level.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

TEST(DnDImportSpellTableLevelTest, RowsConvertBothWaysKeepingAbsentCountsAbsent) {
  const std::vector<DnDImportSpellTableLevel> rows{
      {.level = 3,
       .cantrips = 2,
       .known = 4,
       .slots = std::make_shared<DnDImportSpellTableSlot>(DnDImportSpellTableSlot{.one = 4, .two = 0})},
      {.level = 7,
       .cantrips = std::nullopt,
       .known = 0,
       .slots = std::make_shared<DnDImportSpellTableSlot>()},
      {.level = 20, .cantrips = 5, .known = std::nullopt, .slots = nullptr},
  };
  for (const DnDImportSpellTableLevel& row : rows) {
    SCOPED_TRACE(row.level);
    const auto model = row.toSpellLevel();
    EXPECT_EQ(model->level, row.level);
    EXPECT_EQ(model->cantrips, row.cantrips);
    EXPECT_EQ(model->known, row.known);
    // This has to stop the test on a mismatch, because the slots are dereferenced further down.
    ASSERT_EQ(model->slots != nullptr, row.slots != nullptr);
    const DnDImportSpellTableLevel back = DnDImportSpellTableLevel::fromSpellLevel(*model);
    EXPECT_EQ(std::tie(back.level, back.cantrips, back.known), std::tie(row.level, row.cantrips, row.known));
    ASSERT_EQ(back.slots != nullptr, row.slots != nullptr);
    if (row.slots) {
      EXPECT_EQ(*back.slots, *row.slots);
    }
  }
}

TEST(DnDImportSpellTableLevelTest, AnAbsentSlotCountAndZeroBothGiveNoSlots) {
  const auto withZero = DnDImportSpellTableSlot{.one = 4, .two = 0}.toSpellSlot();
  const auto withoutTwo = DnDImportSpellTableSlot{.one = 4}.toSpellSlot();
  // One side holds 0 for the second level and the other holds nothing, yet both views of the slots
  // agree.
  EXPECT_EQ(withZero->states(), withoutTwo->states());
  EXPECT_EQ(withZero->array(), withoutTwo->array());
  EXPECT_FALSE(withoutTwo->two);
  EXPECT_EQ(withZero->nine, std::nullopt);
  // The 0 survives the way back and is not folded into an absent count.
  EXPECT_EQ(DnDImportSpellTableSlot::fromSpellSlot(*withZero), (DnDImportSpellTableSlot{.one = 4, .two = 0}));
}

} // namespace
} // namespace velmora
