#pragma once

// Long work that touches no screen and no object of the store (a large file's preview: its records
// cleaned, sorted and classified into plain data; the commit of a save the store prepared, whose
// connection the store keeps to it meanwhile), run on a thread of its own at the program's own
// share, so that the window's thread only shows what it gives. The window never waits for it: the
// result comes back by a task on the main queue, run under the work mark of the turn that started
// it (main_queue.h), and a stop ends the thread at its next step and drops whatever it still gives.
// What the work reads and writes is its own while it runs: it is handed over whole, and read by
// the main thread only once `done` runs.
//
// `MainQueue::runUntilIdle` counts running work as left to do: tests and benchmarks that turn the
// queue until idle see its result, however long the thread takes.

#include "platform/foundation/steps.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace platform::services {

class WorkOffThread {
public:
  /// Starts the work of `steps` over `data` on a thread of its own; `done` is given the data on a
  /// later turn of the main queue once every step was taken, unless the work was stopped first
  /// (the thread then lets go of the data itself). What the work throws comes out of that turn
  /// instead of `done`. `done` is never run, copied or let go of off the main thread. Main thread
  /// only.
  template <class Data>
  static std::shared_ptr<WorkOffThread> start(Data data, const std::function<foundation::Steps(Data&)>& steps,
                                              std::function<void(Data)> done) {
    auto owned = std::make_shared<Data>(std::move(data));
    foundation::Steps work = steps(*owned);
    return startSteps(std::move(work), std::move(owned),
                      [done = std::move(done)](std::shared_ptr<void> given) {
                        done(std::move(*std::static_pointer_cast<Data>(given)));
                      });
  }

  /// The thread ends after the step it is taking, and `done` is never called. Main thread only.
  void stop();
  bool isStopped() const;

  /// Works started and not yet ended (their last task queued, or stopped).
  static std::size_t runningCount();
  /// Waits until a running work ends, unless none runs or every one is held (`HeldStarts`).
  static void waitForARunningWork();

  /// Tests: while alive, every work started waits before its first step until `release` (or the
  /// end of this), so that a test can act while it is known to run.
  class HeldStarts {
  public:
    HeldStarts();
    ~HeldStarts();
    HeldStarts(const HeldStarts&) = delete;
    HeldStarts& operator=(const HeldStarts&) = delete;

    /// The works held so far go on, and those started later too.
    void release();
    /// They go on once the main thread waits for one (`waitForARunningWork`) instead: their steps
    /// then run while it is known to wait.
    void releaseWhenAwaited();
    /// How many works wait to start.
    static std::size_t waiting();
  };

  struct State;
  /// `data` is what `work` reads and writes; `done` is given it back.
  static std::shared_ptr<WorkOffThread> startSteps(foundation::Steps work, std::shared_ptr<void> data,
                                                   std::function<void(std::shared_ptr<void>)> done);
  explicit WorkOffThread(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
  std::shared_ptr<State> state_;
};

} // namespace platform::services
