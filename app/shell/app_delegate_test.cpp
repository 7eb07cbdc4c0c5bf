// The program's launch over a store of a fresh data folder, as the application object runs it: what
// the first launch does once, and what a later launch no longer does.

#include "app/shell/app_delegate.h"

#include "app/shell/dnd_patch_notes.h"
#include "app/shell/shell_scenes.h"
#include "app/shell/shell_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/settings/settings_key.h"
#include "app/writers/data_migrations.h"
#include "platform/foundation/log.h"
#include "platform/foundation/settings_disk.h"
#include "platform/foundation/user_defaults.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/bundle.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace velmora {
namespace {

// The shell's scenes, opening on the navigation controller over the home screen as the program's do.
platform::ui::Storyboard& shellStoryboard() {
  static platform::ui::Storyboard& storyboard = []() -> platform::ui::Storyboard& {
    auto& made = platform::ui::Bundle::registerBundle("test.launch")
                     .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"));
    addShellScenes(made);
    made.setInitialScene(scene::main);
    return made;
  }();
  return storyboard;
}

class LaunchTest : public ::testing::Test {
protected:
  LaunchTest() {
    // The news was seen: it does not open over the home screen by itself.
    saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
  }

  // A home-made feature whose one charges slot is restored by a long rest only.
  void storeChargesSlot() {
    auto& context = store_.context();
    auto* feature = context.insert<CustomPFeature>();
    ASSERT_TRUE(feature->setName(std::string("Ember Ward")));
    auto* effects = context.insert<CustomPEffects>();
    ASSERT_TRUE(effects->setFeature(feature));
    auto* slot = context.insert<CustomPNSpecialEffectObject>();
    ASSERT_TRUE(slot->setB5(false));
    ASSERT_TRUE(slot->setChargeEffect(effects));
    ASSERT_TRUE(CoreDataStack::saveContext());
  }

  static CustomPNSpecialEffectObject& storedSlot() {
    platform::store::FetchRequest request{std::string(CustomPNSpecialEffectObject::entityName())};
    auto slots =
        CoreDataStack::persistentContainer().viewContext().fetch<CustomPNSpecialEffectObject>(request);
    EXPECT_TRUE(slots && slots->size() == 1);
    return *slots->front();
  }

  // One launch of the program on the store as it is on disk, to the home screen, and its end.
  void launch() {
    store_.reopen();
    AppDelegate delegate(shellStoryboard());
    platform::ui::Application application(delegate);
    EXPECT_TRUE(application.launch());
    EXPECT_NE(delegate.window(), nullptr);
    application.terminate();
  }

  static long linesStartingWith(const platform::foundation::LogCapture& log, const std::string& start) {
    return std::ranges::count_if(log.lines(),
                                 [&](const std::string& line) { return line.starts_with(start); });
  }

