/*
 * Converts stored race data into the values that races and subraces show. Ability increases pass
 * through in steps: stored choices become effects, effects become boosts, and boosts join the
 * fixed bonuses in one line of text. Entries that cannot be converted drop out on the way, so a
 * result may be shorter than its input.
 */
#include "app/universal/races/race_traits.h"

#include "app/store/live_entity.h"
#include "app/universal/races/vl_ability_boost.h"
#include "app/universal/stored_effects/rule_effect_readers.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"

namespace velmora {

std::vector<std::int64_t> storedMovementValues(const CustomPMovement* movement) {
  // Keeps the same six positions as a live movement, so callers can index the result without
  // checking its size.
  if (!liveEntity(movement)) return std::vector<std::int64_t>(6, -1);
  return {movement->speed(), movement->climb(),  movement->fly(),
          movement->hover(), movement->burrow(), movement->swim()};
}

std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>
abilityScoreEffectsFrom(const std::vector<CustomPNSpecialEffectObject*>& selections) {
  std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> effects;
  for (const CustomPNSpecialEffectObject* selection : selections)
    if (auto effect = makeAbilityScoreEffect(selection)) effects.push_back(std::move(effect));
  return effects;
}

std::vector<std::shared_ptr<VLAbilityBoost>>
abilityBoostsFrom(const std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>& selections) {
  std::vector<std::shared_ptr<VLAbilityBoost>> boosts;
  // Skips null entries as well as effects that yield no boost, so the result holds no null
  // pointers and the text step can use each boost directly.
  for (const auto& selection : selections)
    if (auto boost = selection ? VLAbilityBoost::fromAbilityScore(*selection) : nullptr)
      boosts.push_back(std::move(boost));
  return boosts;
}

std::string abilityScoreIncreaseTexts(const std::vector<std::int64_t>& fixedBonuses,
                                      const std::vector<std::shared_ptr<VLAbilityBoost>>& boosts) {
  // The fixed bonuses lead the line and the boosts follow in their given order.
  std::vector<std::string> texts{quorin::DnDStats::actions().getReadableStatsFrom(fixedBonuses, 0, {})};
  for (const auto& boost : boosts)
    texts.push_back(boost->readableText());
  return quorin::joinedText(texts, ", ");
}

} // namespace velmora
