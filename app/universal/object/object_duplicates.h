#pragma once

// Repeats in lists of universal content: the list once per identity, first occurrence kept in
// place, and the repeats themselves in list order.

#include "app/screens/dm/uvl_dm_screen_option.h"
#include "app/universal/forward.h"
#include "framework/rules/dnd_damage_types.h"

#include <vector>

namespace velmora {

struct DnDImportCustomFeature;

/// Containers once per name (lower-cased, then trimmed).
UVLFeatureContainerList removeDuplicates(const UVLFeatureContainerList& featureContainers);
/// The containers whose name an earlier container of the list already carries.
UVLFeatureContainerList duplicateFeatures(const UVLFeatureContainerList& featureContainers);
/// Each damage type once, in order of first appearance.
std::vector<quorin::DnDDamageTypes> removeDuplicates(const std::vector<quorin::DnDDamageTypes>& damageTypes);

/// Spells once per name (lower-cased, then trimmed).
std::vector<UVLSpell> removeDuplicates(const std::vector<UVLSpell>& spells);
/// Objects once per identity: kind and name (lower-cased, then trimmed).
UVLObjectList removeDuplicates(const UVLObjectList& objects);
/// Stored spells once per stored object.
std::vector<CustomPSpell*> removeDuplicates(const std::vector<CustomPSpell*>& customSpells);
/// Imported features once per name, lower-cased but not trimmed.
std::vector<DnDImportCustomFeature>
removeDuplicates(const std::vector<DnDImportCustomFeature>& featureRecords);
/// The imported features whose name (lower-cased, not trimmed) an earlier record already carries.
std::vector<DnDImportCustomFeature>
duplicateFeatureRecords(const std::vector<DnDImportCustomFeature>& featureRecords);
/// The options equal (same trimmed name, same tile kind) to an earlier option of the list.
std::vector<UVLDMScreenOption> duplicateScreenOptions(const std::vector<UVLDMScreenOption>& options);

} // namespace velmora
