// The first evening with the keys alone, beside the same evening with the mouse: each on a fresh data
// folder, each step's things stored right after it, and both leaving the same store.

#include "app/week/keyboard_evening.h"

#include "platform/foundation/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace velmora::evening {
namespace {

// The rows of the dump `of` that `other` lacks, in order.
std::vector<std::string> linesOnlyIn(const std::string& of, const std::string& other) {
  const auto lines = [](const std::string& text) {
    std::vector<std::string> split;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
      split.push_back(line);
    return split;
  };
  std::vector<std::string> others = lines(other);
  std::ranges::sort(others);
  std::vector<std::string> only;
  for (const std::string& line : lines(of))
    if (!std::ranges::binary_search(others, line)) only.push_back(line);
  return only;
}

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
        std::uint64_t stepsDone = 0;
        runSteps(program, steps, [&stepsDone](const EveningStep& step, double) {
          const std::vector<std::string> missing = step.check();
          EXPECT_TRUE(missing.empty()) << step.name << ": " << ::testing::PrintToString(missing);
          // Each step starts from the same draw in both evenings, however many the last one took
          // (a page built when reached, an alert opened): what the program picks by chance for the
          // user (a player's colour and icon) is then the same.
          auto* seeded = dynamic_cast<platform::foundation::SeededRandomSource*>(
              &platform::foundation::RandomSource::standard());
          ASSERT_NE(seeded, nullptr);
          seeded->reseed(EveningProgram::kSeed + ++stepsDone);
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
  EXPECT_EQ(linesOnlyIn(byKeys, byMouse), std::vector<std::string>{}) << "stored by the keys alone";
  EXPECT_EQ(linesOnlyIn(byMouse, byKeys), std::vector<std::string>{}) << "stored by the mouse alone";
}

} // namespace
} // namespace velmora::evening
