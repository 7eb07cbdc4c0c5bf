/*
 * Keeps a fixed table of level patterns and turns the picked one into unfinished spell effects and
 * a confirming message.
 */
#include "app/creators/feature/feature_spell_templates.h"

#include "framework/effects/dnd_special_effect_type.h"

#include <memory>

namespace velmora {

const std::vector<FeatureSpellTemplate>& featureSpellTemplates() {
  static const std::vector<FeatureSpellTemplate> templates = {
      {"1, 3", "Racial 1", {1, 3}, 1},
      {"1, 3, 5", "Racial 2", {1, 3, 5}, 1},
      {"1, 3, 5, 7, 9", "Cleric", {1, 3, 5, 7, 9}, 2},
      {"3, 5, 9, 13, 17", "Paladin", {3, 5, 9, 13, 17}, 2}};
  return templates;
}

SharedEffects<VLSESpells> spellTemplateEffects(const FeatureSpellTemplate& pattern) {
  SharedEffects<VLSESpells> effects;
  for (const std::int64_t level : pattern.levels) {
    // The `true` makes this a custom choice with no spells yet, which spellEffectsFault refuses
    // until some are added. Cleric gives five such effects, each with i1 at 2.
    auto effect = std::make_shared<VLSESpells>(true);
    effect->level = level;
    effect->i1 = pattern.choices;
    effect->type = quorin::DnDSpecialEffectType::select;
    effects.push_back(std::move(effect));
  }
  return effects;
}

std::string spellTemplateMessage(const FeatureSpellTemplate& pattern) {
  return "You have replaced your spell list with the " + pattern.name + " Template (pick " +
         std::to_string(pattern.choices) + " at levels " + pattern.label + ").";
}

} // namespace velmora
