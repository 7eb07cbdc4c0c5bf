#include "app/universal/classes/feature_list_contents.h"

#include "app/universal/classes/class_feature_list.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/object/object_duplicates.h"
#include "framework/effects/dnd_special_effect_type.h"

namespace velmora {

using quorin::DnDSpecialEffectType;

std::vector<UVLSpell> expandedSpellsOf(const UVLFeatureContainerList& features) {
  std::vector<UVLSpell> result;
  for (const auto& feature : features) {
    std::vector<UVLSpell> added;
    for (const auto& effect : feature->getSpellEffects())
      if (effect->type == DnDSpecialEffectType::expandedSpellList)
        added.insert(added.end(), effect->customSpells.begin(), effect->customSpells.end());
    const auto distinct = removeDuplicates(added);
    result.insert(result.end(), distinct.begin(), distinct.end());
  }
  return result;
}

std::int64_t spellEffectCount(const UVLFeatureContainerList& features) {
  std::int64_t count = 0;
  for (const auto& feature : features)
    count += static_cast<std::int64_t>(feature->getSpellEffects().size());
  return count;
}

std::int64_t specialEffectCount(const UVLFeatureContainerList& features) {
  std::int64_t count = 0;
  for (const auto& feature : features)
    count += feature->numberOfEffects();
  return count;
}

std::vector<std::pair<std::int64_t, std::string>> featureSummary(const UVLFeatureContainerList& features) {
  auto sorted = features;
  sortByFeatureOrder(sorted);
  std::vector<std::pair<std::int64_t, std::string>> summary;
  for (const auto& feature : sorted)
    summary.emplace_back(featureOrderLevel(*feature), feature->name());
  return summary;
}

std::vector<std::string> spellNames(const std::vector<UVLSpell>& spells) {
  std::vector<std::string> names;
  for (const UVLSpell& spell : spells)
    names.push_back(spell.name());
  return names;
}

} // namespace velmora
