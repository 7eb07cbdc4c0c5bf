/*
 * Checks the experience table row by row: header first, then one row for each level, with spot
 * values at levels 1, 15 and 20.
 */
#include "framework/data/classes/dnd_levels.h"

#include "framework/models/vl_row.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDLevelRecordsTest, ExperienceTable) {
  const std::vector<VLRow> rows = DnDLevels::actions().getTableRows();
  // One header plus 20 levels gives 21; stopping here on a mismatch keeps the indexing up to
  // rows[20] in range.
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_TRUE(rows[0].isHeader);
  EXPECT_EQ(rows[0].entries[0]->value(), "Level");
  EXPECT_EQ(rows[0].entries[1]->value(), "Experience Points");
  for (std::size_t index = 0; index < rows.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(rows[index].isHeader, index == 0);
    EXPECT_EQ(rows[index].sizes(), (std::vector<VLTableSize>{VLTableSize::VL5, VLTableSize::VL7}));
    if (index == 0) continue;
    // The header takes index 0, so row 15 is checked against allCases()[14].
    const DnDLevels level = DnDLevels::allCases()[index - 1];
    EXPECT_EQ(rows[index].entries[0]->value(), std::to_string(level.value()));
    EXPECT_EQ(rows[index].entries[1]->value(), std::to_string(level.expThreshold()));
  }
  EXPECT_EQ(rows[1].entries[0]->value(), "1");
  EXPECT_EQ(rows[1].entries[1]->value(), "0");
  EXPECT_EQ(rows[20].entries[0]->value(), "20");
  EXPECT_EQ(rows[20].entries[1]->value(), "355000");
  EXPECT_EQ(rows[15].entries[1]->value(), "165000"); // no grouping separators
}

} // namespace
} // namespace quorin
