/*
 * Runs a table of level pairs through levelClash and hands each result to clashMessage, checking
 * the clash and the text.
 */
#include "framework/effects/level_clash.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorin {
namespace {

TEST(LevelClashTest, Levels) {
  using Level = std::optional<std::int64_t>;
  struct ClashCase {
    Level level;
    Level other;
    LevelClash clash;
    std::optional<std::string> message;
  };
  // Pairs with one absent level appear in both orders, and 0 beside 0 shows that zero is a level
  // that is set.
  const std::vector<ClashCase> cases{
      {std::nullopt, std::nullopt, LevelClash::withoutLevel, "general"},
      {3, std::nullopt, LevelClash::withoutLevel, "general"},
      {std::nullopt, 3, LevelClash::withoutLevel, "general"},
      {3, 3, LevelClash::atSameLevel, "at level"},
      {0, 0, LevelClash::atSameLevel, "at level"},
      {3, 7, LevelClash::none, std::nullopt},
      {-1, 0, LevelClash::none, std::nullopt},
  };
  for (const ClashCase& example : cases) {
    // -99 marks an absent level in the trace only; no row uses it as a level.
    SCOPED_TRACE(::testing::Message() << example.level.value_or(-99) << " / " << example.other.value_or(-99));
    const LevelClash clash = levelClash(example.level, example.other);
    EXPECT_EQ(clash, example.clash);
    EXPECT_EQ(clashMessage(clash, "general", "at level"), example.message);
  }
}

} // namespace
} // namespace quorin
