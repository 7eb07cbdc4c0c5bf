#include "app/universal/classes/uvl_class.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/feature_list_contents.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/spells/spell_lists.h"

#include <algorithm>

namespace velmora {

using quorin::DnDClasses;

UVLClass::List casterClassesFrom(const quorin::VLSpellTable& table,
                                 const std::vector<CustomPClass*>& storedCasters) {
  UVLClass::List classes;
  for (const auto spellList : table.casterLists)
    if (const auto builtIn = DnDClasses::fromRawValue(spellList.rawValue()))
      classes.push_back(std::make_shared<UVLClass>(UVLClass{false, *builtIn, nullptr, {}}));
  for (CustomPClass* caster : storedCasters)
    classes.push_back(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, caster, {}}));
  return classes;
}

UVLClass::List UVLClass::casterClasses() const {
  const auto table = spellTable();
  if (!table) return {};
  const CustomPClass* stored = liveCustomClass();
  return casterClassesFrom(*table,
                           stored ? stored->customSpellcastingClasses() : std::vector<CustomPClass*>{});
}

std::vector<UVLSpell>
UVLClass::availableSpells(const std::optional<std::vector<std::int64_t>>& levels) const {
  auto casters = casterClasses();
  if (casters.empty()) casters.push_back(std::make_shared<UVLClass>(*this));
  std::vector<UVLSpell> spells;
  for (UVLSpell& spell : allSpells(true, true))
    if (spell.matches(std::nullopt, std::nullopt, levels, casters)) spells.push_back(std::move(spell));
  std::ranges::stable_sort(spells, {}, &UVLSpell::level);
  return spells;
}

std::vector<UVLSpell> UVLClass::expandedSpells() const {
  return expandedSpellsOf(features());
}

ContentSummary UVLClass::contentSummary() const {
  const auto containers = features();
  const auto subclassList = subclasses(false);
  ContentSummary summary;
  summary.name = name();
  summary.featureCount = static_cast<std::int64_t>(containers.size());
  summary.features = featureSummary(containers);
  summary.subCount = static_cast<std::int64_t>(subclassList.size());
  std::vector<std::string> subNames;
  for (const auto& subclass : subclassList)
    subNames.push_back(subclass->name());
  std::ranges::sort(subNames);
  summary.subNames = std::move(subNames);
  summary.hasSpellTable = spellTable() != nullptr;
  summary.spellOptionsCount = spellEffectCount(containers);
  if (const CustomPClass* stored = liveCustomClass(); stored && stored->hasCustomSpellList()) {
    const auto spells = availableSpells(std::nullopt);
    summary.customSpellListCount = static_cast<std::int64_t>(spells.size());
    summary.customSpellListNames = spellNames(spells);
  }
  summary.specialEffectOptionsCount = specialEffectCount(containers);
  summary.expandedSpellsCount = static_cast<std::int64_t>(expandedSpells().size());
  return summary;
}

} // namespace velmora
