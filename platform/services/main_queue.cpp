#include "platform/services/main_queue.h"

#include "platform/services/beside_turns.h"
#include "platform/services/testing/turn_watch.h"
#include "platform/services/work_off_thread.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace platform::services {
namespace {

// Enough turns for any real chain of tasks; more means a task keeps queueing itself.
constexpr int kMostIdleTurns = 10000;
// QTimer takes an int of milliseconds; longer waits are cut and the timer simply fires again.
constexpr double kLongestWaitMilliseconds = 24.0 * 60 * 60 * 1000;

bool onMainThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

void processEventLoop() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::sendPostedEvents();
  // Outside a running event loop Qt keeps objects deleted later from the same level forever, and
  // walks them again on every turn; a turn here stands for a return to the loop, which deletes them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

thread_local MainQueue::WorkMark runningMark = 0;

std::function<void()>& turnWatch() {
  static std::function<void()> watch;
  return watch;
}

/// What `runUntilIdle` has waited, idle, for work beside the main thread, in seconds.
double waitedForWorkBeside = 0;

} // namespace

void testing::setTurnWatch(std::function<void()> watch) {
  turnWatch() = std::move(watch);
}

double testing::turnClockSeconds() {
  return BesideTurn::clockSeconds() - waitedForWorkBeside;
}

MainQueue& MainQueue::main() {
  static MainQueue queue;
  return queue;
}

MainQueue::WorkMark MainQueue::newWorkMark() {
  static std::atomic<WorkMark> last{0};
  return ++last;
}

MainQueue::WorkMark MainQueue::currentWorkMark() {
  return runningMark;
}

MainQueue::MarkedWork::MarkedWork(WorkMark mark) : enclosing_(std::exchange(runningMark, mark)) {}

MainQueue::MarkedWork::~MarkedWork() {
  runningMark = enclosing_;
}

namespace {

/// The task run under the mark of the work that queued it.
MainQueue::Task marked(MainQueue::Task task) {
  if (runningMark == 0) return task;
  return [mark = runningMark, task = std::move(task)] {
    const MainQueue::MarkedWork work(mark);
    task();
  };
}

} // namespace

MainQueue::MainQueue() : epoch_(std::chrono::steady_clock::now()) {}

double MainQueue::nowLocked() const {
  if (clock_) return clock_->now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

double MainQueue::now() const {
  std::lock_guard lock(mutex_);
  return nowLocked();
}

MainQueue::TaskId MainQueue::async(Task task) {
  return enqueue(0, std::move(task));
}

namespace {

struct TasksLeft {
  std::vector<MainQueue::Task> tasks;
  std::size_t next = 0;
};

void queueNextOf(MainQueue& queue, const std::shared_ptr<TasksLeft>& left) {
  if (left->next >= left->tasks.size()) return;
  queue.async([&queue, left] {
    const MainQueue::Task task = std::move(left->tasks[left->next++]);
    task();
    queueNextOf(queue, left);
  });
}

} // namespace

void MainQueue::oneATurn(std::vector<Task> tasks) {
  queueNextOf(*this, std::make_shared<TasksLeft>(TasksLeft{std::move(tasks)}));
}

MainQueue::TaskId MainQueue::asyncAfter(double seconds, Task task) {
  return enqueue(seconds, std::move(task));
}

MainQueue::TaskId MainQueue::enqueue(double delay, Task task) {
  TaskId id = 0;
  {
    std::lock_guard lock(mutex_);
    const double due = nowLocked() + (delay > 0 ? delay : 0); // NaN counts as no delay too
    id = ++lastId_;
    tasks_.emplace(Key{due, id}, marked(std::move(task)));
  }
  wake();
  return id;
}

void MainQueue::whenIdle(Task task) {
  {
    std::lock_guard lock(mutex_);
    idleTasks_.push_back(marked(std::move(task)));
  }
  if (onMainThread()) return hookIdleTurns();
  if (QCoreApplication* application = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        application, [] { MainQueue::main().hookIdleTurns(); }, Qt::QueuedConnection);
}

void MainQueue::setIdleGate(std::function<bool()> idleTaskMayRun) {
  idleGate_ = std::move(idleTaskMayRun);
}

bool MainQueue::idleTaskMayRun() const {
  return !idleGate_ || idleGate_();
}

void MainQueue::hookIdleTurns() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || dispatcher == idleHook_) return;
  idleHook_ = dispatcher;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [this] {
    if (!idleTaskMayRun()) return;
    // Woken again at once while more waits, so that the loop comes back for it after its events.
    if (runIdleTurn() && pendingIdleCount() > 0)
      if (QAbstractEventDispatcher* current = QAbstractEventDispatcher::instance()) current->wakeUp();
  });
  qAddPostRoutine(&MainQueue::dropIdleTasks); // what they hold may need the application
}

