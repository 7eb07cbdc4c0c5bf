/*
 * Checks the removals and textBefore on short literals, including a target that is missing, empty
 * or different in letter case.
 */
#include "framework/support/stat_block_text.h"

#include <gtest/gtest.h>

namespace quorin::stat_block_text {
namespace {

TEST(StatBlockTextTest, RemovalsAreExactAndCountOccurrences) {
  // The target includes its leading blank, so no double blank is left between a and b.
  EXPECT_EQ(removingAll("a damage b damage", " damage"), "a b");
  EXPECT_EQ(removingAll("a Damage", " damage"), "a Damage");
  EXPECT_EQ(removingFirst("x. y x. z", "x. "), "y x. z");
  EXPECT_EQ(removingFirst("abc", "zz"), "abc");
  EXPECT_EQ(removingFirst("abc", ""), "abc");
}

TEST(StatBlockTextTest, TextBeforeSeparator) {
  EXPECT_EQ(textBefore("7 (2d6) fire, and more", ","), "7 (2d6) fire");
  EXPECT_EQ(textBefore("no separator", "."), "no separator");
  // A separator at position 0 leaves nothing before it.
  EXPECT_EQ(textBefore(".lead", "."), "");
}

} // namespace
} // namespace quorin::stat_block_text
