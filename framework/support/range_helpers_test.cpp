/*
 * Checks the number, text and flag lists against literal expectations, including empty results and
 * ranges that cross zero. The intRange rows also state what may reach the log: one exact line for
 * a descending range and none otherwise. Long lists are checked by their size and a few chosen
 * elements rather than written out.
 */
#include "framework/support/range_helpers.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quorin {
namespace {

using Ints = std::vector<std::int64_t>;
using Texts = std::vector<std::string>;

struct IntRangeCase {
  std::int64_t to, by;
  bool inclusive;
  std::int64_t from;
  Ints expected;
  const char* logged; // the console line of a descending range, or null for none
};

TEST(Ranges, IntRangeCoversEveryDirectionAndStep) {
  // In the row from 10 down to 0 by 3, 10 / 3 = 3 values are counted up from the end, 0, 3 and 6;
  // the start 10 is added and the list reversed. The last row ends at INT64_MAX, where a loop that
  // increments before testing for the end would overflow.
  const IntRangeCase cases[] = {
      {9, 1, true, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, nullptr},
      {2, 1, true, 2, {2}, nullptr},
      {1, 5, false, 1, {1}, nullptr},
      {9, 4, true, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, nullptr}, // inclusive ignores the step
      {10, 3, false, 1, {1, 4, 7, 10}, nullptr},
      {9, 3, false, 1, {1, 4, 7}, nullptr},
      {3, 1, false, 0, {0, 1, 2, 3}, nullptr},
      {1, 1, true, 3, {3, 2, 1}, "range : [3, 2, 1]"},
      {0, 3, false, 10, {10, 6, 3, 0}, "range by : [10, 6, 3, 0]"},
      {5, 0, false, 1, {}, nullptr},
      {INT64_MAX, 1, true, INT64_MAX - 1, {INT64_MAX - 1, INT64_MAX}, nullptr},
  };
  for (const IntRangeCase& c : cases) {
    // Made anew for each row, so that a line logged by one descending range is not counted against
    // the next row.
    platform::foundation::LogCapture console;
    EXPECT_EQ(intRange(c.to, c.by, c.inclusive, c.from), c.expected)
        << c.from << " to " << c.to << " by " << c.by << (c.inclusive ? " inclusive" : "");
    if (c.logged) {
      // Compares the whole list of lines, so a second line would fail as surely as a wrong one.
      EXPECT_EQ(console.lines(), Texts{c.logged});
    } else {
      EXPECT_TRUE(console.lines().empty()) << "ascending ranges are never printed";
    }
  }
  // Both ends and zero count: 50 - (-50) + 1 = 101.
  EXPECT_EQ(intRange(50, 1, true, -50).size(), 101u);
}

TEST(Ranges, StringRangeGivesDecimalTextsFromTheStart) {
  EXPECT_EQ(stringRange(3, 1, true, 0), (Texts{"0", "1", "2", "3"}));
  EXPECT_EQ(stringRange(-1, 1, true, -2), (Texts{"-2", "-1"}));
  EXPECT_EQ(stringRange(4, 1, true, 4), (Texts{"4"}));
  EXPECT_EQ(stringRange(5, 0, false, 5), (Texts{"5"}));
  EXPECT_EQ(stringRange(1, 1, true, 3), Texts{});
  EXPECT_EQ(stringRange(4, 1, true, 5), Texts{});
  // A step of 0 does no harm here because an inclusive range does not use it; the last check of
  // this test shows the stepped form giving nothing for the same step.
  const Texts twenty = stringRange(20, 0, true, 1);
  ASSERT_EQ(twenty.size(), 20u);
  EXPECT_EQ(twenty.front(), "1");
  EXPECT_EQ(twenty.back(), "20");
  EXPECT_EQ(stringRange(12, 1, true, 1).back(), "12");

  // Stepped: the start itself comes first, then one value per step below end / step steps.
  EXPECT_EQ(stringRange(10, 1, false, 1), (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // 3000 / 5 = 600 values starting at 0, so the last is 599 × 5 = 2995 and the end itself is left
  // out.
  const Texts fives = stringRange(3000, 5, false, 0);
  ASSERT_EQ(fives.size(), 600u);
  EXPECT_EQ(fives[1], "5");
  EXPECT_EQ(fives.back(), "2995");
  EXPECT_EQ(stringRange(5, 0, false, 1), Texts{});
}

TEST(Ranges, SignedTextRangeCountsThroughZeroWithAPlus) {
  EXPECT_EQ(signedTextRange(1, 3), Texts{});
  EXPECT_EQ(signedTextRange(2, 2), Texts{"+2"});
  EXPECT_EQ(signedTextRange(1, -1), (Texts{"-1", "+0", "+1"}));
  const Texts fifty = signedTextRange(50, -50);
  ASSERT_EQ(fifty.size(), 101u);
  EXPECT_EQ(fifty.front(), "-50");
  // Index 0 holds -50, so index i holds i - 50: 49 is the last negative number and 50 is zero,
  // which carries a plus sign.
  EXPECT_EQ(fifty[49], "-1");
  EXPECT_EQ(fifty[50], "+0");
  EXPECT_EQ(fifty.back(), "+50");
  EXPECT_EQ(signedTextRange(200, -200).size(), 401u);
}

TEST(Ranges, FlagAndNumberLists) {
  EXPECT_EQ(boolArray(3, true), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(falseArray(2), (std::vector<bool>{false, false}));
  EXPECT_EQ(trueArray(0), std::vector<bool>{});
  EXPECT_EQ(zeroArray(3), (Ints{0, 0, 0}));
  // A negative count gives an empty list, not a failure.
  EXPECT_EQ(zeroArray(-2), Ints{});
  EXPECT_EQ(stringArray({3, -1, 0}), (Texts{"3", "-1", "0"}));
  EXPECT_EQ(stringArray({}), Texts{});
  EXPECT_EQ(prefixedTexts("Level ", {1, 20}), (Texts{"Level 1", "Level 20"}));
  EXPECT_EQ(prefixedTexts("x", {}), Texts{});
}

} // namespace
} // namespace quorin
