/*
 * Drives the sheet the way a user would: the fixture presents it from a displayed screen, the
 * tests add blocks, close or press buttons, and a recording delegate turns every call it gets into
 * a line of text. The expectations compare the whole list of lines, so the order of calls and a
 * surplus call count as much as their content. Closing needs the virtual clock to move on before
 * the answer is checked. Notifications, log lines and colours are checked on the side.
 */
#include "framework/ui/vl_filter_alert.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using Strings = std::vector<std::string>;
using States = std::vector<bool>;

// Each block gives one pair of brackets, so {{true, false}, {}} becomes "[10][]" and an empty
// block keeps its place.
std::string join(const std::vector<States>& states) {
  std::string text;
  for (const auto& block : states) {
    text += "[";
    for (bool state : block)
      text += state ? "1" : "0";
    text += "]";
  }
  return text;
}

// A semicolon ends each title instead of separating them: {{"Tiny", "Huge"}, {}} becomes
// "[Tiny;Huge;][]".
std::string join(const std::vector<Strings>& strings) {
  std::string text;
  for (const auto& block : strings) {
    text += "[";
    for (const auto& title : block)
      text += title + ";";
    text += "]";
  }
  return text;
}

// All three forms of the answer are recorded under different words, so one close that sends each
// of them leaves three lines whose order can be checked.
class RecordingAlertDelegate : public VLFilterAlertDelegate {
public:
  void VLFilterAlertFinishedWith(std::int64_t index, const std::vector<Strings>& strings) override {
    events.push_back("strings " + std::to_string(index) + " " + join(strings));
  }
  void VLFilterAlertFinishedWith(std::int64_t index, const std::vector<States>& states) override {
    events.push_back("states " + std::to_string(index) + " " + join(states));
  }
  void VLFilterAlertFinishedWith(std::int64_t index, const std::vector<States>& states,
                                 const std::vector<Strings>& strings) override {
    events.push_back("both " + std::to_string(index) + " " + join(states) + " " + join(strings));
  }
  void VLFilterAlertResetPressed(VLFilterAlert&) override { events.push_back("reset"); }
  Strings events;
};

class KeptBlockDelegate : public VLFilterBlockDelegate {};

