// A race's features and subraces, and what an export of a home-made race carries along.

#include "app/universal/races/uvl_race.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "app/universal/classes/class_feature_list.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/building_block_features.h"
#include "app/universal/races/uvl_subrace.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/races/dnd_subraces.h"

#include <algorithm>
#include <utility>

namespace velmora {

using quorin::DnDFeatures;

namespace {

// Compares built-in features only. A container without one gives false, because `feature` is
// tested before it is dereferenced.
bool isInfernalLegacy(const UVLFeatureContainer& container) {
  static const DnDFeatures legacy[] = {DnDFeatures::infernalLegacyThaumaturgy,
                                       DnDFeatures::infernalLegacyHellishRebuke,
                                       DnDFeatures::infernalLegacyDarkness};
  return container.feature && std::ranges::find(legacy, *container.feature) != std::end(legacy);
}

/// Every feature of every subrace, in subrace order.
UVLFeatureContainerList featuresOfSubraces(const std::vector<std::shared_ptr<UVLSubrace>>& subraces) {
  // Nothing is merged here: a feature granted by two subraces appears twice.
  UVLFeatureContainerList features;
  for (const auto& subrace : subraces)
    for (auto& feature : subrace->features())
      features.push_back(std::move(feature));
  return features;
}

// A home-made subrace belongs under a built-in race when its parent is no home-made race and its
// stored race name designates that race.
bool belongsUnderBuiltInRace(const CustomPSubrace& subrace, quorin::DnDRaces race) {
  // This test has to come first, since a subrace of a home-made race may carry a built-in race's
  // name. One marked so with the race name "Elf" stays out of the built-in elf's list.
  if (subrace.isCustomRace()) return false;
  const auto parent = quorin::DnDRaces::actions().getRaceFrom(subrace.raceName());
  // A name that designates no race gives no parent, so the subrace is left out rather than placed
  // under a default.
  return parent && parent->rawValue() == race.rawValue();
}

bool namesBuiltInSubrace(const QuorinObject& reference) {
  return quorin::DnDSubraces::actions().getSubraceFrom(reference.name()).has_value();
}

} // namespace

// Applies the same test as `subraces`, without building any UVLSubrace. The two must change
// together, or the count and the list will differ.
std::size_t builtInSubraceCount(quorin::DnDRaces race, const std::vector<CustomPSubrace*>& homeMade) {
  return quorin::DnDSubraces::actions().getSubracesFor(race).size() +
         static_cast<std::size_t>(std::ranges::count_if(homeMade, [race](const CustomPSubrace* subrace) {
           return belongsUnderBuiltInRace(*subrace, race);
         }));
}

// A reference whose name resolves to no built-in subrace is not counted, just as `subraces` drops
// it. One own subrace plus references to "Lightfoot" and "Nobody" gives 1 + 1 = 2.
std::size_t homeMadeSubraceCount(const CustomPRace& stored, const std::vector<QuorinObject*>& references) {
  return stored.customSubraces().size() +
         static_cast<std::size_t>(std::ranges::count_if(
             references, [](const QuorinObject* reference) { return namesBuiltInSubrace(*reference); }));
}

// The order of the tests keeps the subrace look-up to the tiefling alone. Asking with false
// matters too: no subrace features are prepared for a mere yes or no.
bool UVLRace::isBuiltInTieflingWithSubraces() const {
  return !isCustom && race && race->rawValue() == "tiefling" && !subraces(false).empty();
}

// Reads `race` without a check; `features` calls it only once the case is known to be there.
UVLFeatureContainerList UVLRace::builtInFeatures() const {
  UVLFeatureContainerList containers = builtInFeatureList(race->features(), race->proper(), UVLType::race);
  // A home-made tiefling subrace replaces the race's infernal legacy.
  if (isBuiltInTieflingWithSubraces())
    std::erase_if(containers, [](const auto& container) { return isInfernalLegacy(*container); });
  return containers;
}

// Needs a stored race: the pointer is used unchecked, and `features` tests it before calling.
UVLFeatureContainerList UVLRace::customFeatures() const {
  const CustomPRace* stored = storedRace();
  UVLFeatureContainerList containers = storedFeatureList(stored->stdFeatures(), stored->features(),
                                                         stored->name().value_or("error"), UVLType::race);
  sortByFeatureOrder(containers);
  return containers;
}

// A filled cache wins over both sources, so later edits to the stored race do not show through it.
// A race without features has an empty cache and is rebuilt at each call.
UVLFeatureContainerList UVLRace::features() const {
  if (!cacheFeatures.empty()) return cacheFeatures;
  if (storedRace()) return customFeatures();
  if (!isCustom && race) return builtInFeatures();
  return {};
}

std::vector<std::shared_ptr<UVLSubrace>> UVLRace::subraces(bool cacheFeatures) const {
  std::vector<std::shared_ptr<UVLSubrace>> subraces;
  if (const CustomPRace* stored = storedRace()) {
    for (CustomPSubrace* subrace : stored->customSubraces())
      subraces.push_back(std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, subrace, {}}));
    // These references hold only a name, so each is resolved here, and those naming no built-in
    // subrace drop out.
    for (const QuorinObject* reference : getStdSubracesFrom(*stored))
      if (auto subrace = quorin::DnDSubraces::actions().getSubraceFrom(reference->name()))
        subraces.push_back(std::make_shared<UVLSubrace>(UVLSubrace{false, *subrace, nullptr, {}}));
  } else if (!isCustom && race) {
    for (quorin::DnDSubraces subrace : quorin::DnDSubraces::actions().getSubracesFor(*race))
      subraces.push_back(std::make_shared<UVLSubrace>(UVLSubrace{false, subrace, nullptr, {}}));
    for (CustomPSubrace* subrace : getCustomSubraces())
      if (belongsUnderBuiltInRace(*subrace, *race))
        subraces.push_back(std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, subrace, {}}));
  }
  // The parameter hides the member of the same name, so this tests the caller's wish and not the
  // race's own cache.
  if (cacheFeatures)
    for (const auto& subrace : subraces)
      subrace->cacheFeatures = preparedForCache(subrace->features(), subrace->name(), UVLType::subrace);
  // Stability decides among equal names: the order of collection above stays, so a built-in race's
  // own subraces precede home-made ones of the same name.
  stableSortByName(subraces, [](const std::shared_ptr<UVLSubrace>& subrace) { return subrace->name(); });
  return subraces;
}

// The race's features go in ahead of the subraces', which sets the order of the spells found.
std::optional<std::vector<CustomPSpell*>> UVLRace::customSpellsOfFeatures() const {
  if (!storedRace()) return std::nullopt;
  UVLFeatureContainerList containers = features();
  for (auto& feature : featuresOfSubraces(subraces(false)))
    containers.push_back(std::move(feature));
  return noneWhenEmpty(customSpellsOfEffects(containers));
}

std::optional<std::vector<CustomPFeature*>> UVLRace::customFeaturesForExport() const {
  if (!storedRace()) return std::nullopt;
  // The subraces' extras come before the race's own.
  std::vector<CustomPFeature*> features = customFeaturesLedToBy(featuresOfSubraces(subraces(false)));
  // `this->` is needed because the local vector hides the method of the same name.
  for (CustomPFeature* feature : customFeaturesLedToBy(this->features()))
    features.push_back(feature);
  return noneWhenEmpty(std::move(features));
}

} // namespace velmora
