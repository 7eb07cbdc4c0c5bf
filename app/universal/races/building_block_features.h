#pragma once

// What races, subraces and backgrounds do alike with their features: prepare them for a list's
// cache, gather what an export of home-made content needs, show them in the detail text and sum
// them up for the self-tests.

#include "app/store/velmora_model.h"
#include "app/universal/content_kind/content_summary.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/forward.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Gathers each container's effects and stamps it, for a list builder's cache.
UVLFeatureContainerList preparedForCache(const UVLFeatureContainerList& containers,
                                         const std::string& parentName, UVLType parentType);

/// The stored spells that the containers' effects name, the first of each entity kept.
std::vector<CustomPSpell*> customSpellsOfEffects(const UVLFeatureContainerList& containers);
/// For each home-made container: its home-made variants, then the home-made features its
/// free-feature effects grant, as stored features (repeats kept).
std::vector<CustomPFeature*> customFeaturesLedToBy(const UVLFeatureContainerList& containers);
/// The spells that the containers' expanded-spell-list effects add: once per feature, repeats
/// across features kept, by spell level.
std::vector<UVLSpell> expandedSpellsOf(const UVLFeatureContainerList& containers);

/// The title, in the medium font tags unless `plain`.
std::string sectionHeading(const std::string& title, bool plain);
/// A detail-text section: the title (in the medium font tags unless `plain`), CR LF, the body.
std::string detailSection(const std::string& title, const std::string& body, bool plain);
/// Each container's section with its name and level, without its effects.
std::vector<std::string> featureSections(const UVLFeatureContainerList& containers, bool plain);

/// The self-test record of content without sub-items: the features by level then name, their
/// spell-list and special-effect counts, and `expandedSpellsCount`.
ContentSummary featureSummary(const std::string& name, const UVLFeatureContainerList& features,
                              std::size_t expandedSpellsCount);

/// None for an empty list.
template <typename Item>
std::optional<std::vector<Item>> noneWhenEmpty(std::vector<Item> items) {
  if (items.empty()) return std::nullopt;
  return items;
}

} // namespace velmora
