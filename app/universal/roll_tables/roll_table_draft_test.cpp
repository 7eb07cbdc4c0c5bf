/*
 * Checks the draft's coverage, range checks, fills, copying, die bounds and sorting against small
 * tables written as number pairs. `draft` builds the state from such pairs and `rangesOf` turns
 * options back into them, so expectations compare as plain values. A pair without an upper bound
 * stands for a single roll and stays distinct from one whose two bounds are equal.
 */
#include "app/universal/roll_tables/roll_table_draft.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using RowRanges = std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>>;

// Fills tempOptions directly and so skips the range checks, which lets a case hold overlapping,
// reversed or off-die options.
RollTableDraft draft(std::int64_t sides, const RowRanges& ranges) {
  RollTableDraft made;
  made.setSides(sides);
  for (const auto& [lower, upper] : ranges)
    made.tempOptions.push_back(std::make_shared<VLCustomRollTableOption>(lower, upper, "", nullptr));
  return made;
}

// Reads the stored `upper` rather than end(), so {4, none} and {4, 4} differ here although both
// cover only roll 4.
RowRanges rangesOf(const std::vector<std::shared_ptr<VLCustomRollTableOption>>& options) {
  RowRanges ranges;
  for (const auto& option : options)
    ranges.emplace_back(option->lower, option->upper);
  return ranges;
}

// Empty run lists mean that uncoveredRuns is expected to give no value, not a value with empty
// lists.
struct CoverageCase {
  std::int64_t sides;
  RowRanges options;
  bool covers;
  std::optional<std::int64_t> first;
  std::vector<std::int64_t> runStarts;
  std::vector<std::int64_t> runEnds;
};

TEST(RollTableDraft, FindsUncoveredRollsAndRuns) {
  // In the d10 case, 1-2, 5 and 9 leave 3-4, 6-8 and 10, hence starts 3, 6, 10 and ends 4, 8, 10.
  // The last case puts the only gap on the highest roll.
  const CoverageCase cases[] = {
      {20, {}, false, 1, {1}, {20}},
      {6, {{1, 3}, {4, 6}}, true, std::nullopt, {}, {}},
      {6, {{1, 2}, {2, 6}}, true, std::nullopt, {}, {}}, // overlaps do not matter
      {10, {{1, 2}, {5, std::nullopt}, {9, std::nullopt}}, false, 3, {3, 6, 10}, {4, 8, 10}},
      {4, {{1, 4}, {5, 8}}, true, std::nullopt, {}, {}},    // past the die does not matter
      {6, {{0, std::nullopt}, {4, 2}}, false, 1, {1}, {6}}, // upper below lower covers nothing
      {1000, {{1, 999}}, false, 1000, {1000}, {1000}},
  };
  for (const CoverageCase& c : cases) {
    const RollTableDraft made = draft(c.sides, c.options);
    EXPECT_EQ(made.coversAllRolls(), c.covers) << c.sides;
    EXPECT_EQ(made.firstUncoveredRoll(), c.first) << c.sides;
    const auto runs = made.uncoveredRuns();
    ASSERT_EQ(runs.has_value(), !c.runStarts.empty()) << c.sides;
    if (runs) {
      EXPECT_EQ(runs->starts, c.runStarts);
      EXPECT_EQ(runs->ends, c.runEnds);
    }
  }
  // The same gaps listed roll by roll: 2-3 on a d6 leaves 1 and 4 to 6, and full coverage gives no
  // value instead of an empty list.
  EXPECT_EQ(draft(6, {{2, 3}}).uncoveredRolls(), (std::vector<std::int64_t>{1, 4, 5, 6}));
  EXPECT_EQ(draft(6, {{1, 6}}).uncoveredRolls(), std::nullopt);
}

TEST(RollTableDraft, RangeChecksRefuseOverlapsAndRollsPastTheDie) {
  const RollTableDraft empty = draft(20, {});
  EXPECT_TRUE(empty.isValidRange(1, 20));
  EXPECT_TRUE(empty.isValidRange(20, 20));
  EXPECT_FALSE(empty.isValidRange(5, 4));
  EXPECT_FALSE(empty.isValidRange(3, 21));

  // Widening 3-5 to 3-6 stays clear of 7-8, but 3-7 meets it at 7. Without a replaced pair, 5-6 is
  // refused because 3-5 already holds 5.
  const RollTableDraft held = draft(20, {{3, 5}, {7, 8}});
  EXPECT_TRUE(held.isValidRange(3, 6, {3, 5}));
  platform::foundation::LogCapture log;
  EXPECT_FALSE(held.isValidRange(3, 7, {3, 5}));
  EXPECT_TRUE(log.contains("invalid range : submitted pair (7, 8), attempted new pair (3, 7)"));
  EXPECT_FALSE(held.isValidRange(5, 6));
}

