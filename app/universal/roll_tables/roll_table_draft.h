#pragma once

// The working state of the roll-table editor: one die, the title of the results column and the
// options, with the checks of ranges and coverage. It works on copies: the table it starts from
// changes only when the finished table is handed back.

#include "app/universal/roll_tables/vl_custom_roll_table.h"
#include "framework/models/vl_dice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// Runs of rolls as two lists of equal length: where each starts and where it ends.
struct RollRuns {
  std::vector<std::int64_t> starts;
  std::vector<std::int64_t> ends;
};

class RollTableDraft {
public:
  /// A replaced option's first and last roll as they were when its prompt opened.
  using RangePair = std::pair<std::int64_t, std::int64_t>;

  /// The largest die the editor keeps: a table from a file may name more faces than its pickers
  /// offer, and its checks list every roll.
  static constexpr std::int64_t kMostSides = 1'000'000;

  /// Always one die without modifier.
  std::shared_ptr<quorin::VLDice> tempDiceType;
  std::string tempTableHeader = "Result";
  std::vector<std::shared_ptr<VLCustomRollTableOption>> tempOptions;

  /// One d20, "Result", no options.
  RollTableDraft();
  /// Copies of the table's die (1 to `kMostSides` faces), name and options; the defaults for none.
  explicit RollTableDraft(const VLCustomRollTable* previous);

  std::int64_t sides() const { return tempDiceType->type; }
  void setSides(std::int64_t sides);
  /// The highest roll of the die.
  std::int64_t highestRoll() const { return tempDiceType->max(); }

  bool isValidRange(std::int64_t lower, std::int64_t upper) const;
  /// As above, passing over every option whose range is the replaced pair.
  bool isValidRange(std::int64_t lower, std::int64_t upper, const RangePair& replacing) const;
  bool coversAllRolls() const;
  std::optional<std::int64_t> firstUncoveredRoll() const;
  /// Ascending; none when every roll is covered.
  std::optional<std::vector<std::int64_t>> uncoveredRolls() const;
  /// Ascending; none when every roll is covered.
  std::optional<RollRuns> uncoveredRuns() const;
  /// The options that lie inside the die and overlap no other option.
  std::vector<std::shared_ptr<VLCustomRollTableOption>> validOptions() const;
  /// Stable, by first roll.
  void sortOptions();

  /// One option per uncovered roll ("Fill - Many"), sorted in.
  void fillWithSingles();
  /// One option per uncovered run ("Fill - Few"), sorted in.
  void fillWithRuns();
  /// The options whose rolls all lie on the die, in their order.
  std::vector<std::shared_ptr<VLCustomRollTableOption>>
  insideDie(const std::vector<std::shared_ptr<VLCustomRollTableOption>>& options) const;

  /// A new table of the working state; options are copied, so later edits of the draft do not
  /// reach it.
  std::shared_ptr<VLCustomRollTable> table() const;

private:
  bool isValidRange(std::int64_t lower, std::int64_t upper, const std::optional<RangePair>& replacing) const;
};

} // namespace velmora
