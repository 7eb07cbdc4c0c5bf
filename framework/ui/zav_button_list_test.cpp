/*
 * Runs the tag list through set-up, layout passes and simulated taps, and checks what comes out:
 * button colours, frames, states and delegate calls. Set-up only rebuilds the buttons, so the
 * tests ask for a layout pass before they read colours or positions or tap a tag. The fixture's
 * list sits in a shown root view and reports to a recording delegate, which turns each press into
 * one line of text. The last test hosts a list in a table row and measures the row at two widths.
 */
#include "framework/ui/zav_button_list.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/zav_button_list_cell.h"
#include "platform/foundation/log.h"
#include "platform/ui/testing/touch_helpers.h"

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;

const Color kOrange = Color::fromRgb255(241, 90, 37);
const Color kGrey = Color::fromRgb255(195, 195, 195);
const Color kZavRed = Color::fromRgb255(200, 0, 0);
const Color kZavBlue = Color::fromRgb255(0, 0, 200);

// Turns each press into text such as "Cold@1 on:1", so a whole sequence of calls can be compared
// with one vector.
class RecordingZavDelegate : public ZAVButtonListDelegate {
public:
  void ZAVButtonListPressed(ZAVButtonList& list, const std::string& item, std::int64_t index) override {
    // The state is read during the call, so the text also proves that the list changed its states
    // before it told the delegate.
    presses.push_back(item + "@" + std::to_string(index) + " on:" + std::to_string(list.states[index]));
  }
  std::vector<std::string> presses;
};

// A list 300 wide inside a shown root, so that taps reach its tags.
class ZAVButtonListTest : public ::testing::Test {
protected:
  ZAVButtonListTest() {
    list = &root->add<ZAVButtonList>(Rect(0, 0, 300, 100));
    list->delegate = &delegate;
    root->show();
  }
  // The layout pass comes first because a tag has neither its place nor its index until then, and
  // a tap needs both.
  void tapTag(std::size_t index) {
    list->layoutTags();
    platform::ui::input::tap(*list->buttons().at(index));
  }
  // One entry per button in title order; a button without a background counts as clear, so the
  // positions still line up with the titles.
  std::vector<Color> backgrounds() const {
    std::vector<Color> colours;
    for (const auto* button : list->buttons())
      colours.push_back(button->backgroundColor().value_or(Color::clear()));
    return colours;
  }

  std::unique_ptr<platform::ui::View> root = std::make_unique<platform::ui::View>(Rect(0, 0, 300, 400));
  ZAVButtonList* list = nullptr;
  RecordingZavDelegate delegate;
};

