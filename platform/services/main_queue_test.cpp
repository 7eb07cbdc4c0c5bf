/*
 * Checks the order and the turn in which `MainQueue` runs its tasks, both when a test turns the
 * queue by hand and when Qt's event loop does. Most tasks append to a log, and the test compares
 * that log with the expected sequence. Tests on the fixture move a virtual clock, so a delay
 * passes only through `advance`; the `MainQueueRealTime` tests use no such clock and wait for real
 * milliseconds. They all work on the one queue from `MainQueue::main()`, so a test has to drain
 * what it queues before it returns.
 */
#include "platform/services/main_queue.h"

#include "platform/services/testing/longest_turn.h"
#include "platform/services/testing/turn_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace platform::services {
namespace {

class MainQueueTest : public ::testing::Test {
protected:
  // Runs while the members still exist. Tasks capture `this` or locals by reference, so one left
  // in the shared queue would run in a later test on objects that are gone.
  void TearDown() override {
    EXPECT_EQ(queue_.pendingCount(), 0u) << "a test left tasks behind";
    EXPECT_EQ(queue_.pendingIdleCount(), 0u) << "a test left idle tasks behind";
  }

  MainQueue& queue_ = MainQueue::main();
  // Stands at 0 when a test begins: a task queued with a delay of 1 sees `now()` equal to 1.
  VirtualClock clock_;
  std::vector<std::string> ran_;
};

TEST_F(MainQueueTest, RunsStrictlyFirstInFirstOutByDueTime) {
  struct Task {
    const char* name;
    double delay; // negative: async
  };
  const std::vector<Task> tasks{{"after 2", 2},  {"async a", -1},      {"after 0.5", 0.5},    {"after 0", 0},
                                {"async b", -1}, {"after 2 again", 2}, {"negative delay", -5}};
  for (const Task& task : tasks) {
    auto record = [this, name = std::string(task.name)] { ran_.push_back(name); };
    // Only exactly -1 selects `async`. The task with -5 goes through `asyncAfter`, which treats it
    // as due at once, in its place in queueing order.
    if (task.delay == -1) {
      queue_.async(record);
    } else {
      queue_.asyncAfter(task.delay, record);
    }
  }
  EXPECT_TRUE(ran_.empty()) << "nothing runs inside the queueing call";
  ASSERT_TRUE(queue_.runUntilIdle());
  EXPECT_EQ(ran_, (std::vector<std::string>{"async a", "after 0", "async b", "negative delay"}));
  // 0.49 stops just short of the task due at 0.5, so the four earlier entries stand alone; the
  // next 0.01 makes it due.
  clock_.advance(0.49);
  EXPECT_EQ(ran_.size(), 4u);
  clock_.advance(0.01);
  EXPECT_EQ(ran_.back(), "after 0.5");
  // One long step passes both tasks due at 2. Their due times are equal, so queueing order decides
  // between them.
  clock_.advance(10);
  EXPECT_EQ(ran_, (std::vector<std::string>{"async a", "after 0", "async b", "negative delay", "after 0.5",
                                            "after 2", "after 2 again"}));
}

TEST_F(MainQueueTest, TasksQueuedByATaskWaitForALaterTurn) {
  queue_.async([&] {
    ran_.push_back("outer");
    queue_.async([&] { ran_.push_back("inner"); });
  });
  queue_.async([&] { ran_.push_back("second"); });
  // The count is of the tasks run in this one turn. "inner" is queued during the turn and already
  // due, yet it is left for the next, so the answer is 2 and not 3.
  EXPECT_EQ(queue_.runDueTasks(), 2u);
  EXPECT_EQ(ran_, (std::vector<std::string>{"outer", "second"}));
  EXPECT_EQ(queue_.runDueTasks(), 1u);
  EXPECT_EQ(ran_.back(), "inner");
}

TEST_F(MainQueueTest, WorkQueuedOneATurnLetsATaskQueuedMeanwhileRunBetween) {
  std::vector<MainQueue::Task> parts;
  for (const char* name : {"first", "second", "third"})
    parts.emplace_back([this, name] { ran_.emplace_back(name); });
  queue_.oneATurn(std::move(parts));
  EXPECT_TRUE(ran_.empty()) << "nothing runs inside the queueing call";
  queue_.async([this] { ran_.emplace_back("tap"); });
  // Each row is one turn: how many tasks it ran, then the whole log after it. "tap" was queued
  // after all three parts but runs ahead of "second", since only one part takes part in a turn.
  const std::vector<std::pair<std::size_t, std::vector<std::string>>> turns{
      {2, {"first", "tap"}},
      {1, {"first", "tap", "second"}},
      {1, {"first", "tap", "second", "third"}},
      {0, {"first", "tap", "second", "third"}},
  };
  for (const auto& [count, after] : turns) {
    EXPECT_EQ(queue_.runDueTasks(), count);
    EXPECT_EQ(ran_, after);
  }
  queue_.oneATurn({});
  EXPECT_EQ(queue_.pendingCount(), 0u) << "no work queues no turn";
}

// Marked work's chains of tasks stay marked, delayed, one a turn or idle; a task queued from another
// thread, or by the turns between, is not.
TEST_F(MainQueueTest, TasksQueuedByMarkedWorkRunUnderItsMarkAndNoOthers) {
  const MainQueue::WorkMark mark = MainQueue::newWorkMark();
  EXPECT_NE(mark, 0u);
  EXPECT_NE(MainQueue::newWorkMark(), mark);
  std::vector<std::pair<std::string, MainQueue::WorkMark>> seen;
  const auto note = [&seen](std::string name) {
    return [&seen, name = std::move(name)] { seen.emplace_back(name, MainQueue::currentWorkMark()); };
  };
  {
    // The mark is current on this thread until the end of the block. The tasks run after that, so
    // a mark seen in them was kept with the task when it was queued.
    const MainQueue::MarkedWork work(mark);
    EXPECT_EQ(MainQueue::currentWorkMark(), mark);
    queue_.async([&, note] {
      // Called here rather than queued, so it records the mark of the task that is running. The
      // notes below are queued by that task and have to inherit the mark from it.
      note("chained")();
      queue_.asyncAfter(1, note("delayed"));
      queue_.oneATurn({note("first of a turn each"), note("second of a turn each")});
      queue_.whenIdle(note("idle"));
    });
    // The thread queues while `work` is still alive on the main thread and still gets mark 0, so
    // the mark belongs to a thread, not to the queue. Joining at once fixes the place of its task,
    // right behind the first.
    std::thread([&] { queue_.async(note("from a thread")); }).join();
  }
  EXPECT_EQ(MainQueue::currentWorkMark(), 0u);
  queue_.async(note("a tap's"));
  // Runs the tasks already due, then the turns of one part each, then the task delayed by 1. The
  // idle task needs the separate call below.
  clock_.advance(2);
  ASSERT_TRUE(queue_.runIdleTasks());
  const std::vector<std::pair<std::string, MainQueue::WorkMark>> expected{{"chained", mark},
                                                                          {"from a thread", 0},
                                                                          {"a tap's", 0},
                                                                          {"first of a turn each", mark},
                                                                          {"second of a turn each", mark},
                                                                          {"delayed", mark},
                                                                          {"idle", mark}};
  EXPECT_EQ(seen, expected);
}

TEST_F(MainQueueTest, AdvancingRunsDelayedChainsAtTheirOwnTimes) {
  std::vector<double> times;
  queue_.asyncAfter(1, [&] {
    times.push_back(clock_.now());
    // The delay counts from the time of the running task: 1 + 1 = 2, although the clock is on its
    // way to 5.
    queue_.asyncAfter(1, [&] { times.push_back(clock_.now()); });
  });
  clock_.advance(5);
  EXPECT_EQ(times, (std::vector<double>{1, 2}));
  EXPECT_EQ(clock_.now(), 5);
}

TEST_F(MainQueueTest, CancelledTasksNeverRun) {
  const MainQueue::TaskId cancelled = queue_.asyncAfter(1, [&] { ran_.push_back("cancelled"); });
  queue_.async([&] { ran_.push_back("kept"); });
  queue_.cancel(cancelled);
  queue_.cancel(cancelled); // again: nothing happens
  // Zero names no task, so "kept" stays queued.
  queue_.cancel(0);
  clock_.advance(2);
  EXPECT_EQ(ran_, (std::vector<std::string>{"kept"}));
}

TEST_F(MainQueueTest, TheEventLoopRunsDueTasksByItself) {
  queue_.async([&] { ran_.push_back("async"); });
  // No call to the queue's own run methods: the queue has to have woken the event loop itself.
  QCoreApplication::processEvents();
  EXPECT_EQ(ran_, (std::vector<std::string>{"async"}));
}

// The event loop's timer takes a turn of its own, as the window answers before its next: a watch on
// the turns sees it end before the tasks it queued run.
TEST_F(MainQueueTest, ATurnTheEventLoopTakesIsWatchedAsATurnOfItsOwn) {
  // The watch captures this test, so it is taken off again below, before the fixture goes away.
  testing::setTurnWatch([this] { ran_.push_back("turn ends"); });
  queue_.async([this] {
    ran_.push_back("first");
    queue_.async([this] { ran_.push_back("second"); });
  });
  QCoreApplication::processEvents();
  // Picks up "second" if the single pass of the event loop did not reach it.
  ASSERT_TRUE(queue_.runUntilIdle());
  testing::setTurnWatch({});
  const auto first = std::ranges::find(ran_, "first");
  const auto second = std::ranges::find(ran_, "second");
  ASSERT_NE(second, ran_.end());
  // The search stops before "second" and returns it when no turn ended in between.
  EXPECT_NE(std::find(first, second, "turn ends"), second);
}

// A turn timed on the main thread's processor reads the work done in it, not the time the thread
// waited: a busy machine stretches the wait, never the work.
TEST_F(MainQueueTest, TheLongestTurnOnTheProcessorReadsTheWorkAndNotTheWait) {
  const auto processorSeconds = [] { return testing::LongestTurn::seconds(testing::TurnTime::processor); };
  struct Case {
    const char* what;
    std::function<void()> turn;
    double atLeastMs;
    double underMs;
  };
  const Case cases[] = {
      {"30 ms of work",
       [&] {
         const double start = processorSeconds();
         // Spins until the thread has used 30 ms of processor time. If the machine takes the
         // processor away, the loop lasts longer but the work measured stays the same.
         while (processorSeconds() - start < 0.030) {
         }
       },
       30, 1e9},
      {"a wait of 200 ms", [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each case and before the task is queued, so that it covers the turn under
    // test.
    const testing::LongestTurn onTheProcessor(testing::TurnTime::processor);
    queue_.async(c.turn);
    ASSERT_TRUE(queue_.runUntilIdle());
    EXPECT_GE(onTheProcessor.milliseconds(), c.atLeastMs);
    EXPECT_LT(onTheProcessor.milliseconds(), c.underMs);
  }
}

// A user's action in the harness runs outside any event loop; what it deletes later must still go
// at the next turn, as it would when the real loop regains control, and not pile up in Qt's queue.
TEST_F(MainQueueTest, ATurnDeletesWhatWasDeletedLaterOutsideTheEventLoop) {
  // A `QPointer` becomes null when its object is destroyed, which is how the checks below see the
  // deletion.
  QPointer<QObject> fromOutside = new QObject; // owned by Qt's deferred deletion
  fromOutside->deleteLater();
  QPointer<QObject> fromATask = new QObject;
  queue_.async([&] { fromATask->deleteLater(); });
  ASSERT_TRUE(queue_.runUntilIdle());
  EXPECT_TRUE(fromOutside.isNull());
  EXPECT_TRUE(fromATask.isNull());
}

TEST_F(MainQueueTest, ATaskThatQueuesItselfForeverDoesNotHangRunUntilIdle) {
  // Captures `again` by reference, so each run queues whatever the variable holds at that moment.
  std::function<void()> again = [&] { queue_.async(again); };
  queue_.async(again);
  // False says that it gave up with work still queued.
  EXPECT_FALSE(queue_.runUntilIdle());
  // Ends the chain: the task still waiting now queues one that does nothing, and the queue can
  // drain.
  again = [] {};
  EXPECT_TRUE(queue_.runUntilIdle());
}

TEST_F(MainQueueTest, TasksFromOtherThreadsRunOnTheMainThreadInOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<int> wrongThread = 0;
  std::thread worker([&] {
    for (int index = 0; index < 3; ++index)
      queue_.async([&, index] {
        if (std::this_thread::get_id() != mainThread) ++wrongThread;
        // Needs no lock, since the tasks run on the main thread; the worker only queues them.
        ran_.push_back(std::to_string(index));
      });
  });
  worker.join();
  ASSERT_TRUE(queue_.runUntilIdle());
  EXPECT_EQ(ran_, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(wrongThread, 0);
}

// The queue's places for tasks are shared by every thread that queues and by the main thread that
// runs and lets them go: threads queueing while the main thread turns lose, repeat or reorder none.
TEST_F(MainQueueTest, TasksQueuedByThreadsWhileTheMainThreadTurnsEachRunOnceInTheirThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kTasksEach = 2000;
  // Filled by tasks on the main thread alone, one list for each queueing thread. The order between
  // threads is left open and only the order within each is checked.
  std::vector<std::vector<int>> ranOf(kThreads);
  std::atomic<int> queueing = kThreads;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread)
    threads.emplace_back([&, thread] {
      for (int index = 0; index < kTasksEach; ++index)
        queue_.async([&, thread, index] { ranOf[thread].push_back(index); });
      // Lowered after the thread's last task is queued, so the main thread keeps turning for as
      // long as any thread may still add one.
      --queueing;
    });
  while (queueing > 0)
    (void)queue_.runDueTasks();
  for (std::thread& thread : threads)
    thread.join();
  // Runs what was queued after the last turn of the loop above.
  ASSERT_TRUE(queue_.runUntilIdle());
  // Each list must be exactly 0 to 1999, so a lost, repeated or swapped task shows as a
  // difference.
  std::vector<int> inOrder(kTasksEach);
  std::iota(inOrder.begin(), inOrder.end(), 0);
  for (int thread = 0; thread < kThreads; ++thread)
    EXPECT_EQ(ranOf[thread], inOrder) << "the tasks of thread " << thread;
}

TEST_F(MainQueueTest, IdleTasksWaitForTurnsThatWouldWaitAndRunOneATurn) {
  queue_.whenIdle([&] {
    ran_.push_back("idle 1");
    queue_.async([&] { ran_.push_back("queued by idle 1"); });
  });
  queue_.whenIdle([&] { ran_.push_back("idle 2"); });
  queue_.async([&] { ran_.push_back("due"); });
  // Ends with both idle tasks still waiting: being idle here means that no task is due.
  ASSERT_TRUE(queue_.runUntilIdle());
  clock_.advance(5);
  EXPECT_EQ(ran_, (std::vector<std::string>{"due"})) << "turns that never wait leave idle tasks";
  EXPECT_EQ(queue_.pendingIdleCount(), 2u);
  ASSERT_TRUE(queue_.runIdleTasks());
  // What "idle 1" queued is due at once and goes before "idle 2": due work comes first again after
  // each idle task.
  EXPECT_EQ(ran_, (std::vector<std::string>{"due", "idle 1", "queued by idle 1", "idle 2"}));
}

TEST(MainQueueRealTime, TheEventLoopRunsIdleTasksWhenItWouldWait) {
  MainQueue& queue = MainQueue::main();
  std::vector<std::string> ran;
  queue.whenIdle([&] { ran.push_back("idle 1"); });
  queue.whenIdle([&] { ran.push_back("idle 2"); });
  queue.async([&] { ran.push_back("due"); });
  QEventLoop loop;
  // The loop has no other end. The 200 ms leave time for the due task and then for the moments of
  // waiting in which the idle tasks run.
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(ran, (std::vector<std::string>{"due", "idle 1", "idle 2"}));
  EXPECT_EQ(queue.pendingIdleCount(), 0u);
}

TEST(MainQueueRealTime, AnIdleTaskHeldBackByTheGateRunsOnALaterTurnItLetsThrough) {
  MainQueue& queue = MainQueue::main();
  bool open = false;
  queue.setIdleGate([&] { return open; });
  std::vector<std::string> ran;
  std::vector<std::string> beforeOpening;
  queue.whenIdle([&] { ran.push_back("idle"); });
  queue.async([&] { ran.push_back("due"); });
  QEventLoop loop;
  // Takes a copy of the log while the gate is still shut, then opens it. The copy shows that the
  // due task ran and the idle one was held back.
  QTimer::singleShot(50, &loop, [&] {
    beforeOpening = ran;
    open = true;
  });
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  // The gate refers to the local `open`, and the queue outlives this test.
  queue.setIdleGate(nullptr);
  EXPECT_EQ(beforeOpening, std::vector<std::string>{"due"});
  EXPECT_EQ(ran, (std::vector<std::string>{"due", "idle"}));
}

TEST(MainQueueRealTime, DelayedTasksRunFromTheEventLoopAfterTheirDelay) {
  MainQueue& queue = MainQueue::main();
  bool ran = false;
  QElapsedTimer elapsed;
  elapsed.start();
  queue.asyncAfter(0.05, [&] { ran = true; });
  // Each pass waits at most 50 ms for events, and the 5 seconds keep a task that never runs from
  // hanging the test.
  while (!ran && elapsed.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_TRUE(ran);
  // Asks for 45 and not 50 ms, as a timer may fire slightly early.
  EXPECT_GE(elapsed.elapsed(), 45);
}

} // namespace
} // namespace platform::services
