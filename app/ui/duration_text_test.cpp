#include "app/ui/shared_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace velmora {
namespace {

TEST(SharedTextsTest, SpeedSummaryListsTheSpeedsThatExistInFixedOrder) {
  const struct {
    std::array<std::int64_t, 6> speeds; // walk, climb, fly, hover, burrow, swim
    std::string expected;
  } cases[] = {
      {{30, -1, -1, -1, -1, 30}, "SPD 30 ft., SWIM 30 ft."},
      {{-1, -1, -1, -1, -1, -1}, ""},
      {{0, 0, 0, 0, 0, 0}, "SPD 0 ft., CLI 0 ft., FLY 0 ft., HOV 0 ft., BUR 0 ft., SWIM 0 ft."},
      {{-1, -1, -1, -1, -1, 40}, "SWIM 40 ft."},
      {{-5, 20, 60, -1, 10, -1}, "CLI 20 ft., FLY 60 ft., BUR 10 ft."},
      {{25, -1, -1, 50, -1, -1}, "SPD 25 ft., HOV 50 ft."},
  };
  for (const auto& c : cases) {
    const auto& s = c.speeds;
    EXPECT_EQ(speedSummary(s[0], s[1], s[2], s[3], s[4], s[5]), c.expected);
  }
}

TEST(SharedTextsTest, DurationTextSplitsMinutesFromSecondsWithoutHours) {
  const struct {
    std::int64_t seconds;
    const char* expected;
  } cases[] = {{0, "0s"},         {59, "59s"},      {60, "1m 0s"},    {75, "1m 15s"},
               {3599, "59m 59s"}, {3600, "60m 0s"}, {7325, "122m 5s"}};
  for (const auto& c : cases)
    EXPECT_EQ(durationText(c.seconds), c.expected) << c.seconds;
}

} // namespace
} // namespace velmora
