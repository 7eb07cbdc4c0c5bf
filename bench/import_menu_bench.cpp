// The import menu's road for a large file, as a user takes it: a batch file of 100,000 home-made
// records of six kinds picked in the file dialog, read on the menu's thread, previewed, "Import All"
// tapped and "Yes" confirmed, to the import's result on screen. The figure is the longest turn of the
// main queue from the pick to the result, each turn as the window's event loop takes it (its events
// and timers, the main queue's timer among them; the tasks due after them, which the loop would run
// on a turn of its own, answering input between), with its bar (50 ms: the window answers
// throughout); the longest turn of each stage (the reading, the preview, the confirming, the
// import) says where it was. Before the road, a deliberately long task must read as a long turn.
// The road's whole time, from the pick (the menu's entrance before its dialog opens is no part of
// it), is measured against the store's writing of the same records: the batch handed to the
// import's save chain at once, as "Import All" hands it, into a store like the road's, in the same
// iteration (bar 3: the road's reading, preview, questions and waits take at most twice the save
// itself). The user's two moments to read what came are the user's time, not the road's: the ratio
// leaves out what of them the program spent idle (its processor time in them still counts).

#include "alert/quorin_alert.h"
#include "app/content-codec/codec.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/import_export/import_prompts.h"
#include "app/import_export/quorin_import_menu_vc.h"
#include "app/store/core_data_stack.h"
#include "app/universal/features/dnd_cache.h"
#include "platform/foundation/log.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_off_thread.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include "bench/main_queue_turns.h"
#include "bench/median.h"
#include "bench/mixed_import_batch.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

constexpr double kBarMs = 50;
constexpr double kBarRatioToWriting = 3;
constexpr std::size_t kRecords = 100000;
/// Longer than any stage takes: a stage that never ends stops the benchmark rather than hangs it.
constexpr auto kStageLimit = std::chrono::minutes(5);
constexpr auto kUsersMoment = std::chrono::milliseconds(600);

/// The program's store in a fresh file, installed while alive.
class BenchStore {
public:
  BenchStore() {
    const auto path = std::filesystem::temp_directory_path() / "velmora-import-menu-bench.sqlite";
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(path.string() + suffix);
    auto opened = openVelmoraStore(path.string());
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
  }
  ~BenchStore() {
    DnDCache::shared().clearFeatureCache("benchmark store closed");
    CoreDataStack::replacePersistentContainer(std::move(previous_));
  }

private:
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

std::filesystem::path batchFile(const DnDImportBatch& batch) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("velmora-import-menu-" + std::to_string(batch.totalCount()) + ".quorin");
  if (std::filesystem::exists(path)) return path;
  std::ofstream(path, std::ios::binary) << DnDImporter::get(record::encode(batch));
  return path;
}

/// The store's writing of `batch` into a fresh store: the import's save chain, from the batch to
/// its result, the work beside the window ended, in milliseconds.
double writingOf(const DnDImportBatch& batch) {
  BenchStore store;
  std::optional<ImportResult> result;
  const auto start = Clock::now();
  runBatchImport(
      batch, [](const std::string&) {}, [&result](ImportResult finished) { result = std::move(finished); });
  longestTurnUntil([&result] { return result && platform::services::WorkOffThread::runningCount() == 0; });
  const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!result->success) {
    std::fprintf(stderr, "the writing failed: %s\n", result->reason.value_or("").c_str());
    std::abort();
  }
  return took;
}

/// The file dialog, its user picking the batch file: the road is timed from the pick, not from the
/// menu's entrance before the dialog opens.
class PickingDialogs final : public platform::services::FileDialogs {
public:
  explicit PickingDialogs(std::filesystem::path file) : file_(std::move(file)) {}

  std::optional<std::filesystem::path> chooseSaveFile(const std::string&,
                                                      const std::filesystem::path&) override {
    return std::nullopt;
  }
  bool offerToShowInFolder(const std::filesystem::path&) override { return false; }
  std::vector<std::filesystem::path> chooseFiles(const std::string&, const std::vector<std::string>&, bool,
                                                 const std::filesystem::path&) override {
    pickedAt = Clock::now();
    return {file_};
  }

  std::optional<Clock::time_point> pickedAt;

private:
  std::filesystem::path file_;
};

