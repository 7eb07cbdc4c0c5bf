#pragma once

// The ability-score increases that races and subraces share: the stored choices as effects, the
// boosts among them and the readable line of fixed bonuses and boosts.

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
