// A list alert of 1,000 entries on a tablet-sized screen: building it (body, list, bottom
// buttons, the rows' texts, states, counts and colours), laying it out and showing it over a
// window's root screen, drawn once. The same for the bare button list, and a tap that moves the
// single selection, which reloads every row on screen. One 60 Hz frame is 16.7 ms.

#include <memory>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "alert/quorin_alert_button_list_view.h"
#include "alert/quorin_button_list_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace {

using platform::graphics::Rect;
using quorin_alert::QuorinAlertButtonCellState;
using quorin_alert::QuorinAlertButtonListView;

constexpr std::size_t kRows = 1000;
// A padded alert body on the tablet, less its title and bottom buttons.
const Rect kListFrame(0, 0, 800, 520);

std::vector<std::string> entries() {
  std::vector<std::string> texts;
  for (std::size_t row = 0; row < kRows; ++row)
    texts.push_back("Entry " + std::to_string(row + 1));
  return texts;
}

QuorinAlertButtonListView& buildList(platform::ui::View& window) {
  auto& list = window.add<QuorinAlertButtonListView>(kListFrame);
  list.stringContent = entries();
  list.states.assign(kRows, QuorinAlertButtonCellState::deselected);
  list.counts.assign(kRows, 0);
  list.list->reloadData();
  return list;
}

void BM_ListAlertBuildLayOutAndShow(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  const auto texts = entries();
  for (auto _ : state) {
    platform::ui::Window window(platform::graphics::Size{1180, 820});
    auto controller = std::make_shared<platform::ui::ViewController>();
    window.setRootViewController(controller);
    window.makeKeyAndVisible();
    quorin_alert::QuorinAlert::present(std::make_unique<quorin_alert::QuorinButtonListAlert>(
        "Choose", "Pick any number", quorin_alert::QuorinButtonListAlert::Pick{0}, texts, std::nullopt,
        std::nullopt, [](const std::vector<std::string>&) {}));
    window.layoutIfNeeded();
    benchmark::DoNotOptimize(window.renderedImage());
    quiet.clear();
  }
}
BENCHMARK(BM_ListAlertBuildLayOutAndShow)->Unit(benchmark::kMillisecond);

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
