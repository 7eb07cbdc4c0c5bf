/*
 * Exercises one block inside a shown root view, through its set-up call, simulated taps and
 * directly sent button actions. Two places hold states and the tests keep them apart: `getStates`
 * reads the live ones in the list, while the `states` field is the copy from the last set-up. A
 * recording delegate notes each forwarded press as text, so order and number are checked together.
 */
#include "framework/ui/vl_filter_block_view.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/touch_helpers.h"

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using Strings = std::vector<std::string>;
using States = std::vector<bool>;

// The item handler asks the block for its state during the call, so the text shows what a delegate
// would see at that moment.
class RecordingBlockDelegate : public VLFilterBlockDelegate {
public:
  void VLFilterBlockCoverPressed(VLFilterBlockView&) override { events.push_back("cover"); }
  void VLFilterBlockAddPressed(VLFilterBlockView&) override { events.push_back("add"); }
  void VLFilterBlockInfoPressed(VLFilterBlockView&) override { events.push_back("info"); }
  void VLFilterBlockSettingsPressed(VLFilterBlockView&) override { events.push_back("settings"); }
  void VLFilterBlockItemPressed(VLFilterBlockView& block, std::int64_t index,
                                const std::string& value) override {
    // A bool prints as 1 or 0, so switching on the second tag, "Cold", gives "Cold@1 on:1".
    events.push_back(value + "@" + std::to_string(index) +
                     " on:" + std::to_string(block.getStates().at(index)));
  }
  Strings events;
};

// A block 360 wide in a shown root, light appearance, fresh defaults.
class VLFilterBlockViewTest : public ::testing::Test {
protected:
  VLFilterBlockViewTest() {
    // The root owns the block; the fixture keeps only a plain pointer to it.
    block = &root->add<VLFilterBlockView>(Rect(0, 0, 360, 200));
    block->delegate = &delegate;
    root->show();
  }
  // Shows the select and deselect icons, hides the others and lets taps flip tags. The layout is
  // run at once so that the frames are current for the taps that follow.
  void setUp(const Strings& content, std::optional<States> states, std::optional<Strings> selected,
             bool singleSelect = false) {
    block->setUpBlock("Damage", content, std::nullopt, std::nullopt, states, selected, true, false, false,
                      false, singleSelect, false, true, true);
    root->layoutIfNeeded();
  }

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle light{platform::ui::InterfaceStyle::light};
  std::unique_ptr<platform::ui::View> root = std::make_unique<platform::ui::View>(Rect(0, 0, 360, 400));
  VLFilterBlockView* block = nullptr;
  RecordingBlockDelegate delegate;
};

TEST_F(VLFilterBlockViewTest, StatesComeFromStatesThenSelectedTitlesThenAllOn) {
  // `shown` is what the list reports and `kept` is the block's stored copy. They differ only in
  // the last case, where nothing was chosen: the copy stays empty while the list shows all three
  // on.
  struct Case {
    const char* name;
    std::optional<States> states;
    std::optional<Strings> selected;
    States shown;
    States kept;
  };
  const std::vector<Case> cases{
      {"selected ignore case",
       std::nullopt,
       Strings{"fire", "COLD", "Lightning"},
       {true, true, false},
       {true, true, false}},
      {"states of the wrong count",
       States{true, true},
       std::nullopt,
       {false, false, false},
       {false, false, false}},
      {"states win over selected",
       States{false, false, true},
       Strings{"Fire"},
       {false, false, true},
       {false, false, true}},
      {"neither: all on", std::nullopt, std::nullopt, {true, true, true}, {}},
  };
  // The same block goes through all the cases, so each set-up must fully replace the one before.
  for (const auto& c : cases) {
    setUp({"Fire", "Cold", "Acid"}, c.states, c.selected);
    EXPECT_EQ(block->getStates(), c.shown) << c.name;
    EXPECT_EQ(block->states, c.kept) << c.name;
    // The expected titles are worked out from the expected states: {true, true, false} gives
    // "Fire" and "Cold".
    Strings on;
    for (std::size_t index = 0; index < 3; ++index)
      if (c.shown[index]) on.push_back(block->content[index]);
    EXPECT_EQ(block->getSelected(), on) << c.name;
  }
  EXPECT_EQ(block->name->text(), "Damage");
}

