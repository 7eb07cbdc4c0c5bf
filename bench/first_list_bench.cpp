// The first list after a launch, as a game master meets it, over 1,000, 10,000 and 50,000 home-made
// objects: each iteration starts first_list_after_launch, a program of its own, which launches the
// program, opens the compendium from the home screen's menu, waits for the list's own delayed load
// and then types "d" (BM_FirstLetterAfterLaunch, goal: drawn within 8 ms in every launch; beside it
// "ratio", the letter against a plain Qt list of the same names typed into in the same process, at
// most 0.6 by the median at 10,000 and 50,000: at 1,000 the plain list's figure is mostly its own
// first use, so the ratio is printed there, not held to) or types "d" and taps the first
// monster it shows (BM_FirstCardFromListAfterLaunch, on the real clock: from the tap to the first frame
// that shows the card, and every later frame of its entrance, within 16.7 ms in at least 19 of 20
// launches, and no refresh of the screen during the entrance showing a frame twice in any launch;
// the iteration's time is the slowest). Over 50,000 and 100,000 home-made objects,
// BM_ListSlideAfterLaunch taps "📚 Compendium" and lets the list slide in on the real clock as its
// data arrives (goal: no refresh of the screen during the slide showing a frame twice in any launch;
// "slide_gap_ms", the longest wait between two of its frames, is printed beside), then, as soon as
// the list can be tapped, taps the search field and types "d" at the quickest finger's pace (goal at
// 100,000: drawn within 8 ms); the iteration's time is the longest wait. Its run "/100000/1" types
// the letter one frame after that tap instead, sooner than a finger can: that letter is printed, not
// held to a goal. The refreshes are those of the screen's rate, as no screen offscreen tells when it
// refreshes at every placing against the frames: the worst placing ("_refreshes_twice", and
// "_frames_unshown", frames drawn over before a refresh showed them), the means over every placing
// ("_anywhere" after either) and the best placing ("_best_placed") (bench/shown_frames.h). Each
// figure is printed as the median of the launches and, with "worst_" before its name, as the worst
// of them; "launches_over_goal" counts the launches that missed. The data folder is seeded once per
// size, and launched once, as a game master's later launches find it.
// Over the same sizes BM_ListPopAfterLaunch opens the compendium, waits for its own work, then taps its back
// button and lets the list slide out on the real clock (goal: no wait between two frames of the slide,
// "pop_gap_ms", over a refresh of the screen and the frames' 2 ms margin, and no turn of the event loop
// over 16.7 ms from the slide's end until the list is let go, in at least 19 of 20 launches); the
// iteration's time is the longest wait of the slide.
// BM_FirstListBesideABusyProgram, over 10,000 and 100,000 home-made objects, runs the letter's launches on
// one processor, alone and beside a busy program that it starts itself on that processor, by turns: the
// list's work done after the tap ("ready_ms") and the letter drawn ("letter_ms"), alone and busy, and
// the busy median against the alone one (goal: "ready_ratio" and "letter_ratio" within 3); a busy launch
// over 3 times the alone median counts in "launches_over_goal".
// BM_MemoryAfterASearchAndACardAfterLaunch, over 10,000 home-made objects: the list opened as above,
// "drago" typed at a typist's pace (or, its run "/10000/1", "d", a search that shows half the store)
// and the first row it shows tapped; the process's resident memory in the turn that ends the card's
// entrance ("resident_MiB") and a second later ("resident_a_second_later_MiB"), goal: 90 MiB in every
// launch; beside them its anonymous and file-backed parts and the allocator's figures.
// The iteration's time is when the list was ready after the tap.
// BM_FirstLetterWithAScreenReader, over 10,000 home-made objects, runs launches by turns without and
// with a screen reader (first_list_after_launch's "letter" and "letter-reader"): the list ready after
// the tap and its first letter drawn, each launch with the reader against the launch without it of
// the same turn, the median over the turns ("ready_after_tap_ms_ratio", "drawn_ms_ratio"; goal:
// within 1.2).
// BM_ListWithTheKeyboardFocus, over 10,000 home-made objects, runs launches by turns without and with
// the keyboard's focus on the list, its ring drawn ("scroll" and "scroll-focus"): the list scrolled
// by the wheel, a notch at a time, and its first letter drawn, each launch with the focus against
// the launch without it of the same turn, each typing and scrolling at the same moments after the list
// was ready, the median over the turns ("scroll_step_ms_ratio",
// "scroll_slowest_ms_ratio", "drawn_ms_ratio"; goal: no slower, within 1.1, what launches differ by; the
// steps' processor time compared as well, with no goal: what the focus costs apart from the waits a busy
// processor adds; and, printed beside, how many notches of a launch waited for the processor within their
// step, "scroll_steps_waited").

