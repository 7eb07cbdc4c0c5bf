/*
 * Checks the singles row through its cell: which slots and dividers a count shows, which content
 * keys it reads, how colours take precedence, and which index a press reports. Most tests call
 * setUp several times on one cell, so later expectations depend on values left by earlier calls.
 * The last test places the row on a sheet and taps it, covering the whole path from button to
 * sheet delegate.
 */
#include "sheets/vle_singles.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"
#include "sheets/element_test_support.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Appearance;
using platform::ui::InterfaceStyle;
using Kind = VLEElement::Kind;

using testing::kBlue;
using testing::kLightPanel;
using testing::kRed;

// The defaults and the light style are declared before the cell, so they are in force when the
// cell's view first picks its colours and are released only after the cell is gone.
class SinglesTest : public ::testing::Test {
protected:
  SinglesTest() { cell.setFrame(Rect(0, 0, 400, 90)); }
  VLESingles& view() { return *cell.child; }
  std::vector<bool> shownSlots() {
    std::vector<bool> shown;
    for (auto* button : view().buttons())
      shown.push_back(!button->isHidden());
    return shown;
  }
  std::vector<bool> shownDividers() {
    std::vector<bool> shown;
    for (auto* divider : view().dividers())
      shown.push_back(!divider->isHidden());
    return shown;
  }

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellSingles cell;
};

TEST_F(SinglesTest, CountPicksTheSlotsAndOtherCountsKeepTheLastLayout) {
  struct Case {
    std::int64_t count;
    std::vector<bool> slots;
    std::vector<bool> dividers;
  };
  const std::vector<Case> cases{{1, {true, false, false, false}, {false, false, false}},
                                {2, {true, true, false, false}, {true, false, false}},
                                {3, {true, true, true, false}, {true, true, false}},
                                {4, {true, true, true, true}, {true, true, true}}};
  // Each supported count is followed by calls that must change nothing, so the slots checked at
  // the end of a pass are those of the last valid count.
  for (const auto& testCase : cases) {
    cell.setUp(VLEElement::singles(testCase.count), {});
    EXPECT_EQ(shownSlots(), testCase.slots) << testCase.count;
    EXPECT_EQ(shownDividers(), testCase.dividers) << testCase.count;
    // Counts just outside the range of 1 to 4; the title passed along must not reach a label.
    for (std::int64_t other : {0, 5})
      cell.setUp(VLEElement::singles(other), {{"leftTitle", std::string("ignored")}});
    // An element of another kind, with a count that would otherwise be valid, must be ignored as
    // well.
    cell.setUp(VLEElement::bigSingles(1), {});
    EXPECT_EQ(shownSlots(), testCase.slots) << "count " << testCase.count << " stays";
  }
  // The valid set-ups carried no content, so any text here could only come from the ignored calls.
  EXPECT_EQ(view().oneLabel->text(), "");
  // Visible slots share the width and do not overlap.
  cell.layoutIfNeeded();
  // Four slots are showing after the loop, with two insets and a divider between neighbours.
  EXPECT_GT(view().fourButton->frame().minX(), view().threeButton->frame().maxX());
  EXPECT_NEAR(view().oneButton->frame().width(), view().fourButton->frame().width(), 0.5);
}

