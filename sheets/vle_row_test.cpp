/*
 * Checks the table widths and the rows built from them: the order and texts of the sizes, the
 * lookup from a number, the readable line of a row, the default row and the sharing of entries
 * between rows.
 */
#include "sheets/vle_row.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vle {
namespace {

std::shared_ptr<VLEEntry> entry(std::string value, VLETableSize size = VLETableSize::VL4) {
  return std::make_shared<VLEEntry>(std::move(value), size);
}

TEST(VLETableSizeTest, TwelfthsAndTexts) {
  const auto& all = VLETableSize::allCases();
  ASSERT_EQ(all.size(), 16U);
  EXPECT_EQ(all.front(), VLETableSize::VL1);
  EXPECT_EQ(all.back(), VLETableSize::VL12);
  for (std::size_t index = 1; index < all.size(); ++index)
    EXPECT_LT(all[index - 1].rawValue(), all[index].rawValue());
  // 2/12 is 16.66…%, so the expected 16.6 shows that the percentage is cut after one decimal and
  // not rounded to 16.7.
  EXPECT_EQ(VLETableSize(VLETableSize::VL2).readable(), "2/12 (16.6%)");
  EXPECT_EQ(VLETableSize(VLETableSize::VL11).readablePercentage(), "91.6%");
  EXPECT_EQ(VLETableSize(VLETableSize::VL4_5).readable(), "4.5/12 (37.5%)");

  const VLETableSize::actions actions;
  EXPECT_EQ(actions.getTableSizeFrom(4.5), VLETableSize::VL4_5);
  EXPECT_EQ(actions.getTableSizeFrom(12), VLETableSize::VL12);
  // 0 and 12.5 lie outside the range, while 4.4 is close to 4.5 and still finds nothing: the
  // lookup does not go to the nearest size.
  for (const double missing : {0.0, 12.5, 4.4})
    EXPECT_EQ(actions.getTableSizeFrom(missing), std::nullopt) << missing;
}

TEST(VLERowTest, ReadableJoinsTheNonEmptyValues) {
  struct Case {
    VLERow row;
    std::string expected;
  };
  // Only a row without entries reads "None"; the default row has one entry with an empty value and
  // so reads as an empty string.
  const std::vector<Case> cases{
      {VLERow({entry("Name"), entry(""), entry("Level")}, false), "Name - Level"},
      {VLERow({}, false), "None"},
      {VLERow({entry(""), entry("")}, true), ""},
      {VLERow(), ""},
  };
  for (const auto& testCase : cases)
    EXPECT_EQ(testCase.row.readable(), testCase.expected);
}

TEST(VLERowTest, DefaultRowIsOneFullWidthCell) {
  const VLERow row;
  ASSERT_EQ(row.entries.size(), 1U);
  EXPECT_FALSE(row.isHeader);
  EXPECT_EQ(row.sizes(), std::vector<VLETableSize>{VLETableSize::VL12});
  EXPECT_TRUE(VLERow({}, false).sizes().empty());
}

TEST(VLERowTest, RowsShareTheirEntries) {
  const auto shared = entry("Longsword", VLETableSize::VL6);
  const VLERow first({shared}, false);
  const VLERow second({shared, entry("1d8")}, false);
  // Changed after both rows were built, so the new text can reach them only through the shared
  // pointer.
  shared->value = "Greatsword";
  EXPECT_EQ(first.readable(), "Greatsword");
  EXPECT_EQ(second.readable(), "Greatsword - 1d8");
}

} // namespace
} // namespace vle
