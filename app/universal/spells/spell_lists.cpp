#include "app/universal/spells/spell_lists.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

namespace velmora {

using platform::foundation::lowercased;

namespace {

std::string spellListsNameKey(std::string_view name) {
  return quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

// The spells of `spells` whose key is one of `wanted`, in list order: one pass over the list
// against a hash set of the names instead of comparing every spell with every name.
template <class SpellKey>
std::vector<UVLSpell> spellsWithKeys(const std::vector<UVLSpell>& spells,
                                     const std::unordered_set<std::string>& wanted, SpellKey spellKey) {
  std::vector<UVLSpell> found;
  if (wanted.empty()) return found;
  for (const UVLSpell& spell : spells)
    if (wanted.contains(spellKey(spell))) found.push_back(spell);
  return found;
}

// Built-in subclasses never count: only a home-made subclass brings a table of its own.
bool hasSpellcastingSubclass(const UVLClass& uvlClass) {
  const auto subclasses = uvlClass.subclasses(false);
  return std::any_of(subclasses.begin(), subclasses.end(), [](const auto& subclass) {
    const CustomPSubclass* stored = subclass->liveCustomSubclass();
    return subclass->isCustom && stored != nullptr && convert(stored->spellTable()) != nullptr;
  });
}

std::vector<UVLSpell> unsortedSpells(bool includeBuiltIn, bool includeCustom) {
  std::vector<UVLSpell> spells;
  if (includeBuiltIn)
    for (const quorin::DnDSpells spell : quorin::DnDSpells::constants::ogl())
      spells.push_back(UVLSpell{false, spell, nullptr});
  if (includeCustom)
    for (CustomPSpell* stored : getCustomSpells())
      spells.push_back(UVLSpell{true, std::nullopt, stored});
  return spells;
}

std::string spellListsNameOf(const UVLSpell& spell) {
  return spell.name();
}

} // namespace

std::vector<UVLSpell> allSpells(bool includeBuiltIn, bool includeCustom) {
  std::vector<UVLSpell> spells = unsortedSpells(includeBuiltIn, includeCustom);
  stableSortByName(spells, spellListsNameOf);
  return spells;
}

NameSortedList<UVLSpell> allSpellsKeepingNames(bool includeBuiltIn, bool includeCustom) {
  return sortedByNameKeepingNames(unsortedSpells(includeBuiltIn, includeCustom), spellListsNameOf);
}

std::vector<UVLSpell> spells(const std::vector<std::string>& names) {
  std::unordered_set<std::string> wanted;
  for (const std::string& name : names)
    wanted.insert(spellListsNameKey(name));
  if (wanted.empty()) return {};
  return spellsWithKeys(allSpells(true, true), wanted,
                        [](const UVLSpell& spell) { return lowercased(spell.name()); });
}

void getSpellsFrom(const std::vector<std::string>& names, const std::vector<UVLSpell>& spells,
                   std::function<void(std::vector<UVLSpell>)> completion) {
  platform::services::MainQueue::main().async([names, spells, completion = std::move(completion)] {
    std::unordered_set<std::string> wanted;
    for (const std::string& name : names)
      wanted.insert(spellListsNameKey(name));
    completion(spellsWithKeys(spells, wanted, [](const UVLSpell& spell) { return spell.identityKey(); }));
  });
}

void getSpell(const std::string& name, const std::vector<UVLSpell>& spells,
              std::function<void(std::optional<UVLSpell>)> completion) {
  platform::services::MainQueue::main().async([name, spells, completion = std::move(completion)] {
    const std::string wanted = spellListsNameKey(name);
    const auto found = std::find_if(spells.begin(), spells.end(),
                                    [&](const UVLSpell& spell) { return spell.identityKey() == wanted; });
    completion(found == spells.end() ? std::nullopt : std::optional<UVLSpell>(*found));
  });
}

std::vector<std::shared_ptr<UVLClass>> allSpellcastingClasses() {
  auto classes = UVLClass::allClasses(true, true, false);
  std::erase_if(classes, [](const auto& uvlClass) {
    return uvlClass->spellTable() == nullptr && !hasSpellcastingSubclass(*uvlClass);
  });
  return classes;
}

} // namespace velmora
