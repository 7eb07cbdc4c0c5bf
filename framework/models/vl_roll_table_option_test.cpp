/*
 * Checks which rolls pick an option, above all at the two ends of its range.
 */
#include "framework/models/vl_roll_table_option.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorin {
namespace {

TEST(VLRollTableOptionTest, OutcomesIncludeTheLowerBoundOnly) {
  const VLRollTableOption option("A wandering merchant", DnDDice::d20, {5, 9});
  EXPECT_EQ(option.dice(), DnDDice::d20);
  EXPECT_EQ(option.outcomes().lowerBound, 5);
  EXPECT_EQ(option.outcomes().upperBound, 9);
  struct Case {
    std::int64_t roll;
    bool selects;
  };
  // With the range {5, 9} the rolls 5 to 8 pick the option and 9 already falls outside.
  const std::vector<Case> cases{{4, false}, {5, true}, {8, true}, {9, false}, {20, false}};
  for (const Case& c : cases)
    EXPECT_EQ(option.outcomes().contains(c.roll), c.selects) << c.roll;

  // Equal bounds pick nothing: 3 reaches the lower bound but is not below the upper one.
  const VLRollTableOption empty("Nothing", DnDDice::d6, {3, 3});
  EXPECT_FALSE(empty.outcomes().contains(3));
}

} // namespace
} // namespace quorin
