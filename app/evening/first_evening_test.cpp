// A game master's first evening over the real program on a fresh data folder: every step done
// through the screens, each step's things stored right after it, and all of them still there, in
// order, when the program is quit and launched again on the same folder.

#include "app/evening/first_evening.h"

#include "app/evening/evening_driving.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/news_vc.h"
#include "app/store/core_data_stack.h"
#include "app/universal/settings/settings_key.h"
#include "platform/foundation/testing/recording_settings_disk.h"
#include "platform/store/integrity_check.h"
#include "platform/ui/navigation_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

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

// The program's own descriptors for watching files, open now.
std::size_t openFileWatches() {
  return static_cast<std::size_t>(std::ranges::count_if(
      std::filesystem::directory_iterator("/proc/self/fd"),
      [](const std::filesystem::directory_entry& entry) {
        std::error_code failed;
        return std::filesystem::read_symlink(entry.path(), failed).string().find("inotify") !=
               std::string::npos;
      }));
}

TEST_F(FirstEveningTest, TheAnnouncementsFileIsFollowedByTheNextLaunchAndTheQuitLetsItsWatchGo) {
  constexpr const char* kUpdateAnnounced =
      "There is a new update available for VelmoraDM! Download it now in the App Store!";
  const auto announce = [this](const char* version) {
    std::ofstream(folder_ / "announcements.json")
        << R"([{"recordName":"update","title":"New Update","content":")" << version << R"("}])";
  };
  EveningProgram program(folder_);
  // The news seen, the launches open on the home screen, which tells the announcements.
  firstEveningSteps().front().run(program);
  announce("1.0");
  program.settle();
  const std::size_t watches = openFileWatches();
  program.restart();
  // The quit's watch is closed on a thread of its own, soon after: five seconds at most.
  for (int wait = 0; wait < 500 && openFileWatches() > watches; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(openFileWatches(), watches);
  EXPECT_EQ(textsOnScreen(program.window()).find(kUpdateAnnounced), std::string::npos);

  announce("2.0");
  program.settle();
  const std::string texts = textsOnScreen(program.window());
  const std::size_t first = texts.find(kUpdateAnnounced);
  ASSERT_NE(first, std::string::npos) << texts;
  EXPECT_EQ(texts.find(kUpdateAnnounced, first + 1), std::string::npos) << "told twice: " << texts;
}

// A launch writes its settings, its count among them, once its first frame is drawn, on a thread of
// its own: the window's thread never waits for the disk there. A quit right after leaves them whole
// on disk, and the next launch counts on from them.
TEST_F(FirstEveningTest, TheLaunchsSettingsAreWrittenBesideTheWindowAndAQuitRightAfterLeavesThemWhole) {
  const std::string countKey(SettingsKey(SettingsKey::appOpenCount).key());
  const auto countOnDisk = [this, &countKey] {
    std::ifstream file(folder_ / "preferences.json");
    const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
    return settings.is_object() ? settings.value(countKey, -1) : -1;
  };
  platform::foundation::testing::RecordingSettingsDisk disk;
  {
    EveningProgram program(folder_);
    program.restart();
  }
  EXPECT_EQ(countOnDisk(), 2);
  std::vector<std::thread::id> countFlushedBy;
  for (const auto& flush : disk.flushes()) {
    const nlohmann::json settings = nlohmann::json::parse(flush.bytes, nullptr, false);
    if (settings.is_object() && settings.value(countKey, -1) == 2) countFlushedBy.push_back(flush.thread);
  }
  ASSERT_FALSE(countFlushedBy.empty());
  EXPECT_NE(countFlushedBy.front(), std::this_thread::get_id()) << "the relaunch waited for the disk";

  { EveningProgram relaunched(folder_); }
  EXPECT_EQ(countOnDisk(), 3);
}

} // namespace
} // namespace velmora::evening
