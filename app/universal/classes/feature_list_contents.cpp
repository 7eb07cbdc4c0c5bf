/*
 * Collects the spells that feature containers add through expanded-spell-list effects, and turns
 * spells into names; other kinds of spell effect are passed over.
 */
#include "app/universal/classes/feature_list_contents.h"

#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/effects/dnd_special_effect_type.h"

namespace velmora {

std::vector<UVLSpell> expandedSpellsInFeatureOrder(const UVLFeatureContainerList& features) {
  std::vector<UVLSpell> result;
  for (const auto& feature : features) {
    std::vector<UVLSpell> added;
    for (const auto& effect : feature->getSpellEffects())
      if (effect->type == quorin::DnDSpecialEffectType::expandedSpellList)
        added.insert(added.end(), effect->customSpells.begin(), effect->customSpells.end());
    // Repeats are removed from one feature's spells, gathered over all its effects, before they
    // join the result. Filtering the whole result instead would lose a spell that a second feature
    // adds too.
    const auto distinct = removeDuplicates(added);
    result.insert(result.end(), distinct.begin(), distinct.end());
  }
  return result;
}

std::vector<std::string> spellNames(const std::vector<UVLSpell>& spells) {
  std::vector<std::string> names;
  for (const UVLSpell& spell : spells)
    names.push_back(spell.name());
  return names;
}

} // namespace velmora
