// The compendium list over every built-in item and home-made ones, in a tablet-sized window:
// opening it and loading the whole compendium over 1,000 and 10,000 home-made objects (goal: 50 ms
// at 10,000, as for the kind switch and the filter); each keystroke of a five-letter
// search, searched and shown (goal: 8 ms); the first letter of a search right after a load, a
// different letter each time, over 1,000, 10,000 and 100,000 home-made objects (goal: 8 ms); the
// load and first letter over old home-made monsters that lack their size and alignment records;
// switching to spells and back; opening a folder; a filter answer applied and the list loaded again.
// The first letter of a newly opened list, drawn, over 1,000, 10,000 and 50,000 home-made objects,
// beside a plain Qt list (a list view over a sorted filter of the same names) made, drawn and
// typed into in the same iteration (goal: 8 ms drawn).

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/services/filters/filter_option_lists.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "bench/home_made_objects.h"
#include "bench/median.h"
#include "bench/painted_frame.h"
#include "bench/plain_list.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace velmora;

constexpr int kHomeMade = 1000;
constexpr const char* kTerm = "drago";
// First letters, one per iteration in turn, so that no search narrows the one before.
constexpr std::string_view kFirstLetters = "abcdefghiklmnoprstuvwy";
constexpr int kOldMonsters = 1250;

void mustSucceed(const platform::foundation::Status& status) {
  platform::foundation::checkSucceeded(status, "a bench setup change");
}