enum Stage : std::uint8_t { reading, preview, confirming, import, stageCount };
constexpr std::array<const char*, stageCount> kStageNames{"reading", "preview", "confirming", "import"};

/// The processor time of every thread of the program so far, in milliseconds.
double processorMs() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1000 + static_cast<double>(used.tv_nsec) / 1e6;
}

/// The road's turns, timed one after another: each from the end of the one before.
class RoadTurns {
public:
  explicit RoadTurns(platform::ui::Window& window) : window_(window) {}

  /// Turns the main queue as the event loop does until `done()`; the turns count for `stage`.
  void until(Stage stage, const std::function<bool()>& done) {
    const auto begun = Clock::now();
    const auto limit = begun + kStageLimit;
    auto& queue = platform::services::MainQueue::main();
    while (!done()) {
      if (Clock::now() > limit) {
        std::fprintf(stderr, "the %s did not end\n", kStageNames[stage]);
        std::abort();
      }
      // The events run the main queue's timer, and it the tasks due when it fires; the tasks they
      // queue wait for the timer's next turn, the loop's events between: each is a turn of its own.
      const auto start = Clock::now();
      QCoreApplication::processEvents();
      take(stage, start);
      const auto tasksStart = Clock::now();
      const std::size_t ran = queue.runDueTasks();
      take(stage, tasksStart);
      // Nothing due: the event loop would wait for the next task or event.
      if (ran == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    spent_[stage] += std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
  }

  /// The user's moment to see what came, the main queue turning meanwhile: what came is ready to be
  /// tapped once its animations end.
  void pause(Stage stage) {
    const double processorBefore = processorMs();
    const auto begun = Clock::now();
    const auto end = begun + kUsersMoment;
    until(stage, [end] { return Clock::now() >= end; });
    const double moment = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    idleInMoments_ += std::max(0.0, moment - (processorMs() - processorBefore));
  }

  /// A user's tap on the view showing `text`, as a turn of `stage`.
  void tap(Stage stage, std::string_view text) {
    platform::ui::View* view = platform::ui::input::findVisibleViewWithText(window_, text);
    if (view == nullptr) {
      std::fprintf(stderr, "nothing shows \"%s\"\n", std::string(text).c_str());
      std::abort();
    }
    const auto start = Clock::now();
    platform::ui::input::tap(*view);
    take(stage, start);
  }

  bool shows(std::string_view text) {
    return platform::ui::input::findVisibleViewWithText(window_, text) != nullptr;
  }

  double longest(Stage stage) const { return longest_[stage]; }
  double longest() const { return *std::ranges::max_element(longest_); }
  /// The time the road spent in `stage`, the user's moments included.
  double spent(Stage stage) const { return spent_[stage]; }
  /// What of the user's moments the program spent idle, in milliseconds.
  double idleInMoments() const { return idleInMoments_; }

private:
  void take(Stage stage, Clock::time_point start) {
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    longest_[stage] = std::max(longest_[stage], took);
  }

  platform::ui::Window& window_;
  std::array<double, stageCount> longest_{};
  std::array<double, stageCount> spent_{};
  double idleInMoments_ = 0;
};

constexpr auto kLongTask = std::chrono::milliseconds(70);

void holdTheQueue() {
  const auto end = Clock::now() + kLongTask;
  while (Clock::now() < end) {
  }
}

/// A long task on the main queue, queued at once or by another task, must read as a long turn:
/// the road's measure would not hide one.
void checkALongTaskIsALongTurn() {
  using Queueing = void (*)();
  constexpr std::array<std::pair<const char*, Queueing>, 2> kQueueings{{
      {"queued at once", [] { platform::services::MainQueue::main().async(holdTheQueue); }},
      {"queued by a task",
       [] {
         platform::services::MainQueue::main().async(
             [] { platform::services::MainQueue::main().async(holdTheQueue); });
       }},
  }};
  platform::ui::Window window(platform::graphics::Size{400, 300});
  for (const auto& [name, queue] : kQueueings) {
    RoadTurns turns(window);
    queue();
    turns.until(reading, [] { return platform::services::MainQueue::main().pendingCount() == 0; });
    const double least = std::chrono::duration<double, std::milli>(kLongTask).count();
    if (turns.longest() < least) {
      std::fprintf(stderr, "a %.0f ms task %s read as a %.1f ms turn\n", least, name, turns.longest());
      std::abort();
    }
  }
}

void BM_ImportMenuRoadOfALargeFile(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  checkALongTaskIsALongTurn();
  const auto records = static_cast<std::size_t>(state.range(0));
  const DnDImportBatch batch = bench::mixedBatch(records).importBatch();
  const std::filesystem::path file = batchFile(batch);
  auto dialogs = std::make_shared<PickingDialogs>(file);
  platform::services::FileDialogs::replaceStandard(dialogs);
  std::array<double, stageCount> longest{};
  std::vector<double> wholes;
  std::vector<double> roads;
  std::vector<double> writings;
  for (auto _ : state) {
    state.PauseTiming();
    writings.push_back(writingOf(batch));
    state.ResumeTiming();
    BenchStore store;
    platform::ui::Window window(platform::graphics::Size{1180, 820});
    auto root = std::make_shared<platform::ui::ViewController>();
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    auto menu = std::make_shared<QuorinImportMenuVC>();
    bool finished = false;
    menu->receive({{}, [&finished] { finished = true; }});
    dialogs->pickedAt.reset();
    RoadTurns turns(window);
    const auto entered = Clock::now();
    // The menu's first appearance opens the file dialog, which answers with the file.
    root->present(menu, true);
    turns.until(reading, [&] { return !menu->lists.files.empty() && !menu->isReadingFiles(); });
    turns.until(preview, [&] { return turns.shows("Import Summary"); });
    turns.pause(preview);
    turns.tap(confirming, "Import All");
    turns.until(confirming, [&] { return turns.shows("Yes"); });
    turns.pause(confirming);
    turns.tap(import, "Yes");
    turns.until(import, [&] { return finished && turns.shows(import_texts::kSuccess); });
    if (!dialogs->pickedAt) {
      std::fprintf(stderr, "the file dialog never opened\n");
      std::abort();
    }
    const double whole = std::chrono::duration<double, std::milli>(Clock::now() - *dialogs->pickedAt).count();
    const double entrance = std::chrono::duration<double, std::milli>(*dialogs->pickedAt - entered).count();
    wholes.push_back(whole);
    roads.push_back(whole - turns.idleInMoments());
    for (std::size_t stage = 0; stage < stageCount; ++stage)
      longest[stage] = std::max(longest[stage], turns.longest(static_cast<Stage>(stage)));
    std::fprintf(stderr,
                 "%zu records from the pick to the result in %.0f ms; longest turn %.1f ms (bar %.0f): "
                 "reading %.1f ms, preview %.1f ms, confirming %.1f ms, import %.1f ms\n",
                 records, whole, turns.longest(), kBarMs, turns.longest(reading), turns.longest(preview),
                 turns.longest(confirming), turns.longest(import));
    std::fprintf(
        stderr,
        "time spent: the menu's entrance before the dialog %.0f ms, then reading %.0f ms, preview %.0f ms "
        "(%.0f of them the user's moment), confirming %.0f ms, import %.0f ms\n",
        entrance, turns.spent(reading) - entrance, turns.spent(preview),
        std::chrono::duration<double, std::milli>(kUsersMoment).count(), turns.spent(confirming),
        turns.spent(import));
    root->dismiss(false);
    platform::services::MainQueue::main().runUntilIdle();
    std::fprintf(stderr,
                 "the store's writing of them: %.0f ms; the road, less %.0f ms the user's moments idle, %.2f "
                 "times it\n",
                 writings.back(), turns.idleInMoments(), roads.back() / writings.back());
    quiet.clear();
  }
  platform::services::FileDialogs::replaceStandard(nullptr);
  state.counters["longest_turn_ms"] = *std::ranges::max_element(longest);
  state.counters["bar_longest_turn_ms"] = kBarMs;
  for (std::size_t stage = 0; stage < stageCount; ++stage)
    state.counters[std::string("longest_turn_ms_") + kStageNames[stage]] = longest[stage];
  state.counters["whole_ms"] = bench::median(wholes);
  state.counters["road_ms"] = bench::median(roads);
  state.counters["writing_ms"] = bench::median(writings);
  state.counters["road_ratio_to_writing"] = bench::median(roads) / bench::median(writings);
  state.counters["bar_road_ratio_to_writing"] = kBarRatioToWriting;
}
BENCHMARK(BM_ImportMenuRoadOfALargeFile)
    ->Arg(kRecords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
