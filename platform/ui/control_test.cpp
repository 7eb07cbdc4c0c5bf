/*
 * Drives a control with simulated touches and compares the events its handlers record with the
 * expected order. The fixture registers one recording handler per touch event under its own
 * address, so tests can remove or outnumber them selectively. The last test needs no view tree and
 * asks controls directly which recognizers they hold off.
 */
#include "platform/ui/control.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/slider.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/text_field.h"

namespace platform::ui {
namespace {

struct EventName {
  ControlEvent event;
  const char* name;
};
constexpr EventName kEventNames[] = {
    {ControlEvent::touchDown, "down"},
    {ControlEvent::touchDragInside, "dragInside"},
    {ControlEvent::touchDragOutside, "dragOutside"},
    {ControlEvent::touchUpInside, "upInside"},
    {ControlEvent::touchUpOutside, "upOutside"},
    {ControlEvent::touchCancel, "cancel"},
};

// The handlers log the event name and the highlight at the moment of the call, which shows whether
// the state changed before the event was sent. Six separate registrations, rather than one with
// combined bits, let each handler know its own name.
class ControlTest : public ::testing::Test {
protected:
  ControlTest() : control(new Control({10, 10, 100, 40})) {
    root.addSubview(control);
    for (const EventName& row : kEventNames)
      control->addTarget(this, row.event, [this, name = row.name](Control& sender) {
        events.emplace_back(name);
        highlightedAtEvent.push_back(sender.isHighlighted());
      });
  }

  View root{{0, 0, 300, 300}};
  Control* control;
  std::vector<std::string> events;
  std::vector<bool> highlightedAtEvent;
};

TEST_F(ControlTest, TouchSequencesSendTheirEventsInOrder) {
  struct Case {
    const char* name;
    std::vector<graphics::Point> path; // press at the first, move through the middle, release at the last
    std::vector<std::string> expected;
  };
  // The points (50, 20) and (60, 20) fall on the control and (200, 200) falls off it. Leaving and
  // coming back still ends in `upInside`, since the release point alone decides.
  const std::vector<Case> cases = {
      {"tap", {{50, 20}, {50, 20}}, {"down", "upInside"}},
      {"drag out and release", {{50, 20}, {200, 200}, {200, 200}}, {"down", "dragOutside", "upOutside"}},
      {"drag out and back",
       {{50, 20}, {200, 200}, {60, 20}, {60, 20}},
       {"down", "dragOutside", "dragInside", "upInside"}},
  };
  for (const Case& c : cases) {
    // The cases share one control, so the log has to start empty for each.
    events.clear();
    input::press(*control, c.path.front());
    // Only the points between first and last are moves: the two-point tap makes none, the
    // four-point path makes two.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
      input::moveTo(*control, c.path[i]);
    input::release(*control, c.path.back());
    EXPECT_EQ(events, c.expected) << c.name;
    EXPECT_FALSE(control->isHighlighted()) << c.name;
  }
}

TEST_F(ControlTest, HighlightedWhileThePressIsInside) {
  input::press(*control, {50, 20});
  EXPECT_TRUE(control->isHighlighted());
  input::moveTo(*control, {200, 200});
  EXPECT_FALSE(control->isHighlighted());
  input::release(*control, {200, 200});
  // One entry each for down, drag outside and up outside: the highlight is set before the first is
  // sent and already cleared before the other two.
  EXPECT_EQ(highlightedAtEvent, (std::vector<bool>{true, false, false}));
}

TEST_F(ControlTest, DisabledControlIgnoresTouchesAndShowsDisabledState) {
  control->setEnabled(false);
  input::tap(*control);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(control->state(), static_cast<ControlStates>(ControlState::disabled));
  control->setSelected(true);
  // The states combine as bits, 2 | 4 = 6, so selecting doesn't hide the disabled state.
  EXPECT_EQ(control->state(), ControlState::disabled | ControlState::selected);
}

TEST_F(ControlTest, RemoveTargetForgetsOnlyThatTargetsEvents) {
  int other = 0;
  // The address of `other` serves as the target key and the variable as the counter.
  control->addTarget(&other, ControlEvent::touchUpInside, [&other](Control&) { ++other; });
  control->removeTarget(this, static_cast<ControlEvents>(ControlEvent::touchUpInside));
  input::tap(*control);
  EXPECT_EQ(events, std::vector<std::string>{"down"});
  EXPECT_EQ(other, 1);
  EXPECT_TRUE(control->hasActions(static_cast<ControlEvents>(ControlEvent::touchDown)));
}

TEST_F(ControlTest, HandlerMayDeleteTheControl) {
  int later = 0;
  // Runs after the fixture's own `touchUpInside` handler and before the counting one, as handlers
  // run in the order added. The counter stays at 0 because `sendActions` checks its `QPointer`
  // before each call.
  control->addTarget(nullptr, ControlEvent::touchUpInside, [](Control& sender) { delete &sender; });
  control->addTarget(nullptr, ControlEvent::touchUpInside, [&later](Control&) { ++later; });
  input::tap(*control);
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(root.subviews().empty());
}

TEST_F(ControlTest, OneHandlerForSeveralEvents) {
  int count = 0;
  control->addTarget(nullptr, ControlEvent::touchDown | ControlEvent::touchUpInside,
                     [&count](Control&) { ++count; });
  input::tap(*control);
  // A tap sends two events, each matching one bit of the single handler, which therefore runs
  // twice.
  EXPECT_EQ(count, 2);
}

TEST_F(ControlTest, SingleTapsAboveAControlLeaveItsTapAlone) {
  int backgroundTaps = 0;
  int doubleTaps = 0;
  root.addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer& recognizer) {
    // The callback can run for other states too, so only `ended` counts as a tap.
    if (recognizer.state() == GestureRecognizer::State::ended) ++backgroundTaps;
  }));
  auto doubleTap = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++doubleTaps; });
  doubleTap->setNumberOfTapsRequired(2);
  root.addGestureRecognizer(doubleTap);
  input::tap(*control);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "upInside"}));
  EXPECT_EQ(backgroundTaps, 0);
  // Tapping the root itself shows that the recognizer does fire, so the 0 before it is due to the
  // control.
  input::tap(root);
  EXPECT_EQ(backgroundTaps, 1);
}

TEST(ControlPrecedenceTest, WhichRecognizersAControlKeepsAway) {
  TapGestureRecognizer singleTap;
  TapGestureRecognizer doubleTap;
  doubleTap.setNumberOfTapsRequired(2);
  PanGestureRecognizer pan;
  Control control;
  Control disabled;
  disabled.setEnabled(false);
  Slider slider;
  TextField field;
  // References keep the dynamic type, so the virtual call reaches the overrides of `Slider` and
  // `TextField`. Their rows differ from the base answer, which is false for a pan and true for a
  // single tap on an enabled control.
  struct Case {
    const char* name;
    const Control& control;
    const GestureRecognizer& recognizer;
    bool expected;
  };
  const Case cases[] = {
      {"control, single tap", control, singleTap, true},
      {"control, double tap", control, doubleTap, false},
      {"control, pan", control, pan, false},
      {"disabled control, single tap", disabled, singleTap, false},
      {"slider, pan", slider, pan, true},
      {"text field, single tap", field, singleTap, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.control.takesPrecedenceOver(c.recognizer), c.expected) << c.name;
}

} // namespace
} // namespace platform::ui
