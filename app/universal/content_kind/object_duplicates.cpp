/*
 * Filters repeats from stored-spell pointers and damage types, keeping the first of each in list
 * order.
 */
#include "app/universal/content_kind/object_duplicates.h"

#include <algorithm>

namespace velmora {

std::vector<CustomPSpell*> removeDuplicates(const std::vector<CustomPSpell*>& customSpells) {
  // The pointer is the key, so two separate stored spells with the same name both stay.
  return partitionByKey(
      customSpells, [](CustomPSpell* spell) { return spell; }, true);
}

std::vector<quorin::DnDDamageTypes> removeDuplicates(const std::vector<quorin::DnDDamageTypes>& damageTypes) {
  std::vector<quorin::DnDDamageTypes> unique;
  for (const quorin::DnDDamageTypes type : damageTypes)
    if (std::find(unique.begin(), unique.end(), type) == unique.end()) unique.push_back(type);
  return unique;
}

} // namespace velmora
