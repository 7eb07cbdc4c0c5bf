#include "app/universal/content_kind/object_duplicates.h"

#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "framework/support/match_rule.h"

#include <algorithm>

namespace velmora {

UVLFeatureContainerList removeDuplicates(const UVLFeatureContainerList& featureContainers) {
  return partitionByKey(
      featureContainers, [](const auto& container) { return container->normalizedName(); }, true);
}

UVLFeatureContainerList duplicateFeatures(const UVLFeatureContainerList& featureContainers) {
  return partitionByKey(
      featureContainers, [](const auto& container) { return container->normalizedName(); }, false);
}

std::vector<UVLSpell> removeDuplicates(const std::vector<UVLSpell>& spells) {
  return partitionByKey(
      spells, [](const UVLSpell& spell) { return spell.identityKey(); }, true);
}

UVLObjectList removeDuplicates(const UVLObjectList& objects) {
  return partitionByKey(
      objects, [](const UVLObjectPtr& object) { return object->identityKey(); }, true);
}

std::vector<CustomPSpell*> removeDuplicates(const std::vector<CustomPSpell*>& customSpells) {
  return partitionByKey(
      customSpells, [](CustomPSpell* spell) { return spell; }, true);
}

std::vector<UVLDMScreenOption> duplicateScreenOptions(const std::vector<UVLDMScreenOption>& options) {
  return partitionByKey(
      options, [](const UVLDMScreenOption& option) { return option.identityKey(); }, false);
}

std::vector<quorin::DnDDamageTypes> removeDuplicates(const std::vector<quorin::DnDDamageTypes>& damageTypes) {
  std::vector<quorin::DnDDamageTypes> unique;
  for (const quorin::DnDDamageTypes type : damageTypes)
    if (std::find(unique.begin(), unique.end(), type) == unique.end()) unique.push_back(type);
  return unique;
}

} // namespace velmora