#include "bench/busy_program.h"
#include "bench/median.h"
#include "bench/started_program.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kLetterGoalMs = 8;
constexpr double kFrameGoalMs = 16.7;
// A wait between two frames of a refresh and this margin: a frame the slide out may wait for.
constexpr double kFramePacingMarginMs = 2;
// The list size from which the letter typed as soon as the slid-in list can be tapped is held to its goal.
constexpr int kLetterGoalFrom = 100000;
// Beside a busy program on the same processor, what the list and its letter may take against alone.
constexpr double kBusyRatioGoal = 3;
constexpr double kResidentGoalMiB = 90;

/// The figures the started program printed, by name.
std::map<std::string, double> childFigures(const std::vector<std::string>& arguments) {
  return velmora::bench::startedProgramFigures(velmora::bench::programBeside("first_list_after_launch"),
                                               arguments, arguments.front() + " failed");
}

/// A data folder per size for the whole run, seeded by the started program.
class SeededDataFolder {
public:
  explicit SeededDataFolder(int homeMade)
      : folder_(std::filesystem::temp_directory_path() /
                ("velmora-first-list-bench-" + std::to_string(::getpid()) + "-" + std::to_string(homeMade))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    use();
    (void)childFigures({"seed", std::to_string(homeMade)});
  }
  ~SeededDataFolder() { std::filesystem::remove_all(folder_); }
  SeededDataFolder(const SeededDataFolder&) = delete;
  SeededDataFolder& operator=(const SeededDataFolder&) = delete;

  void use() const { setenv("VELMORA_DATA_DIR", folder_.c_str(), 1); }

private:
  std::filesystem::path folder_;
};

const SeededDataFolder& seededDataFolder(int homeMade) {
  static std::map<int, std::unique_ptr<SeededDataFolder>> folders;
  auto& folder = folders[homeMade];
  if (!folder) folder = std::make_unique<SeededDataFolder>(homeMade);
  folder->use();
  return *folder;
}

/// Runs one launch per iteration; its figures' medians and worsts as counters. `overGoal` tells a
/// launch that missed; `timed` is the figure the iteration's time is.
void launches(benchmark::State& state, const std::string& mode, const char* timed,
              const std::function<bool(std::map<std::string, double>&)>& overGoal) {
  seededDataFolder(static_cast<int>(state.range(0)));
  std::map<std::string, std::vector<double>> figures;
  int over = 0;
  for (auto _ : state) {
    std::map<std::string, double> launch = childFigures({mode});
    over += overGoal(launch) ? 1 : 0;
    for (const auto& [name, value] : launch)
      figures[name].push_back(value);
    state.SetIterationTime(launch[timed] / 1000);
  }
  for (const auto& [name, values] : figures) {
    state.counters[name] = velmora::bench::median(values);
    state.counters["worst_" + name] = *std::ranges::max_element(values);
  }
  state.counters["launches_over_goal"] = over;
}

