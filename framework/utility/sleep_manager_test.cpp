#include "framework/utility/sleep_manager.h"

#include <vector>

#include <gtest/gtest.h>

namespace quorin {
namespace {

enum class Call { disable, enable };

// The switch is not counted: whichever screen called last decides, so one screen turning sleep back
// on wins over two that turned it off.
TEST(SleepManagerTest, TheLastCallDecides) {
  struct Case {
    std::vector<Call> calls;
    bool idleTimerDisabled;
  };
  const std::vector<Case> cases{
      {{}, false},
      {{Call::disable}, true},
      {{Call::disable, Call::disable, Call::enable}, false},
      {{Call::enable, Call::enable, Call::disable}, true},
      {{Call::disable, Call::enable, Call::disable}, true},
  };
  SleepManager& manager = SleepManager::shared();
  for (std::size_t index = 0; index < cases.size(); ++index) {
    manager.enableScreenSleep(); // each case starts from a program that never switched
    for (Call call : cases[index].calls) {
      if (call == Call::disable)
        manager.disableScreenSleep("initiative tracker");
      else
        manager.enableScreenSleep();
    }
    EXPECT_EQ(SleepManager::shared().isIdleTimerDisabled(), cases[index].idleTimerDisabled)
        << "case " << index;
  }
}

} // namespace
} // namespace quorin
