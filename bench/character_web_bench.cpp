// The character web of 200 tokens and 400 lines on a tablet's screen: the screen opened and laid
// out with every token and line drawn (goal: 100 ms), and one step of a drag, with its save, the
// lines that follow it and what the shown window paints again (goal: 16 ms).

#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/store/velmora_model.h"
#include "app/universal/web/character_web_store.h"
#include "app/web/character_web_vc.h"
#include "bench/painted_frame.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;

constexpr int kTokens = 200;
constexpr int kLines = 400;

// A store of its own with one web: tokens on a grid over the canvas, each joined to the next two.
class BenchStore {
public:
  BenchStore() {
    folder_ = std::filesystem::temp_directory_path() / ("character_web_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    platform::foundation::LogCapture quiet;
    web = getMainWeb();
    std::vector<CWToken*> tokens;
    for (int index = 0; index < kTokens; ++index)
      tokens.push_back(createCWToken("Token " + std::to_string(index), "", index % 25, index, index % 30, web,
                                     150 + (index % 20) * 260.0, 150 + (index / 20) * 300.0, nullptr));
    StoreEdit edit("the bench web");
    for (int index = 0; index < kLines; ++index) {
      CWToken* from = tokens[static_cast<std::size_t>(index / 2)];
      CWToken* to = tokens[static_cast<std::size_t>((index / 2 + 1 + index % 2) % kTokens)];
      CWLine* line = createCWLine("", "Friend", 12, index, *web);
      edit.change(line->addToTokens(from));
      edit.change(line->addToTokens(to));
    }
    if (!edit.commit()) std::abort();
  }
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

  CWWeb* web = nullptr;

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

BenchStore& benchStore() {
  static BenchStore store;
  return store;
}

struct OpenWeb {
  OpenWeb() {
    screen->receive(benchStore().web);
    navigation = std::make_shared<platform::ui::NavigationController>(screen);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1180, 820}};
  std::shared_ptr<CharacterWebVC> screen = std::make_shared<CharacterWebVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_WebOpenWith200TokensAnd400Lines(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    OpenWeb open;
    benchmark::DoNotOptimize(open.window.renderedImage());
  }
}
BENCHMARK(BM_WebOpenWith200TokensAnd400Lines)->Unit(benchmark::kMillisecond);

// A token with four lines moved by a few points, back and forth, as a finger's moves come in; the
// shown window then paints what the step changed, as it does on the screen.
void BM_WebDragStepWithItsSave(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  OpenWeb open;
  bench::paintNow(*open.window.window()); // the first paint of the whole window
  MMTokenView& dragged = *open.screen->tokens[21];
  bench::PaintedPixels painted;
  QCoreApplication::instance()->installEventFilter(&painted);
  double direction = 1;
  for (auto _ : state) {
    open.screen->moveToken(dragged, {3 * direction, 2 * direction});
    direction = -direction;
    bench::paintNow(*open.window.window());
  }
  QCoreApplication::instance()->removeEventFilter(&painted);
  state.counters["painted_pixels"] = benchmark::Counter(painted.pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WebDragStepWithItsSave)->Unit(benchmark::kMillisecond);

// The same step with the whole window drawn again, as a picture of it is.
void BM_WebDragStepDrawnWhole(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  OpenWeb open;
  MMTokenView& dragged = *open.screen->tokens[21];
  double direction = 1;
  for (auto _ : state) {
    open.screen->moveToken(dragged, {3 * direction, 2 * direction});
    direction = -direction;
    benchmark::DoNotOptimize(open.window.renderedImage());
  }
}
BENCHMARK(BM_WebDragStepDrawnWhole)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The same step without drawing: the move, its save and the lines that follow.
void BM_WebDragStepWithoutDrawing(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  OpenWeb open;
  MMTokenView& dragged = *open.screen->tokens[21];
  double direction = 1;
  for (auto _ : state) {
    open.screen->moveToken(dragged, {3 * direction, 2 * direction});
    direction = -direction;
  }
}
BENCHMARK(BM_WebDragStepWithoutDrawing)->Unit(benchmark::kMillisecond);

} // namespace
