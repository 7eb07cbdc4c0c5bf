#pragma once

// The fixed orders of content lists rebuilt from a stored effect's connectors, which the store hands
// out in no particular order. Names compare in plain text order (case-sensitive, upper case before
// lower case); every sort is stable.

#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/spells/uvl_spell.h"

#include <vector>

namespace velmora {

/// By level (cantrips first, values without a spell before them as level -1), then by name.
void sortSpellsByLevelThenName(std::vector<UVLSpell>& spells);
void sortEquipmentByName(std::vector<UVLEquipment>& equipment);
void sortLanguagesByName(std::vector<UVLLanguage>& languages);

} // namespace velmora
