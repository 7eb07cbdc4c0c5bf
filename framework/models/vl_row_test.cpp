/*
 * Checks the default row, the text that stands for a row, the widths of its cells, and what a
 * copied row shares with its source.
 */
#include "framework/models/vl_row.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorin {
namespace {

// The width has a default because the text tests do not depend on it.
std::shared_ptr<VLEntry> entryCell(std::string value, VLTableSize size = VLTableSize::VL4) {
  return std::make_shared<VLEntry>(std::move(value), size);
}

TEST(VLRowTest, DefaultRowIsOneEmptyFullWidthCell) {
  const VLRow row;
  ASSERT_EQ(row.entries.size(), 1u);
  EXPECT_EQ(row.entries[0]->value(), "");
  EXPECT_EQ(row.entries[0]->size(), VLTableSize::VL12);
  EXPECT_FALSE(row.isHeader);
  EXPECT_EQ(row.readable(), "");
  EXPECT_EQ(row.sizes(), std::vector<VLTableSize>{VLTableSize::VL12});
}

TEST(VLRowTest, ReadableJoinsNonEmptyCellTexts) {
  struct Case {
    std::vector<std::string> values;
    std::string expected;
  };
  // Having no cells and having only empty cells are different cases: the first reads "None", the
  // second gives an empty text. Skipped cells leave no separator behind, so "A", "", "B" reads "A
  // , B".
  const std::vector<Case> cases{
      {{}, "None"},
      {{"", ""}, ""},
      {{"A", "", "B"}, "A , B"},
      {{"", "A"}, "A"},
      {{"A", "B", "C"}, "A , B , C"},
      {{" ", "B"}, "  , B"}, // a blank is text, not an empty cell
  };
  for (const Case& c : cases) {
    std::vector<std::shared_ptr<VLEntry>> entries;
    for (const std::string& value : c.values)
      entries.push_back(entryCell(value));
    const VLRow row(entries, false);
    EXPECT_EQ(row.readable(), c.expected);
  }
}

TEST(VLRowTest, SizesFollowTheCellsAndCopiesShareThem) {
  VLRow row({entryCell("a", VLTableSize::VL1_5), entryCell("b", VLTableSize::VL10_5)}, true);
  EXPECT_TRUE(row.isHeader);
  EXPECT_EQ(row.sizes(), (std::vector<VLTableSize>{VLTableSize::VL1_5, VLTableSize::VL10_5}));
  EXPECT_TRUE(VLRow({}, false).sizes().empty());

  // The copy has its own list and header flag but points to the same cells. Shrinking the original
  // to one cell therefore leaves two in the copy, and the first pointers still compare equal.
  const VLRow copy = row;
  row.entries.pop_back();
  row.isHeader = false;
  EXPECT_EQ(copy.entries.size(), 2u);
  EXPECT_TRUE(copy.isHeader);
  EXPECT_EQ(copy.entries[0], row.entries[0]);
}

} // namespace
} // namespace quorin
