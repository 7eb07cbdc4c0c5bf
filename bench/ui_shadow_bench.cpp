// Shadows on a grid of tiles (the DM screen's look): 48 rounded tiles painted without a shadow
// and with a 3-point and a 10-point one, and one scroll step over 160 such tiles. A shadow may
// cost at most as much again as the painting without it.

#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "platform/ui/scroll_view.h"
#include "platform/ui/view.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using namespace platform::ui;

constexpr int kColumns = 8;

/// Adds `count` tiles in rows of eight; a radius of 0 casts no shadow.
void addTiles(View& canvas, int count, double shadowRadius) {
  for (int i = 0; i < count; ++i) {
    auto* tile = new View(Rect(12 + (i % kColumns) * 126, 12 + (i / kColumns) * 120, 110, 104));
    tile->setBackgroundColor(Color::white());
    tile->layer().setCornerRadius(10);
    if (shadowRadius > 0) {
      tile->layer().setShadowOpacity(0.25);
      tile->layer().setShadowOffset({0, 2});
      tile->layer().setShadowRadius(shadowRadius);
    }
    canvas.addSubview(tile); // owned by the canvas
  }
}

void paint(View& view, QImage& image) {
  QPainter painter(&image);
  view.render(&painter);
}

void BM_PaintTiles(benchmark::State& state) {
  View canvas(Rect(0, 0, 1024, 768));
  canvas.setBackgroundColor(Color::fromRgb255(240, 240, 240));
  addTiles(canvas, 48, static_cast<double>(state.range(0)));
  QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state)
    paint(canvas, image);
}
BENCHMARK(BM_PaintTiles)->ArgName("shadowRadius")->Arg(0)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ScrollStepTiles(benchmark::State& state) {
  ScrollView scroll(Rect(0, 0, 1024, 768));
  scroll.setBackgroundColor(Color::fromRgb255(240, 240, 240));
  addTiles(scroll, 160, static_cast<double>(state.range(0)));
  scroll.setContentSize({1024, 12 + 20 * 120});
  QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
  const double end = scroll.maximumContentOffset().y;
  double y = 0;
  for (auto _ : state) {
    y = y + 20 > end ? 0 : y + 20;
    scroll.setContentOffset({0, y});
    paint(scroll, image);
  }
}
BENCHMARK(BM_ScrollStepTiles)
    ->ArgName("shadowRadius")
    ->Arg(0)
    ->Arg(3)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
