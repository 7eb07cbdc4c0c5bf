// A table of 10,000 rows on a tablet-sized screen: reading every row's height and showing the
// first screen (reload), scrolling one step with cells taken from the pool, and the same for
// self-sizing rows measured as they come on screen. One 60 Hz frame is 16.7 ms.

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/ui/layout_constraint.h"
#include "platform/ui/table_view.h"

namespace {

using platform::graphics::Rect;
using platform::graphics::Size;
using namespace platform::ui;

constexpr std::int64_t kRows = 10000;

class Block : public View {
public:
  Block() { setTranslatesAutoresizingMaskIntoConstraints(false); }
  Size intrinsicContentSize() const override { return {200, 28}; }
};

class Rows : public TableViewDataSource {
public:
  explicit Rows(bool selfSizing) : selfSizing_(selfSizing) {}
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return kRows; }
  TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    TableViewCell* cell = table.dequeueReusableCell("row", indexPath);
    cell->setTag(indexPath.row);
    if (selfSizing_ && cell->contentView()->subviews().empty()) {
      auto* block = new Block;
      cell->contentView()->addSubview(block);
      LayoutConstraint::activate(
          {block->topAnchor().constraintEqualTo(cell->contentView()->topAnchor(), 8),
           block->bottomAnchor().constraintEqualTo(cell->contentView()->bottomAnchor(), -8),
           block->leadingAnchor().constraintEqualTo(cell->contentView()->leadingAnchor(), 16)});
    }
    return cell;
  }
  std::int64_t made = 0;

private:
  bool selfSizing_;
};

struct Screen {
  explicit Screen(bool selfSizing) : rows(selfSizing) {
    table->registerNib(
        [this](const std::string& reuse) -> TableViewCell* {
          ++rows.made;
          return new TableViewCell(reuse);
        },
        "row");
    if (selfSizing) table->setRowHeight(TableView::automaticDimension);
    table->setDataSource(&rows);
  }
  Rows rows;
  std::unique_ptr<TableView> table = std::make_unique<TableView>(Rect(0, 0, 1024, 768));
};

void reload(benchmark::State& state, bool selfSizing) {
  Screen screen(selfSizing);
  for (auto _ : state) {
    screen.table->reloadData();
    benchmark::DoNotOptimize(screen.table->visibleCells().size());
  }
  state.counters["cells made"] = static_cast<double>(screen.rows.made);
}

void scroll(benchmark::State& state, bool selfSizing) {
  Screen screen(selfSizing);
  screen.table->reloadData();
  const double end = screen.table->maximumContentOffset().y;
  double y = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    y += 20; // one frame of a brisk scroll
    if (y > end) y = 0;
    screen.table->setContentOffset({0, y});
    ++steps;
    benchmark::DoNotOptimize(screen.table->visibleCells().size());
  }
  state.counters["cells made"] = static_cast<double>(screen.rows.made);
  state.counters["steps"] = static_cast<double>(steps);
}

void BM_ReloadTenThousandRows(benchmark::State& state) {
  reload(state, false);
}
BENCHMARK(BM_ReloadTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_ScrollStepTenThousandRows(benchmark::State& state) {
  scroll(state, false);
}
BENCHMARK(BM_ScrollStepTenThousandRows)->Unit(benchmark::kMicrosecond);

void BM_ReloadTenThousandSelfSizingRows(benchmark::State& state) {
  reload(state, true);
}
BENCHMARK(BM_ReloadTenThousandSelfSizingRows)->Unit(benchmark::kMillisecond);

void BM_ScrollStepTenThousandSelfSizingRows(benchmark::State& state) {
  scroll(state, true);
}
BENCHMARK(BM_ScrollStepTenThousandSelfSizingRows)->Unit(benchmark::kMicrosecond);

void BM_LayoutAfterResize(benchmark::State& state) {
  Screen screen(false);
  screen.table->reloadData();
  double width = 1024;
  for (auto _ : state) {
    width = width == 1024 ? 768 : 1024;
    screen.table->setFrame(Rect(0, 0, width, 768));
    screen.table->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.table->visibleCells().size());
  }
}
BENCHMARK(BM_LayoutAfterResize)->Unit(benchmark::kMillisecond);

} // namespace

// Views need the application object, so this program brings its own main.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
