#include "platform/ui/frame_timer.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using Clock = FrameTimer::Clock;
using std::chrono::milliseconds;

// The event loop turned for `millis`, as the program's loop turns between frames.
void turnFor(int millis) {
  QElapsedTimer turning;
  turning.start();
  while (turning.elapsed() < millis)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// It fires once, never before its time; a time already past fires at the next turn; a later time
// set meanwhile stands for the first; a stopped one never fires.
TEST(FrameTimerTest, FiresOnceNotBeforeItsTimeUnlessStopped) {
  struct Case {
    std::string what;
    milliseconds first;
    std::optional<milliseconds> then; // set again right after
    bool stopped;
    int fires;
  };
  const std::vector<Case> cases{
      {"at its time", milliseconds{8}, std::nullopt, false, 1},
      {"a time past", milliseconds{-50}, std::nullopt, false, 1},
      {"set again", milliseconds{4}, milliseconds{12}, false, 1},
      {"stopped", milliseconds{4}, std::nullopt, true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<Clock::time_point> fired;
    FrameTimer timer([&] { fired.push_back(Clock::now()); });
    const Clock::time_point due = Clock::now() + test.then.value_or(test.first);
    timer.startAt(Clock::now() + test.first);
    if (test.then) timer.startAt(due);
    if (test.stopped) timer.stop();
    EXPECT_EQ(timer.isActive(), !test.stopped);
    turnFor(60);
    ASSERT_EQ(fired.size(), static_cast<std::size_t>(test.fires));
    EXPECT_FALSE(timer.isActive());
    if (test.fires > 0) EXPECT_GE(fired.front(), due);
  }
}

} // namespace
} // namespace platform::ui
