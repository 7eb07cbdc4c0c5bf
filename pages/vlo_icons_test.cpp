#include "pages/vlo_icons.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::SeededRandomSource;
using platform::graphics::RenderingMode;

TEST(VLOIconsTest, EveryCaseRoundTripsItsRawValueInOrder) {
  const auto& cases = VLOIcons::allCases();
  ASSERT_EQ(cases.size(), 144u);
  std::set<std::string_view> rawValues;
  for (std::size_t position = 0; position < cases.size(); ++position) {
    EXPECT_EQ(cases[position].value(), position);
    EXPECT_EQ(VLOIcons::fromRawValue(cases[position].rawValue()), cases[position]);
    rawValues.insert(cases[position].rawValue());
  }
  EXPECT_EQ(rawValues.size(), cases.size());
  // Family boundaries of the declaration order.
  EXPECT_EQ(cases[14], VLOIcons::miniWarlock);
  EXPECT_EQ(cases[29], VLOIcons::d4);
  EXPECT_EQ(cases[40], VLOIcons::dice);
  EXPECT_EQ(cases[96], VLOIcons::paddedPaste);
  EXPECT_EQ(cases[119], VLOIcons::pintrest);
  EXPECT_EQ(cases[139], VLOIcons::canonSource);
  EXPECT_EQ(cases[143], VLOIcons::explorersGuideToWildmount);
  // Reading a raw value is exact.
  EXPECT_EQ(VLOIcons::fromRawValue("Wizard"), std::nullopt);
  EXPECT_EQ(VLOIcons::fromRawValue("pinterest"), std::nullopt);
}

TEST(VLOIconsTest, DisplayNames) {
  const std::vector<std::pair<VLOIcons, std::string>> cases{
      {VLOIcons::bloodHunter, "Blood Hunter"},
      {VLOIcons::gunslinger, "Gunslinger"},
      {VLOIcons::wizard, "Wizard"},
      {VLOIcons::lostMineOfPhandelver, "Lostmineofphandelver"},
      {VLOIcons::d20, "D20"},
  };
  for (const auto& [icon, proper] : cases)
    EXPECT_EQ(icon.proper(), proper) << icon.rawValue();
}

TEST(VLOIconsTest, TextLookupMatchesWholeNamesInAnyLetterCase) {
  const std::vector<std::pair<std::optional<std::string>, std::optional<VLOIcons>>> cases{
      {"blood hunter", VLOIcons::bloodHunter},
      {"bloodhunter", VLOIcons::bloodHunter},
      {"BLOOD HUNTER", VLOIcons::bloodHunter},
      {"blood-hunter", std::nullopt},
      {"Wizard", VLOIcons::wizard},
      {"DRAGONHEIST", VLOIcons::dragonHeist},
      {"dragonheist", VLOIcons::dragonHeist},
      {" wizard", std::nullopt},
      {"wiz", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  const VLOIcons::actions actions;
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(actions.getIconFrom(text), expected) << text.value_or("<none>");
}

TEST(VLOIconsTest, ListsAndPositions) {
  const VLOIcons::actions actions;
  struct Case {
    std::optional<VLOIcons> found;
    std::optional<VLOIcons> expected;
  };
  const std::vector<Case> cases{
      {actions.getIconFromClassIndex(2), VLOIcons::cleric},
      {actions.getIconFromClassIndex(13), VLOIcons::gunslinger},
      {actions.getIconFromClassIndex(14), std::nullopt},
      {actions.getIconFromClassIndex(-1), std::nullopt},
      {actions.getIconFromExpandedIndex(14), VLOIcons::hoardOfTheDragonQueen},
      {actions.getIconFromExpandedIndex(24), VLOIcons::dragonHeist},
      {actions.getIconFromExpandedIndex(25), std::nullopt},
      {actions.getIconFromCampaignIndex(10), VLOIcons::dragonHeist},
      {actions.getIconFromCampaignIndex(11), std::nullopt},
  };
  for (std::size_t index = 0; index < cases.size(); ++index)
    EXPECT_EQ(cases[index].found, cases[index].expected) << "case " << index;

  EXPECT_EQ(VLOIcons(VLOIcons::cleric).classIndex(), 2);
  EXPECT_EQ(VLOIcons(VLOIcons::bloodHunter).classIndex(), 12);
  EXPECT_EQ(VLOIcons(VLOIcons::miniWizard).classIndex(), std::nullopt);
  // Every class emblem's index leads back to it.
  for (VLOIcons icon : VLOIcons::constants::classIcons())
    EXPECT_EQ(actions.getIconFromClassIndex(icon.classIndex().value_or(-1)), icon);
  EXPECT_EQ(VLOIcons::constants::expandedList().size(), 25u);
}

TEST(VLOIconsTest, RandomClassIndexCoversTheClassList) {
  SeededRandomSource source(26);
  std::set<std::int64_t> drawn;
  for (int draw = 0; draw < 500; ++draw) {
    const std::int64_t index = VLOIcons::actions().randomClassIndex(source);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 14);
    drawn.insert(index);
  }
  EXPECT_EQ(drawn.size(), 14u);
}

TEST(VLOIconsTest, ImagesComeFromTheBundleAndMissingOnesAreEmpty) {
  LogCapture capture;
  const auto menu = VLOIcons(VLOIcons::menu).icon();
  EXPECT_FALSE(menu.isEmpty());
  EXPECT_EQ(VLOIcons(VLOIcons::vloThumb).template_().renderingMode(), RenderingMode::alwaysTemplate);
  // An icon the bundle lacks is an empty image, silently.
  EXPECT_TRUE(VLOIcons(VLOIcons::paddedPaste).icon().isEmpty());
  const auto missingTemplate = VLOIcons(VLOIcons::paddedPaste).template_();
  EXPECT_TRUE(missingTemplate.isEmpty());
  EXPECT_EQ(missingTemplate.renderingMode(), RenderingMode::alwaysTemplate);
  EXPECT_TRUE(capture.lines().empty());
}

// An icon-only button is read by its icon's word, so an icon without a word would be read as nothing.
TEST(VLOIconsTest, EveryIconHasAWordThatItsImagesCarry) {
  for (VLOIcons icon : VLOIcons::allCases()) {
    EXPECT_FALSE(icon.spokenWord().empty()) << icon.rawValue() << " has no row in vlo_icons_words.def";
    EXPECT_EQ(icon.template_().spokenName(), icon.spokenWord()) << icon.rawValue();
  }
  EXPECT_EQ(VLOIcons(VLOIcons::cancel).spokenWord(), "Close");
  EXPECT_EQ(VLOIcons(VLOIcons::back).spokenWord(), "Back");
}

TEST(VLOIconsTest, RemoveFirstDropsOnlyTheFirstMatch) {
  struct Case {
    std::int64_t value;
    std::vector<std::int64_t> from;
    std::vector<std::int64_t> expected;
  };
  const std::vector<Case> cases{
      {3, {3, 1, 3}, {1, 3}},
      {3, {1, 3, 2, 3}, {1, 2, 3}},
      {5, {1, 2}, {1, 2}},
      {4, {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(removeFirst(c.value, c.from), c.expected) << c.value;
}

} // namespace
} // namespace vlo