TEST_F(ZAVButtonListTest, SetUpRepeatsColoursPrefersOneColourAndFixesStatesOfTheWrongLength) {
  // Two colours over five titles repeat as red, blue, red, blue, red; the fifth tag is off and so
  // shows grey.
  list->setUp({"a", "b", "c", "d", "e"}, std::nullopt, std::vector{kZavRed, kZavBlue},
              {true, true, true, true, false}, true);
  list->layoutTags();
  EXPECT_EQ(backgrounds(), (std::vector{kZavRed, kZavBlue, kZavRed, kZavBlue, kGrey}));

  list->setUp({"a", "b", "c"}, kZavBlue, std::vector{kZavRed}, {true, false}, false);
  list->layoutTags();
  EXPECT_EQ(list->states, (std::vector{true, true, true})) << "two states for three titles: all on";
  EXPECT_EQ(backgrounds(), (std::vector{kZavBlue, kZavBlue, kZavBlue}));
  EXPECT_EQ(list->subviews().size(), 3u) << "surplus tag buttons leave";

  // No titles: the colours change, titles and states stay.
  LogCapture log;
  // With neither a single colour nor a list of colours, the tags fall back to orange, even though
  // the empty titles end the set-up early.
  list->setUp({}, std::nullopt, std::nullopt, {}, true);
  list->layoutTags();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"ZAVButtonList setUp no content"});
  EXPECT_EQ(list->content(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(backgrounds(), (std::vector{kOrange, kOrange, kOrange}));
  EXPECT_EQ(list->getStates(), (std::vector{true, true, true}));

  list->clearList();
  EXPECT_TRUE(list->subviews().empty());
  EXPECT_FALSE(list->getStates().has_value());
}

TEST_F(ZAVButtonListTest, TagsFlowInRowsAndAWideTagTakesARowOfItsOwn) {
  // Padding chosen so that each tag is exactly 40 wide.
  list->setUp({"ab", "ab", "ab"}, std::nullopt, std::nullopt, {}, true);
  // With w as the button's own width, a padding of (40 - w) / 2 on both sides gives w + (40 - w) =
  // 40.
  list->tagPadding = (40 - list->buttons()[0]->intrinsicContentSize().width) / 2;
  // The buttons are built again so that they take up the new padding. The parameter is a copy, so
  // the list's own titles can be passed in.
  list->setContent(list->content());
  list->setFrame(Rect(0, 0, 100, 10));
  list->layoutTags();
  std::vector<Point> origins;
  for (const auto* button : list->buttons())
    origins.push_back(button->frame().origin);
  // The second tag starts at 40 + 8 = 48. A third at 96 would end at 136, past the width of 100,
  // so it wraps to y = 30 + 8 = 38, and the height becomes 38 + 30 = 68.
  EXPECT_EQ(origins, (std::vector<Point>{{0, 0}, {48, 0}, {0, 38}}));
  EXPECT_EQ(list->intrinsicHeight, 68);
  EXPECT_EQ(list->intrinsicContentSize().height, 68);

  list->tagPadding = 16;
  list->setUp({"a", "The longest title anyone ever gave an option", "b"}, std::nullopt, std::nullopt, {},
              true);
  list->layoutTags();
  const auto wide = list->buttons()[1]->frame();
  // The long title is cut to the list's width less one padding of 16, giving 84. It fills the
  // second row alone, so "b" opens the third at 2 * 38 = 76 and the height is 76 + 30 = 106.
  EXPECT_EQ(wide, Rect(0, 38, 100 - 16, 30));
  EXPECT_EQ(list->buttons()[2]->frame().origin, (Point{0, 76}));

  // A zero width changes nothing; no titles at a real width need one line.
  list->setFrame(Rect(0, 0, 0, 10));
  list->layoutTags();
  EXPECT_EQ(list->intrinsicHeight, 106);
  list->clearList();
  list->setFrame(Rect(0, 0, 100, 10));
  list->layoutTags();
  EXPECT_EQ(list->intrinsicHeight, 30);
}

TEST_F(ZAVButtonListTest, TapsFollowTheSelectionRules) {
  struct Case {
    const char* name;
    bool isToggleable;
    bool singleToggle;
    bool canToggleSingleOff;
    bool shouldChangeState;
    std::vector<bool> before;
    std::size_t tapped;
    std::vector<bool> after;
    bool told;
  };
  const std::vector<Case> cases{
      {"multiple flips", true, false, false, true, {true, false, true}, 1, {true, true, true}, true},
      {"multiple flips off", true, false, false, true, {true, false, true}, 0, {false, false, true}, true},
      {"no state change", true, false, false, false, {true, false, true}, 1, {true, false, true}, true},
      {"single selects alone", true, true, false, true, {true, false, true}, 1, {false, true, false}, true},
      {"single keeps the one on",
       true,
       true,
       false,
       true,
       {false, true, false},
       1,
       {false, true, false},
       true},
      {"single toggles off", true, true, true, true, {false, true, false}, 1, {false, false, false}, true},
      {"not toggleable", false, false, false, true, {true, false, true}, 1, {true, false, true}, false},
  };
  for (const auto& c : cases) {
    delegate.presses.clear();
    // Three states for three titles are kept as given, so each case starts from its own `before`.
    list->setUp({"Fire", "Cold", "Acid"}, std::nullopt, std::nullopt, c.before, true);
    // The list is shared by all cases, so all four rules are set each time; one left out would
    // carry over from the case before.
    list->isToggleable = c.isToggleable;
    list->singleToggle = c.singleToggle;
    list->canToggleSingleOff = c.canToggleSingleOff;
    list->shouldChangeState = c.shouldChangeState;
    tapTag(c.tapped);
    EXPECT_EQ(list->states, c.after) << c.name;
    // The delegate is told even when the tap changes no state, and then reports the old one: "no
    // state change" expects "Cold@1 on:0". Only the list that cannot be toggled stays silent.
    const std::string expected = list->content()[c.tapped] + "@" + std::to_string(c.tapped) +
                                 " on:" + std::to_string(c.after[c.tapped]);
    EXPECT_EQ(delegate.presses, c.told ? std::vector{expected} : std::vector<std::string>{}) << c.name;
  }
}

TEST_F(ZAVButtonListTest, ToggleAllIsIgnoredInSingleSelectionAndRecoloursOtherwise) {
  list->setUp({"Fire", "Cold"}, kZavRed, std::nullopt, {false, false}, true);
  list->singleToggle = true;
  list->toggleAll(true);
  EXPECT_EQ(list->states, (std::vector{false, false}));
  list->singleToggle = false;
  list->toggleAll(true);
  EXPECT_EQ(list->states, (std::vector{true, true}));
  // No layout pass is asked for here, so `toggleAll` has to recolour the tags itself.
  EXPECT_EQ(backgrounds(), (std::vector{kZavRed, kZavRed}));
}

TEST(ZAVButtonListCellTest, TheRowGrowsWithTheRowsItsTagsNeed) {
  ZAVButtonListCell cell("tags");
  cell.list.setUp({"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"},
                  std::nullopt, std::nullopt, {}, true);
  // As a table measures a row: laid out at the row's width first.
  auto measure = [&](double width) {
    cell.setFrame(Rect(0, 0, width, 44));
    cell.layoutIfNeeded();
    return cell.sizeThatFits({width, 0}).height;
  };
  const double wide = measure(1000);
  const double narrow = measure(200);
  // At least one line of 30, with 16 more for the top and bottom margins together.
  EXPECT_GE(wide, 30 + 16);
  EXPECT_GT(narrow, wide);
}

} // namespace
} // namespace quorin
