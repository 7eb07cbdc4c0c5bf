/*
 * Checks durationText on both sides of its one-minute switch and past an hour.
 */
#include "app/ui/duration_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace velmora {
namespace {

TEST(DurationTextTest, SplitsMinutesFromSecondsWithoutHours) {
  const struct {
    std::int64_t seconds;
    const char* expected;
  } cases[] = {{0, "0s"},         {59, "59s"},      {60, "1m 0s"},    {75, "1m 15s"},
               {3599, "59m 59s"}, {3600, "60m 0s"}, {7325, "122m 5s"}};
  // A mismatch does not stop the loop, so the streamed seconds tell which case failed.
  for (const auto& c : cases)
    EXPECT_EQ(durationText(c.seconds), c.expected) << c.seconds;
}

} // namespace
} // namespace velmora
