// A refused import as the import menu ends it: the batch run through the whole chain, then its
// result message built and shown in the alert over a tablet-sized window, laid out and drawn. The
// figure is the longest turn of the main queue, each turn drawing the window (the progress alert
// shows every record's line as the import menu's does), from the first record to the message on
// screen (bar: 100 ms, the window answers throughout).
//
// A simple text tile whose colour does not fit, named by 256 KiB and by 1 MiB of letters, by one
// letter under 100,000 marks, and with its name and text 64 KiB each; and "Import All" of 3,000
// spells with the data folder's disk full (each castable by a class, with a page of text, so that
// later records' look-ups reach the file). And a message of one word of 64 and 256 KiB, shown, and
// the turns after it; and a text being edited, as the note editor holds one, with one word of 64 and
// 256 KiB: set and shown, and pasted into it, each with the turns after it.

#include "alert/quorin_alert.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/import_export/import_prompts.h"
#include "app/store/core_data_stack.h"
#include "app/ui/later.h"
#include "app/universal/features/dnd_cache.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/services/pasteboard.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/ui/text_view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

constexpr double kBarMs = 100;
constexpr int kTurnsAfterShowing = 40;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The program's store in a fresh file through the failing file system, installed while alive.
class BenchStore {
public:
  BenchStore() {
    platform::store::testing::FaultVfs::instance(); // registers the file system
    const auto path = std::filesystem::temp_directory_path() / "velmora-refusal-message-bench.sqlite";
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(path.string() + suffix);
    auto opened = openVelmoraStore(path.string(), {.vfs = platform::store::testing::FaultVfs::kName});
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

/// The batch run to its end, the main queue turning as the window's would; then the result shown as
/// the import menu shows it. Gives the longest turn in milliseconds, and the message's length.
std::pair<double, std::size_t> refusalShown(const DnDImportBatch& batch) {
  platform::ui::Window window(platform::graphics::Size{1180, 820});
  auto controller = std::make_shared<platform::ui::ViewController>();
  window.setRootViewController(controller);
  window.makeKeyAndVisible();
  // The progress alert shows each record's line, a turn later, as the import menu's does.
  auto progress = quorin_alert::QuorinAlert::message("Importing!", import_texts::kProgressPrefix);
  QPointer<quorin_alert::QuorinAlert> shownProgress =
      &quorin_alert::QuorinAlert::present(std::move(progress), controller.get());
  std::optional<ImportResult> result;
  double longest = 0;
  auto& queue = platform::services::MainQueue::main();
  runBatchImport(
      batch,
      [shownProgress](const std::string& line) {
        later([shownProgress, line] {
          if (shownProgress) shownProgress->fastSet(import_texts::kProgressPrefix + line);
        });
      },
      [&result](ImportResult finished) { result = std::move(finished); });
  while (!result || queue.pendingCount() > 0) {
    const auto start = Clock::now();
    QCoreApplication::processEvents();
    queue.runDueTasks();
    window.layoutIfNeeded();
    benchmark::DoNotOptimize(window.renderedImage());
    longest = std::max(longest, msSince(start));
  }
  if (result->success) std::abort();
  const auto start = Clock::now();
  if (shownProgress) shownProgress->dismiss();
  const std::string message = finishedImportMessage(*result);
  quorin_alert::QuorinAlert::present(quorin_alert::QuorinAlert::message("Import", message), controller.get());
  window.layoutIfNeeded();
  benchmark::DoNotOptimize(window.renderedImage());
  return {std::max(longest, msSince(start)), message.size()};
}

void reportBar(benchmark::State& state, double longest, std::size_t characters) {
  state.counters["longest_turn_ms"] = longest;
  state.counters["bar_ms"] = kBarMs;
  state.counters["message_chars"] = static_cast<double>(characters);
}

DnDImportBatch refusedTile(std::string name, std::string content) {
  DnDImportBatch batch;
  batch.simpleTexts =
      std::vector{DnDImportSimpleTextDMTile{std::move(name), std::move(content), 0, 1LL << 40}};
  return batch;
}

std::string marks(std::size_t count) {
  std::string text;
  for (std::size_t index = 0; index < count; ++index)
    text += "\u0301";
  return text;
}

void BM_RefusedRecordWithALongName(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  const std::int64_t kind = state.range(0);
  const DnDImportBatch batch = kind == 0   ? refusedTile(std::string(256 * 1024, 'x'), "")
                               : kind == 1 ? refusedTile(std::string(1024 * 1024, 'x'), "")
                               : kind == 2
                                   ? refusedTile("a" + marks(100000), "")
                                   : refusedTile(std::string(64 * 1024, 'q'), std::string(64 * 1024, 'q'));
  state.SetLabel(kind == 0   ? "name of 256 KiB"
                 : kind == 1 ? "name of 1 MiB"
                 : kind == 2 ? "a under 100,000 marks"
                             : "every string 64 KiB");
  double longest = 0;
  std::size_t characters = 0;
  for (auto _ : state) {
    BenchStore store;
    const auto [turn, size] = refusalShown(batch);
    longest = std::max(longest, turn);
    characters = size;
    quiet.clear();
  }
  reportBar(state, longest, characters);
}
BENCHMARK(BM_RefusedRecordWithALongName)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefusedBatchOnAFullDisk(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  DnDImportBatch batch;
  for (std::int64_t index = 0; index < state.range(0); ++index) {
    DnDImportCustomSpell spell;
    spell.name = "Shared spell " + std::to_string(index);
    spell.allCasterNames = std::vector<std::string>{"Wizard"};
    spell.additionalInfo = std::string(4096, 'x');
    batch.spells.push_back(std::move(spell));
  }
  platform::store::testing::FaultVfs& disk = platform::store::testing::FaultVfs::instance();
  double longest = 0;
  std::size_t characters = 0;
  for (auto _ : state) {
    BenchStore store;
    disk.fillDisk(true);
    const auto [turn, size] = refusalShown(batch);
    disk.reset();
    longest = std::max(longest, turn);
    characters = size;
    quiet.clear();
  }
  reportBar(state, longest, characters);
}
BENCHMARK(BM_RefusedBatchOnAFullDisk)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest turn from `change` to the window drawn with it, and of the turns after it.
double longestTurnOf(platform::ui::Window& window, const std::function<void()>& change) {
  const auto start = Clock::now();
  change();
  window.layoutIfNeeded();
  benchmark::DoNotOptimize(window.renderedImage());
  double longest = msSince(start);
  for (int turn = 0; turn < kTurnsAfterShowing; ++turn) {
    std::this_thread::sleep_for(std::chrono::milliseconds(11));
    const auto turnStart = Clock::now();
    QCoreApplication::processEvents();
    window.layoutIfNeeded();
    benchmark::DoNotOptimize(window.renderedImage());
    longest = std::max(longest, msSince(turnStart));
  }
  return longest;
}

// A message whose text is one word of 256 KiB, as no import writes any more: the alert measures it
// in a label and shows it in its scrolling text; the time to the first frame (bar: 100 ms).
void BM_MessageOfOneLongWord(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  const std::string word(static_cast<std::size_t>(state.range(0)) * 1024, 'x');
  double longest = 0;
  for (auto _ : state) {
    platform::ui::Window window(platform::graphics::Size{1180, 820});
    auto controller = std::make_shared<platform::ui::ViewController>();
    window.setRootViewController(controller);
    window.makeKeyAndVisible();
    // With the turns after it, while the text laid out as it comes into view is laid out to its end.
    longest = std::max(longest, longestTurnOf(window, [&] {
                         quorin_alert::QuorinAlert::present(
                             quorin_alert::QuorinAlert::message("Import", word), controller.get());
                       }));
    quiet.clear();
  }
  reportBar(state, longest, word.size());
}
BENCHMARK(BM_MessageOfOneLongWord)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(3);

// A note's text being edited, of one word of 64 or 256 KiB: set and shown (range 1: 0), or pasted
// into the empty text at the cursor, as Ctrl+V does (1).
void BM_EditedTextOfOneLongWord(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  const std::string word(static_cast<std::size_t>(state.range(0)) * 1024, 'x');
  const bool pasted = state.range(1) == 1;
  double longest = 0;
  for (auto _ : state) {
    platform::ui::Window window(platform::graphics::Size{1180, 820});
    auto controller = std::make_shared<platform::ui::ViewController>();
    window.setRootViewController(controller);
    auto* text = new platform::ui::TextView({20, 20, 1140, 780});
    controller->view()->addSubview(text);
    if (pasted) window.makeKeyAndVisible();
    const auto show = [&] {
      if (pasted) {
        platform::services::Pasteboard::general().setString(word);
        text->paste();
      } else {
        text->setText(word);
        window.makeKeyAndVisible();
      }
    };
    longest = std::max(longest, longestTurnOf(window, show));
    quiet.clear();
  }
  reportBar(state, longest, word.size());
}
BENCHMARK(BM_EditedTextOfOneLongWord)
    ->ArgsProduct({{64, 256}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
