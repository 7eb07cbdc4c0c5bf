// The program's launch, offscreen, on a data folder holding 20 campaigns and 1,000 home-made
// objects: from the application object to the home screen's first drawn frame, the store opened
// from disk each time. Beside it, in the same run, a plain Qt window with one label from creation
// to its first drawn frame; the goal is a launch at most three times the plain window.
//
// Every timed launch is a later launch: the first, untimed, runs the one-time data updates and
// records that the news was seen, so a timed launch runs no update again and opens no news.

#include "app/shell/app_delegate.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/settings/settings_key.h"
#include "platform/foundation/log.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace velmora;

constexpr int kCampaigns = 20;
constexpr int kHomeMadeObjects = 1000;

void change(platform::foundation::Status status) {
  platform::foundation::checkSucceeded(std::move(status), "a bench setup change");
}

/// A data folder of its own for the whole run, seeded once.
class SeededDataFolder {
public:
  SeededDataFolder() : folder_(std::filesystem::temp_directory_path() / "velmora-launch-bench") {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    setenv("VELMORA_DATA_DIR", folder_.c_str(), 1);
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < kCampaigns; ++index) {
      auto* campaign = context.insert<Campaign>();
      change(campaign->setUserDefinedName("Campaign " + std::to_string(index)));
      change(campaign->setCampaignType(std::string("Custom")));
    }
    for (int index = 0; index < kHomeMadeObjects; ++index) {
      auto* feature = context.insert<CustomPFeature>();
      change(feature->setName("Home Feature " + std::to_string(index)));
    }
    if (!CoreDataStack::saveContext()) throw std::runtime_error("the bench store could not be saved");
    launchOnce(); // the data updates, once
    saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
    saveSetting(SettingsKey::isFirstOpen, false);
  }
  ~SeededDataFolder() {
    CoreDataStack::replacePersistentContainer(nullptr);
    std::filesystem::remove_all(folder_);
  }
  SeededDataFolder(const SeededDataFolder&) = delete;
  SeededDataFolder& operator=(const SeededDataFolder&) = delete;

  /// Opens the store afresh, launches the program and draws the home screen's first frame.
  static void launchOnce() {
    CoreDataStack::replacePersistentContainer(nullptr);
    AppDelegate delegate(mainStoryboard());
    platform::ui::Application application(delegate);
    (void)application.launch();
    platform::ui::Window* window = delegate.window();
    if (window == nullptr) throw std::runtime_error("the program opened no window");
    const QImage frame = window->nativeWindow().grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
    application.terminate();
  }

private:
  std::filesystem::path folder_;
};

void BM_LaunchToHomeScreenFrame(benchmark::State& state) {
  static SeededDataFolder folder;
  const platform::foundation::LogCapture quiet;
  for (auto _ : state)
    SeededDataFolder::launchOnce();
}
BENCHMARK(BM_LaunchToHomeScreenFrame)->Unit(benchmark::kMillisecond);

void BM_PlainWindowWithLabelFrame(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window); // owned by the window
    layout->addWidget(new QLabel(QStringLiteral("Campaigns"), &window));
    window.show();
    const QImage frame = window.grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_PlainWindowWithLabelFrame)->Unit(benchmark::kMillisecond);

} // namespace
