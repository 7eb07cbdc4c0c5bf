#pragma once

// What races and subraces read alike: the ability-score increases (the stored choices as effects,
// the boosts among them, the readable line of fixed bonuses and boosts), the stored fixed bonuses,
// skill choices and speeds.

#include "app/store/velmora_model.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorin {
class VLSEAbilityScore;
}

namespace velmora {

class VLAbilityBoost;

/// Six stored bonuses, strength first.
template <class StoredRace>
std::vector<std::int64_t> storedAbilityBonuses(const StoredRace& stored) {
  return {stored.strBonus(), stored.dexBonus(), stored.conBonus(),
          stored.intBonus(), stored.wisBonus(), stored.chrBonus()};
}

/// The stored number of skill choices; -1 (left unset) counts as none.
template <class StoredRace>
std::int64_t storedSkillChoices(const StoredRace& stored) {
  return stored.numSkillProf() == -1 ? 0 : stored.numSkillProf();
}

/// Speed, climb, fly, hover, burrow, swim; six -1 without a stored movement.
std::vector<std::int64_t> storedMovementValues(const CustomPMovement* movement);

/// Each stored choice as an effect; choices that do not convert are left out.
std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>
abilityScoreEffectsFrom(const std::vector<CustomPNSpecialEffectObject*>& selections);
/// The distribute-points effects with points, as boosts.
std::vector<std::shared_ptr<VLAbilityBoost>>
abilityBoostsFrom(const std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>& selections);
/// The readable fixed bonuses (when there are any), then each boost's text, joined by ", ".
std::string abilityScoreIncreaseTexts(const std::vector<std::int64_t>& fixedBonuses,
                                      const std::vector<std::shared_ptr<VLAbilityBoost>>& boosts);

} // namespace velmora
