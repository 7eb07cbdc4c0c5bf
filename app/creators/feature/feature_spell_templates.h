#pragma once

// The common patterns of spell choices a leveled feature starts from: one "Spell Selection"
// effect per level of the pattern, each a number of choices from a list still to be filled.

#include "app/universal/effects/vlse_spells.h"
#include "app/universal/stored_effects/feature_special_effects.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct FeatureSpellTemplate {
  /// The menu's title: the levels.
  std::string label;
  std::string name;
  std::vector<std::int64_t> levels;
  /// The spells to choose at each level.
  std::int64_t choices;
};

/// The four templates, in menu order.
const std::vector<FeatureSpellTemplate>& featureSpellTemplates();
/// The template's effects, in ascending level: custom choices from an empty list.
SharedEffects<VLSESpells> spellTemplateEffects(const FeatureSpellTemplate& pattern);
/// "You have replaced your spell list with the Cleric Template (pick 2 at levels 1, 3, 5, 7, 9)."
std::string spellTemplateMessage(const FeatureSpellTemplate& pattern);

} // namespace velmora
