#include "platform/ui/repeating_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/view.h"

namespace platform::ui {
namespace {

class RepeatingTimerTest : public ::testing::Test {
protected:
  // A tick that records the time and goes on until `stopAfter` ticks.
  RepeatingTimer::Tick recorder(std::size_t stopAfter = 1000) {
    return [this, stopAfter] {
      ticks_.push_back(clock_.now());
      return ticks_.size() >= stopAfter ? RepeatingTimer::Next::stop : RepeatingTimer::Next::continue_;
    };
  }

  services::VirtualClock clock_;
  std::vector<double> ticks_;
};

TEST_F(RepeatingTimerTest, TicksEveryIntervalUntilItAnswersStop) {
  RepeatingTimer timer(7);
  timer.start(recorder(3));
  EXPECT_TRUE(timer.isRunning());
  clock_.advance(6.9);
  EXPECT_TRUE(ticks_.empty());
  clock_.advance(100);
  EXPECT_EQ(ticks_, (std::vector<double>{7, 14, 21}));
  EXPECT_FALSE(timer.isRunning());
  EXPECT_EQ(services::MainQueue::main().pendingCount(), 0u);
}

TEST_F(RepeatingTimerTest, StartingWhileRunningAddsNoSecondTimer) {
  RepeatingTimer timer(1);
  timer.start(recorder());
  clock_.advance(0.5);
  timer.start(recorder());
  clock_.advance(2);
  EXPECT_EQ(ticks_, (std::vector<double>{1, 2}));
}

TEST_F(RepeatingTimerTest, StopDropsTheScheduledTickAndStartBeginsAnewFromNow) {
  RepeatingTimer timer(1);
  timer.start(recorder());
  clock_.advance(1.5);
  timer.stop();
  EXPECT_FALSE(timer.isRunning());
  EXPECT_EQ(services::MainQueue::main().pendingCount(), 0u);
  clock_.advance(3);
  EXPECT_EQ(ticks_, (std::vector<double>{1}));
  timer.start(recorder());
  clock_.advance(1);
  EXPECT_EQ(ticks_, (std::vector<double>{1, 5.5}));
  timer.stop();
}

TEST_F(RepeatingTimerTest, StopsAtTheFirstTickAfterItsSharedOwnerIsGone) {
  auto owner = std::make_shared<int>(0);
  RepeatingTimer timer(1);
  timer.setOwner(owner);
  timer.start(recorder());
  clock_.advance(2);
  owner.reset();
  clock_.advance(5);
  EXPECT_EQ(ticks_, (std::vector<double>{1, 2}));
  EXPECT_FALSE(timer.isRunning());
}

TEST_F(RepeatingTimerTest, AViewAsOwnerIsHeldWeakly) {
  auto* view = new View();
  RepeatingTimer timer(7);
  timer.setOwner(view);
  timer.start(recorder());
  clock_.advance(7);
  delete view;
  clock_.advance(14);
  EXPECT_EQ(ticks_, (std::vector<double>{7}));
  EXPECT_FALSE(timer.isRunning());
}

TEST_F(RepeatingTimerTest, ATickMayDestroyItsOwnTimer) {
  auto timer = std::make_unique<RepeatingTimer>(1);
  timer->start([&] {
    ticks_.push_back(clock_.now());
    timer.reset();
    return RepeatingTimer::Next::continue_;
  });
  clock_.advance(3);
  EXPECT_EQ(ticks_, (std::vector<double>{1}));
  EXPECT_EQ(services::MainQueue::main().pendingCount(), 0u);
}

TEST_F(RepeatingTimerTest, ATickThatRestartsTheTimerKeepsTheNewRunAlive) {
  RepeatingTimer timer(1);
  timer.start([&] {
    ticks_.push_back(clock_.now());
    timer.stop();
    timer.start(recorder());
    return RepeatingTimer::Next::stop; // answers for the old run only
  });
  clock_.advance(3);
  EXPECT_EQ(ticks_, (std::vector<double>{1, 2, 3}));
  timer.stop();
}

TEST(RepeatingTimer, DestroyingAStartedTimerCancelsItsTick) {
  services::VirtualClock clock;
  int ticks = 0;
  {
    RepeatingTimer timer(1);
    timer.start([&] {
      ++ticks;
      return RepeatingTimer::Next::continue_;
    });
  }
  EXPECT_EQ(services::MainQueue::main().pendingCount(), 0u);
  clock.advance(5);
  EXPECT_EQ(ticks, 0);
}

} // namespace
} // namespace platform::ui
