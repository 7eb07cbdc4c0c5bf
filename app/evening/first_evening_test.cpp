// A game master's first evening over the real program on a fresh data folder: every step done
// through the screens, each step's things stored right after it, and all of them still there, in
// order, when the program is quit and launched again on the same folder.

#include "app/evening/first_evening.h"

#include "app/shell/main_table_vc.h"
#include "app/shell/news_vc.h"
#include "app/store/core_data_stack.h"
#include "platform/store/integrity_check.h"
#include "platform/ui/navigation_controller.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora::evening {
namespace {

class FirstEveningTest : public ::testing::Test {
protected:
  FirstEveningTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("velmora-evening-" + std::to_string(std::random_device{}()))) {}
  ~FirstEveningTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path folder_;
};

TEST_F(FirstEveningTest, EveryStepIsStoredAtOnceAndStillThereAfterARestart) {
  std::vector<std::string> done;
  {
    EveningProgram program(folder_);
    try {
      runFirstEvening(program, [&done](const EveningStep& step, double) {
        done.emplace_back(step.name);
        const std::vector<std::string> missing = step.check();
        EXPECT_TRUE(missing.empty()) << step.name << ": " << ::testing::PrintToString(missing);
      });
    } catch (const EveningStepFailure& failure) {
      FAIL() << failure.what();
    }
  }
  ASSERT_EQ(done.size(), firstEveningSteps().size());

  EveningProgram restarted(folder_);
  EXPECT_EQ(checkFirstEvening(), std::vector<std::string>{});
  // The news was seen: the second launch opens on the home screen.
  auto* navigation = restarted.home().navigationController();
  ASSERT_NE(navigation, nullptr);
  EXPECT_EQ(dynamic_cast<NewsVC*>(navigation->topViewController()), nullptr);
  EXPECT_FALSE(restarted.home().campaigns.empty());
  EXPECT_TRUE(platform::store::IntegrityCheck(CoreDataStack::storePath().string()).result().ok());
}

} // namespace
} // namespace velmora::evening