// A screen on display presents the sheet the way the app does, then adds its blocks.
class VLFilterAlertTest : public ::testing::Test {
protected:
  // The screen goes through a full appearance first so that it counts as displayed when it
  // presents. The action button is set after `present`, because the outlet is null until the
  // sheet's view is loaded.
  VLFilterAlertTest() {
    screen->view()->setFrame({0, 0, 820, 1180});
    screen->beginAppearanceTransition(true, false);
    screen->endAppearanceTransition();
    alert->tag = 4;
    alert->delegate = &delegate;
    screen->present(alert, false);
    alert->setActionButton("Filter", std::nullopt);
  }
  // Passes neither colours nor selected titles, so a block added without states starts with all
  // its options on.
  void addBlock(const std::string& name, const Strings& options, std::optional<States> states,
                bool singleSelect = false, VLFilterBlockDelegate* blockDelegate = nullptr) {
    alert->addFilter(name, options, std::nullopt, std::nullopt, std::nullopt, states, true, false, false,
                     singleSelect, false, blockDelegate, false, true);
  }
  // The index is the place in the stack, so a call to `addBlock` that added nothing is not
  // counted.
  VLFilterBlockView& block(std::size_t index) {
    auto* found = dynamic_cast<VLFilterBlockView*>(alert->stack->arrangedSubviews().at(index));
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // The clock step lets the dismissal finish, so the disappearance and its answer have happened
  // when this returns.
  void close() {
    alert->dismiss(false);
    time.advance(1);
  }

  // Members are built in this order, so the clock, the defaults and the light appearance are in
  // place before the controllers exist.
  platform::ui::input::VirtualTime time;
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle light{platform::ui::InterfaceStyle::light};
  std::shared_ptr<platform::ui::ViewController> screen = std::make_shared<platform::ui::ViewController>();
  std::shared_ptr<VLFilterAlert> alert =
      std::make_shared<VLFilterAlert>(VLFilterAlert::nibName, VLFilterAlert::nibBundle());
  RecordingAlertDelegate delegate;
};

TEST_F(VLFilterAlertTest, TheAnswerHasOneEntryPerBlockInOrderOnEveryClose) {
  addBlock("Sort", {"Name", "Level"}, States{true, false}, true);
  addBlock("Empty", {}, std::nullopt); // adds nothing: the next block takes its number
  addBlock("Source", {"Player's Handbook", "Homebrew"}, States{false, false});
  // Without states or selected titles the options are all on, hence the "[11]" below.
  addBlock("Size", {"Tiny", "Huge"}, std::nullopt);
  ASSERT_EQ(alert->stack->arrangedSubviews().size(), 3u);
  // The fourth call made the third block: the empty one used up no number, so the tag is 2.
  EXPECT_EQ(block(2).tag(), 2);

  close();
  // The 4 is the fixture's tag. The middle block has nothing on but still contributes "[00]" and
  // "[]", which keeps position and block number equal.
  const Strings answer{"states 4 [10][00][11]", "strings 4 [Name;][][Tiny;Huge;]",
                       "both 4 [10][00][11] [Name;][][Tiny;Huge;]"};
  EXPECT_EQ(delegate.events, answer);

  // Every disappearance answers again.
  delegate.events.clear();
  // The same sheet is presented again without adding blocks; it still holds the three from before.
  screen->present(alert, false);
  close();
  EXPECT_EQ(delegate.events, answer);
}

TEST_F(VLFilterAlertTest, RequiringTheFilterButtonSilencesOtherClosesButNotTheDismissCompletion) {
  addBlock("Size", {"Tiny", "Huge"}, std::nullopt);
  alert->requireFilterPress = true;
  int completions = 0;
  alert->dismissCompletion = [&] { ++completions; };
  {
    // The capture is limited to the silent close, so the expected line is the only one logged
    // during it.
    LogCapture log;
    close();
    EXPECT_EQ(log.lines(), Strings{"requireFilterPress : true, filterWasPressed : false"});
  }
  EXPECT_TRUE(delegate.events.empty());
  EXPECT_EQ(completions, 1);

  screen->present(alert, false);
  alert->view()->layoutIfNeeded();
  platform::ui::input::tap(*alert->actionButton);
  // No `dismiss` is called here: the press itself has to close the sheet, and the clock only lets
  // that finish.
  time.advance(1);
  // One completion from the silent close and one from the press make 2, while the three answers
  // come from the press alone.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(delegate.events.size(), 3u);
  EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(VLFilterAlertTest, ResetClearsMultipleSelectionBlocksOnlyAndSendsNoAnswer) {
  addBlock("Sort", {"Name", "Level"}, States{false, true}, true);
  addBlock("Size", {"Tiny", "Huge"}, States{true, true});
  alert->view()->layoutIfNeeded();
  platform::ui::input::tap(*alert->resetButton);
  // The single-selection block keeps its choice, since switching it off would leave it with none.
  EXPECT_EQ(block(0).getStates(), (States{false, true}));
  EXPECT_EQ(block(1).getStates(), (States{false, false}));
  // The sheet is still open, so no answer is expected beside the reset call.
  EXPECT_EQ(delegate.events, Strings{"reset"});
}

TEST_F(VLFilterAlertTest, UpdateFilterReplacesABlockInPlaceAndKeepsItsDelegate) {
  KeptBlockDelegate kept;
  KeptBlockDelegate other;
  addBlock("Size", {"Tiny", "Huge"}, std::nullopt, false, &kept);
  // With one block the only valid index is 0, so index 1 must leave the title "Size" as it was.
  alert->updateFilter(1, "Ignored", {"A"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true,
                      false, false, false, false, &other, false, true);
  EXPECT_EQ(block(0).name->text(), "Size");
  // "fly" finds "Fly" whatever the letter case, and the selection is reported in the option's own
  // spelling.
  alert->updateFilter(0, "Speed", {"Walk", "Fly", "Swim"}, Strings{"fly"}, std::nullopt, std::nullopt,
                      std::nullopt, true, false, false, false, false, &other, false, true);
  EXPECT_EQ(alert->stack->arrangedSubviews().size(), 1u);
  EXPECT_EQ(block(0).name->text(), "Speed");
  EXPECT_EQ(block(0).getSelected(), Strings{"Fly"});
  // The delegate handed to `updateFilter` is ignored in favour of the one given when the block was
  // added.
  EXPECT_EQ(block(0).delegate, &kept);
}

TEST_F(VLFilterAlertTest, TheActionButtonAndBackgroundFollowTheCallAndAppearance) {
  // Taken before the first call so that a missing colour can be shown to leave the background
  // alone.
  const auto background = alert->actionButton->backgroundColor();
  alert->setActionButton("Apply", std::nullopt);
  EXPECT_EQ(alert->actionButton->currentTitle(), "Apply");
  EXPECT_EQ(alert->actionButton->backgroundColor(), background);
  alert->setActionButton("Apply", Color::fromRgb255(0, 0, 200));
  EXPECT_EQ(alert->actionButton->backgroundColor(), Color::fromRgb255(0, 0, 200));
  EXPECT_EQ(alert->view()->backgroundColor(), Color::white());

  platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  alert->setUpView();
  EXPECT_EQ(alert->view()->backgroundColor(), Color::fromRgb255(53, 65, 71));
}

TEST_F(VLFilterAlertTest, ASizeChangeIsBroadcast) {
  int heard = 0;
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  const auto token =
      center.addObserver("ViewTransitionedNotification", nullptr, [&](const auto&) { ++heard; });
  alert->viewWillTransition({600, 800});
  // The center is shared and the handler refers to the local `heard`, so the observer must be gone
  // before the test returns.
  center.removeObserver(token);
  EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace quorin
