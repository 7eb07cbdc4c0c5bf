#pragma once

// The idle-timer switch: keeps the screen awake while a screen that must stay visible (the
// initiative tracker, a DM screen) is in front. The desktop gives a program no idle timer of its
// own to switch, so the state is recorded here for the program to read and nothing else changes.

#include <optional>
#include <string_view>

namespace quorin {

class SleepManager {
public:
  /// The only instance, made on first use. Main thread only.
  static SleepManager& shared();

  /// Turns the idle timer off; always gives true. The reason is not used.
  std::optional<bool> disableScreenSleep(std::string_view reason);
  /// Turns the idle timer back on; always gives false.
  bool enableScreenSleep();

  /// True while the idle timer is off.
  bool isIdleTimerDisabled() const { return idleTimerDisabled_; }

private:
  SleepManager() = default;

  bool idleTimerDisabled_ = false;
};

} // namespace quorin
