/*
 * Sets the loose lookup against the exact one, checks the list without the custom case, and checks
 * that table values reach `appearance`. The expected counts, titles and colours are literals, so a
 * change to the .def list may need a matching change here.
 */
#include "app/universal/adventures/dnd_campaign.h"

#include <gtest/gtest.h>

namespace {

using velmora::DnDCampaign;

TEST(DnDCampaign, StoredTextsAreLookedUpLooselyAndRawValuesExactly) {
  struct Case {
    std::string_view text;
    std::optional<DnDCampaign> loose;
    std::optional<DnDCampaign> exact;
  };
  // The two columns separate the lookups: "CURSEOFSTRAHD" is found loosely but not exactly. "Curse
  // of Strahd" is found by neither, because inner spaces are kept and the display name is not a
  // key.
  const std::vector<Case> cases{
      {"Custom", DnDCampaign::custom, std::nullopt},
      {"custom", DnDCampaign::custom, DnDCampaign::custom},
      {"  CUSTOM \n", DnDCampaign::custom, std::nullopt},
      {"curseOfStrahd", DnDCampaign::curseOfStrahd, DnDCampaign::curseOfStrahd},
      {"CURSEOFSTRAHD", DnDCampaign::curseOfStrahd, std::nullopt},
      {"Curse of Strahd", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DnDCampaign::from(c.text), c.loose) << c.text;
    EXPECT_EQ(DnDCampaign::fromRawValue(c.text), c.exact) << c.text;
  }
}

TEST(DnDCampaign, AdventuresAreEveryCaseButCustomInOrder) {
  const auto& adventures = DnDCampaign::adventures();
  // The counts go together: 35 cases less `custom` leave 34. ASSERT ends the test on a wrong size,
  // before `front()` could read an empty list.
  ASSERT_EQ(DnDCampaign::allCases().size(), 35U);
  ASSERT_EQ(adventures.size(), 34U);
  EXPECT_EQ(adventures.front(), DnDCampaign::candlekeepMysteries);
  EXPECT_EQ(std::ranges::count(adventures, DnDCampaign(DnDCampaign::custom)), 0);
}

TEST(DnDCampaign, AppearanceCarriesTheTitleAndColoursOfItsRow) {
  using platform::graphics::Color;
  struct Case {
    DnDCampaign adventure;
    std::string title;
    Color color1;
    Color color2;
  };
  // Rows with two different colours would show a swap of `color1` and `color2`, which the first
  // row, with equal ones, cannot.
  const std::vector<Case> cases{
      {DnDCampaign::tombOfAnnihilation, "Tomb of Annihilation", Color::fromRgb255(53, 65, 71),
       Color::fromRgb255(53, 65, 71)},
      {DnDCampaign::stormKingsThunder, "Storm King's Thunder", Color::fromRgb255(51, 119, 204),
       Color::fromRgb255(147, 164, 172)},
      {DnDCampaign::custom, "Custom", Color::fromRgb255(195, 195, 195), Color::fromRgb255(150, 150, 150)},
  };
  for (const Case& c : cases) {
    const auto appearance = c.adventure.appearance();
    EXPECT_EQ(appearance.title, c.title);
    EXPECT_EQ(appearance.color1, c.color1) << c.title;
    EXPECT_EQ(appearance.color2, c.color2) << c.title;
  }
}

} // namespace