TEST_F(SinglesTest, EachCountReadsItsOwnKeys) {
  // Holds keys for several layouts at once, so a count that read a foreign key would show the
  // wrong text.
  const VLEContent content{{"leftTitle", std::string("STR")},
                           {"leftContent", std::string("18")},
                           {"centerTitle", std::string("DEX")},
                           {"centerContent", std::string("12")},
                           {"rightTitle", std::string("CON")},
                           {"rightContent", std::string("14")},
                           {"titleOne", std::string("I")},
                           {"contentFour", std::string("4")},
                           {"elementOneAlpha", 0.5},
                           {"elementTwoAlpha", std::int64_t{0}}};
  cell.setUp(VLEElement::singles(2), content);
  EXPECT_EQ(view().oneLabel->text(), "STR");
  EXPECT_EQ(view().oneButton->title(), "18");
  EXPECT_EQ(view().twoLabel->text(), "CON") << "two slots use the right keys for slot two";
  EXPECT_EQ(view().twoButton->title(), "14");
  EXPECT_DOUBLE_EQ(view().oneButton->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(view().oneLabel->alpha(), 0.5);
  // The stored whole number 0 would make the slot invisible if it were converted; the alpha stays
  // at 1 instead.
  EXPECT_DOUBLE_EQ(view().twoButton->alpha(), 1) << "an alpha given as a whole number is ignored";

  // The 0.9 is a proper double, so only the slot count can be the reason it is not applied.
  cell.setUp(VLEElement::singles(3),
             {{"elementThreeAlpha", 0.2}, {"elementOneAlpha", 0.9}, {"centerTitle", std::string("DEX")}});
  EXPECT_DOUBLE_EQ(view().oneButton->alpha(), 0.5) << "three slots read no alpha";
  EXPECT_EQ(view().twoLabel->text(), "DEX");

  cell.setUp(VLEElement::singles(4), content);
  EXPECT_EQ(view().oneLabel->text(), "I");
  // There is no "contentOne" in the content, so the value set by the two-slot call remains.
  EXPECT_EQ(view().oneButton->title(), "18") << "four slots read only the numbered keys";
  EXPECT_EQ(view().fourButton->title(), "4");
}

TEST_F(SinglesTest, SharedColourWinsOverPerSlotColoursOnlyWhenItIsAColour) {
  // The shared background beats the left one, while no shared text colour is given, so the right
  // slot's own text colour applies.
  cell.setUp(VLEElement::singles(3),
             {{"backgroundColor", kRed}, {"leftBackgroundColor", kBlue}, {"rightTextColor", kBlue}});
  for (auto* button : {view().oneButton, view().twoButton, view().threeButton})
    EXPECT_EQ(button->backgroundColor(), kRed);
  EXPECT_EQ(view().threeButton->titleColor(), kBlue);

  // Ends in the style it began with, but the switches make the view reapply its appearance colours
  // over those from content.
  Appearance::current().setStyle(InterfaceStyle::dark);
  Appearance::current().setStyle(InterfaceStyle::light);
  EXPECT_EQ(view().oneButton->backgroundColor(), kLightPanel) << "the appearance restores the panel";
  EXPECT_EQ(view().threeButton->titleColor(), Color::black());

  // A string under the shared key is no colour, so the left slot falls back to its own key and the
  // middle slot, having none, keeps the panel colour.
  cell.setUp(VLEElement::singles(3),
             {{"backgroundColor", std::string("red")}, {"leftBackgroundColor", kBlue}, {"textColor", kRed}});
  EXPECT_EQ(view().oneButton->backgroundColor(), kBlue);
  EXPECT_EQ(view().twoButton->backgroundColor(), kLightPanel);
  for (auto* button : {view().oneButton, view().twoButton, view().threeButton})
    EXPECT_EQ(button->titleColor(), kRed);
}

TEST(SinglesOnSheetTest, EachSlotReportsItsOwnIndex) {
  vle::testing::ElementOnSheet host;
  auto* singles = host.show<VLESingles>(VLEElement::singles(4), {});
  ASSERT_NE(singles, nullptr);
  std::vector<vle::testing::Interaction> expected;
  for (std::int64_t slot = 0; slot < 4; ++slot) {
    // A simulated touch goes through the button's registered target, so the wiring done in
    // commonInit is tested along with the reporting.
    platform::ui::input::tap(*singles->buttons()[static_cast<std::size_t>(slot)]);
    expected.push_back(host.at(slot));
  }
  EXPECT_EQ(host.delegate.interactions, expected);
}

} // namespace
} // namespace vle
