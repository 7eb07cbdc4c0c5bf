// The tour's navigation without pictures: every screen state the program has must be reachable.

#include "app/tour/tour.h"

#include "app/store/testing/scoped_store.h"

#include <gtest/gtest.h>

namespace {

TEST(Tour, EveryScreenStateIsReachableOnEachDeviceAndAppearance) {
  const velmora::testing::ScopedStore store;
  const velmora::TourReport report = velmora::runTour(std::nullopt);
  EXPECT_TRUE(report.unreachable.empty()) << ::testing::PrintToString(report.unreachable);
  EXPECT_EQ(report.visited.size(), 4U * 241U);
  EXPECT_EQ(report.visited.front(), "phone-light-home");
  EXPECT_EQ(report.visited.back(), "tablet-dark-roll-table-editor");
}

} // namespace
