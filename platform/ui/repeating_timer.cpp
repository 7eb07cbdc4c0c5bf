#include "platform/ui/repeating_timer.h"

#include <algorithm>

#include <QObject>
#include <QPointer>

namespace platform::ui {
namespace {

// The shortest interval, as on the platform: a zero or negative one would tick without pause.
constexpr double kShortestInterval = 0.0001;

} // namespace

RepeatingTimer::RepeatingTimer(double interval)
    : interval_(std::max(interval, kShortestInterval)), self_(std::make_shared<RepeatingTimer*>(this)) {}

RepeatingTimer::~RepeatingTimer() {
  stop();
}

void RepeatingTimer::setOwner(QObject* owner) {
  owner_ =
      foundation::WeakOwner::whileAlive([guarded = QPointer<QObject>(owner)] { return !guarded.isNull(); });
}

void RepeatingTimer::start(Tick tick) {
  if (isRunning()) return;
  tick_ = std::move(tick);
  nextDue_ = services::MainQueue::main().now() + interval_;
  scheduleAfter(interval_);
}

void RepeatingTimer::stop() {
  services::MainQueue::main().cancel(scheduled_);
  scheduled_ = 0;
  tick_ = nullptr;
}

void RepeatingTimer::scheduleAfter(double delay) {
  scheduled_ = services::MainQueue::main().asyncAfter(delay, [weak = std::weak_ptr<RepeatingTimer*>(self_)] {
    if (const auto self = weak.lock()) (*self)->fire();
  });
}

void RepeatingTimer::fire() {
  scheduled_ = 0;
  if (!owner_.isAlive()) {
    stop();
    return;
  }
  const double now = services::MainQueue::main().now();
  do {
    nextDue_ += interval_;
  } while (nextDue_ <= now);
  scheduleAfter(nextDue_ - now);
  const services::MainQueue::TaskId thisRun = scheduled_;
  const Tick tick = tick_; // the tick may stop, restart or destroy the timer
  const std::weak_ptr<RepeatingTimer*> alive = self_;
  const Next next = tick();
  if (next == Next::stop && !alive.expired() && scheduled_ == thisRun) stop();
}

} // namespace platform::ui
