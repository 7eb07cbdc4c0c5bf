// The map cover canvas on a tablet's screen (1180 × 820 points at 2 pixels per point): one
// 2,000-point stroke, each point a finger move that commits its segment, drawing and erasing, with
// and without the predicted tail a touch screen reports. Items are points, so the time per item is
// the time per point (goal: within 1 ms).

#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/ui/views/vl_canvas_view.h"

namespace {

using platform::graphics::Point;
using platform::graphics::Rect;
using platform::ui::Touch;

constexpr int kPoints = 2000;
constexpr double kWidth = 1180;
constexpr double kHeight = 820;

class EraseMode : public velmora::CanvasViewDelegate {
public:
  bool isInDrawMode() override { return false; }
};

// A wavy stroke across the canvas, two to three points between moves as a finger makes them.
Point pointOfStroke(int index) {
  const double t = static_cast<double>(index) / kPoints;
  return {40 + t * (kWidth - 80), kHeight / 2 + std::sin(t * 12 * 3.14159) * (kHeight / 3)};
}

std::vector<Touch> strokeTouches(bool predicted) {
  std::vector<Touch> touches;
  for (int index = 1; index <= kPoints; ++index) {
    Touch touch(0, pointOfStroke(index), index / 120.0);
    touch.previousWindowLocation = pointOfStroke(index - 1);
    touch.coalesced = {touch};
    if (predicted) {
      Touch ahead(0, pointOfStroke(index + 2), (index + 2) / 120.0);
      ahead.previousWindowLocation = touch.windowLocation;
      touch.predicted = {ahead};
    }
    touches.push_back(touch);
  }
  return touches;
}

void strokeOnCanvas(benchmark::State& state) {
  const bool erasing = state.range(0) != 0;
  const std::vector<Touch> touches = strokeTouches(state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    auto canvas = std::make_unique<velmora::VLCanvasView>(Rect(0, 0, kWidth, kHeight));
    canvas->defaultLineWidth = 30;
    canvas->eraserLineWidth = 30;
    if (erasing) {
      canvas->delegate = std::make_shared<EraseMode>();
      canvas->fillWithBlack();
    }
    state.ResumeTiming();
    for (const Touch& touch : touches)
      canvas->continueStroke({touch});
    canvas->endStroke();
    benchmark::DoNotOptimize(canvas->drawingImage());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK(strokeOnCanvas)
    ->ArgNames({"erase", "predicted"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
