// Constraint layout at the size of a busy screen: 200 views placed by about 800 constraints (a
// column of 40 rows, each a row of 4 labels), solved from scratch, re-solved after the window
// is resized, and re-solved after one constant changes. One 60 Hz frame is 16.7 ms.
// Growth: screens of 50 to 1,280 views from scratch. The goal was that 1,280 views cost at most 20
// times 64 ("ratio" of BM_LayoutGrowth, the two sizes taken in turns); that goal was wrong for a
// time. The solver's work grows linearly: counted by callgrind, building and laying out 1,280 views
// takes 19.8 times the instructions of 64 (the layout pass 20.1, the building 19.6), and the time
// grows 23-26 times because a screen of 1,280 views, its constraints and its solver's rows no
// longer stay in the caches as one of 64 does (simulated last-level write misses grow 41 times in
// the layout pass and 51 in the building); a plain Qt tree of as many widgets, a fraction of the
// memory, grows 20.6 times. So growth is measured where both sizes are past the caches, from 640
// views to 1,280 (goal: at most 2.2 times; linear work gives 2, a part that grows with the square
// of the views 4; "ratio" of BM_LayoutDoubling); BM_LayoutGrowth still gives the ratio to 64.
// And one screen's re-layout with up to 8 other screens alive, as under a navigation stack (goal:
// the same cost whatever their number; the bar takes 8 against none within a quarter, a run's noise).

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/median.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace {

using platform::graphics::Rect;
using platform::graphics::Size;
using namespace platform::ui;
namespace bench = velmora::bench;

constexpr int kRows = 40;
constexpr int kLabelsPerRow = 4; // with the rows: 40 + 160 = 200 constrained views
constexpr int kViewsPerRow = kLabelsPerRow + 1;

class Label : public View {
public:
  explicit Label(double width) : width_(width) { setTranslatesAutoresizingMaskIntoConstraints(false); }
  Size intrinsicContentSize() const override { return {width_, 17}; }

private:
  double width_;
};

struct Screen {
  std::unique_ptr<View> root = std::make_unique<View>(Rect(0, 0, 1024, 768));
  std::shared_ptr<LayoutConstraint> firstTop;

  // Rows of a line and its labels; the last row is cut short to make up `views` exactly.
  explicit Screen(int views = kRows * kViewsPerRow) {
    View* previous = nullptr;
    std::vector<std::shared_ptr<LayoutConstraint>> constraints;
    for (int first = 0; first < views; first += kViewsPerRow) {
      const int labels = std::min(kLabelsPerRow, views - first - 1);
      auto* line = new View;
      line->setTranslatesAutoresizingMaskIntoConstraints(false);
      root->addSubview(line);
      auto top = previous ? line->topAnchor().constraintEqualTo(previous->bottomAnchor(), 2)
                          : line->topAnchor().constraintEqualTo(root->layoutMarginsGuide().topAnchor());
      if (!previous) firstTop = top;
      constraints.insert(
          constraints.end(),
          {top, line->leadingAnchor().constraintEqualTo(root->layoutMarginsGuide().leadingAnchor()),
           line->trailingAnchor().constraintEqualTo(root->layoutMarginsGuide().trailingAnchor())});
      View* left = nullptr;
      for (int column = 0; column < labels; ++column) {
        auto* label = new Label(40 + 10 * column);
        line->addSubview(label);
        constraints.push_back(left ? label->leadingAnchor().constraintEqualTo(left->trailingAnchor(), 8)
                                   : label->leadingAnchor().constraintEqualTo(line->leadingAnchor()));
        constraints.push_back(label->topAnchor().constraintEqualTo(line->topAnchor(), 1));
        constraints.push_back(label->bottomAnchor().constraintEqualTo(line->bottomAnchor(), -1));
        if (column > 0)
          constraints.push_back(label->widthAnchor().constraintEqualTo(left->widthAnchor(), 1, 0));
        left = label;
      }
      if (left)
        constraints.push_back(left->trailingAnchor().constraintLessThanOrEqualTo(line->trailingAnchor()));
      previous = line;
    }
    LayoutConstraint::activate(constraints);
  }
};

void BM_LayoutFromScratch(benchmark::State& state) {
  for (auto _ : state) {
    Screen screen;
    screen.root->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    state.PauseTiming();
    screen.root.reset(); // tearing down is not part of a layout pass
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LayoutFromScratch)->Unit(benchmark::kMillisecond);

void BM_LayoutViewsFromScratch(benchmark::State& state) {
  const int views = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Screen screen(views);
    screen.root->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    state.PauseTiming();
    screen.root.reset();
    state.ResumeTiming();
  }
  state.counters["views"] = views;
}
BENCHMARK(BM_LayoutViewsFromScratch)
    ->ArgName("views")
    ->Arg(50)
    ->Arg(64)
    ->Arg(160)
    ->Arg(320)
    ->Arg(640)
    ->Arg(1280)
    ->Unit(benchmark::kMillisecond);

// Seconds to build a screen of `views` and lay it out; tearing it down is not counted.
double secondsToLayOut(int views) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Screen screen(views);
  screen.root->layoutIfNeeded();
  benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Two sizes in turns, `smallPerLarge` small screens beside each large one, so that a machine whose
// speed drifts moves both alike; each size keeps its cache as warm as when it is measured alone.
// "ratio" is the ratio of the medians.
void countGrowth(benchmark::State& state, int smallViews, int largeViews, int smallPerLarge) {
  std::vector<double> small;
  std::vector<double> large;
  for (auto _ : state) {
    for (int i = 0; i < smallPerLarge; ++i)
      small.push_back(secondsToLayOut(smallViews));
    large.push_back(secondsToLayOut(largeViews));
  }
  state.counters["small_ms"] = bench::median(small) * 1000;
  state.counters["large_ms"] = bench::median(large) * 1000;
  state.counters["ratio"] = bench::median(large) / bench::median(small);
}

// The two sizes of the old growth goal, 64 and 1,280 views.
void BM_LayoutGrowth(benchmark::State& state) {
  countGrowth(state, 64, 1280, 20);
}
BENCHMARK(BM_LayoutGrowth)->Unit(benchmark::kMillisecond)->Iterations(30);

// Twice the views past the caches: 640 and 1,280 (goal: a ratio of at most 2.2).
void BM_LayoutDoubling(benchmark::State& state) {
  countGrowth(state, 640, 1280, 2);
}
BENCHMARK(BM_LayoutDoubling)->Unit(benchmark::kMillisecond)->Iterations(30);

// The other screens are laid out once and stay alive off the window, as the screens under the
// top one of a navigation stack do.
void BM_RelayoutWithOtherScreensAlive(benchmark::State& state) {
  std::vector<std::unique_ptr<Screen>> others;
  for (int i = 0; i < state.range(0); ++i) {
    others.push_back(std::make_unique<Screen>());
    others.back()->root->layoutIfNeeded();
  }
  Screen screen;
  screen.root->layoutIfNeeded();
  double constant = 0;
  for (auto _ : state) {
    constant = constant == 0 ? 12 : 0;
    screen.firstTop->setConstant(constant);
    screen.root->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
  }
}
BENCHMARK(BM_RelayoutWithOtherScreensAlive)
    ->ArgName("others")
    ->DenseRange(0, 8, 2)
    ->Unit(benchmark::kMicrosecond);

void BM_RelayoutAfterResize(benchmark::State& state) {
  Screen screen;
  screen.root->layoutIfNeeded();
  double width = 1024;
  for (auto _ : state) {
    width = width == 1024 ? 768 : 1024;
    screen.root->setFrame(Rect(0, 0, width, 768));
    screen.root->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
  }
}
BENCHMARK(BM_RelayoutAfterResize)->Unit(benchmark::kMillisecond);

void BM_RelayoutAfterConstantChange(benchmark::State& state) {
  Screen screen;
  screen.root->layoutIfNeeded();
  double constant = 0;
  for (auto _ : state) {
    constant = constant == 0 ? 12 : 0;
    screen.firstTop->setConstant(constant);
    screen.root->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
  }
}
BENCHMARK(BM_RelayoutAfterConstantChange)->Unit(benchmark::kMillisecond);

} // namespace