std::filesystem::path benchFolder() {
  static const std::filesystem::path folder = [] {
    auto path =
        std::filesystem::temp_directory_path() / ("compendium_list_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

void removeStoreFiles(const std::filesystem::path& path) {
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(path.string() + suffix);
}

// A store of its own in the bench folder, installed while alive, with home-made records spread over
// eight kinds; a tenth of the classes have a subclass.
class BenchStore {
public:
  explicit BenchStore(int homeMade)
      : homeMade_(homeMade), path_(benchFolder() / ("VelmoraDM-" + std::to_string(homeMade) + ".sqlite")) {
    removeStoreFiles(path_);
    auto container = openVelmoraStore(path_.string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    bench::insertHomeMadeObjects(CoreDataStack::persistentContainer().viewContext(), homeMade);
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~BenchStore() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  int homeMade() const { return homeMade_; }
  // The same file in a new container, so that its context has read nothing yet, as at launch.
  void reopen() const {
    (void)CoreDataStack::replacePersistentContainer(nullptr);
    auto container = openVelmoraStore(path_.string(), {.checkWholeFileLater = true});
    if (!container) std::abort();
    (void)CoreDataStack::replacePersistentContainer(std::move(*container));
  }

private:
  int homeMade_;
  std::filesystem::path path_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

// The store with that many home-made objects, made when a benchmark first asks for that count.
// Made in the static's initialiser, after the program's store statics it uses, so that it ends
// before them.
const BenchStore& useStore(int homeMade) {
  static std::unique_ptr<BenchStore> store = std::make_unique<BenchStore>(homeMade);
  if (store->homeMade() == homeMade) return *store;
  store.reset();
  store = std::make_unique<BenchStore>(homeMade);
  return *store;
}

// Runs what the list queued (its loads answer on later turns of the main queue).
void settle() {
  (void)platform::services::MainQueue::main().runUntilIdle();
}

// The idle turns between two gestures, on which the program lets go of the lists it left: without
// them, every list a benchmark loaded anew would stay until it ended.
void idleBetweenGestures() {
  (void)platform::services::MainQueue::main().runIdleTasks();
}

struct OpenList {
  // The list shown and loaded at once; else only shown, loading after its delay as the screen does.
  explicit OpenList(bool loadAtOnce = true) {
    navigation = std::make_shared<platform::ui::NavigationController>(list);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    if (loadAtOnce) load();
  }
  // Waits out the screen's delay before it loads (asleep, so not in the cpu time; nothing drawn
  // meanwhile), then runs its load and shows the rows.
  void awaitDelayedLoad() {
    settle();
    while (list->allObjects.empty()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(110));
      settle();
    }
    window.layoutIfNeeded();
  }
  void load() {
    list->getData();
    settle();
    window.layoutIfNeeded();
  }
  void search(const std::string& term) {
    list->searchBar->setText(term);
    list->textDidChange(*list->searchBar, term);
    window.layoutIfNeeded();
  }

  platform::foundation::LogCapture quiet;
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<CustomCreatorTableVC> list = std::make_shared<CustomCreatorTableVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

// The first open in a session: each iteration on a new container over the store, whose context has
// read no row yet; the list's own built-in texts are made anew too (a new list each time). The one
// load is the screen's own, after its delay; cpu time leaves the delay out.
[[gnu::noinline]] std::unique_ptr<OpenList> openFirstList() {
  auto open = std::make_unique<OpenList>(false);
  open->awaitDelayedLoad();
  benchmark::DoNotOptimize(open->list->allObjects.size());
  return open;
}

void BM_CompendiumListOpen(benchmark::State& state) {
  const BenchStore& store = useStore(static_cast<int>(state.range(0)));
  // One open beforehand, as in an earlier session: the first open of a new store repairs its old
  // monsters and saves the compendium's filter, once.
  store.reopen();
  { OpenList earlierSession; }
  for (auto _ : state) {
    state.PauseTiming();
    store.reopen();
    state.ResumeTiming();
    std::unique_ptr<OpenList> open = openFirstList();
    // Closing the screen is a step of its own, not part of opening it.
    state.PauseTiming();
    open.reset();
    idleBetweenGestures();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CompendiumListOpen)->Arg(kHomeMade)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keystroke N of "drago": the search over every item with the first N letters, and the table shown.
void BM_CompendiumSearchKeystroke(benchmark::State& state) {
  useStore(kHomeMade);
  OpenList open;
  const std::string term = std::string(kTerm).substr(0, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    open.search(term);
    benchmark::DoNotOptimize(open.list->filteredObjects.size());
  }
}
BENCHMARK(BM_CompendiumSearchKeystroke)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The timed first letter, apart from the searches that set up each iteration, so that a profiler
// can collect it alone (callgrind --toggle-collect).
[[gnu::noinline]] void typeFirstLetter(OpenList& open, char letter) {
  open.search(std::string(1, letter));
}

// A later letter on a list typed into before, apart for a profiler as above (the list searched is
// kept, so that the compiler does not fold this into the one above).
[[gnu::noinline]] void typeLaterLetter(OpenList& open, char letter) {
  open.search(std::string(1, letter));
  benchmark::DoNotOptimize(open.list.get());
}

// The first letter typed after the list loaded anew: a different letter each time, searched over
// every built-in item and the home-made ones, and the table shown.
void BM_CompendiumFirstKeystroke(benchmark::State& state) {
  useStore(static_cast<int>(state.range(0)));
  OpenList open;
  std::size_t turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    idleBetweenGestures();
    open.search("");
    open.load();
    state.ResumeTiming();
    typeFirstLetter(open, kFirstLetters[turn++ % kFirstLetters.size()]);
    benchmark::DoNotOptimize(open.list->filteredObjects.size());
  }
}
BENCHMARK(BM_CompendiumFirstKeystroke)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Paints what is due in `window`, the pixels painted added to `counted`; apart for a profiler.
[[gnu::noinline]] void paintCounted(QWidget& window, bench::PaintedPixels& counted) {
  QCoreApplication::instance()->installEventFilter(&counted);
  bench::paintNow(window);
  QCoreApplication::instance()->removeEventFilter(&counted);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The first letter typed into a list newly opened on a store read afresh, searched, shown and drawn
// (the time); the list's own work after the open (its search texts and rows made ready) is done
// first, as it is before a game master's finger reaches the keyboard: how long after the list's
// first frame drawn its search texts were done is "texts_after_shown_ms" (median), so that a wait
// no user could meet is not hidden. The same in the same
// iteration for a plain Qt list over the same names, made and drawn first ("plain_ms", "ratio":
// medians of the iterations). Also the medians of the first letter drawn ("drawn_ms") and laid out
// only ("laid_out_ms"), and of a later letter drawn on the same list, its search cleared first
// ("later_letter_ms"), for what the first letter costs more. Each frame is drawn as the screen
// draws it, what changed into the window's backing store, on both sides; the pixels the first
// letter's frame painted on each side are counted ("drawn_pixels", "plain_pixels").
void BM_CompendiumFirstLetterOfNewList(benchmark::State& state) {
  const BenchStore& store = useStore(static_cast<int>(state.range(0)));
  store.reopen();
  { OpenList earlierSession; }
  std::vector<double> lists;
  std::vector<double> laidOut;
  std::vector<double> laterLetters;
  std::vector<double> plains;
  std::vector<double> textsAfterShown;
  bench::PaintedPixels drawnPixels;
  bench::PaintedPixels plainPixels;
  std::size_t turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    idleBetweenGestures();
    store.reopen();
    auto open = std::make_unique<OpenList>(false);
    open->awaitDelayedLoad();
    settle();
    QWidget& window = open->window.nativeWindow();
    bench::paintNow(window);
    const auto shown = std::chrono::steady_clock::now();
    textsAfterShown.push_back(
        std::chrono::duration<double, std::milli>(open->list->searchTextsReadyAt() - shown).count());
    QStringList names;
    for (const UVLObjectPtr& object : open->list->allObjects)
      names.push_back(QString::fromStdString(object->name()));
    const char letter = kFirstLetters[turn++ % kFirstLetters.size()];
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    typeFirstLetter(*open, letter);
    laidOut.push_back(millisecondsSince(start));
    paintCounted(window, drawnPixels);
    lists.push_back(millisecondsSince(start));
    state.PauseTiming();
    open->search("");
    bench::paintNow(window);
    const auto laterStart = std::chrono::steady_clock::now();
    typeLaterLetter(*open, kFirstLetters[(turn + kFirstLetters.size() / 2) % kFirstLetters.size()]);
    bench::paintNow(window);
    laterLetters.push_back(millisecondsSince(laterStart));
    open.reset();
    {
      bench::PlainList plain(names, QSize(1024, 1366));
      bench::paintNow(plain.window);
      const auto plainStart = std::chrono::steady_clock::now();
      plain.filter.setFilterFixedString(QString(QChar(letter)));
      paintCounted(plain.window, plainPixels);
      plains.push_back(millisecondsSince(plainStart));
    }
    QStringList().swap(names); // freed while paused: only the letter is timed
    state.ResumeTiming();
  }
  state.counters["drawn_ms"] = bench::median(lists);
  state.counters["laid_out_ms"] = bench::median(laidOut);
  state.counters["later_letter_ms"] = bench::median(laterLetters);
  state.counters["plain_ms"] = bench::median(plains);
  state.counters["texts_after_shown_ms"] = bench::median(textsAfterShown);
  state.counters["ratio"] = bench::median(lists) / std::max(1e-6, bench::median(plains));
  state.counters["drawn_pixels"] = benchmark::Counter(drawnPixels.pixels, benchmark::Counter::kAvgIterations);
  state.counters["plain_pixels"] = benchmark::Counter(plainPixels.pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CompendiumFirstLetterOfNewList)
    ->Arg(kHomeMade)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// A store of old home-made monsters, each with a size and an alignment text but no records of
// them, as stores from before those records were kept; a copy of it per iteration, so that every
// iteration meets them unrepaired. The list opened and loaded, then the first letter typed: the
// time of both together, and of each (load_ms, keystroke_ms).
void BM_CompendiumOldMonstersLoadAndFirstKeystroke(benchmark::State& state) {
  const auto pristine = benchFolder() / "old-monsters.sqlite";
  const auto working = benchFolder() / "old-monsters-working.sqlite";
  {
    removeStoreFiles(pristine);
    auto container = openVelmoraStore(pristine.string());
    if (!container) std::abort();
    auto& context = (*container)->viewContext();
    for (int index = 0; index < kOldMonsters; ++index) {
      auto* monster = context.insert<CustomPMonster>();
      mustSucceed(monster->setName("Old monster " + std::to_string(index)));
      mustSucceed(monster->setSize(std::string(index % 2 == 0 ? "Large" : "Tiny")));
      mustSucceed(monster->setAlignment(std::string(index % 3 == 0 ? "any" : "Lawful Evil")));
    }
    if (!context.save().ok()) std::abort();
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> loads;
  std::vector<double> keystrokes;
  std::size_t turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    removeStoreFiles(working);
    std::filesystem::copy_file(pristine, working);
    auto container = openVelmoraStore(working.string());
    if (!container) std::abort();
    auto previous = CoreDataStack::replacePersistentContainer(std::move(*container));
    state.ResumeTiming();
    const auto start = Clock::now();
    {
      OpenList open;
      const auto loaded = Clock::now();
      open.search(std::string(1, kFirstLetters[turn++ % kFirstLetters.size()]));
      const auto typed = Clock::now();
      loads.push_back(std::chrono::duration<double, std::milli>(loaded - start).count());
      keystrokes.push_back(std::chrono::duration<double, std::milli>(typed - loaded).count());
      state.PauseTiming();
    }
    CoreDataStack::replacePersistentContainer(std::move(previous));
    state.ResumeTiming();
  }
  state.counters["load_ms"] = bench::median(loads);
  state.counters["keystroke_ms"] = bench::median(keystrokes);
}
BENCHMARK(BM_CompendiumOldMonstersLoadAndFirstKeystroke)->Iterations(5)->Unit(benchmark::kMillisecond);

// The timed kind switch alone, for a profiler (callgrind --toggle-collect).
[[gnu::noinline]] void switchToSpellsAndBack(OpenList& open) {
  open.list->type = DnDCompendiumTypes::spells;
  open.load();
  open.list->type = DnDCompendiumTypes::compendium;
  open.load();
}

// What a user leaves between two switches of the kind, through its menu, or two filter answers:
// more than the rows' fade, so that one does not time the rows of those before it still fading out
// (back to back, a dozen loads' rows faded at once, and none of them had gone back to be used again).
void waitOutTheRowsFade() {
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration<double>(platform::ui::TableView::rowAnimationSeconds + 0.05);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    settle();
  }
  idleBetweenGestures();
}

// Spells loaded through their filter, then the whole compendium again.
void BM_CompendiumSwitchKind(benchmark::State& state) {
  useStore(static_cast<int>(state.range(0)));
  OpenList open;
  for (auto _ : state) {
    switchToSpellsAndBack(open);
    state.PauseTiming();
    waitOutTheRowsFade();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CompendiumSwitchKind)->Arg(kHomeMade)->Arg(10000)->Unit(benchmark::kMillisecond);

// The equipment folder opened (every built-in and home-made piece) and closed.
void BM_CompendiumOpenFolder(benchmark::State& state) {
  useStore(kHomeMade);
  OpenList open;
  open.list->setViewingFolders(true, false);
  for (auto _ : state) {
    open.list->openFolder(UVLType::weapon);
    open.window.layoutIfNeeded();
    open.list->returnToFolderList();
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_CompendiumOpenFolder)->Unit(benchmark::kMillisecond);

// The timed filter answer alone, for a profiler (callgrind --toggle-collect).
[[gnu::noinline]] void applyFilterAnswer(OpenList& open, const std::vector<std::vector<bool>>& answer) {
  open.list->applyFilterAnswers(answer, {});
  open.load();
}

// A filter answer that keeps only spells, stored and the compendium loaded through it.
void BM_CompendiumApplyFilter(benchmark::State& state) {
  useStore(static_cast<int>(state.range(0)));
  OpenList open;
  const std::vector<UVLType>& kinds = filterCompendiumTypes();
  std::vector<bool> onlySpells(kinds.size(), false);
  onlySpells[static_cast<std::size_t>(std::ranges::find(kinds, UVLType(UVLType::spell)) - kinds.begin())] =
      true;
  const std::vector<std::vector<bool>> answer{
      {true, false}, std::vector<bool>(36, true), onlySpells, std::vector<bool>(4, true)};
  for (auto _ : state) {
    applyFilterAnswer(open, answer);
    benchmark::DoNotOptimize(open.list->objects.size());
    state.PauseTiming();
    waitOutTheRowsFade(); // an answer comes through the filter's modal, at a user's pace
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CompendiumApplyFilter)->Arg(kHomeMade)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
