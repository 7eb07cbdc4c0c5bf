/*
 * Works out which spells and home-made content belong to a class, for spell lists, export and the
 * self-test summary. Casters come from the class's spell table and decide which spells are
 * available, while expanded spells and exported content are collected from the effects of
 * features. The export queries and the summary also go through the subclasses, and contentSummary
 * brings the results together.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/feature_list_contents.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/races/building_block_features.h"
#include "app/universal/spells/spell_lists.h"

#include <algorithm>

namespace velmora {

using quorin::DnDClasses;

UVLClass::List casterClassesFrom(const quorin::VLSpellTable& table,
                                 const std::vector<CustomPClass*>& storedCasters) {
  UVLClass::List classes;
  // A spell list whose raw value matches no built-in class is skipped. Table order is kept, with
  // stored casters after it and no sorting or removal of repeats.
  for (const auto spellList : table.casterLists)
    if (const auto builtIn = DnDClasses::fromRawValue(spellList.rawValue()))
      classes.push_back(std::make_shared<UVLClass>(UVLClass{false, *builtIn, nullptr, {}}));
  for (CustomPClass* caster : storedCasters)
    classes.push_back(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, caster, {}}));
  return classes;
}

UVLClass::List UVLClass::casterClasses() const {
  const auto table = spellTable();
  // Without a spell table the stored class's chosen spellcasting classes are not looked at.
  if (!table) return {};
  const CustomPClass* stored = liveCustomClass();
  return casterClassesFrom(*table,
                           stored ? stored->customSpellcastingClasses() : std::vector<CustomPClass*>{});
}

std::vector<UVLSpell>
UVLClass::availableSpells(const std::optional<std::vector<std::int64_t>>& levels) const {
  auto casters = casterClasses();
  // With no caster classes named, the class stands in for itself, as a copy, so spells assigned
  // directly to it still match.
  if (casters.empty()) casters.push_back(std::make_shared<UVLClass>(*this));
  std::vector<UVLSpell> spells;
  for (UVLSpell& spell : allSpells(true, true))
    if (spell.matches(std::nullopt, std::nullopt, levels, casters)) spells.push_back(std::move(spell));
  // Stable, so spells of the same level keep the order in which allSpells gave them.
  std::ranges::stable_sort(spells, {}, &UVLSpell::level);
  return spells;
}

std::vector<UVLSpell> UVLClass::expandedSpells() const {
  return expandedSpellsInFeatureOrder(features());
}

namespace {

// The class's own features, then those of each of its subclasses.
UVLFeatureContainerList featuresWithSubclassFeatures(const UVLClass& uvlClass) {
  auto containers = uvlClass.features();
  for (const auto& subclass : uvlClass.subclasses(false)) {
    const auto subclassFeatures = subclass->features();
    containers.insert(containers.end(), subclassFeatures.begin(), subclassFeatures.end());
  }
  return containers;
}

} // namespace

std::optional<std::vector<CustomPSpell*>> UVLClass::customSpellsOfFeatures() const {
  // No value has two meanings for the caller: the class is built-in, or it is home-made but its
  // features lead to no home-made spell.
  if (!isCustom) return std::nullopt;
  return noneWhenEmpty(customSpellsOfEffects(featuresWithSubclassFeatures(*this)));
}

std::optional<std::vector<CustomPFeature*>> UVLClass::customFeaturesForExport() const {
  if (!isCustom) return std::nullopt;
  // Content from subclasses goes in before that of the class itself, the reverse of
  // featuresWithSubclassFeatures. Repeats between the parts are not removed here.
  std::vector<CustomPFeature*> pulledIn;
  for (const auto& subclass : subclasses(false)) {
    const auto ofSubclass = customFeaturesLedToBy(subclass->features());
    pulledIn.insert(pulledIn.end(), ofSubclass.begin(), ofSubclass.end());
  }
  const auto ofClass = customFeaturesLedToBy(features());
  pulledIn.insert(pulledIn.end(), ofClass.begin(), ofClass.end());
  return noneWhenEmpty(std::move(pulledIn));
}

ContentSummary UVLClass::contentSummary() const {
  ContentSummary summary = featureSummary(name(), features(), expandedSpells().size());
  std::vector<std::string> subNames;
  for (const auto& subclass : subclasses(false))
    subNames.push_back(subclass->name());
  // Sorted so that the summary does not depend on the order in which subclasses are listed.
  std::ranges::sort(subNames);
  summary.subCount = static_cast<std::int64_t>(subNames.size());
  summary.subNames = std::move(subNames);
  summary.hasSpellTable = spellTable() != nullptr;
  // Without its own spell list the count and names stay absent, which differs from a list that has
  // zero spells.
  if (const CustomPClass* stored = liveCustomClass(); stored && stored->hasCustomSpellList()) {
    const auto spells = availableSpells(std::nullopt);
    summary.customSpellListCount = static_cast<std::int64_t>(spells.size());
    summary.customSpellListNames = spellNames(spells);
  }
  return summary;
}

} // namespace velmora
