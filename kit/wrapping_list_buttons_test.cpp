#include "kit/wrapping_list_buttons.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"

namespace VELMORA_KIT_NAMESPACE {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Rect;
using Mark = WrappingListButtons::WLBType;
using Mode = WrappingListButtons::WLType;

const Color kOn = Color::fromRgb255(0, 120, 200);

class RecordingButtonDelegate : public WrappingListButtonDelegate {
public:
  void wlbPressed(WrappingListButtons&, platform::ui::Button& sender) override {
    taps.push_back(sender.tag());
  }
  void finishedRedrawing() override { ++redraws; }
  std::vector<std::int64_t> taps;
  int redraws = 0;
};

// A list 300 wide in a shown root, on the tablet, with the main queue under test time.
class WrappingListButtonsTest : public ::testing::Test {
protected:
  WrappingListButtonsTest() {
    view = &root->add<WrappingListButtons>(Rect(0, 0, 300, 10));
    view->listDelegate = &delegate;
    view->color = kOn;
    root->show();
    time.runUntilIdle();
  }
  void show(Mode mode, std::vector<std::string> titles) {
    view->state = mode;
    view->setList(std::move(titles));
  }
  std::vector<bool> backgroundsOn() const {
    std::vector<bool> on;
    for (const auto* button : view->buttons)
      on.push_back(button->backgroundColor() == kOn);
    return on;
  }

  platform::ui::input::VirtualTime time;
  std::unique_ptr<platform::ui::View> root = std::make_unique<platform::ui::View>(Rect(0, 0, 300, 600));
  WrappingListButtons* view = nullptr;
  RecordingButtonDelegate delegate;
};

TEST_F(WrappingListButtonsTest, TitlesShareACentredRowAndTheListTakesItsHeight) {
  show(Mode::twoState, {"Fireball", "Shield"});
  ASSERT_EQ(view->buttons.size(), 2u);
  ASSERT_EQ(view->containers.size(), 1u);
  const auto first = view->buttons[0]->frame();
  const auto second = view->buttons[1]->frame();
  EXPECT_EQ(first.minX(), 0);
  EXPECT_EQ(second.minX(), first.maxX() + 8);
  EXPECT_EQ(first.height(), 25);
  const auto row = view->containers[0]->frame();
  EXPECT_EQ(row.width(), second.maxX());
  EXPECT_EQ(row.midX(), 150);
  EXPECT_EQ(row.height(), 33);
  EXPECT_EQ(view->frame().height(), 49);
  EXPECT_EQ(delegate.redraws, 1);

  // A title narrower than the button height still gets a button H + 16 wide.
  show(Mode::threeState, {"a"});
  EXPECT_EQ(view->buttons[0]->frame().width(), 25 + 16);
  EXPECT_EQ(view->selectedCount(), 0);
  EXPECT_TRUE(view->selectedStrings().empty());

  // Titles that overflow wrap onto rows of their own, each centred.
  show(Mode::twoState, {"A rather long first title", "A second long title", "Third long title here"});
  EXPECT_GT(view->containers.size(), 1u);
  for (const auto* container : view->containers)
    EXPECT_EQ(container->frame().midX(), 150);
  EXPECT_EQ(view->frame().height(), view->containers.back()->frame().maxY() + 16);

  LogCapture log;
  const double height = view->frame().height();
  show(Mode::twoState, {});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"change height failed"});
  EXPECT_EQ(view->frame().height(), height);
}

TEST_F(WrappingListButtonsTest, TurningAButtonOffTurnsAllOffAndAllTurnsEveryButtonOff) {
  show(Mode::twoState, {"Fire", "Cold", "All"});
  view->toggleAll(true);
  EXPECT_EQ(view->selectedCount(), 2) << "All is not counted";
  view->toggle(1);
  EXPECT_EQ(view->selected, (std::vector{true, false, false}));
  EXPECT_EQ(view->selectedCount(), 1);
  EXPECT_EQ(backgroundsOn(), (std::vector{true, false, false}));

  view->toggleAll(true);
  view->toggle(2);
  EXPECT_EQ(view->selected, (std::vector{false, false, false}));

  // Turning a button on never turns All on.
  view->toggle(0);
  view->toggle(1);
  EXPECT_EQ(view->selectedStrings(), (std::vector<std::string>{"Fire", "Cold"}));
  view->toggle(7); // outside the marks: ignored
  EXPECT_EQ(view->selected, (std::vector{true, true, false}));
}

