/*
 * Switches screen sleep off twice and on once through the one shared manager, checking the
 * recorded state after each step.
 */
#include "framework/models/sleep_manager.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(SleepManagerTest, RecordsTheIdleTimerSwitch) {
  SleepManager& manager = SleepManager::shared();
  EXPECT_EQ(&manager, &SleepManager::shared());
  EXPECT_EQ(manager.disableScreenSleep("initiative tracker"), true);
  EXPECT_TRUE(manager.isIdleTimerDisabled());
  EXPECT_EQ(manager.disableScreenSleep(""), true); // stays off
  EXPECT_TRUE(manager.isIdleTimerDisabled());
  // A single call undoes both earlier ones, so the disabling calls aren't counted.
  EXPECT_FALSE(manager.enableScreenSleep());
  EXPECT_FALSE(manager.isIdleTimerDisabled());
}

} // namespace
} // namespace quorin
