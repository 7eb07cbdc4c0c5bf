#pragma once

// The stored ability-flag record (`CustomPSpecialEffectStats`): one Boolean per ability, shared by
// dice modifiers, a class's primary and secondary abilities, a race's free ability bonuses and a
// weapon's attack abilities.

#include "app/store/velmora_model.h"
#include "framework/rules/dnd_stats.h"

#include <span>
#include <vector>

namespace velmora {

struct AbilityFlag {
  quorin::DnDStats::Case stat;
  bool (CustomPSpecialEffectStats::*get)() const;
  platform::foundation::Status (CustomPSpecialEffectStats::*set)(const bool&);
};

/// The six flags, strength to charisma (`any` has none).
std::span<const AbilityFlag> abilityFlags();

/// The abilities whose flag is set, strength to charisma; empty without a record.
std::vector<quorin::DnDStats> statIndexes(const CustomPSpecialEffectStats* record);

} // namespace velmora
