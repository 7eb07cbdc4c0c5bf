// The tour's navigation without pictures: every screen state the program has must be reachable, and
// read aloud: the screen reader's audit finds nothing at any of them. Each device and appearance is
// walked in a test of its own, from a fresh data folder and fixture, so that a machine with two
// cores walks two at once.

#include "app/tour/tour.h"

#include "app/store/testing/scoped_store.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

class Tour : public ::testing::TestWithParam<std::string> {};

TEST_P(Tour, EveryScreenStateIsReachableAndReadAloud) {
  const velmora::testing::ScopedStore store;
  const velmora::TourReport report = velmora::runTour(std::nullopt, GetParam(), true);
  EXPECT_TRUE(report.unreachable.empty()) << ::testing::PrintToString(report.unreachable);
  for (const std::string& offender : report.unreadable)
    ADD_FAILURE() << "unreadable: " << offender;
  EXPECT_EQ(report.visited.size(), 249U);
  ASSERT_FALSE(report.visited.empty());
  EXPECT_EQ(report.visited.front(), GetParam() + "-home");
  EXPECT_EQ(report.visited.back(), GetParam() + "-roll-table-editor");
}

TEST(TourLooks, ArePhoneAndTabletEachLightAndDark) {
  EXPECT_EQ(velmora::tourLooks(),
            (std::vector<std::string>{"phone-light", "phone-dark", "tablet-light", "tablet-dark"}));
}

INSTANTIATE_TEST_SUITE_P(EachDeviceAndAppearance, Tour, ::testing::ValuesIn(velmora::tourLooks()),
                         [](const ::testing::TestParamInfo<std::string>& look) {
                           std::string name = look.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

} // namespace
