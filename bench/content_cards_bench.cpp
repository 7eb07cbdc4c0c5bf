// Opening content cards: the card of every built-in object once, and of 1,000 home-made ones in a
// fresh store, each built, filled, laid out and drawn as the program opens it in the window of a
// tablet held upright (the vertical card, as on a phone): what the window shows. Each iteration
// times every card on its own and reports the median and the slowest card, with the kind of the
// slowest in the label, in wall time and in the time the main thread spent (cpu_ counters: on a
// loaded machine the wall time also counts the waits). One 60 Hz frame is 16.7 ms; the goal is every
// card within 16 ms. The cards
// are drawn in the program's own fonts, registered as the program registers them at launch.

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_conventions.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "framework/ui/cards/card_parts_ahead.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/font_library.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

void checked(platform::foundation::Status status) {
  platform::foundation::checkSucceeded(std::move(status), "a bench setup change");
}

// A store of its own in a fresh folder with 1,000 home-made records over ten kinds.
class BenchStore {
public:
  BenchStore() {
    folder_ = std::filesystem::temp_directory_path() / ("content_cards_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < 100; ++index) {
      const std::string suffix = " " + std::to_string(index);
      checked(context.insert<CustomPSpell>()->setName("Home spell" + suffix));
      checked(context.insert<CustomPMonster>()->setName("Home monster" + suffix));
      checked(context.insert<CustomPWeapon>()->setName("Home weapon" + suffix));
      checked(context.insert<CustomPArmor>()->setName("Home armor" + suffix));
      checked(context.insert<CustomPItem>()->setName("Home item" + suffix));
      checked(context.insert<CustomPMagicItem>()->setName("Home magic item" + suffix));
      checked(context.insert<CustomPDeity>()->setName("Home deity" + suffix));
      checked(context.insert<CustomPLanguage>()->setName("Home language" + suffix));
      checked(context.insert<CustomPClass>()->setName("Home class" + suffix));
      checked(context.insert<CustomPEldritchInvocation>()->setName("Home invocation" + suffix));
    }
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

// The program's window, as a card finds it: a tablet held upright, so cards open in their vertical
// form at the window's size.
struct ProgramWindow : platform::ui::ApplicationDelegate {
  platform::ui::Window* window() const override { return &shown; }
  mutable platform::ui::Window shown{kUprightTablet};
  static constexpr platform::graphics::Size kUprightTablet{820, 1180};
};

// Its widgets go before Qt's application object does.
platform::ui::Window& programWindow() {
  static ProgramWindow* delegate = nullptr;
  static platform::ui::Application* application = nullptr;
  if (application == nullptr) {
    delegate = new ProgramWindow;
    application = new platform::ui::Application(*delegate);
    qAddPostRoutine([] {
      delete std::exchange(application, nullptr);
      delete std::exchange(delegate, nullptr);
    });
  }
  return delegate->shown;
}

// The tablet turned on its side while alive: cards open in their horizontal form, the tablet's own.
class SidewaysTablet {
public:
  SidewaysTablet() { programWindow().setFrame({{0, 0}, {kSize.height, kSize.width}}); }
  ~SidewaysTablet() { programWindow().setFrame({{0, 0}, kSize}); }
  SidewaysTablet(const SidewaysTablet&) = delete;
  SidewaysTablet& operator=(const SidewaysTablet&) = delete;

private:
  static constexpr platform::graphics::Size kSize = ProgramWindow::kUprightTablet;
};

BenchStore& benchStore() {
  platform::ui::FontLibrary::registerBundledFonts();
  platform::ui::Window& window = programWindow();
  static BenchStore store;
  // What the launch makes ready for cards after its first frame, as every card the program opens
  // finds it: without it the first card measured, whichever it is, pays for the faces and icons.
  static const bool cardPartsAhead = [&window] {
    quorin::setUpCardPartsAhead(cardStyleFonts(), window.devicePixelRatioF());
    return platform::services::MainQueue::main().runUntilIdle();
  }();
  (void)cardPartsAhead;
  return store;
}

double threadCpuMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median and the slowest of `millis`, as counters named with `prefix`.
void countMedianAndSlowest(benchmark::State& state, const std::string& prefix, std::vector<double> millis) {
  std::ranges::sort(millis);
  state.counters[prefix + "median_ms"] = millis.empty() ? 0 : millis[millis.size() / 2];
  state.counters[prefix + "slowest_ms"] = millis.empty() ? 0 : millis.back();
}

// Build, fill, fit as showing it does, lay out and draw one card as the window shows it (the top of
// a tall card); the class card's body arrives on the next queue turn. The card is drawn into pixels
// kept from card to card, as the window's backing store is: a new window-sized image per card timed
// the mapping and clearing of 4 MB of new memory, which no screen does for a card.
void openCard(const UVLObjectPtr& object) {
  static QImage shown;
  auto card = presentContentDetail(object, {}, true);
  card->view->fitCards();
  platform::services::MainQueue::main().runUntilIdle();
  card->view->renderInto(shown);
  benchmark::DoNotOptimize(shown.constBits());
}

void BM_OpenEveryCard(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  const UVLObjectList objects = allObjects();
  for (auto _ : state) {
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    millis.reserve(objects.size());
    std::map<std::string, double> slowestByKind;
    std::string slowestInCpu;
    for (const UVLObjectPtr& object : objects) {
      const auto start = Clock::now();
      const double cpuStart = threadCpuMillis();
      openCard(object);
      const double cpu = threadCpuMillis() - cpuStart;
      if (cpuMillis.empty() || cpu > std::ranges::max(cpuMillis))
        slowestInCpu = object->type.rawValue() + " " + object->name();
      cpuMillis.push_back(cpu);
      const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      millis.push_back(elapsed);
      double& slowest = slowestByKind[object->type.rawValue()];
      slowest = std::max(slowest, elapsed);
      quiet.clear();
    }
    const auto slowest =
        std::ranges::max_element(slowestByKind, {}, [](const auto& entry) { return entry.second; });
    state.counters["cards"] = static_cast<double>(millis.size());
    countMedianAndSlowest(state, "", std::move(millis));
    countMedianAndSlowest(state, "cpu_", std::move(cpuMillis));
    if (slowest != slowestByKind.end())
      state.SetLabel("slowest kind: " + slowest->first + "; slowest in cpu: " + slowestInCpu);
  }
}
BENCHMARK(BM_OpenEveryCard)->Unit(benchmark::kSecond)->Iterations(1);

// Every class card, built-in and home-made, each timed on its own: the slowest card of the whole set
// is a class card. The label names the slowest class.
void BM_OpenEveryClassCard(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  UVLObjectList classes;
  for (const UVLObjectPtr& object : allObjects())
    if (object->type == UVLType::classObject) classes.push_back(object);
  for (auto _ : state) {
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    std::string slowestName;
    for (const UVLObjectPtr& object : classes) {
      const auto start = Clock::now();
      const double cpuStart = threadCpuMillis();
      openCard(object);
      cpuMillis.push_back(threadCpuMillis() - cpuStart);
      const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (millis.empty() || elapsed > std::ranges::max(millis)) slowestName = object->name();
      millis.push_back(elapsed);
      quiet.clear();
    }
    state.counters["cards"] = static_cast<double>(millis.size());
    countMedianAndSlowest(state, "", std::move(millis));
    countMedianAndSlowest(state, "cpu_", std::move(cpuMillis));
    state.SetLabel("slowest: " + slowestName);
  }
}
BENCHMARK(BM_OpenEveryClassCard)->Unit(benchmark::kMillisecond)->Iterations(3);

// One built-in card opened again and again.
void openCardAgainAndAgain(benchmark::State& state, UVLType type, const std::string& name) {
  benchStore();
  platform::foundation::LogCapture quiet;
  UVLObjectPtr shown;
  for (const UVLObjectPtr& object : allObjects())
    if (object->type == type && object->name() == name) shown = object;
  if (shown == nullptr) {
    state.SkipWithError(("no built-in " + name).c_str());
    return;
  }
  for (auto _ : state) {
    openCard(shown);
    quiet.clear();
  }
}

// A monster card with every section, the heaviest monster card.
void BM_OpenMonsterCard(benchmark::State& state) {
  openCardAgainAndAgain(state, UVLType::monster, "Adult Red Dragon");
}
BENCHMARK(BM_OpenMonsterCard)->Unit(benchmark::kMillisecond);

// The slowest class card.
void BM_OpenMonkCard(benchmark::State& state) {
  openCardAgainAndAgain(state, UVLType::classObject, "Monk");
}
BENCHMARK(BM_OpenMonkCard)->Unit(benchmark::kMillisecond);

// The slowest spell card: a long plain-text description.
void BM_OpenPrismaticWallCard(benchmark::State& state) {
  openCardAgainAndAgain(state, UVLType::spell, "Prismatic Wall");
}
BENCHMARK(BM_OpenPrismaticWallCard)->Unit(benchmark::kMillisecond);

// The same on a tablet held sideways: the description in the horizontal card's scroll view.
void BM_OpenMonkCardSideways(benchmark::State& state) {
  const SidewaysTablet sideways;
  openCardAgainAndAgain(state, UVLType::classObject, "Monk");
}
BENCHMARK(BM_OpenMonkCardSideways)->Unit(benchmark::kMillisecond);

} // namespace
