/*
 * Turns a list of feature containers into what the race, subrace and background code needs from
 * it: stamped containers, lists of home-made spells and features, detail text and a summary. Each
 * function walks the containers in the given order and passes on what the container itself
 * reports. Only preparedForCache changes the containers; the summary sorts a copy, so the caller's
 * order stays as it was.
 */
#include "app/universal/races/building_block_features.h"

#include "app/store/live_entity.h"
#include "app/universal/classes/class_feature_list.h"
#include "app/universal/classes/feature_list_contents.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/look/dnd_font_tag.h"
#include "framework/models/vl_spell.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

namespace {

// Gives -1 when a home-made spell's entity is no longer live or no built-in spell is set, so such
// spells sort ahead of those of level 0 and up.
std::int64_t spellLevel(const UVLSpell& spell) {
  if (spell.isCustom) return liveEntity(spell.customSpell) ? spell.customSpell->level() : -1;
  return spell.spell ? spell.spell->object().level() : -1;
}

} // namespace

UVLFeatureContainerList preparedForCache(const UVLFeatureContainerList& containers,
                                         const std::string& parentName, UVLType parentType) {
  // The list is const but its containers are shared, so the stamps also show through the caller's
  // list and through any other holder of the same containers.
  for (const auto& container : containers) {
    container->cacheEffects();
    container->parentName = parentName;
    container->parentType = parentType;
    // Clears a level that an earlier stamping may have left behind.
    container->parentLevel = std::nullopt;
  }
  return containers;
}

std::vector<CustomPSpell*> customSpellsOfEffects(const UVLFeatureContainerList& containers) {
  std::vector<CustomPSpell*> spells;
  for (const auto& container : containers)
    if (auto named = container->customSpellsOfEffects())
      spells.insert(spells.end(), named->begin(), named->end());
  // Runs over the joined list, so a spell named by two different containers also appears once.
  return removeDuplicates(spells);
}

std::vector<CustomPFeature*> customFeaturesLedToBy(const UVLFeatureContainerList& containers) {
  std::vector<CustomPFeature*> features;
  for (const auto& container : containers)
    if (auto subFeatures = container->customSubFeatures())
      for (const auto& subFeature : *subFeatures)
        if (subFeature->customFeature) features.push_back(subFeature->customFeature);
  return features;
}

std::string sectionHeading(const std::string& title, bool plain) {
  return plain ? title : quorin::DnDFontTag::mediumS + title + quorin::DnDFontTag::mediumE;
}

std::string detailSection(const std::string& title, const std::string& body, bool plain) {
  return sectionHeading(title, plain) + "\r\n" + body;
}

std::vector<std::string> featureSections(const UVLFeatureContainerList& containers, bool plain) {
  std::vector<std::string> sections;
  for (const auto& container : containers)
    sections.push_back(container->descriptionSections(true, true, false, plain));
  return sections;
}

ContentSummary featureSummary(const std::string& name, const UVLFeatureContainerList& features,
                              std::size_t expandedSpellsCount) {
  ContentSummary summary;
  summary.name = name;
  summary.featureCount = static_cast<std::int64_t>(features.size());
  // Sorting this copy leaves the argument untouched.
  UVLFeatureContainerList sorted = features;
  sortByFeatureOrder(sorted);
  for (const auto& container : sorted)
    summary.features.emplace_back(featureOrderLevel(*container), container->name());
  for (const auto& container : features) {
    // Counts the spell effects, not the spells in them: one effect listing two spells adds 1.
    summary.spellOptionsCount += static_cast<std::int64_t>(container->getSpellEffects().size());
    summary.specialEffectOptionsCount += container->numberOfEffects();
  }
  summary.expandedSpellsCount = static_cast<std::int64_t>(expandedSpellsCount);
  return summary;
}

std::vector<UVLSpell> expandedSpellsOf(const UVLFeatureContainerList& containers) {
  std::vector<UVLSpell> spells = expandedSpellsInFeatureOrder(containers);
  // Stability keeps feature order within a level: levels 3, 1, 3 become 1, 3, 3 with the two level
  // 3 spells in their former order.
  std::stable_sort(spells.begin(), spells.end(), [](const UVLSpell& lhs, const UVLSpell& rhs) {
    return spellLevel(lhs) < spellLevel(rhs);
  });
  return spells;
}

} // namespace velmora