  platform::foundation::ScopedUserDefaults defaults_;
  testing::ScopedStore store_;
};

TEST_F(LaunchTest, TheFirstLaunchRunsTheDataUpdatesAndALaterLaunchRunsNoneAgain) {
  storeChargesSlot();
  {
    platform::foundation::LogCapture log;
    launch();
    EXPECT_EQ(linesStartingWith(log, "updating to long rest"), 1);
  }
  EXPECT_EQ(appOpenCount(), 1);
  EXPECT_EQ(storedSlot().i5(), 1);
  EXPECT_EQ(getOptionalBoolSetting(SettingsKey::CDUpdate_restingIndexUpdate), true);

  // A value the update would write again if it ran.
  ASSERT_TRUE(storedSlot().setI5(7));
  ASSERT_TRUE(CoreDataStack::saveContext());

  platform::foundation::LogCapture log;
  launch();
  EXPECT_EQ(appOpenCount(), 2);
  EXPECT_EQ(storedSlot().i5(), 7);
  EXPECT_EQ(linesStartingWith(log, "updating to"), 0);
  EXPECT_EQ(linesStartingWith(log, "updateWebLineColors"), 0);
  for (const SettingsKey key : {SettingsKey(SettingsKey::CDUpdate_restingIndexUpdate),
                                SettingsKey(SettingsKey::CDUpdate_webRelationshipColors)})
    EXPECT_TRUE(log.contains("Complete : " + std::string(key.key()))) << key.key();
}

TEST_F(LaunchTest, ALaterLaunchWritesTheSettingsFileOnlyOnceTheHomeScreenIsDrawn) {
  using platform::foundation::UserDefaults;
  const std::filesystem::path file = store_.folder() / "launch-preferences.json";
  platform::foundation::ScopedUserDefaults defaults(UserDefaults::atFile(file));
  saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
  launch();
  ASSERT_EQ(UserDefaults::atFile(file)->integerForKey("appOpenCount"), 1);

  AppDelegate delegate(shellStoryboard());
  platform::ui::Application application(delegate);
  ASSERT_TRUE(application.launch());
  EXPECT_EQ(appOpenCount(), 2);
  EXPECT_EQ(UserDefaults::atFile(file)->integerForKey("appOpenCount"), 1);
  (void)delegate.window()->nativeWindow().grab();
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_EQ(UserDefaults::atFile(file)->integerForKey("appOpenCount"), 2);
  application.terminate();
}

// A settings file that cannot be read is kept aside, and the launch takes the notice to the home
// screen (which tells the user once).
TEST_F(LaunchTest, ALaunchOverUnreadableSettingsKeepsThemAsideAndTellsOnce) {
  using platform::foundation::UserDefaults;
  const std::filesystem::path file = store_.folder() / "launch-preferences.json";
  std::filesystem::create_directories(file / "not a file");
  platform::foundation::ScopedUserDefaults defaults(UserDefaults::atFile(file));
  saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
  launch();
  EXPECT_EQ(UserDefaults::standard().takeKeptAsideFile(), std::nullopt); // the launch took it
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  const long keptAside =
      std::ranges::count_if(std::filesystem::directory_iterator(store_.folder()), [](const auto& entry) {
        return entry.path().filename().string().starts_with("launch-preferences 2");
      });
  EXPECT_EQ(keptAside, 1);
}

// A disk with no space left for a whole file: its temporary file is made, and every write to it fails.
class FullSettingsDisk : public platform::foundation::SettingsDisk {
public:
  FullSettingsDisk() { replace(this); }
  ~FullSettingsDisk() override { replace(nullptr); }
  FullSettingsDisk(const FullSettingsDisk&) = delete;
  FullSettingsDisk& operator=(const FullSettingsDisk&) = delete;
  ssize_t write(int, const void*, std::size_t) override {
    errno = ENOSPC;
    return -1;
  }
};

// Closing the window on a full disk: the screens' state cannot be written, so the window stays and
// says so until the user closes it anyway, and nothing half written is left in the data folder.
TEST_F(LaunchTest, ClosingOnAFullDiskSaysTheOpenScreensCannotBeKeptAndLeavesNoPartOfThem) {
  const std::filesystem::path state = store_.folder() / "restoration.json";
  AppDelegate delegate(shellStoryboard());
  platform::ui::Application application(delegate);
  application.setStateRestorationFile(state);
  ASSERT_TRUE(application.launch());
  platform::ui::Window& window = *delegate.window();
  const auto settle = [] {
    for (int turn = 0; turn < 100; ++turn) {
      QCoreApplication::processEvents();
      platform::services::MainQueue::main().runUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  settle();
  FullSettingsDisk disk;
  platform::foundation::LogCapture log;
  window.nativeWindow().close();
  settle();
  EXPECT_TRUE(window.nativeWindow().isVisible()) << "the window closed without a word";
  EXPECT_NE(platform::ui::input::findVisibleViewWithText(window, AppDelegate::kStateNotKept), nullptr);
  platform::ui::View* close = platform::ui::input::findVisibleViewWithText(window, "Close Anyway");
  ASSERT_NE(close, nullptr);
  platform::ui::input::tap(*close);
  settle();
  EXPECT_FALSE(window.nativeWindow().isVisible());
  application.terminate();
  for (const auto& entry : std::filesystem::directory_iterator(store_.folder()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("restoration.json")) << entry.path();
}

// A settings write that a kill cut short leaves its temporary file; the next launch removes it.
TEST_F(LaunchTest, ALaunchRemovesWhatAKilledSettingsWriteLeft) {
  using platform::foundation::UserDefaults;
  const std::filesystem::path file = store_.folder() / "launch-preferences.json";
  const std::filesystem::path left = store_.folder() / "launch-preferences.json.q7Zt2K";
  std::ofstream(left) << "{\"appOpenC";
  const std::filesystem::path other = store_.folder() / "launch-preferences.json.notes";
  std::ofstream(other) << "the user's own";
  platform::foundation::ScopedUserDefaults defaults(UserDefaults::atFile(file));
  saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
  launch();
  EXPECT_FALSE(std::filesystem::exists(left));
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_EQ(UserDefaults::atFile(file)->integerForKey("appOpenCount"), 1);
}

} // namespace
} // namespace velmora
