/*
 * Pins the number, both texts and the order of the table widths, then the way back from a number
 * to a width. The expected values are written out as literals, so a changed row in the table shows
 * up as a failure.
 */
#include "framework/models/vl_table_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

TEST(VLTableSizeTest, EveryCaseHasItsWidthAndTexts) {
  struct Case {
    VLTableSize size;
    double rawValue;
    std::string readable;
    std::string percentage;
  };
  const std::vector<Case> cases{
      {VLTableSize::VL1, 1.0, "1/12 (8.3%)", "8.3%"},
      {VLTableSize::VL1_5, 1.5, "1.5/12 (12.5%)", "12.5%"},
      {VLTableSize::VL2, 2.0, "2/12 (16.6%)", "16.6%"},
      {VLTableSize::VL3, 3.0, "3/12 (25%)", "25%"},
      {VLTableSize::VL4, 4.0, "4/12 (33.3%)", "33.3%"},
      {VLTableSize::VL4_5, 4.5, "4.5/12 (37.5%)", "37.5%"},
      {VLTableSize::VL5, 5.0, "5/12 (41.6%)", "41.6%"},
      {VLTableSize::VL6, 6.0, "6/12 (50%)", "50%"},
      {VLTableSize::VL7, 7.0, "7/12 (58.3%)", "58.3%"},
      {VLTableSize::VL7_5, 7.5, "7.5/12 (62.5%)", "62.5%"},
      {VLTableSize::VL8, 8.0, "8/12 (66.6%)", "66.6%"},
      {VLTableSize::VL9, 9.0, "9/12 (75%)", "75%"},
      {VLTableSize::VL10, 10.0, "10/12 (83.3%)", "83.3%"},
      {VLTableSize::VL10_5, 10.5, "10.5/12 (87.5%)", "87.5%"},
      {VLTableSize::VL11, 11.0, "11/12 (91.6%)", "91.6%"},
      {VLTableSize::VL12, 12.0, "12/12 (100%)", "100%"},
  };
  // Collected from the rows above, so the last check fails if a width is missing, added or out of
  // order.
  std::vector<VLTableSize> inOrder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readable);
    // Exact comparison works because whole and half numbers have exact double values.
    EXPECT_EQ(c.size.rawValue(), c.rawValue);
    EXPECT_EQ(c.size.readable(), c.readable);
    EXPECT_EQ(c.size.readablePercentage(), c.percentage);
    inOrder.push_back(c.size);
  }
  EXPECT_EQ(VLTableSize::allCases(), inOrder);
}

TEST(VLTableSizeTest, WidthsAreReadBackOnlyWhenExact) {
  struct Case {
    double width;
    std::optional<VLTableSize> expected;
  };
  // 8.5 and 9.5 lie within the range but have no case, and 4.4 and 4.5000001 show that nothing is
  // rounded to the nearest width.
  const std::vector<Case> cases{
      {4.5, VLTableSize::VL4_5},   {12.0, VLTableSize::VL12}, {1.0, VLTableSize::VL1},
      {10.5, VLTableSize::VL10_5}, {9.5, std::nullopt},       {8.5, std::nullopt},
      {4.4, std::nullopt},         {0.0, std::nullopt},       {13.0, std::nullopt},
      {-1.0, std::nullopt},        {4.5000001, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The lookup through actions and the direct one must agree for every width, hits and misses
    // alike.
    EXPECT_EQ(VLTableSize::actions().getTableSizeFrom(c.width), c.expected);
    EXPECT_EQ(VLTableSize::fromRawValue(c.width), c.expected);
  }
}

} // namespace
} // namespace quorin
