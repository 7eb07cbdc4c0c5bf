/*
 * Records in one shared object whether the idle timer is off; the returned values are fixed, not
 * the previous state.
 */
#include "framework/utility/sleep_manager.h"

namespace quorin {

SleepManager& SleepManager::shared() {
  static SleepManager manager;
  return manager;
}

std::optional<bool> SleepManager::disableScreenSleep(std::string_view) {
  idleTimerDisabled_ = true;
  return true;
}

bool SleepManager::enableScreenSleep() {
  idleTimerDisabled_ = false;
  return false;
}

} // namespace quorin
