// Building a view tree: adding 256 to 4,096 subviews to one view, against the same number of
// plain Qt child widgets; bringing one subview to the front among that many; and reloading a
// table of 800 sections with titled headers (each header a subview inserted into the table).

#include <memory>
#include <string>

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
