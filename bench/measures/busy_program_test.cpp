#include "bench/busy_program.h"

#include <gtest/gtest.h>

namespace velmora::bench {
namespace {

// Figures in milliseconds, as a run beside a busy program whose slice is 4 ms gives them: a fair
// share reads about 2 whatever the figure alone, a window held far longer than a fair share would
// hold it reads over the goal of 3, however short the figure alone.
TEST(BesideRatioTest, ReadsAFairShareAsTwoAndARealLongTurnAsStarved) {
  constexpr double kHeld = 4;
  const struct {
    const char* name;
    double alone;
    double busy;
    double ratio;
  } cases[] = {
      {"a long gesture shared fairly", 46, 92, 2},
      {"a gesture shorter than the slice, waiting out one slice", 1.7, 5.7, 2},
      {"a gesture of a tenth of the slice, waiting out one slice", 0.4, 4.4, 2},
      {"a long gesture starved", 46, 200, 4.35},
      {"a short gesture held by a real long turn", 1.7, 20, 7.02},
      {"a short gesture waiting out two slices", 1.7, 9.7, 3.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(besideRatio(c.alone, c.busy, kHeld), c.ratio, 0.01);
  }
}

} // namespace
} // namespace velmora::bench
