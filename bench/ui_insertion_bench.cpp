// Building a view tree: adding 256 to 4,096 subviews to one view, against the same number of
// plain Qt child widgets, also with one sibling raised by a z position; bringing one subview to the
// front among that many; reloading a table of 800 sections with titled headers (each header a
// subview inserted into the table). Tearing down: a view of 1,024 or 4,096 subviews destroyed, and
// 200 rows (a view with three subviews each) destroyed out of a window of 2,000 or 8,000 views,
// each against plain Qt widgets.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <QWidget>
#include <benchmark/benchmark.h>

#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/view.h"

namespace {

using platform::graphics::Rect;
using namespace platform::ui;

Rect tileFrame(int index) {
  return {static_cast<double>(index % 64) * 16, static_cast<double>(index / 64) * 16, 14, 14};
}

void BM_AddSubviews(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto parent = std::make_unique<View>(Rect(0, 0, 1024, 1024));
    for (int i = 0; i < count; ++i)
      parent->addSubview(new View(tileFrame(i)));
    benchmark::DoNotOptimize(parent->subviews().size());
    state.PauseTiming();
    parent.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddSubviews)->RangeMultiplier(2)->Range(256, 4096)->Unit(benchmark::kMillisecond);

void BM_AddQtChildWidgets(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto parent = std::make_unique<QWidget>();
    parent->resize(1024, 1024);
    for (int i = 0; i < count; ++i) {
      auto* child = new QWidget(parent.get()); // owned by the parent
      child->setGeometry(tileFrame(i).toQt().toRect());
      child->show();
    }
    benchmark::DoNotOptimize(parent->children().size());
    state.PauseTiming();
    parent.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddQtChildWidgets)->RangeMultiplier(2)->Range(256, 4096)->Unit(benchmark::kMillisecond);

void BM_AddSubviewsBesideAZPosition(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto parent = std::make_unique<View>(Rect(0, 0, 1024, 1024));
    auto* raised = new View(tileFrame(0));
    raised->layer().setZPosition(1);
    parent->addSubview(raised);
    for (int i = 1; i < count; ++i)
      parent->addSubview(new View(tileFrame(i)));
    benchmark::DoNotOptimize(parent->subviews().size());
    state.PauseTiming();
    parent.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddSubviewsBesideAZPosition)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond);

// A parent of `count` children, made outside the timing and destroyed inside it.
template <class Widget>
void tearDown(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto parent = std::make_unique<Widget>();
    for (int i = 0; i < count; ++i) {
      auto* child = new Widget;
      if constexpr (std::is_same_v<Widget, View>) {
        child->setFrame(tileFrame(i));
        parent->addSubview(child);
      } else {
        child->setParent(parent.get()); // owned by the parent
        child->setGeometry(tileFrame(i).toQt().toRect());
        child->show();
      }
    }
    state.ResumeTiming();
    parent.reset();
  }
}

void BM_TearDownViews(benchmark::State& state) {
  tearDown<View>(state);
}
BENCHMARK(BM_TearDownViews)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_TearDownQtChildWidgets(benchmark::State& state) {
  tearDown<QWidget>(state);
}
BENCHMARK(BM_TearDownQtChildWidgets)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

// A window of rows (a widget with three children each) holding `views` in all; 200 rows are
// destroyed inside the timing.
template <class Widget>
void removeRows(benchmark::State& state) {
  constexpr int kRemoved = 200;
  const int rows = static_cast<int>(state.range(0)) / 4;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Widget>();
    std::vector<Widget*> made;
    for (int row = 0; row < rows; ++row) {
      auto* line = new Widget;
      for (int cell = 0; cell < 3; ++cell) {
        auto* inside = new Widget;
        if constexpr (std::is_same_v<Widget, View>)
          line->addSubview(inside);
        else
          inside->setParent(line), inside->show(); // owned by the row
      }
      if constexpr (std::is_same_v<Widget, View>)
        window->addSubview(line);
      else
        line->setParent(window.get()), line->show(); // owned by the window
      made.push_back(line);
    }
    state.ResumeTiming();
    for (int row = 0; row < kRemoved; ++row)
      delete made[static_cast<std::size_t>(row * (rows / kRemoved))];
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

void BM_RemoveRowsOfViews(benchmark::State& state) {
  removeRows<View>(state);
}
BENCHMARK(BM_RemoveRowsOfViews)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_RemoveRowsOfQtWidgets(benchmark::State& state) {
  removeRows<QWidget>(state);
}
BENCHMARK(BM_RemoveRowsOfQtWidgets)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_BringSubviewToFront(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  View parent(Rect(0, 0, 1024, 1024));
  for (int i = 0; i < count; ++i)
    parent.addSubview(new View(tileFrame(i)));
  for (auto _ : state) {
    parent.bringSubviewToFront(parent.subviews().front());
    benchmark::DoNotOptimize(parent.subviews().back());
  }
}
BENCHMARK(BM_BringSubviewToFront)->RangeMultiplier(4)->Range(256, 4096)->Unit(benchmark::kMicrosecond);

class TitledSections : public TableViewDataSource {
public:
  std::int64_t numberOfSections(TableView&) override { return 800; }
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return 1; }
  TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    return table.dequeueReusableCell("row", indexPath);
  }
  std::optional<std::string> titleForHeaderInSection(TableView&, std::int64_t section) override {
    return "Section " + std::to_string(section);
  }
};

void BM_ReloadTitledSections(benchmark::State& state) {
  TitledSections sections;
  TableView table(Rect(0, 0, 1024, 768));
  table.registerNib([](const std::string& reuse) { return new TableViewCell(reuse); }, "row");
  table.setDataSource(&sections);
  for (auto _ : state) {
    table.reloadData();
    benchmark::DoNotOptimize(table.subviews().size());
  }
}
BENCHMARK(BM_ReloadTitledSections)->Unit(benchmark::kMillisecond);

} // namespace
