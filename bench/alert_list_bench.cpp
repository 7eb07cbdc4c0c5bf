// An alert's button list of 1,000 rows on a tablet-sized screen: building it (nib, table, the
// rows' texts, states and counts), laying it out, and showing it (the first screen of rows made
// and drawn once). Then a tap that moves the single selection, which reloads every row on screen.
// One 60 Hz frame is 16.7 ms.

#include <memory>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "alert/quorin_alert_button_list_view.h"
#include "platform/foundation/log.h"

namespace {

using platform::graphics::Rect;
using quorin_alert::QuorinAlertButtonCellState;
using quorin_alert::QuorinAlertButtonListView;

constexpr std::size_t kRows = 1000;
// A padded alert body on the tablet, less its title and bottom buttons.
const Rect kListFrame(0, 0, 800, 520);

QuorinAlertButtonListView& buildList(platform::ui::View& window) {
  auto& list = window.add<QuorinAlertButtonListView>(kListFrame);
  for (std::size_t row = 0; row < kRows; ++row)
    list.stringContent.push_back("Entry " + std::to_string(row + 1));
  list.states.assign(kRows, QuorinAlertButtonCellState::deselected);
  list.counts.assign(kRows, 0);
  list.list->reloadData();
  return list;
}

void BM_ButtonListBuildLayOutAndShow(benchmark::State& state) {
  platform::foundation::LogCapture quiet; // "no base color" once per row made
  for (auto _ : state) {
    platform::ui::View window(Rect(0, 0, 1180, 820));
    auto& list = buildList(window);
    window.layoutIfNeeded();
    window.show();
    benchmark::DoNotOptimize(window.renderedImage());
    benchmark::DoNotOptimize(list.list->visibleCells().size());
  }
}
BENCHMARK(BM_ButtonListBuildLayOutAndShow)->Unit(benchmark::kMillisecond);

void BM_ButtonListTapMovesTheSelection(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  platform::ui::View window(Rect(0, 0, 1180, 820));
  auto& list = buildList(window);
  window.layoutIfNeeded();
  window.show();
  std::int64_t row = 0;
  for (auto _ : state) {
    list.tapRow(row);
    row = (row + 1) % 8;
    window.layoutIfNeeded();
    quiet.clear();
  }
}
BENCHMARK(BM_ButtonListTapMovesTheSelection)->Unit(benchmark::kMicrosecond);

} // namespace
