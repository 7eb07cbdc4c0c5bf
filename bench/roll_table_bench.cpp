// User roll tables: a roll on a 1,000-row table whose rows each roll three levels of nested tables
// with inline dice, and the coverage checks of a d1000 table the editor runs before handing a table
// back.

#include "app/universal/roll_tables/roll_table_draft.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"
#include "platform/foundation/random_source.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::VLCustomRollTable;
using velmora::VLCustomRollTableOption;

/// A table of `faces` single-roll rows with inline dice and an object, each row rolling `nested`.
std::shared_ptr<VLCustomRollTable> tableOf(std::int64_t faces,
                                           const std::shared_ptr<VLCustomRollTable>& nested) {
  std::vector<std::shared_ptr<VLCustomRollTableOption>> options;
  for (std::int64_t roll = 1; roll <= faces; ++roll)
    options.push_back(std::make_shared<VLCustomRollTableOption>(
        roll, std::nullopt, "Row " + std::to_string(roll) + " gives ###2d6+3### gold and @@@Goblin@@@",
        nested));
  return std::make_shared<VLCustomRollTable>("Level " + std::to_string(faces), faces, std::move(options));
}

void BM_RollNestedTable(benchmark::State& state) {
  // Three levels below the 1,000 rows: d10, then d6, then d4.
  const auto table = tableOf(1000, tableOf(10, tableOf(6, tableOf(4, nullptr))));
  platform::foundation::SeededRandomSource source(53);
  for (auto _ : state)
    benchmark::DoNotOptimize(table->roll(source));
}
BENCHMARK(BM_RollNestedTable)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

void BM_CoverageOfD1000(benchmark::State& state) {
  velmora::RollTableDraft draft;
  draft.setSides(1000);
  // Filled with single rolls from the top down, as "Fill - Many" would leave them before sorting.
  for (std::int64_t roll = 1000; roll >= 1; --roll)
    draft.tempOptions.push_back(std::make_shared<VLCustomRollTableOption>(roll, std::nullopt, "", nullptr));
  for (auto _ : state) {
    benchmark::DoNotOptimize(draft.coversAllRolls());
    benchmark::DoNotOptimize(draft.firstUncoveredRoll());
    benchmark::DoNotOptimize(draft.uncoveredRuns());
  }
}
BENCHMARK(BM_CoverageOfD1000)->Unit(benchmark::kMicrosecond);

} // namespace
