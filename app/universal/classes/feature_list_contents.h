#pragma once

// The spells a list of feature containers adds through expanded-spell-list effects, as classes and
// subclasses list them.

#include "app/universal/forward.h"
#include "app/universal/spells/uvl_spell.h"

#include <string>
#include <vector>

namespace velmora {

/// Per feature in order, the spells of its expanded-spell-list effects without repeats (same name);
/// a spell that two features add stays twice.
std::vector<UVLSpell> expandedSpellsInFeatureOrder(const UVLFeatureContainerList& features);

/// The spells' names, "error" for a spell without a source.
std::vector<std::string> spellNames(const std::vector<UVLSpell>& spells);

} // namespace velmora