TEST_F(VLFilterBlockViewTest, SelectAllWorksOnlyInMultipleSelectionAndRedrawRestoresTheSetUp) {
  // In single selection the select-all icon is still visible here, but tapping it must not change
  // the choice.
  setUp({"Fire", "Cold", "Acid"}, States{false, true, false}, std::nullopt, true);
  platform::ui::input::tap(*block->selectAll);
  EXPECT_EQ(block->getStates(), (States{false, true, false}));

  // The same states again, now in multiple selection, so the mode alone explains the different
  // outcome.
  setUp({"Fire", "Cold", "Acid"}, States{false, true, false}, std::nullopt);
  platform::ui::input::tap(*block->selectAll);
  EXPECT_EQ(block->getSelected(), (Strings{"Fire", "Cold", "Acid"}));
  platform::ui::input::tap(*block->deselectAll);
  EXPECT_TRUE(block->getSelected().empty());
  EXPECT_EQ(block->states, (States{false, true, false})) << "the set-up copy is not touched";
  // The list was just emptied by deselect all; the stored copy brings "Cold" back on.
  block->redraw();
  EXPECT_EQ(block->getStates(), (States{false, true, false}));
}

TEST_F(VLFilterBlockViewTest, OnlyTheAskedForButtonsShowAndEachPressReachesTheDelegate) {
  struct Case {
    bool selectOptions, settingsOption, addOption, infoOption;
  };
  // Each case switches on exactly one flag, so two flags swapped on their way to the buttons would
  // show up as a mismatch.
  for (const Case c : {Case{true, false, false, false}, Case{false, true, false, false},
                       Case{false, false, true, false}, Case{false, false, false, true}}) {
    block->setUpBlock("Size", {"Tiny", "Huge"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      c.selectOptions, c.settingsOption, c.addOption, c.infoOption, false, false, true, true);
    EXPECT_EQ(block->selectAll->isHidden(), !c.selectOptions);
    EXPECT_EQ(block->deselectAll->isHidden(), !c.selectOptions);
    EXPECT_EQ(block->settings->isHidden(), !c.settingsOption);
    EXPECT_EQ(block->add->isHidden(), !c.addOption);
    EXPECT_EQ(block->infoButton->isHidden(), !c.infoOption);
  }
  // The actions are sent directly instead of by touch, since the last case leaves add and settings
  // hidden and the cover lies behind the panel.
  for (auto* button : {block->add, block->settings, block->infoButton, block->cover, block->titleButton})
    button->sendActions(platform::ui::ControlEvent::touchUpInside);
  // Five buttons were pressed but four events arrive: the title button reports nothing.
  EXPECT_EQ(delegate.events, (Strings{"add", "settings", "info", "cover"}));

  block->setCover(true);
  // The last subview is the one drawn on top, the first the one at the very back.
  EXPECT_EQ(block->contentView->subviews().back(), block->cover);
  block->setCover(false);
  EXPECT_EQ(block->contentView->subviews().front(), block->cover);
}

TEST_F(VLFilterBlockViewTest, ATagTapIsReportedAfterItsStateChanged) {
  setUp({"Fire", "Cold"}, States{false, false}, std::nullopt);
  platform::ui::input::tap(*block->list->buttons()[1]);
  EXPECT_EQ(delegate.events, Strings{"Cold@1 on:1"});
  EXPECT_GT(block->frame().height(), 0);
  // The height the block asks for must reach at least to the lower edge of the laid-out tags, or
  // they would be cut off.
  EXPECT_GE(block->sizeThatFits({360, 0}).height, block->list->frame().maxY());
}

TEST_F(VLFilterBlockViewTest, ASwitchOfAppearanceRecoloursAtOnce) {
  EXPECT_EQ(block->backer->backgroundColor(), Color::fromRgb255(241, 242, 246));
  EXPECT_EQ(block->name->textColor(), Color::black());
  // Nothing is called on the block after this switch, so the new colours can only come from its
  // own observation of the appearance.
  platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  EXPECT_EQ(block->backer->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(block->name->textColor(), Color::white());
  EXPECT_EQ(block->add->tintColor(), Color::white());
}

} // namespace
} // namespace quorin