void BM_FirstLetterAfterLaunch(benchmark::State& state) {
  launches(state, "letter", "drawn_ms", [](std::map<std::string, double>& launch) {
    launch["ratio"] = launch["drawn_ms"] / std::max(1e-6, launch["plain_ms"]);
    return launch["drawn_ms"] > kLetterGoalMs;
  });
}
BENCHMARK(BM_FirstLetterAfterLaunch)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FirstCardFromListAfterLaunch(benchmark::State& state) {
  launches(state, "card", "slowest_of_all_ms", [](std::map<std::string, double>& launch) {
    launch["slowest_of_all_ms"] = std::max(launch["first_frame_ms"], launch["slowest_frame_ms"]);
    return launch["slowest_of_all_ms"] > kFrameGoalMs;
  });
}
BENCHMARK(BM_FirstCardFromListAfterLaunch)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The second argument 1 types the letter one frame after the tap on the search field.
void BM_ListSlideAfterLaunch(benchmark::State& state) {
  const bool atOnce = state.range(1) == 1;
  const bool letterHasGoal = !atOnce && state.range(0) >= kLetterGoalFrom;
  launches(state, atOnce ? "slide-at-once" : "slide", "slide_gap_ms",
           [letterHasGoal](std::map<std::string, double>& launch) {
             return launch["slide_refreshes_twice"] > 0 ||
                    (letterHasGoal && launch["letter_ms"] > kLetterGoalMs);
           });
}
BENCHMARK(BM_ListSlideAfterLaunch)
    ->Args({50000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The second argument 1 searches for "d" in place of "drago".
void BM_MemoryAfterASearchAndACardAfterLaunch(benchmark::State& state) {
  launches(state, state.range(1) == 1 ? "memory-broad" : "memory", "ready_after_tap_ms",
           [](std::map<std::string, double>& launch) {
             return std::max(launch["resident_MiB"], launch["resident_a_second_later_MiB"]) >
                    kResidentGoalMiB;
           });
}
BENCHMARK(BM_MemoryAfterASearchAndACardAfterLaunch)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Launches by turns in `without` and `with`: each figure's median as "<figure>_without" and
// "<figure>_with", and for the figures `compared` the one against the other as "<figure>_ratio", the
// median over the turns of each turn's launch with against its launch without. The two launches of
// a turn run seconds apart, so a spell of the machine's that slows every launch by a third for twenty
// seconds slows both alike; the medians of each side apart, "<figure>_ratio_of_medians", fall between
// the quick and the slow launches when such spells take half of them. Every other turn launches with
// first, so that a machine slowing or quickening over the run leans on neither side.
void launchesByTurns(benchmark::State& state, const std::string& without, const std::string& with,
                     const std::vector<std::string>& compared) {
  seededDataFolder(static_cast<int>(state.range(0)));
  std::map<std::string, std::vector<double>> figures;
  std::map<std::string, std::vector<double>> turnRatios;
  bool withFirst = false;
  for (auto _ : state) {
    std::map<std::string, double> withFigures;
    if (withFirst) withFigures = childFigures({with});
    std::map<std::string, double> withoutFigures = childFigures({without});
    if (!withFirst) withFigures = childFigures({with});
    withFirst = !withFirst;
    for (const auto& [name, value] : withoutFigures)
      figures[name + "_without"].push_back(value);
    for (const auto& [name, value] : withFigures)
      figures[name + "_with"].push_back(value);
    for (const std::string& figure : compared)
      turnRatios[figure].push_back(withFigures[figure] / std::max(1e-6, withoutFigures[figure]));
    state.SetIterationTime(withFigures[compared.front()] / 1000);
  }
  for (const auto& [name, values] : figures)
    state.counters[name] = velmora::bench::median(values);
  for (const std::string& figure : compared) {
    state.counters[figure + "_ratio"] = velmora::bench::median(turnRatios[figure]);
    state.counters[figure + "_ratio_of_medians"] =
        velmora::bench::median(figures[figure + "_with"]) /
        std::max(1e-6, velmora::bench::median(figures[figure + "_without"]));
  }
}

void BM_FirstLetterWithAScreenReader(benchmark::State& state) {
  launchesByTurns(state, "letter", "letter-reader", {"ready_after_tap_ms", "drawn_ms"});
}
BENCHMARK(BM_FirstLetterWithAScreenReader)
    ->Arg(10000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ListWithTheKeyboardFocus(benchmark::State& state) {
  launchesByTurns(
      state, "scroll", "scroll-focus",
      {"scroll_step_ms", "scroll_slowest_ms", "drawn_ms", "scroll_step_cpu_ms", "scroll_slowest_cpu_ms"});
}
// 40 turns: a launch draws its first letter once, and the turns' ratio of that one letter read 0.99-1.13
// over fourteen runs of 16-20 turns, a spread as wide as the goal's tenth.
BENCHMARK(BM_ListWithTheKeyboardFocus)
    ->Arg(10000)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FirstListBesideABusyProgram(benchmark::State& state) {
  seededDataFolder(static_cast<int>(state.range(0)));
  const velmora::bench::OnOneProcessor pinned;
  std::map<std::string, std::vector<double>> figures;
  for (auto _ : state) {
    std::map<std::string, double> alone = childFigures({"letter"});
    std::map<std::string, double> busy;
    {
      const velmora::bench::BusyProgram beside;
      busy = childFigures({"letter"});
    }
    figures["ready_ms_alone"].push_back(alone["ready_after_tap_ms"]);
    figures["ready_ms_busy"].push_back(busy["ready_after_tap_ms"]);
    figures["letter_ms_alone"].push_back(alone["drawn_ms"]);
    figures["letter_ms_busy"].push_back(busy["drawn_ms"]);
    state.SetIterationTime(busy["ready_after_tap_ms"] / 1000);
  }
  for (const auto& [name, values] : figures) {
    state.counters[name] = velmora::bench::median(values);
    state.counters["worst_" + name] = *std::ranges::max_element(values);
  }
  const auto ratio = [&](const std::string& figure) {
    return velmora::bench::median(figures[figure + "_busy"]) /
           std::max(1e-6, velmora::bench::median(figures[figure + "_alone"]));
  };
  state.counters["ready_ratio"] = ratio("ready_ms");
  state.counters["letter_ratio"] = ratio("letter_ms");
  const auto overGoal = [&](const std::string& figure, std::size_t launch) {
    return figures[figure + "_busy"][launch] >
           kBusyRatioGoal * velmora::bench::median(figures[figure + "_alone"]);
  };
  int over = 0;
  for (std::size_t launch = 0; launch < figures["ready_ms_busy"].size(); ++launch)
    over += overGoal("ready_ms", launch) || overGoal("letter_ms", launch) ? 1 : 0;
  state.counters["launches_over_goal"] = over;
}
BENCHMARK(BM_FirstListBesideABusyProgram)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ListPopAfterLaunch(benchmark::State& state) {
  launches(state, "pop", "pop_gap_ms", [](std::map<std::string, double>& launch) {
    return launch["pop_gap_ms"] > launch["refresh_ms"] + kFramePacingMarginMs ||
           launch["after_pop_turn_ms"] > kFrameGoalMs;
  });
}
BENCHMARK(BM_ListPopAfterLaunch)
    ->Arg(50000)
    ->Arg(100000)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