TEST(RollTableDraft, InvalidOptionsAreThoseOverlappingOrPastTheDie) {
  // Both options hold roll 2, so each rules out the other and neither is kept.
  EXPECT_TRUE(draft(6, {{1, 2}, {2, 6}}).validOptions().empty());
  // Options with equal ranges do not rule each other out, because the check passes over every
  // option matching the pair.
  EXPECT_EQ(rangesOf(draft(6, {{4, std::nullopt}, {4, 4}}).validOptions()),
            (RowRanges{{4, std::nullopt}, {4, 4}}));
  // A single 0 is kept, as the check bounds rolls only from above.
  EXPECT_EQ(rangesOf(draft(6, {{0, std::nullopt}}).validOptions()), (RowRanges{{0, std::nullopt}}));
  EXPECT_EQ(rangesOf(draft(4, {{1, 4}, {5, 8}}).validOptions()), (RowRanges{{1, 4}}));
}

TEST(RollTableDraft, FillsAddSinglesOrRunsInOrder) {
  // Roll 1 and rolls 4 to 6 are uncovered, so four single options join 2-3, and the sort moves 1
  // ahead of it.
  RollTableDraft many = draft(6, {{2, 3}});
  many.fillWithSingles();
  EXPECT_EQ(rangesOf(many.tempOptions),
            (RowRanges{{1, std::nullopt}, {2, 3}, {4, std::nullopt}, {5, std::nullopt}, {6, std::nullopt}}));
  // The two gaps around 4-6 become one option each, 1-3 and 7-10, which completes the die.
  RollTableDraft few = draft(10, {{4, 6}});
  few.fillWithRuns();
  EXPECT_EQ(rangesOf(few.tempOptions), (RowRanges{{1, 3}, {4, 6}, {7, 10}}));
  EXPECT_TRUE(few.coversAllRolls());
}

TEST(RollTableDraft, EditsReachTheGivenTableOnlyThroughTheFinishedTable) {
  // The test keeps its own pointer to the option so that it can see whether edits of the draft
  // reach the original.
  auto option = std::make_shared<VLCustomRollTableOption>(1, 4, "Gold", nullptr);
  const VLCustomRollTable given("Loot", 4, {option});
  RollTableDraft editing(&given);
  EXPECT_EQ(editing.sides(), 4);
  EXPECT_EQ(editing.tempTableHeader, "Loot");
  editing.tempOptions[0]->result = "Silver";
  editing.tempOptions[0]->upper = 3;
  EXPECT_EQ(option->result, "Gold"); // a cancelled edit leaves the given table as it was
  EXPECT_EQ(option->upper, 4);

  const auto finished = editing.table();
  EXPECT_EQ(finished->name, "Loot");
  EXPECT_EQ(finished->type, 4);
  EXPECT_EQ(finished->options[0]->result, "Silver");
  // Copying also holds in the other direction: a table already handed out ignores later edits of
  // the draft.
  editing.tempOptions[0]->result = "Copper";
  EXPECT_EQ(finished->options[0]->result, "Silver");
}

TEST(RollTableDraft, KeepsTheDieOfAGivenTableWithinBounds) {
  // Too many faces are cut to the upper bound and 0 is raised to 1; a null table gives the default
  // d20.
  const VLCustomRollTable huge("Huge", 999'999'999'999, {});
  EXPECT_EQ(RollTableDraft(&huge).sides(), RollTableDraft::kMostSides);
  const VLCustomRollTable none("None", 0, {});
  EXPECT_EQ(RollTableDraft(&none).sides(), 1);
  EXPECT_EQ(RollTableDraft(nullptr).sides(), 20);
}

TEST(RollTableDraft, SortingIsStableByFirstRoll) {
  // Two options start at 4, and the single one must stay ahead of 4-4 because it was added first.
  RollTableDraft made = draft(6, {{4, std::nullopt}, {1, 2}, {4, 4}, {3, std::nullopt}});
  made.sortOptions();
  EXPECT_EQ(rangesOf(made.tempOptions), (RowRanges{{1, 2}, {3, std::nullopt}, {4, std::nullopt}, {4, 4}}));
}

} // namespace
