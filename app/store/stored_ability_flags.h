#pragma once

// The stored ability-flag records: one Boolean per ability. `CustomPSpecialEffectStats` serves dice
// modifiers, a class's primary and secondary abilities, a race's free ability bonuses and a weapon's
// attack abilities; `CustomPSpecialEffectSavingThrows` a class's saving throws. Both have the same
// six flags, so one table and one walk serve them.

#include "app/store/velmora_model.h"
#include "framework/rules/dnd_stats.h"

#include <span>
#include <vector>

namespace velmora {

template <class Record>
struct AbilityFlagOf {
  quorin::DnDStats::Case stat;
  bool (Record::*get)() const;
  platform::foundation::Status (Record::*set)(const bool&);
};
using AbilityFlag = AbilityFlagOf<CustomPSpecialEffectStats>;

/// The six flags of `Record`, strength to charisma (`any` has none).
template <class Record = CustomPSpecialEffectStats>
std::span<const AbilityFlagOf<Record>> abilityFlags() {
  using quorin::DnDStats;
  static constexpr AbilityFlagOf<Record> kFlags[] = {
      {DnDStats::strength, &Record::strength, &Record::setStrength},
      {DnDStats::dexterity, &Record::dexterity, &Record::setDexterity},
      {DnDStats::constitution, &Record::constitution, &Record::setConstitution},
      {DnDStats::intelligence, &Record::intelligence, &Record::setIntelligence},
      {DnDStats::wisdom, &Record::wisdom, &Record::setWisdom},
      {DnDStats::charisma, &Record::charisma, &Record::setCharisma}};
  return kFlags;
}

/// Sets the flag of each listed ability; `any` sets all six and ends the list. Flags of abilities
/// not listed are left as they are.
template <class Record>
void setAbilityFlags(Record& record, const std::vector<quorin::DnDStats>& stats) {
  for (const quorin::DnDStats stat : stats) {
    for (const auto& flag : abilityFlags<Record>())
      if (stat == quorin::DnDStats::any || stat == flag.stat)
        platform::foundation::checkSucceeded((record.*flag.set)(true), "a yes-or-no flag");
    if (stat == quorin::DnDStats::any) return;
  }
}

/// The abilities whose flag is set, strength to charisma; empty without a record.
std::vector<quorin::DnDStats> statIndexes(const CustomPSpecialEffectStats* record);
std::vector<quorin::DnDStats> statIndexes(const CustomPSpecialEffectSavingThrows* record);

/// A new saving-throw record in the view context flagging `stats`, unsaved and unlinked; none (and
/// nothing inserted) for an empty list.
CustomPSpecialEffectSavingThrows* createAbilityFlags(const std::vector<quorin::DnDStats>& stats);

} // namespace velmora
