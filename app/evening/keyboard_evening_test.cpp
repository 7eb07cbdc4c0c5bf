// The first evening with the keys alone, beside the same evening with the mouse: each on a fresh data
// folder, each step's things stored right after it, and both leaving the same store.

#include "app/evening/keyboard_evening.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora::evening {
namespace {

class KeyboardEveningTest : public ::testing::Test {
protected:
  ~KeyboardEveningTest() override {
    std::error_code ignored;
    for (const auto& folder : folders_)
      std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path freshFolder() {
    return folders_.emplace_back(std::filesystem::temp_directory_path() /
                                 ("velmora-keyboard-evening-" + std::to_string(std::random_device{}())));
  }

  // Runs `steps` on a fresh folder and gives what the store holds once the program has quit.
  std::string storeAfter(const std::vector<EveningStep>& steps) {
    const std::filesystem::path folder = freshFolder();
    std::string rows;
    {
      EveningProgram program(folder);
      try {
        runSteps(program, steps, [](const EveningStep& step, double) {
          const std::vector<std::string> missing = step.check();
          EXPECT_TRUE(missing.empty()) << step.name << ": " << ::testing::PrintToString(missing);
        });
      } catch (const EveningStepFailure& failure) {
        ADD_FAILURE() << failure.what();
        return {};
      }
    }
    EveningProgram restarted(folder);
    return storeRows();
  }

  std::vector<std::filesystem::path> folders_;
};

TEST_F(KeyboardEveningTest, TheKeysAloneLeaveTheStoreTheMouseLeaves) {
  const std::string byMouse = storeAfter(mouseEveningTwinSteps());
  ASSERT_FALSE(HasFailure());
  const std::string byKeys = storeAfter(keyboardEveningSteps());
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(byKeys, byMouse);
}

} // namespace
} // namespace velmora::evening