void MainQueue::dropIdleTasks() {
  std::deque<Task> dropped;
  {
    MainQueue& queue = main();
    std::lock_guard lock(queue.mutex_);
    dropped.swap(queue.idleTasks_);
  }
}

bool MainQueue::runIdleTurn() {
  Task task;
  {
    std::lock_guard lock(mutex_);
    const bool taskDue = !tasks_.empty() && tasks_.begin()->first.first <= nowLocked();
    if (taskDue || idleTasks_.empty()) return false;
    task = std::move(idleTasks_.front());
    idleTasks_.pop_front();
  }
  task();
  return true;
}

void MainQueue::cancel(TaskId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(tasks_, [id](const auto& entry) { return entry.first.second == id; });
}

std::size_t MainQueue::runDueTasks() {
  double time = 0;
  TaskId newestAtStart = 0;
  {
    std::lock_guard lock(mutex_);
    time = nowLocked();
    newestAtStart = lastId_;
  }
  std::size_t ran = 0;
  for (;;) {
    Task task;
    {
      std::lock_guard lock(mutex_);
      const auto first = tasks_.begin();
      // Tasks queued during this turn are due no earlier than `time` and sort after the rest.
      if (first == tasks_.end() || first->first.first > time || first->first.second > newestAtStart) break;
      task = std::move(first->second);
      tasks_.erase(first);
    }
    task(); // without the lock: tasks queue and cancel others
    ++ran;
  }
  return ran;
}

bool MainQueue::hasDueTask() const {
  std::lock_guard lock(mutex_);
  return !tasks_.empty() && tasks_.begin()->first.first <= nowLocked();
}

bool MainQueue::runUntilIdle() {
  for (int turn = 0; turn < kMostIdleTurns; ++turn) {
    processEventLoop();
    const std::size_t ran = runDueTasks();
    if (turnWatch()) turnWatch()();
    if (ran == 0 && !hasDueTask()) {
      processEventLoop(); // what the last turn's events posted
      if (hasDueTask()) continue;
      // Work on a thread of its own queues its end: not idle before.
      if (WorkOffThread::runningCount() == 0) return true;
      const double waitStart = BesideTurn::clockSeconds();
      WorkOffThread::waitForARunningWork();
      waitedForWorkBeside += BesideTurn::clockSeconds() - waitStart;
      if (!hasDueTask()) return true; // every running work is held
    }
  }
  return false;
}

bool MainQueue::runIdleTasks() {
  for (int turn = 0; turn < kMostIdleTurns; ++turn) {
    if (!runUntilIdle()) return false;
    if (pendingIdleCount() == 0) return true;
    (void)runIdleTurn();
  }
  return false;
}

std::optional<double> MainQueue::nextDueTime() const {
  std::lock_guard lock(mutex_);
  if (tasks_.empty()) return std::nullopt;
  return tasks_.begin()->first.first;
}

std::size_t MainQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

std::size_t MainQueue::pendingIdleCount() const {
  std::lock_guard lock(mutex_);
  return idleTasks_.size();
}

void MainQueue::setClock(QueueClock* clock) {
  {
    std::lock_guard lock(mutex_);
    clock_ = clock;
  }
  wake();
}

void MainQueue::wake() {
  if (onMainThread()) return scheduleTimer();
  if (QCoreApplication* application = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        application, [] { MainQueue::main().scheduleTimer(); }, Qt::QueuedConnection);
  // Without an application object the tasks wait for the first wake on the main thread.
}

void MainQueue::scheduleTimer() {
  if (!timer_) {
    timer_ = new QTimer(QCoreApplication::instance()); // owned by the application object
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] {
      runDueTasks();
      // A turn of its own: the loop answers the window before the timer's next turn.
      if (turnWatch()) turnWatch()();
      scheduleTimer();
    });
  }
  std::optional<double> wait;
  {
    std::lock_guard lock(mutex_);
    if (!tasks_.empty()) {
      const double untilDue = tasks_.begin()->first.first - nowLocked();
      // A virtual clock moves only when a test advances it; that runs the tasks itself.
      if (!clock_ || untilDue <= 0) wait = std::max(untilDue, 0.0);
    }
  }
  if (!wait) {
    timer_->stop();
    return;
  }
  const double milliseconds = std::min(std::ceil(*wait * 1000), kLongestWaitMilliseconds);
  timer_->start(static_cast<int>(milliseconds));
}

VirtualClock::VirtualClock() {
  MainQueue::main().setClock(this);
}

VirtualClock::~VirtualClock() {
  MainQueue::main().setClock(nullptr);
}

void VirtualClock::advance(double seconds) {
  MainQueue& queue = MainQueue::main();
  const double target = now_ + std::max(seconds, 0.0);
  if (!queue.runUntilIdle()) return;
  while (const auto next = queue.nextDueTime()) {
    if (*next > target) break;
    now_ = std::max(now_, *next);
    if (!queue.runUntilIdle()) return;
  }
  now_ = target;
  queue.runUntilIdle();
}

} // namespace platform::services
