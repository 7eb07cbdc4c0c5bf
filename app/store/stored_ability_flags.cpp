#include "app/store/stored_ability_flags.h"

namespace velmora {

using quorin::DnDStats;

std::span<const AbilityFlag> abilityFlags() {
  using Stats = CustomPSpecialEffectStats;
  static constexpr AbilityFlag kFlags[] = {
      {DnDStats::strength, &Stats::strength, &Stats::setStrength},
      {DnDStats::dexterity, &Stats::dexterity, &Stats::setDexterity},
      {DnDStats::constitution, &Stats::constitution, &Stats::setConstitution},
      {DnDStats::intelligence, &Stats::intelligence, &Stats::setIntelligence},
      {DnDStats::wisdom, &Stats::wisdom, &Stats::setWisdom},
      {DnDStats::charisma, &Stats::charisma, &Stats::setCharisma}};
  return kFlags;
}

std::vector<DnDStats> statIndexes(const CustomPSpecialEffectStats* record) {
  std::vector<DnDStats> stats;
  if (record == nullptr) return stats;
  for (const auto& flag : abilityFlags())
    if ((record->*flag.get)()) stats.push_back(flag.stat);
  return stats;
}

} // namespace velmora