TEST_F(WrappingListButtonsTest, SettingEveryOtherTitleSelectsAllToo) {
  show(Mode::twoState, {"Fire", "Cold", "ALL"});
  {
    LogCapture log;
    view->set({"fire", "cold"}, true);
    EXPECT_EQ(view->selected, (std::vector{true, true, true}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"fire does exist in list", "cold does exist in list",
                                                     "all items are selected, toggling all/any as well"}));
  }
  LogCapture log;
  view->set({"fire", "cold"}, false);
  EXPECT_EQ(view->selected, (std::vector{false, false, false}));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"fire does exist in list", "cold does exist in list"}));

  show(Mode::threeState, {"Arcana", "History", "Any"});
  view->set({"arcana", "history"}, Mark::selected);
  EXPECT_EQ(view->threeStateSelected, (std::vector{Mark::selected, Mark::selected, Mark::selected}));
  EXPECT_EQ(view->buttons[0]->layer().borderWidth(), 3);
  view->set({"history"}, Mark::unselected);
  EXPECT_EQ(view->threeStateSelected, (std::vector{Mark::selected, Mark::unselected, Mark::unselected}));
}

TEST_F(WrappingListButtonsTest, ThreeStateMarksKeepDisabledAndConstantButtonsFromTaps) {
  show(Mode::threeState, {"Arcana", "History", "Nature"});
  view->set({"arcana"}, Mark::constant);
  view->set({"history"}, Mark::disabled);
  EXPECT_EQ(view->buttons[0]->currentTitleColor(), Color::black());
  EXPECT_EQ(view->buttons[0]->backgroundColor(), Color::white());
  EXPECT_EQ(view->buttons[1]->backgroundColor(), Color::clear());
  {
    LogCapture log;
    view->toggle(0);
    view->toggle(1);
    EXPECT_EQ(log.lines(), (std::vector<std::string>(2, "attempt to toggle disabled/constant skill")));
  }
  view->toggle(2);
  EXPECT_EQ(view->threeStateSelected, (std::vector{Mark::constant, Mark::disabled, Mark::selected}));
  EXPECT_EQ(view->constantStrings(), std::vector<std::string>{"Arcana"});
  EXPECT_EQ(view->selectedStrings(), std::vector<std::string>{"Nature"});

  view->toggleAll(Mark::constant);
  for (const auto* button : view->buttons)
    EXPECT_EQ(button->currentTitleColor(), Color::black());
  EXPECT_EQ(view->constantStrings(), std::vector<std::string>{"Arcana"}) << "titles only, no marks";

  // Selecting one clears the others when only one may be selected.
  view->canOnlySelectOne = true;
  show(Mode::threeState, {"Arcana", "History", "Nature"});
  view->toggle(0);
  view->toggle(2);
  EXPECT_EQ(view->selectedStrings(), std::vector<std::string>{"Nature"});
}

TEST_F(WrappingListButtonsTest, ATapIsOnlyToldToTheDelegate) {
  show(Mode::twoState, {"Fire", "Cold"});
  platform::ui::input::tap(*view->buttons[1]);
  EXPECT_EQ(delegate.taps, std::vector<std::int64_t>{1});
  EXPECT_EQ(view->selected, (std::vector{false, false}));
  EXPECT_EQ(view->getAllUIButtons().size(), 2u);
}

TEST(WrappingListButtonsSmallScreenTest, ASmallPhoneGetsSmallerButtonsFromTheFirstQueueTurn) {
  platform::ui::input::VirtualTime time;
  platform::ui::ScopedDevice phone(platform::ui::Device(platform::ui::UserInterfaceIdiom::phone, "iPhone",
                                                        Rect(0, 0, 320, 568), Rect(0, 0, 640, 1136)));
  LogCapture log;
  WrappingListButtons view(Rect(0, 0, 300, 10));
  view.setList({"Fire", "Cold"});
  EXPECT_EQ(view.buttons[0]->frame().height(), 25);
  time.runUntilIdle();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"SE device!", "redrawing SE device!"}));
  EXPECT_EQ(view.buttonHeight, 18);
  EXPECT_EQ(view.fontSize, 12);
  EXPECT_EQ(view.buttons[0]->frame().height(), 18);
}

} // namespace
} // namespace VELMORA_KIT_NAMESPACE
