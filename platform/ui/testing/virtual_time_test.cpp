/*
 * Checks that delayed tasks, repeating timers and animations run in the order of their due times
 * under one virtual clock, and that draining the queue leaves that clock where it is.
 */
#include "platform/ui/testing/virtual_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/repeating_timer.h"
#include "platform/ui/view.h"

namespace platform::ui::input {
namespace {

TEST(VirtualTime, QueueTimersAndAnimationsShareOneTimeline) {
  VirtualTime time;
  struct Event {
    std::string name;
    double time;
  };
  std::vector<Event> events;
  auto note = [&](std::string name) { events.push_back({std::move(name), time.now()}); };
  View view(graphics::Rect(0, 0, 10, 10));

  services::MainQueue::main().asyncAfter(0.3, [&] {
    note("fade out");
    View::animate(
        0.1, [&] { view.setAlpha(0); }, [&](bool finished) { note(finished ? "faded" : "cut short"); });
  });
  RepeatingTimer timer(0.25);
  timer.start([&] {
    note("tick");
    return RepeatingTimer::Next::continue_;
  });

  time.advance(0.35);
  EXPECT_EQ(view.alpha(), 0);
  EXPECT_GT(view.presentedAlpha(), 0); // half way through the fade
  EXPECT_LT(view.presentedAlpha(), 1);
  time.advance(0.2);
  timer.stop();
  EXPECT_EQ(view.presentedAlpha(), 0);
  ASSERT_EQ(events.size(), 4u);
  // The fade begins at 0.3 and lasts 0.1, so it ends at 0.4, between the ticks at 0.25 and 0.5;
  // the next tick, at 0.75, lies past the 0.55 reached.
  const std::vector<std::string> order{"tick", "fade out", "faded", "tick"};
  const std::vector<double> times{0.25, 0.3, 0.4, 0.5};
  for (std::size_t index = 0; index < events.size(); ++index) {
    EXPECT_EQ(events[index].name, order[index]);
    // An animation's end is noticed at a frame step, so it may be noted up to a frame late.
    EXPECT_NEAR(events[index].time, times[index], 1.0 / 60 + 1e-9) << events[index].name;
  }
  EXPECT_DOUBLE_EQ(time.now(), 0.55);
}

TEST(VirtualTime, RunUntilIdleFinishesChainsWithoutMovingTime) {
  VirtualTime time;
  int steps = 0;
  services::MainQueue::main().async([&] {
    ++steps;
    services::MainQueue::main().async([&] { ++steps; });
  });
  // Adding 100 tells an early run apart: steps would be 102 instead of 2 before time moves.
  services::MainQueue::main().asyncAfter(1, [&] { steps += 100; });
  EXPECT_TRUE(time.runUntilIdle());
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(time.now(), 0);
  time.advance(1);
  EXPECT_EQ(steps, 102);
}

} // namespace
} // namespace platform::ui::input
