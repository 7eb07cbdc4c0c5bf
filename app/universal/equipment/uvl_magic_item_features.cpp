// A magic item's property features and what they bring along for export and detail cards.

#include "app/universal/equipment/uvl_magic_item.h"

#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/effects/vlse_table.h"
#include "platform/foundation/log.h"

#include <memory>

namespace velmora {

using quorin::DnDFeatures;
using quorin::DnDFeatureType;

namespace {

// The caller passes the type because the two sources settle it differently: stored references go
// by the feature's level, while records use noLevelFeature throughout.
std::shared_ptr<UVLFeatureContainer> builtInProperty(DnDFeatures feature, DnDFeatureType type) {
  return std::make_shared<UVLFeatureContainer>(type, false, nullptr, feature, std::nullopt);
}

UVLFeatureContainerList storedPropertyFeatures(const CustomPMagicItem& entity) {
  UVLFeatureContainerList containers;
  for (const QuorinObject* reference : entity.stdProperties()) {
    const auto feature = DnDFeatures::actions().getFeatureFrom(reference->name());
    // A reference without a usable name is logged and skipped, so one bad entry does not cost the
    // item its other properties.
    if (!feature) {
      platform::foundation::log("failed to find");
      continue;
    }
    containers.push_back(builtInProperty(*feature, feature->level() ? DnDFeatureType::leveledFeature
                                                                    : DnDFeatureType::noLevelFeature));
  }
  // A home-made feature counts as leveled from level 1 up, so one whose level was never set is
  // unleveled.
  for (CustomPFeature* feature : entity.customProperties())
    containers.push_back(std::make_shared<UVLFeatureContainer>(
        feature->level() >= 1 ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature, true,
        feature, std::nullopt, std::nullopt));
  // Built-in features were added first and the sort is stable, so they lead among equal names.
  // Capitals come before small letters: Beacon, Darkvision, Rage, aura.
  stableSortByName(containers, [](const auto& container) { return container->name(); });
  return containers;
}

UVLFeatureContainerList builtInPropertyFeatures(const quorin::VLMagicItem& record) {
  UVLFeatureContainerList containers;
  if (!record.properties) return containers;
  // The record's own order is kept; unlike the stored properties, these are not sorted.
  for (const DnDFeatures feature : *record.properties)
    containers.push_back(builtInProperty(feature, DnDFeatureType::noLevelFeature));
  return containers;
}

template <class Element>
std::optional<std::vector<Element>> itemFeaturesNoneWhenEmpty(std::vector<Element> list) {
  if (list.empty()) return std::nullopt;
  return list;
}

} // namespace

UVLFeatureContainerList UVLMagicItem::propertyFeatures() const {
  UVLFeatureContainerList containers;
  if (isCustom) {
    if (const CustomPMagicItem* entity = liveEntity(customMagicItem))
      containers = storedPropertyFeatures(*entity);
  } else if (const auto record = magicItemRecordOf(magicItem)) {
    containers = builtInPropertyFeatures(*record);
  }
  // The name carries the bonus, as in "Crown +1". The containers are made anew on each call, so
  // writing the parent into them changes no list handed out earlier.
  const std::string parentName = name();
  for (const auto& container : containers) {
    container->parentName = parentName;
    container->parentType = UVLType::magicItem;
  }
  return containers;
}

std::optional<std::vector<CustomPSpell*>> UVLMagicItem::customSpellsOfFeatures() const {
  if (!isCustom || liveEntity(customMagicItem) == nullptr) return std::nullopt;
  std::vector<CustomPSpell*> spells;
  // Built-in properties are asked as well, unlike in customFeaturesForExport.
  for (const auto& container : propertyFeatures())
    if (const auto named = container->customSpellsOfEffects())
      spells.insert(spells.end(), named->begin(), named->end());
  // Two features may name the same spell, so duplicates go before the test for an empty list.
  return itemFeaturesNoneWhenEmpty(removeDuplicates(spells));
}

std::optional<std::vector<CustomPFeature*>> UVLMagicItem::customFeaturesForExport() const {
  if (!isCustom || liveEntity(customMagicItem) == nullptr) return std::nullopt;
  std::vector<CustomPFeature*> features;
  for (const auto& container : propertyFeatures()) {
    // Only home-made properties are searched, and only what hangs below them is gathered; the
    // property itself is not added.
    if (!container->isCustom) continue;
    // A variant without a stored feature behind it, such as the built-in "Rage", has a null
    // customFeature and is left out. No variants at all counts as an empty list.
    for (const auto& subFeature : container->customSubFeatures().value_or(UVLFeatureContainerList{}))
      if (subFeature->customFeature != nullptr) features.push_back(subFeature->customFeature);
  }
  return itemFeaturesNoneWhenEmpty(std::move(features));
}

std::vector<UVLMagicItemPropertyTable> UVLMagicItem::propertyTables() const {
  std::vector<UVLMagicItemPropertyTable> tables;
  // Works for built-in and home-made items alike. A table without a name is skipped, because the
  // result's name is a plain string that needs a value.
  for (const auto& container : propertyFeatures())
    for (const auto& table : container->getTableEffects())
      if (table->name) tables.push_back({*table->name, table->additionalInfo, table->rows});
  return tables;
}

} // namespace velmora
