/*
 * Drives a bubble line through its cell, as a sheet would, and checks what ends up visible,
 * coloured and reported. The fixture builds one cell in light appearance, and the steps inside a
 * test build on each other, since content that a call doesn't set carries over from the one
 * before. Presses are made by calling the handlers directly with the bubble's cover as sender,
 * because the cover's tag supplies the index.
 */
#include "sheets/vle_bubble_line.h"

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_sheet.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;

// Equals the default `offColor` of VLEBubble.
const Color kOff{2.0 / 3, 2.0 / 3, 2.0 / 3};
using testing::kRed;

class BubbleLineTest : public ::testing::Test {
protected:
  BubbleLineTest() { cell.setFrame(Rect(0, 0, 400, 70)); }
  VLEBubbleLine& line() { return *cell.child; }
  std::vector<bool> shown() {
    std::vector<bool> visible;
    for (VLEBubble* bubble : line().bubbles())
      visible.push_back(!bubble->isHidden());
    return visible;
  }
  std::vector<bool> states() {
    std::vector<bool> on;
    for (VLEBubble* bubble : line().bubbles())
      on.push_back(bubble->toggleState);
    return on;
  }

  // The defaults and the style stand before the cell because members are built in order: the line
  // picks its font and colours while it is constructed.
  platform::foundation::ScopedUserDefaults defaults;
  ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellBubbleLine cell;
};

TEST_F(BubbleLineTest, CountDecidesTheBubblesAndTheirStateKeys) {
  using Flags = std::vector<bool>;
  EXPECT_EQ(shown(), (Flags{true, true, true, true})) << "four off bubbles at creation";

  // With a count of 3 the single `toggleState` key is not read, so only the second bubble is on.
  cell.setUp(VLEElement::bubbleLine(3), {{"toggleTwoState", true}, {"toggleState", true}});
  EXPECT_EQ(shown(), (Flags{true, true, true, false}));
  EXPECT_EQ(states(), (Flags{false, true, false, false}));

  cell.setUp(VLEElement::bubbleLine(1),
             {{"toggleState", true}, {"color", kRed}, {"title", std::string("Athletics")}});
  EXPECT_EQ(shown(), (Flags{true, false, false, false}));
  EXPECT_EQ(line().bubble1->bubble->backgroundColor(), kRed);
  EXPECT_EQ(line().nameButton->title(), "Athletics");

  // The modifier's text travels under the "content" key.
  cell.setUp(VLEElement::bubbleLine(0), {{"title", std::string("Stealth")}, {"content", std::string("+3")}});
  EXPECT_EQ(shown(), (Flags{false, false, false, false}));
  EXPECT_EQ(line().nameButton->title(), "Stealth");
  EXPECT_EQ(line().modButton->title(), "+3");

  // Other counts: only visibility, enabling and alignment.
  cell.setUp(
      VLEElement::bubbleLine(2),
      {{"title", std::string("Arcana")}, {"elementOneEnabled", false}, {"elementTwoVisibility", false}});
  // "Arcana" is not taken over, because a count of 2 returns before the texts are set.
  EXPECT_EQ(line().nameButton->title(), "Stealth");
  EXPECT_FALSE(line().nameButton->isEnabled());
  EXPECT_TRUE(line().modButton->isEnabled());
  EXPECT_TRUE(line().modButton->isHidden());
  // Another kind leaves the line alone.
  cell.setUp(VLEElement::singles(0), {{"elementTwoVisibility", true}});
  // The key asks for a visible modifier, but the kind check returns before it is read.
  EXPECT_TRUE(line().modButton->isHidden());
}

TEST_F(BubbleLineTest, SubtitleAlignmentAndColourKeys) {
  cell.setUp(VLEElement::bubbleLine(0), {{"subtitle", std::string("")}, {"textAlignment", std::int64_t{0}}});
  EXPECT_TRUE(line().nameSubtitle->isHidden());
  EXPECT_EQ(line().nameButton->titleLabel()->textAlignment(), platform::ui::TextAlignment::left);
  // Alignment 3 is out of range, so left, set by the call before, must remain.
  cell.setUp(VLEElement::bubbleLine(0),
             {{"subtitle", std::string("proficient")}, {"textAlignment", std::int64_t{3}}});
  EXPECT_FALSE(line().nameSubtitle->isHidden());
  EXPECT_EQ(line().nameButton->titleLabel()->textAlignment(), platform::ui::TextAlignment::left)
      << "3 is no alignment";

  // A colour given while a bubble is off shows when it turns on.
  cell.setUp(VLEElement::bubbleLine(1), {{"color", kRed}});
  EXPECT_EQ(line().bubble1->bubble->backgroundColor(), kOff);
  // The first press turns the bubble on and uncovers the colour stored while it was off.
  line().bubble1->buttonPressed(*line().bubble1->cover);
  EXPECT_EQ(line().bubble1->bubble->backgroundColor(), kRed);
}

TEST_F(BubbleLineTest, EveryPartReportsItsOwnIndex) {
  testing::RecordingSheetDelegate recorder;
  VLESheet sheet(&recorder, 1);
  sheet.setTag(3);
  cell.setUp(VLEElement::bubbleLine(3), {});
  // Not attached yet: the line has no delegate, so the flip happens but nothing is recorded.
  line().bubble2->buttonPressed(*line().bubble2->cover);
  EXPECT_TRUE(line().bubble2->toggleState) << "flips without a delegate";
  EXPECT_TRUE(recorder.interactions.empty());

  cell.attach(sheet);
  line().section = 1;
  line().setTag(5);
  line().nameButtonPressed();
  line().modButtonPressed();
  // Bubble2 was already on from the press before `attach`, so this round turns it off and the
  // extra press below turns it on again.
  for (VLEBubble* bubble : line().bubbles())
    bubble->buttonPressed(*bubble->cover);
  line().bubble2->buttonPressed(*line().bubble2->cover);
  // Each entry reads sheet tag, section, line tag, part index. The four bubbles give 2 to 5, and
  // the last press repeats 3 for bubble2.
  EXPECT_EQ(
      recorder.interactions,
      (std::vector<testing::Interaction>{
          {3, 1, 5, 0}, {3, 1, 5, 1}, {3, 1, 5, 2}, {3, 1, 5, 3}, {3, 1, 5, 4}, {3, 1, 5, 5}, {3, 1, 5, 3}}));
  EXPECT_TRUE(line().bubble2->toggleState) << "tapped twice more";
}

TEST_F(BubbleLineTest, ColoursOfEachAppearance) {
  EXPECT_EQ(line().modButton->backgroundColor(), Color::fromRgb255(241, 242, 246));
  EXPECT_EQ(line().backgroundColor(), Color::white());
  // The line was built in light appearance, so the dark colours can only come from recolouring on
  // the change.
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(line().nameButton->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(line().nameButton->titleColor(), Color::white());
  EXPECT_EQ(line().backgroundColor(), Color::fromRgb255(53, 65, 71));
}

} // namespace
} // namespace vle
