// The program's launch, offscreen, on a data folder holding 20 campaigns and 1,000 home-made
// objects, to the home screen's first drawn frame, beside a plain Qt window with one label measured
// in the same run; the goal is a launch at most three times the plain window.
//
// Started: each side is a program of its own built beside this one, timed from its start to the
// moment its window has been painted by Qt's event loop, which the child tells through its standard
// output (first_frame_watch.h). The program's side, launch_home_screen, goes through the program's
// own entry and loads what the program loads, so everything a start does before the first frame is
// counted: loading the libraries, the application object, fonts, the store, the launch and the
// home screen. The plain side, launch_plain_window, links only Qt.
// In one process: later launches within one process, from the application object to the home
// screen drawn into an image, the store opened from disk each time; one-time work of the process
// is then no longer counted.
//
// Every timed launch is a later launch: the first, untimed, runs the one-time data updates and
// records that the news was seen, so a timed launch runs no update again and opens no news.

#include "app/shell/app_delegate.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/settings/settings_key.h"
#include "bench/first_frame_watch.h"
#include "bench/median.h"
#include "bench/plain_window.h"
#include "bench/started_program.h"
#include "platform/foundation/log.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace velmora;

using Clock = std::chrono::steady_clock;
using bench::median;

constexpr int kCampaigns = 20;
constexpr int kHomeMadeObjects = 1000;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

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

  /// Opens the store afresh, launches the program and draws the home screen's first frame; gives
  /// the seconds from the application object to that frame. Quitting comes after the clock stops.
  static double launchOnce() {
    CoreDataStack::replacePersistentContainer(nullptr);
    const auto start = Clock::now();
    AppDelegate delegate(mainStoryboard());
    platform::ui::Application application(delegate);
    (void)application.launch();
    platform::ui::Window* window = delegate.window();
    if (window == nullptr) throw std::runtime_error("the program opened no window");
    const QImage frame = window->nativeWindow().grab().toImage();
    benchmark::DoNotOptimize(frame.constBits());
    const double seconds = secondsSince(start);
    application.terminate();
    return seconds;
  }

private:
  std::filesystem::path folder_;
};

const SeededDataFolder& seededDataFolder() {
  static const SeededDataFolder folder;
  return folder;
}

/// A plain Qt window with one label from creation to its first drawn frame, in seconds.
double plainWindowOnce() {
  const auto start = Clock::now();
  QWidget window;
  bench::addPlainWindowLabel(window);
  window.show();
  const QImage frame = window.grab().toImage();
  benchmark::DoNotOptimize(frame.constBits());
  return secondsSince(start);
}

// Each launch is paired with a plain window drawn right after it, so that the ratio holds on a
// machine whose speed drifts; "plain_ms" and "ratio" are the pairs' medians.
void BM_LaunchToHomeScreenFrame(benchmark::State& state) {
  seededDataFolder();
  const platform::foundation::LogCapture quiet;
  std::vector<double> plain;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double launch = SeededDataFolder::launchOnce();
    state.SetIterationTime(launch);
    plain.push_back(plainWindowOnce());
    ratios.push_back(launch / plain.back());
  }
  state.counters["plain_ms"] = median(plain) * 1000;
  state.counters["ratio"] = median(ratios);
}
BENCHMARK(BM_LaunchToHomeScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainWindowWithLabelFrame(benchmark::State& state) {
  for (auto _ : state)
    state.SetIterationTime(plainWindowOnce());
}
BENCHMARK(BM_PlainWindowWithLabelFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- Started as processes of their own -------------------------------------------------------

/// Starts `program` and gives the seconds from its start to its first painted frame; waits for it to
/// end (after the clock stopped).
double secondsToChildFrame(const std::string& program) {
  const auto start = Clock::now();
  const std::optional<bench::StartedProgram> started = bench::startProgram(program, {});
  std::string output;
  double seconds = -1;
  std::array<char, 256> buffer{};
  for (ssize_t read = 0; started && (read = ::read(started->output, buffer.data(), buffer.size())) > 0;) {
    output.append(buffer.data(), static_cast<std::size_t>(read));
    if (seconds < 0 && output.find(bench::kFrameDrawn) != std::string::npos) seconds = secondsSince(start);
  }
  int status = 0;
  if (started) {
    ::close(started->output);
    ::waitpid(started->process, &status, 0);
  }
  if (!started || seconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the child " + program + " drew no frame");
  return seconds;
}

// Each started program is paired with a started plain window right after it.
void BM_StartedLaunchToHomeScreenFrame(benchmark::State& state) {
  seededDataFolder();
  CoreDataStack::replacePersistentContainer(nullptr); // the children open the store
  std::vector<double> plain;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double launch = secondsToChildFrame(bench::programBeside("launch_home_screen"));
    state.SetIterationTime(launch);
    plain.push_back(secondsToChildFrame(bench::programBeside("launch_plain_window")));
    ratios.push_back(launch / plain.back());
  }
  state.counters["plain_ms"] = median(plain) * 1000;
  state.counters["ratio"] = median(ratios);
}
BENCHMARK(BM_StartedLaunchToHomeScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartedPlainWindowWithLabelFrame(benchmark::State& state) {
  for (auto _ : state)
    state.SetIterationTime(secondsToChildFrame(bench::programBeside("launch_plain_window")));
}
BENCHMARK(BM_StartedPlainWindowWithLabelFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace
