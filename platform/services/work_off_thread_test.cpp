#include "platform/services/work_off_thread.h"

#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace platform::services {
namespace {

/// Where the last holder of a work's data let go of it.
struct LetGo {
  std::optional<std::thread::id> where;
};

/// A work's data: the numbers it counted, and a witness of where it is let go of.
struct Counted {
  std::vector<int> numbers;
  std::shared_ptr<LetGo> letGo;

  Counted() = default;
  explicit Counted(std::shared_ptr<LetGo> told) : letGo(std::move(told)) {}
  Counted(Counted&&) = default;
  Counted& operator=(Counted&&) = default;
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  ~Counted() {
    if (letGo) letGo->where = std::this_thread::get_id();
  }
};

/// Counts to `steps` into the data, a step each; none means for ever.
foundation::Steps counting(Counted& data, std::optional<int> steps) {
  for (int number = 1; !steps || number <= *steps; ++number) {
    data.numbers.push_back(number);
    co_yield foundation::stepEnd;
  }
}

struct Finished {
  std::optional<std::vector<int>> numbers;
  std::thread::id thread;
  MainQueue::WorkMark mark = 0;
};

std::shared_ptr<WorkOffThread> startCounting(std::optional<int> steps, Finished& finished,
                                             std::shared_ptr<LetGo> letGo = nullptr) {
  return WorkOffThread::start<Counted>(
      Counted(std::move(letGo)), [steps](Counted& data) { return counting(data, steps); },
      [&finished](Counted data) {
        finished = {std::move(data.numbers), std::this_thread::get_id(), MainQueue::currentWorkMark()};
      });
}

// The data comes back whole on a turn of the main queue, under the mark of the work that started
// it, and the queue is not idle before it did.
TEST(WorkOffThreadTest, TheWorksDataComesBackOnTheMainQueueUnderTheMarkOfItsStart) {
  Finished finished;
  const MainQueue::WorkMark mark = MainQueue::newWorkMark();
  {
    const MainQueue::MarkedWork work(mark);
    (void)startCounting(1000, finished);
  }
  EXPECT_FALSE(finished.numbers);
  ASSERT_TRUE(MainQueue::main().runUntilIdle());
  ASSERT_TRUE(finished.numbers);
  EXPECT_EQ(finished.numbers->size(), 1000u);
  EXPECT_EQ(finished.numbers->back(), 1000);
  EXPECT_EQ(finished.thread, std::this_thread::get_id());
  EXPECT_EQ(finished.mark, mark);
  EXPECT_EQ(WorkOffThread::runningCount(), 0u);
}

// A stop while the work runs, or after its steps ended but before its data came back: nothing comes
// back, and the thread lets go of the data of a work it stopped itself.
TEST(WorkOffThreadTest, AStoppedWorkGivesNothingBackWhetherItWasRunningOrHadEnded) {
  struct Case {
    const char* what;
    std::optional<int> steps;
    bool stopWhileHeld;
    bool letGoOffTheMainThread;
  };
  const std::vector<Case> cases{
      {"stopped before its first step, counting for ever", std::nullopt, true, true},
      {"stopped after its last step, its end queued", 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Finished finished;
    auto letGo = std::make_shared<LetGo>();
    std::shared_ptr<WorkOffThread> work;
    {
      WorkOffThread::HeldStarts held;
      work = startCounting(c.steps, finished, letGo);
      // The queue turns while the work is held, without waiting for it.
      ASSERT_TRUE(MainQueue::main().runUntilIdle());
      EXPECT_EQ(WorkOffThread::runningCount(), 1u);
      if (c.stopWhileHeld) work->stop();
    }
    if (!c.stopWhileHeld) {
      WorkOffThread::waitForARunningWork();
      EXPECT_EQ(WorkOffThread::runningCount(), 0u);
      work->stop();
    }
    ASSERT_TRUE(MainQueue::main().runUntilIdle());
    EXPECT_EQ(WorkOffThread::runningCount(), 0u);
    EXPECT_FALSE(finished.numbers);
    EXPECT_TRUE(work->isStopped());
    ASSERT_TRUE(letGo->where);
    EXPECT_EQ(*letGo->where != std::this_thread::get_id(), c.letGoOffTheMainThread);
  }
}

// What the work throws comes out of the turn that would have given its data back.
TEST(WorkOffThreadTest, WhatTheWorkThrowsComesOutOnTheMainQueue) {
  bool done = false;
  (void)WorkOffThread::start<int>(
      0,
      [](int&) -> foundation::Steps {
        co_yield foundation::stepEnd;
        throw std::runtime_error("the file ended early");
      },
      [&done](int) { done = true; });
  EXPECT_THROW((void)MainQueue::main().runUntilIdle(), std::runtime_error);
  EXPECT_FALSE(done);
  EXPECT_EQ(WorkOffThread::runningCount(), 0u);
}

} // namespace
} // namespace platform::services
