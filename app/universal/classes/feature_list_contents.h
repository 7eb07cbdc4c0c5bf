#pragma once

// What a list of feature containers holds beyond the features themselves: the spells their
// expanded-spell-list effects add, the home-made spells and features they depend on, and their
// effect counts. Classes and subclasses describe, summarise and export themselves through these.

#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/forward.h"
#include "app/universal/spells/uvl_spell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// Per feature in order, the spells of its expanded-spell-list effects without repeats (same name);
/// a spell that two features add stays twice.
std::vector<UVLSpell> expandedSpellsOf(const UVLFeatureContainerList& features);

/// Spell-list effects over all features.
std::int64_t spellEffectCount(const UVLFeatureContainerList& features);
/// Stored special effects over all features.
std::int64_t specialEffectCount(const UVLFeatureContainerList& features);

/// (level, name) of each feature in feature order (the level of a leveled feature, else 0).
std::vector<std::pair<std::int64_t, std::string>> featureSummary(const UVLFeatureContainerList& features);

/// The spells' names, "error" for a spell without a source.
std::vector<std::string> spellNames(const std::vector<UVLSpell>& spells);

} // namespace velmora
