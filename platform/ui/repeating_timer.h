#pragma once

// A timer that ticks every `interval` seconds on the main queue (so a test's virtual clock drives
// it too). Its tick answers whether to go on. It holds its owner weakly: at the first tick after
// the owner is gone it stops instead of ticking. Ticks keep to the schedule set at the start
// (interval after interval, not interval after each late tick); ticks missed while the main
// thread was busy are dropped, not caught up. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/foundation/notification_center.h"
#include "platform/services/main_queue.h"

class QObject;

namespace platform::ui {

class RepeatingTimer {
public:
  enum class Next : std::uint8_t { continue_, stop };
  using Tick = std::function<Next()>;

  explicit RepeatingTimer(double interval);
  /// Stops the timer.
  ~RepeatingTimer();
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  double interval() const { return interval_; }
  bool isRunning() const { return scheduled_ != 0; }

  /// The owner the timer ticks for, held weakly (a shared pointer's weak reference, or
  /// `WeakOwner::whileAlive`); a default owner never goes away.
  void setOwner(foundation::WeakOwner owner) { owner_ = std::move(owner); }
  /// A widget as owner, held by a guarded pointer.
  void setOwner(QObject* owner);

  /// Starts ticking `interval` seconds from now; ignored while the timer runs.
  void start(Tick tick);
  /// Stops ticking and drops the scheduled tick.
  void stop();

private:
  void scheduleAfter(double delay);
  void fire();

  double interval_;
  double nextDue_ = 0;
  foundation::WeakOwner owner_;
  Tick tick_;
  services::MainQueue::TaskId scheduled_ = 0;
  // Guards the scheduled task against a timer destroyed from within its own tick.
  std::shared_ptr<RepeatingTimer*> self_;
};

} // namespace platform::ui
