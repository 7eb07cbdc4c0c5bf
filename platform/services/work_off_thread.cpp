#include "platform/services/work_off_thread.h"

#include "platform/services/main_queue.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include <QCoreApplication>

namespace platform::services {

namespace {

/// The works running, for the queue's idleness and the tests' holds.
struct Works {
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t running = 0;
  std::size_t waiting = 0;
  bool holding = false;
  /// The holds end once the main thread waits for a work.
  bool releaseWhenAwaited = false;
  /// The program ends: every work stops at its next step.
  std::atomic<bool> ending{false};
};

Works& works() {
  static auto* all = new Works;
  return *all;
}

/// Stops every work and waits for each to end its step: a thread left running would queue its end
/// on a queue, or reach an application object, that is being torn down.
void stopEveryWork() {
  Works& all = works();
  std::unique_lock lock(all.mutex);
  all.ending = true;
  all.holding = false;
  all.changed.notify_all();
  all.changed.wait(lock, [&all] { return all.running == 0; });
}

/// At the end of the program, before the application object and the main queue go.
void stopEveryWorkAtTheEnd() {
  static const bool once = [] {
    if (QCoreApplication::instance() != nullptr) qAddPostRoutine(stopEveryWork);
    return true;
  }();
  (void)once;
  static const struct AtExit {
    AtExit() { (void)MainQueue::main(); } // so that the queue goes after this
    ~AtExit() { stopEveryWork(); }
  } atExit;
}

} // namespace

struct WorkOffThread::State {
  /// Set on the main thread, read by both.
  std::atomic<bool> stopped{false};
};

namespace {

using State = WorkOffThread::State;
using Done = std::function<void(std::shared_ptr<void>)>;

void waitWhileHeld() {
  Works& all = works();
  std::unique_lock lock(all.mutex);
  if (!all.holding) return;
  ++all.waiting;
  all.changed.notify_all();
  all.changed.wait(lock, [&all] { return !all.holding; });
  --all.waiting;
}

/// Takes the steps until the last or a stop; what the work throws, when it does.
std::exception_ptr takeSteps(foundation::Steps& work, const State& state) {
  try {
    while (!state.stopped.load(std::memory_order_relaxed) && !works().ending.load(std::memory_order_relaxed))
      if (work.step()) return nullptr;
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

/// The thread: the work, then one task that hands its data to `done`, or only lets go of `done`
/// once stopped. The work's frame and, when stopped, its data are let go of here, off the window's
/// thread.
void run(std::shared_ptr<State> state, foundation::Steps work, std::shared_ptr<void> data, Done done,
         MainQueue::WorkMark mark) {
  waitWhileHeld();
  std::exception_ptr failure = takeSteps(work, *state);
  { const foundation::Steps ended = std::move(work); }
  if (state->stopped || works().ending) data.reset();
  MainQueue::main().async([state, data = std::move(data), done = std::move(done), failure, mark]() mutable {
    const MainQueue::MarkedWork marked(mark);
    if (state->stopped || !data) return; // stopped, or the program ends
    if (failure) std::rethrow_exception(failure);
    done(std::move(data));
  });
  Works& all = works();
  const std::lock_guard lock(all.mutex);
  --all.running;
  all.changed.notify_all();
}

} // namespace

std::shared_ptr<WorkOffThread> WorkOffThread::startSteps(foundation::Steps work, std::shared_ptr<void> data,
                                                         Done done) {
  stopEveryWorkAtTheEnd();
  auto state = std::make_shared<State>();
  {
    Works& all = works();
    const std::lock_guard lock(all.mutex);
    ++all.running;
  }
  // Detached: the window never waits for it; a stop ends it at its next step.
  std::thread(run, state, std::move(work), std::move(data), std::move(done), MainQueue::currentWorkMark())
      .detach();
  return std::make_shared<WorkOffThread>(std::move(state));
}

void WorkOffThread::stop() {
  state_->stopped = true;
}

bool WorkOffThread::isStopped() const {
  return state_->stopped;
}

std::size_t WorkOffThread::runningCount() {
  Works& all = works();
  const std::lock_guard lock(all.mutex);
  return all.running;
}

void WorkOffThread::waitForARunningWork() {
  Works& all = works();
  std::unique_lock lock(all.mutex);
  if (all.releaseWhenAwaited) {
    all.holding = all.releaseWhenAwaited = false;
    all.changed.notify_all();
  }
  const auto allHeld = [&all] { return all.holding && all.waiting == all.running; };
  const std::size_t running = all.running;
  if (running == 0 || allHeld()) return;
  all.changed.wait(lock, [&all, running, &allHeld] { return all.running < running || allHeld(); });
}

WorkOffThread::HeldStarts::HeldStarts() {
  Works& all = works();
  const std::lock_guard lock(all.mutex);
  all.holding = true;
}

WorkOffThread::HeldStarts::~HeldStarts() {
  release();
}

void WorkOffThread::HeldStarts::release() {
  Works& all = works();
  const std::lock_guard lock(all.mutex);
  all.holding = all.releaseWhenAwaited = false;
  all.changed.notify_all();
}

void WorkOffThread::HeldStarts::releaseWhenAwaited() {
  Works& all = works();
  const std::lock_guard lock(all.mutex);
  all.releaseWhenAwaited = all.holding;
}

std::size_t WorkOffThread::HeldStarts::waiting() {
  Works& all = works();
  const std::lock_guard lock(all.mutex);
  return all.waiting;
}

} // namespace platform::services
