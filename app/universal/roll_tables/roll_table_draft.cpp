/*
 * Holds an editable copy of a roll table and works out which rolls of its die the options cover.
 * The coverage questions go through uncoveredIntervals, which walks the merged output of
 * coveredIntervals, so they agree on clipping and overlaps. The fills turn those gaps into options
 * with no text, while the range checks compare a pair with the options directly. Answers are
 * computed from tempOptions and the current die on each call, so an edit needs no refresh step.
 */
#include "app/universal/roll_tables/roll_table_draft.h"

#include "platform/foundation/log.h"

#include <algorithm>

namespace velmora {

using platform::foundation::log;

namespace {

using Interval = std::pair<std::int64_t, std::int64_t>;

/// The rolls of the die each option covers, clipped to the die, sorted and merged. Options whose
/// last roll lies below their first cover nothing. Walking intervals rather than single rolls keeps
/// every check short on a large die.
std::vector<Interval> coveredIntervals(const std::vector<std::shared_ptr<VLCustomRollTableOption>>& options,
                                       std::int64_t highest) {
  std::vector<Interval> intervals;
  for (const auto& option : options) {
    // On a d4, 0-3 is clipped to 1-3, while 5-8 becomes first 5 and last 4 and is dropped.
    const std::int64_t first = std::max<std::int64_t>(option->lower, 1);
    const std::int64_t last = std::min(option->end(), highest);
    if (first <= last) intervals.emplace_back(first, last);
  }
  // The merge below compares only with the last merged interval, so it needs ascending first
  // rolls.
  std::ranges::sort(intervals);
  std::vector<Interval> merged;
  for (const Interval& interval : intervals) {
    // The + 1 also joins intervals that merely touch: 1-3 and 4-6 become 1-6. Taking the larger
    // end keeps 1-6 whole when 2-3 follows it.
    if (!merged.empty() && interval.first <= merged.back().second + 1)
      merged.back().second = std::max(merged.back().second, interval.second);
    else
      merged.push_back(interval);
  }
  return merged;
}

/// The gaps between the covered intervals on 1 to `highest`.
std::vector<Interval> uncoveredIntervals(const std::vector<std::shared_ptr<VLCustomRollTableOption>>& options,
                                         std::int64_t highest) {
  std::vector<Interval> gaps;
  // `next` is the lowest roll not yet accounted for. On a d10 with 1-2, 5 and 9 covered, the gaps
  // come out as 3-4, 6-8 and 10.
  std::int64_t next = 1;
  for (const Interval& covered : coveredIntervals(options, highest)) {
    if (covered.first > next) gaps.emplace_back(next, covered.first - 1);
    next = covered.second + 1;
  }
  // Covered intervals that reach the highest roll leave `next` one past it, so no gap is added
  // here.
  if (next <= highest) gaps.emplace_back(next, highest);
  return gaps;
}

std::shared_ptr<VLCustomRollTableOption> emptyOption(std::int64_t lower, std::optional<std::int64_t> upper) {
  return std::make_shared<VLCustomRollTableOption>(lower, upper, std::string(), nullptr);
}

} // namespace

RollTableDraft::RollTableDraft() : tempDiceType(std::make_shared<quorin::VLDice>(20)) {}

// The default constructor runs first, so a null `previous` simply leaves its d20 and "Result" in
// place.
RollTableDraft::RollTableDraft(const VLCustomRollTable* previous) : RollTableDraft() {
  if (!previous) return;
  setSides(previous->type);
  tempTableHeader = previous->name;
  for (const auto& option : previous->options)
    tempOptions.push_back(option->deepCopy());
}

void RollTableDraft::setSides(std::int64_t sides) {
  // Builds a new die instead of changing the held one, so another holder of the old pointer keeps
  // its faces.
  tempDiceType = std::make_shared<quorin::VLDice>(std::clamp<std::int64_t>(sides, 1, kMostSides));
}

bool RollTableDraft::isValidRange(std::int64_t lower, std::int64_t upper) const {
  return isValidRange(lower, upper, std::nullopt);
}

bool RollTableDraft::isValidRange(std::int64_t lower, std::int64_t upper, const RangePair& replacing) const {
  return isValidRange(lower, upper, std::optional<RangePair>(replacing));
}

// Does the work for both public forms; without a pair to replace, no option is passed over.
bool RollTableDraft::isValidRange(std::int64_t lower, std::int64_t upper,
                                  const std::optional<RangePair>& replacing) const {
  if (upper < lower || lower > highestRoll() || upper > highestRoll()) return false;
  for (const auto& option : tempOptions) {
    // The replaced option is recognised by its range, not its identity, so every option with that
    // same range is passed over.
    if (replacing && option->lower == replacing->first && option->end() == replacing->second) {
      log("dont mind this pairing");
      continue;
    }
    // Both ends are inclusive, so sharing one roll is an overlap: 1-2 and 2-6 clash on 2.
    if (option->lower <= upper && option->end() >= lower) {
      log("invalid range : submitted pair (" + std::to_string(option->lower) + ", " +
          std::to_string(option->end()) + "), attempted new pair (" + std::to_string(lower) + ", " +
          std::to_string(upper) + ")");
      return false;
    }
  }
  return true;
}

bool RollTableDraft::coversAllRolls() const {
  return uncoveredIntervals(tempOptions, highestRoll()).empty();
}

std::optional<std::int64_t> RollTableDraft::firstUncoveredRoll() const {
  const auto gaps = uncoveredIntervals(tempOptions, highestRoll());
  if (gaps.empty()) return std::nullopt;
  return gaps.front().first;
}

std::optional<std::vector<std::int64_t>> RollTableDraft::uncoveredRolls() const {
  std::vector<std::int64_t> rolls;
  // Writes out each roll, so the list can be as long as the die has faces; uncoveredRuns stays
  // short on a large die.
  for (const auto& [first, last] : uncoveredIntervals(tempOptions, highestRoll()))
    for (std::int64_t roll = first; roll <= last; ++roll)
      rolls.push_back(roll);
  if (rolls.empty()) return std::nullopt;
  return rolls;
}

std::optional<RollRuns> RollTableDraft::uncoveredRuns() const {
  RollRuns runs;
  for (const auto& [first, last] : uncoveredIntervals(tempOptions, highestRoll())) {
    log("start streak");
    if (last < highestRoll()) log("end of streak");
    runs.starts.push_back(first);
    runs.ends.push_back(last);
  }
  if (runs.starts.empty()) return std::nullopt;
  return runs;
}

std::vector<std::shared_ptr<VLCustomRollTableOption>> RollTableDraft::validOptions() const {
  std::vector<std::shared_ptr<VLCustomRollTableOption>> valid;
  // Each option is tested against the others by naming its own range as the replaced one;
  // otherwise it would clash with itself.
  for (const auto& option : tempOptions)
    if (isValidRange(option->lower, option->end(), RangePair{option->lower, option->end()}))
      valid.push_back(option);
  return valid;
}

void RollTableDraft::sortOptions() {
  std::ranges::stable_sort(tempOptions, {}, [](const auto& option) { return option->lower; });
}

void RollTableDraft::fillWithSingles() {
  // The rolls are collected before tempOptions grows, so the new options do not affect the gaps
  // being filled.
  const auto rolls = uncoveredRolls();
  if (!rolls) return;
  for (const std::int64_t roll : *rolls)
    tempOptions.push_back(emptyOption(roll, std::nullopt));
  sortOptions();
}

void RollTableDraft::fillWithRuns() {
  const auto runs = uncoveredRuns();
  if (!runs) return;
  // `starts` and `ends` are filled in pairs, so one index serves both. A run of one roll gets an
  // upper equal to its lower, not an empty one.
  for (std::size_t index = 0; index < runs->starts.size(); ++index)
    tempOptions.push_back(emptyOption(runs->starts[index], runs->ends[index]));
  sortOptions();
}

std::vector<std::shared_ptr<VLCustomRollTableOption>>
RollTableDraft::insideDie(const std::vector<std::shared_ptr<VLCustomRollTableOption>>& options) const {
  std::vector<std::shared_ptr<VLCustomRollTableOption>> inside;
  // An option partly off the die is left out whole, not clipped: 5-9 is dropped on a d6.
  for (const auto& option : options)
    if (option->lower >= 1 && option->end() <= sides()) inside.push_back(option);
  return inside;
}

std::shared_ptr<VLCustomRollTable> RollTableDraft::table() const {
  std::vector<std::shared_ptr<VLCustomRollTableOption>> options;
  // Takes every option of the draft, including ones validOptions would leave out.
  for (const auto& option : tempOptions)
    options.push_back(option->deepCopy());
  return std::make_shared<VLCustomRollTable>(tempTableHeader, sides(), std::move(options));
}

} // namespace velmora
