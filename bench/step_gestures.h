#pragma once

// The figures of a scenario replayed step by step: each step's wall time and the gestures it is made
// of (see EveningProgram::takeGestureTimes), medians over the runs, printed one row a step with the
// slowest gesture beside the bar every gesture must meet, and the longest turn of work done beside
// the user, which a tap could wait for (a frame at most). The step's three slowest gestures follow,
// each by its place in the step (counted from 1), to show which one to look at.

#include "bench/median.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::bench {

class StepGestures {
public:
  static constexpr double kGestureBarMs = 100;
  static constexpr double kBesideTurnBarMs = 1000.0 / 60;

  /// One run of `step`: its wall time, the gestures timed in it and its longest turn beside the user.
  void add(const std::string& step, double milliseconds, const std::vector<double>& gestures,
           double longestBesideTurn = 0) {
    if (!steps_.contains(step)) order_.push_back(step);
    Step& figures = steps_[step];
    figures.runs.push_back(milliseconds);
    figures.slowestGestures.push_back(gestures.empty() ? 0 : *std::ranges::max_element(gestures));
    figures.overBar.push_back(static_cast<double>(
        std::ranges::count_if(gestures, [](double took) { return took > kGestureBarMs; })));
    figures.gestures = gestures.size();
    figures.gestureRuns.push_back(gestures);
    figures.longestBesideTurns.push_back(longestBesideTurn);
  }

  /// The median of `step`'s runs; 0 when it never ran.
  double stepMedian(const std::string& step) const {
    const auto found = steps_.find(step);
    return found == steps_.end() ? 0 : median(found->second.runs);
  }

  /// Prints the table and the totals and sets the state's counters: slowest_step_ms,
  /// slowest_gesture_ms, gestures_over_goal, longest_beside_turn_ms and total_ms.
  void report(benchmark::State& state) const {
    std::fprintf(stderr, "%-70s %10s %9s %12s %5s %7s %5s  %s\n", "step", "median ms", "gestures",
                 "slowest one", "bar", "beside", "bar", "slowest three (#place: median ms)");
    double total = 0;
    double slowestStep = 0;
    double slowestGesture = 0;
    double overBar = 0;
    double longestBeside = 0;
    std::string slowestGestureStep;
    for (const std::string& name : order_) {
      const Step& step = steps_.at(name);
      const double took = median(step.runs);
      const double slowestOne = median(step.slowestGestures);
      total += took;
      slowestStep = std::max(slowestStep, took);
      if (slowestOne > slowestGesture) {
        slowestGesture = slowestOne;
        slowestGestureStep = name;
      }
      overBar += median(step.overBar);
      const double beside = median(step.longestBesideTurns);
      longestBeside = std::max(longestBeside, beside);
      std::fprintf(stderr, "%-70s %10.1f %9zu %12.1f %5s %7.1f %5s  %s\n", name.c_str(), took, step.gestures,
                   slowestOne, slowestOne <= kGestureBarMs ? "ok" : "MISS", beside,
                   beside <= kBesideTurnBarMs ? "ok" : "MISS", slowestPlaces(step).c_str());
    }
    std::fprintf(stderr,
                 "slowest step: %.1f ms; slowest gesture: %.1f ms (%s); gestures over %.0f ms: %.0f; "
                 "longest turn beside the user: %.1f ms; whole: %.1f ms\n",
                 slowestStep, slowestGesture, slowestGestureStep.c_str(), kGestureBarMs, overBar,
                 longestBeside, total);
    state.counters["slowest_step_ms"] = slowestStep;
    state.counters["slowest_gesture_ms"] = slowestGesture;
    state.counters["gestures_over_goal"] = overBar;
    state.counters["longest_beside_turn_ms"] = longestBeside;
    state.counters["total_ms"] = total;
  }

private:
  struct Step;

  /// The three gestures of `step` with the longest median over the runs, by place; runs whose
  /// gesture count differs from the last run's are left out of the medians.
  static std::string slowestPlaces(const Step& step) {
    std::vector<std::pair<double, std::size_t>> places;
    for (std::size_t place = 0; place < step.gestures; ++place) {
      std::vector<double> took;
      for (const std::vector<double>& run : step.gestureRuns)
        if (run.size() == step.gestures) took.push_back(run[place]);
      places.emplace_back(median(took), place);
    }
    const std::size_t shown = std::min<std::size_t>(3, places.size());
    std::partial_sort(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(shown), places.end(),
                      std::greater<>());
    std::string text;
    for (std::size_t at = 0; at < shown; ++at) {
      char one[32];
      std::snprintf(one, sizeof one, "%s#%zu: %.1f", at == 0 ? "" : ", ", places[at].second + 1,
                    places[at].first);
      text += one;
    }
    return text;
  }

  struct Step {
    std::vector<double> runs;
    std::vector<double> slowestGestures;
    std::vector<double> overBar;
    std::vector<double> longestBesideTurns;
    std::vector<std::vector<double>> gestureRuns;
    std::size_t gestures = 0;
  };
  std::vector<std::string> order_;
  std::map<std::string, Step> steps_;
};

} // namespace velmora::bench
