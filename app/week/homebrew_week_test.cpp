// A game master's week of homebrew over the real program on a fresh data folder: every making step
// done through the screens, each step's content stored right after it, and all of it still there,
// in a whole store, when the program is quit and launched again on the same folder.

#include "app/week/homebrew_week.h"

#include "app/store/core_data_stack.h"
#include "platform/store/integrity_check.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora::week {
namespace {

using evening::EveningProgram;
using evening::EveningStep;

class HomebrewWeekTest : public ::testing::Test {
protected:
  HomebrewWeekTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("velmora-week-" + std::to_string(std::random_device{}()))) {}
  ~HomebrewWeekTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path folder_;
};

TEST_F(HomebrewWeekTest, EveryCreationIsStoredAtOnceAndStillThereAfterARestart) {
  std::vector<std::string> done;
  {
    EveningProgram program(folder_);
    try {
      runHomebrewWeek(program, [&done](const EveningStep& step, double) {
        done.emplace_back(step.name);
        const std::vector<std::string> missing = step.check();
        EXPECT_TRUE(missing.empty()) << step.name << ": " << ::testing::PrintToString(missing);
      });
    } catch (const evening::EveningStepFailure& failure) {
      FAIL() << failure.what();
    }
  }
  ASSERT_EQ(done.size(), homebrewWeekMakingSteps().size());

  EveningProgram restarted(folder_);
  EXPECT_EQ(checkHomebrewWeek(), std::vector<std::string>{});
  EXPECT_TRUE(platform::store::IntegrityCheck(CoreDataStack::storePath().string()).result().ok());
}

} // namespace
} // namespace velmora::week
