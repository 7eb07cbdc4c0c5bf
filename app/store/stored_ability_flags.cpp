/*
 * Reads and creates ability-flag records by walking the one table in `abilityFlags`, so both
 * record types give their abilities in table order, whatever order they were written in.
 */
#include "app/store/stored_ability_flags.h"

#include "app/store/core_data_stack.h"

namespace velmora {

using quorin::DnDStats;

namespace {

// Each flag is tested once, so the result holds an ability at most once and six at most.
template <class Record>
std::vector<DnDStats> flaggedStats(const Record* record) {
  std::vector<DnDStats> stats;
  if (record == nullptr) return stats;
  for (const auto& flag : abilityFlags<Record>())
    if ((record->*flag.get)()) stats.push_back(flag.stat);
  return stats;
}

} // namespace

std::vector<DnDStats> statIndexes(const CustomPSpecialEffectStats* record) {
  return flaggedStats(record);
}

std::vector<DnDStats> statIndexes(const CustomPSpecialEffectSavingThrows* record) {
  return flaggedStats(record);
}

CustomPSpecialEffectSavingThrows* createAbilityFlags(const std::vector<DnDStats>& stats) {
  if (stats.empty()) return nullptr;
  auto* record =
      CoreDataStack::persistentContainer().viewContext().insert<CustomPSpecialEffectSavingThrows>();
  setAbilityFlags(*record, stats);
  return record;
}

} // namespace velmora
