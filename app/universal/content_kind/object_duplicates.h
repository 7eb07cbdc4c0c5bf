#pragma once

// Repeats in lists of universal content: the list once per identity, first occurrence kept in
// place, and the repeats themselves in list order. Each kind's filter is defined beside its kind
// (the objects' with the object), so that this header stays below them all.

#include "app/universal/forward.h"
#include "framework/rules/dnd_damage_types.h"

#include <unordered_set>
#include <vector>

namespace velmora {

/// The first occurrence of each key (`keepFirst`) or the later ones, in list order.
template <typename Item, typename KeyOf>
std::vector<Item> partitionByKey(const std::vector<Item>& items, KeyOf keyOf, bool keepFirst) {
  std::vector<Item> kept;
  std::unordered_set<decltype(keyOf(items.front()))> seen;
  for (const Item& item : items)
    if (seen.insert(keyOf(item)).second == keepFirst) kept.push_back(item);
  return kept;
}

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
/// The options equal (same trimmed name, same tile kind) to an earlier option of the list.
std::vector<UVLDMScreenOption> duplicateScreenOptions(const std::vector<UVLDMScreenOption>& options);

} // namespace velmora
