#pragma once

// The main queue: work handed to the main thread's event loop for later. Tasks run strictly first
// in first out: in the order of their due times, and tasks due at the same time in the order they
// were queued (`async` is `asyncAfter` with no delay). Each turn of the event loop runs the tasks
// that were due and queued when the turn began; tasks they queue wait for a later turn, so a task
// that queues itself again cannot starve the event loop.
//
// Tasks may be queued from any thread; they always run on the main thread. Tests install a
// `VirtualClock`, under which delays pass only when the test advances the clock.
//
// Work that spans turns (an import) marks its turns (`MarkedWork`): a task queued on the main thread
// while a marked turn runs is marked the same, so that what the work does can be told from what
// the turns between its own do (the user's gestures, other work).
//
// Idle tasks (`whenIdle`) stand apart: work that only readies what the user may do next runs on
// the turns in which the event loop has nothing left and would wait for events, one a turn.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory_resource>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <QPointer>

class QAbstractEventDispatcher;
class QTimer;

namespace platform::services {

/// Where the main queue reads the time, in seconds.
class QueueClock {
public:
  virtual ~QueueClock() = default;
  virtual double now() const = 0;
};

class MainQueue {
public:
  using Task = std::function<void()>;
  /// Names a queued task for `cancel`; 0 names none.
  using TaskId = std::uint64_t;

  /// The main thread's queue.
  static MainQueue& main();

  /// Names the turns of one piece of work; 0 names none.
  using WorkMark = std::uint64_t;
  /// A mark never given before.
  static WorkMark newWorkMark();
  /// The mark of what runs now on this thread; 0 outside marked work.
  static WorkMark currentWorkMark();
  /// Marks what runs on this thread while it lives, and the tasks queued meanwhile.
  class MarkedWork {
  public:
    explicit MarkedWork(WorkMark mark);
    ~MarkedWork();
    MarkedWork(const MarkedWork&) = delete;
    MarkedWork& operator=(const MarkedWork&) = delete;

  private:
    WorkMark enclosing_;
  };

  /// Runs `task` at a later turn of the event loop, after every task queued before it.
  TaskId async(Task task);
  /// Runs `task` once `seconds` have passed (a negative delay counts as none).
  TaskId asyncAfter(double seconds, Task task);
  /// Runs `tasks` in order, each on a turn of its own after the one that ran the task before it:
  /// work that can wait holds up a gesture queued meanwhile by one task at most.
  void oneATurn(std::vector<Task> tasks);
  /// Takes a task out before it runs; a task that already ran or an unknown id is ignored.
  void cancel(TaskId id);
  /// Runs `task` on a later turn in which the event loop would wait for events, after the turn's
  /// events and due tasks; one idle task a turn, in the order queued. Turns that never wait
  /// (`runUntilIdle`, a virtual clock's advance) leave it queued. Queued idle tasks are dropped
  /// when Qt's application object goes.
  void whenIdle(Task task);
  /// Asked before each idle task the event loop would run: while it says no, the loop waits for what
  /// wakes it next instead, and asks again then (a frame of the animations due sooner than an idle
  /// task takes, whose own timer wakes the loop). None lets every idle turn run. Main thread only.
  void setIdleGate(std::function<bool()> idleTaskMayRun);
  /// Whether the gate lets an idle task run now.
  bool idleTaskMayRun() const;

  /// Runs, in order, the tasks that are due now and were queued before this call; gives how many
  /// ran. The event loop calls it; tests may too. Main thread only.
  std::size_t runDueTasks();
  /// Runs the event loop's pending events and the due tasks until neither has anything left to
  /// do without time passing, waiting meanwhile for the end of work on a thread of its own
  /// (work_off_thread.h) that is not held; gives false when it gave up after many turns (a task that
  /// keeps queueing itself). Main thread only.
  bool runUntilIdle();
  /// One idle task, as the event loop runs one when it would wait, unless a due task goes first;
  /// gives whether one ran. A loop that turns without ever waiting calls it where it would wait.
  /// Main thread only.
  bool runIdleTurn();
  /// Runs the idle tasks as an event loop left alone would, each after the events and due tasks
  /// before it, until none is left; gives false when it gave up after many turns. Main thread only.
  bool runIdleTasks();

  /// The due time of the earliest waiting task; none when nothing waits.
  std::optional<double> nextDueTime() const;
  /// The tasks waiting, idle tasks left out.
  std::size_t pendingCount() const;
  std::size_t pendingIdleCount() const;
  /// The queue's current time in seconds.
  double now() const;

private:
  friend class VirtualClock;
  using Key = std::pair<double, TaskId>; // due time, then queueing order

  MainQueue();
  TaskId enqueue(double delay, Task task);
  double nowLocked() const;
  bool hasDueTask() const;
  void setClock(QueueClock* clock);
  /// Makes sure the event loop runs the queue when its next task is due.
  void wake();
  void scheduleTimer();
  /// Has the event loop run an idle task whenever it is about to wait.
  void hookIdleTurns();
  static void dropIdleTasks();

  mutable std::mutex mutex_;
  // The tasks' places come from the queue's own pool, under `mutex_`. From the heap, a place made by
  // a thread that queues would be freed on the main thread under the lock of that thread's heap,
  // which the thread holds while it works in it: beside a busy program the turn waited for its
  // next share of the processor.
  std::pmr::unsynchronized_pool_resource taskPlaces_;
  std::pmr::map<Key, Task> tasks_{&taskPlaces_};
  TaskId lastId_ = 0;
  QueueClock* clock_ = nullptr; // none: the steady clock since `epoch_`
  std::chrono::steady_clock::time_point epoch_;
  QPointer<QTimer> timer_; // owned by the application object
  std::deque<Task> idleTasks_;
  std::function<bool()> idleGate_;
  QPointer<QAbstractEventDispatcher> idleHook_;
};

/// A clock that stands still until a test advances it. It drives the main queue for its lifetime.
class VirtualClock final : public QueueClock {
public:
  VirtualClock();
  ~VirtualClock() override;
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  double now() const override { return now_; }
  /// Moves time forward by `seconds`, stopping at each task's due time on the way to run what is
  /// due (and the event loop's pending events) until idle.
  void advance(double seconds);

private:
  double now_ = 0;
};

} // namespace platform::services
