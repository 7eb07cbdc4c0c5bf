// A table of 10,000 rows on a tablet-sized screen: reading every row's height and showing the
// first screen (reload), scrolling one step with cells taken from the pool, and the same for
// self-sizing rows measured as they come on screen. The resize cases turn the screen between its
// two widths: fixed rows only move, rows of wrapped text are measured again on screen.
// One 60 Hz frame is 16.7 ms.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/ui/label.h"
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

/// What a row holds: nothing measured, a block of fixed height, or text that wraps at the width.
enum class Content { fixed, block, wrappedText };

std::string wrappedText(std::int64_t row) {
  std::string text;
  for (std::int64_t word = 0; word < 12 * (row % 4 + 1); ++word)
    text += "parchment ";
  return text;
}

/// Pins `view` to the top, bottom and leading edge of the row's content, and to its trailing edge
/// when the view should take the row's width.
void pin(View& view, View& contentView, bool toTrailing) {
  LayoutConstraint::activate({view.topAnchor().constraintEqualTo(contentView.topAnchor(), 8),
                              view.bottomAnchor().constraintEqualTo(contentView.bottomAnchor(), -8),
                              view.leadingAnchor().constraintEqualTo(contentView.leadingAnchor(), 16)});
  if (toTrailing) view.trailingAnchor().constraintEqualTo(contentView.trailingAnchor(), -16)->setActive(true);
}

class Rows : public TableViewDataSource {
public:
  explicit Rows(Content content) : content_(content) {}
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return kRows; }
  TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    TableViewCell* cell = table.dequeueReusableCell("row", indexPath);
    cell->setTag(indexPath.row);
    View& contentView = *cell->contentView();
    if (content_ == Content::block && contentView.subviews().empty()) {
      auto* block = new Block;
      contentView.addSubview(block);
      pin(*block, contentView, false);
    }
    if (content_ == Content::wrappedText) {
      if (contentView.subviews().empty()) {
        auto* label = new Label;
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        label->setNumberOfLines(0);
        contentView.addSubview(label);
        pin(*label, contentView, true);
      }
      static_cast<Label*>(contentView.subviews().front())->setText(wrappedText(indexPath.row));
    }
    return cell;
  }
  std::int64_t made = 0;

private:
  Content content_;
};

struct Screen {
  explicit Screen(Content content) : rows(content) {
    table->registerNib(
        [this](const std::string& reuse) -> TableViewCell* {
          ++rows.made;
          return new TableViewCell(reuse);
        },
        "row");
    if (content != Content::fixed) table->setRowHeight(TableView::automaticDimension);
    table->setDataSource(&rows);
  }
  Rows rows;
  std::unique_ptr<TableView> table = std::make_unique<TableView>(Rect(0, 0, 1024, 768));
};

void reload(benchmark::State& state, Content content) {
  Screen screen(content);
  for (auto _ : state) {
    screen.table->reloadData();
    benchmark::DoNotOptimize(screen.table->visibleCells().size());
  }
  state.counters["cells made"] = static_cast<double>(screen.rows.made);
}

void scroll(benchmark::State& state, Content content) {
  Screen screen(content);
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
  reload(state, Content::fixed);
}
BENCHMARK(BM_ReloadTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_ScrollStepTenThousandRows(benchmark::State& state) {
  scroll(state, Content::fixed);
}
BENCHMARK(BM_ScrollStepTenThousandRows)->Unit(benchmark::kMicrosecond);

void BM_ReloadTenThousandSelfSizingRows(benchmark::State& state) {
  reload(state, Content::block);
}
BENCHMARK(BM_ReloadTenThousandSelfSizingRows)->Unit(benchmark::kMillisecond);

void BM_ScrollStepTenThousandSelfSizingRows(benchmark::State& state) {
  scroll(state, Content::block);
}
BENCHMARK(BM_ScrollStepTenThousandSelfSizingRows)->Unit(benchmark::kMicrosecond);

void resize(benchmark::State& state, Content content) {
  Screen screen(content);
  screen.table->reloadData();
  double width = 1024;
  for (auto _ : state) {
    width = width == 1024 ? 768 : 1024;
    screen.table->setFrame(Rect(0, 0, width, 768));
    screen.table->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.table->visibleCells().size());
  }
}

void BM_LayoutAfterResize(benchmark::State& state) {
  resize(state, Content::fixed);
}
BENCHMARK(BM_LayoutAfterResize)->Unit(benchmark::kMillisecond);

void BM_LayoutAfterResizeWrappedTextRows(benchmark::State& state) {
  resize(state, Content::wrappedText);
}
BENCHMARK(BM_LayoutAfterResizeWrappedTextRows)->Unit(benchmark::kMillisecond);

} // namespace
