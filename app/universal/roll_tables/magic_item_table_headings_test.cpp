/*
 * Pins the heading texts, the widths of the two header cells and their sharing: the last check
 * compares pointers, so equal cells built separately would fail it.
 */
#include "app/universal/roll_tables/magic_item_table_headings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;

TEST(MagicItemTableHeadings, RollAtThreeTwelfthsAndItemAtNine) {
  EXPECT_EQ(magicItemTableHeadings(), (std::vector<std::string>{"Roll", "Item"}));
  const quorin::VLRow& header = magicItemTableHeaderRow();
  EXPECT_TRUE(header.isHeader);
  // Stops the test before the cells are indexed if one is absent.
  ASSERT_EQ(header.entries.size(), 2u);
  EXPECT_EQ(header.entries[0]->value(), "Roll");
  EXPECT_EQ(header.entries[0]->size(), quorin::VLTableSize::VL3);
  EXPECT_EQ(header.entries[1]->value(), "Item");
  EXPECT_EQ(header.entries[1]->size(), quorin::VLTableSize::VL9);
  EXPECT_EQ(magicItemTableHeaderRow().entries[0], header.entries[0]); // the same cells for every table
}

} // namespace
