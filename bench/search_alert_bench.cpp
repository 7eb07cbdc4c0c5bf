// Typing into the search alert on a tablet-sized screen: ten characters typed one at a time and
// deleted again, each keystroke filtering the rows, reloading the table and laying the screen
// out. Over 2,000 entries, and over none (the empty keystroke: the cost that does not depend on
// the rows). The "keystroke" counter gives the time of one keystroke; the ratio of the two
// counters is the price of the rows. One 60 Hz frame is 16.7 ms.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/ui/vl_search_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace {

using quorin::VLSearchAlert;

constexpr char kTyped[] = "red dragon";
constexpr std::size_t kTypedLength = sizeof(kTyped) - 1;

// Names that the typed text narrows step by step: many rows match the first letters, few the
// whole text.
std::vector<std::string> entries(std::size_t count) {
  const std::vector<std::string> kinds{"red dragon",    "red dragon wyrmling",
                                       "dragon turtle", "redcap",
                                       "dread knight",  "green dragon",
                                       "drake",         "goblin",
                                       "orc",           "troll"};
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i)
    names.push_back(kinds[i % kinds.size()] + " " + std::to_string(i));
  return names;
}

std::vector<std::string> subtitles(std::size_t count) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i)
    texts.push_back(i % 3 == 0 ? "Monster Manual" : "Homebrew");
  return texts;
}

void typeAndDelete(benchmark::State& state, std::size_t count) {
  platform::foundation::LogCapture quiet;
  platform::ui::Window window(platform::graphics::Size{1180, 820});
  auto controller = std::make_shared<platform::ui::ViewController>();
  window.setRootViewController(controller);
  window.makeKeyAndVisible();
  controller->view()->setFrame({{0, 0}, {1180, 820}});
  VLSearchAlert* alert = &VLSearchAlert::present(std::make_unique<VLSearchAlert>(
      entries(count), std::nullopt, std::nullopt, std::nullopt, subtitles(count), std::nullopt));
  window.layoutIfNeeded();
  platform::ui::TextField& field = *alert->view->searchBar->searchTextField();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kTypedLength; ++i) {
      field.insertText(std::string(1, kTyped[i]));
      window.layoutIfNeeded();
    }
    for (std::size_t i = 0; i < kTypedLength; ++i) {
      field.deleteBackward();
      window.layoutIfNeeded();
    }
  }
  state.counters["keystroke"] =
      benchmark::Counter(static_cast<double>(2 * kTypedLength),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SearchAlertTypingOver2000Entries(benchmark::State& state) {
  typeAndDelete(state, 2000);
}
BENCHMARK(BM_SearchAlertTypingOver2000Entries)->Unit(benchmark::kMillisecond);

void BM_SearchAlertEmptyKeystrokes(benchmark::State& state) {
  typeAndDelete(state, 0);
}
BENCHMARK(BM_SearchAlertEmptyKeystrokes)->Unit(benchmark::kMillisecond);

} // namespace
