#include "app/content-file/dnd_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

using velmora::DnDLocation;

TEST(DnDLocation, RawValuesAreTheCaseNamesReadExactly) {
  ASSERT_EQ(DnDLocation::allCases().size(), 21u);
  EXPECT_EQ(DnDLocation::allCases()[10], DnDLocation::vleSheet);
  EXPECT_EQ(DnDLocation::allCases().back(), DnDLocation::createSpecialEffect);
  for (const DnDLocation location : DnDLocation::allCases())
    EXPECT_EQ(DnDLocation::fromRawValue(location.rawValue()), location) << location.rawValue();

  struct Case {
    std::string_view text;
    std::optional<DnDLocation> location;
  };
  const Case cases[] = {
      {"vleSheet", DnDLocation::vleSheet},
      {"VleSheet", std::nullopt},
      {"vlesheet", std::nullopt},
      {" main", std::nullopt},
      {"", std::nullopt},
      {"createSelectionGroup", DnDLocation::createSelectionGroup},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DnDLocation::fromRawValue(c.text), c.location) << c.text;

  const std::unordered_set<DnDLocation> places{DnDLocation::main, DnDLocation::screen, DnDLocation::main};
  EXPECT_EQ(places.size(), 2u);
}

TEST(DnDLocation, OnlyThePlacesScreensAreOpenedFromLeadBack) {
  struct Case {
    DnDLocation location;
    std::optional<std::string_view> segue;
  };
  const Case cases[] = {
      {DnDLocation::main, "unwindToMain"},         {DnDLocation::campaign, "unwindToCampaign"},
      {DnDLocation::session, "unwindToSession"},   {DnDLocation::screen, "unwindToScreen"},
      {DnDLocation::settings, "unwindToSettings"}, {DnDLocation::calculator, std::nullopt},
      {DnDLocation::initiative, std::nullopt},     {DnDLocation::createClass, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.location.unwindSegue(), c.segue) << c.location.rawValue();
  int leadingBack = 0;
  for (const DnDLocation location : DnDLocation::allCases())
    leadingBack += location.unwindSegue() ? 1 : 0;
  EXPECT_EQ(leadingBack, 5);
}

} // namespace
