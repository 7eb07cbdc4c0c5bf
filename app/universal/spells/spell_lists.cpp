/*
 * Builds spell lists from the built-in open-content spells and the stored ones, finds spells by
 * name and picks out the classes that can cast. A full list is put together with the built-in
 * spells first and then sorted by name. The look-up by names alone goes through a kept index of
 * that list; the look-ups in a given list run later on the main queue and answer through a
 * completion. Names asked for are trimmed and lower-cased, and are compared with lower-cased names
 * in the index but with identityKey in a given list.
 */
#include "app/universal/spells/spell_lists.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/kept_while_kinds_unchanged.h"
#include "app/store/live_entity.h"
#include "app/store/name_order.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora {

using platform::foundation::lowercased;

namespace {

// The key for a name that is asked for, not for a spell's own name. The index only lower-cases its
// names, so " FIREBALL " finds Fireball, but "mind spike" does not find a stored "Mind Spike "
// with its trailing blank.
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
bool hasSpellTable(CustomPSubclass* stored) {
  // Having a table object is not enough: it must also convert, so an empty stored table does not
  // count. The live check has to come first because the second half dereferences `stored`.
  return liveEntity(stored) != nullptr && convert(stored->spellTable()) != nullptr;
}

// `withTables` are the stored subclasses that have a table, read once for every class: a class's
// own subclass list would fetch its references and every stored subclass again, per class.
bool hasSpellcastingSubclass(const UVLClass& uvlClass, const std::vector<CustomPSubclass*>& withTables) {
  // The two kinds of class are tested differently. A home-made class looks through its own stored
  // subclasses, while a built-in class compares counts: with three subclasses of its own and one
  // entry of `withTables` under it, 4 > 3 makes it a caster; with no such entry, 3 > 3 does not.
  if (uvlClass.isCustom) {
    CustomPClass* stored = uvlClass.liveCustomClass();
    return stored != nullptr && std::ranges::any_of(stored->customSubclasses(), hasSpellTable);
  }
  // Counted with those, a built-in class has more than its own subclasses when one belongs under it.
  return uvlClass.classSTD &&
         builtInSubclassCount(*uvlClass.classSTD, withTables) > uvlClass.classSTD->subclasses().size();
}

std::vector<UVLSpell> unsortedSpells(bool includeBuiltIn, const std::vector<CustomPSpell*>& storedSpells) {
  std::vector<UVLSpell> spells;
  // Built-in spells must go in before the stored ones, because the stable sort in allSpells keeps
  // this order for equal names.
  if (includeBuiltIn)
    for (const quorin::DnDSpells spell : quorin::DnDSpells::constants::ogl())
      spells.push_back(UVLSpell{false, spell, nullptr});
  for (CustomPSpell* stored : storedSpells)
    spells.push_back(UVLSpell{true, std::nullopt, stored});
  return spells;
}

std::vector<UVLSpell> unsortedSpells(bool includeBuiltIn, bool includeCustom) {
  return unsortedSpells(includeBuiltIn, includeCustom ? getCustomSpells() : std::vector<CustomPSpell*>{});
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

NameSortedList<UVLSpell> allSpellsKeepingNames(const std::vector<CustomPSpell*>& stored) {
  return sortedByNameKeepingNames(unsortedSpells(true, stored), spellListsNameOf);
}

namespace {

/// Every spell of `allSpells(true, true)`, with the places of each lower-cased name in it.
struct SpellsByName {
  std::vector<UVLSpell> list;
  // Places are kept instead of spells so that matches can be put back into list order. One name
  // can have several, for example a built-in Fireball and a home-made one.
  std::unordered_map<std::string, std::vector<std::size_t>> places;
};

const SpellsByName& everySpellByName() {
  // Only the stored spells are watched for changes, since the built-in ones are fixed. The list
  // and its places are built together, so a place always refers to the list beside it.
  static KeptWhileKindsUnchanged<SpellsByName> kept({CustomPSpell::entityName()}, [] {
    SpellsByName indexed{allSpells(true, true), {}};
    for (std::size_t place = 0; place < indexed.list.size(); ++place)
      indexed.places[lowercased(indexed.list[place].name())].push_back(place);
    return indexed;
  });
  return kept.current();
}

} // namespace

std::vector<UVLSpell> spells(const std::vector<std::string>& names) {
  std::unordered_set<std::string> wanted;
  for (const std::string& name : names)
    wanted.insert(spellListsNameKey(name));
  // Leaving here spares an empty request the building of the index.
  if (wanted.empty()) return {};
  const SpellsByName& indexed = everySpellByName();
  std::vector<std::size_t> places;
  // No place is gathered twice, because the keys in `wanted` are distinct and each place is filed
  // under a single key. The set gives its keys in no fixed order, so the places must be sorted
  // afterwards to restore the order of the list.
  for (const std::string& key : wanted)
    if (const auto found = indexed.places.find(key); found != indexed.places.end())
      places.insert(places.end(), found->second.begin(), found->second.end());
  std::ranges::sort(places);
  std::vector<UVLSpell> found;
  found.reserve(places.size());
  for (const std::size_t place : places)
    found.push_back(indexed.list[place]);
  return found;
}

void getSpellsFrom(const std::vector<std::string>& names, const std::vector<UVLSpell>& spells,
                   std::function<void(std::vector<UVLSpell>)> completion) {
  // The task runs after this call has returned, so it holds its own copies of the names and the
  // list; references could outlive the caller's objects.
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
    // The first match in the given order wins: where a home-made Bless stands before the built-in
    // one, the home-made spell is delivered.
    const auto found = std::find_if(spells.begin(), spells.end(),
                                    [&](const UVLSpell& spell) { return spell.identityKey() == wanted; });
    completion(found == spells.end() ? std::nullopt : std::optional<UVLSpell>(*found));
  });
}

std::vector<std::shared_ptr<UVLClass>> allSpellcastingClasses() {
  auto classes = UVLClass::allClasses(true, true, false);
  std::vector<CustomPSubclass*> withTables = getCustomSubclasses();
  // This must happen before the classes are filtered. A subclass without a usable table left in
  // here would raise the count of its built-in class and make that class look like a caster.
  std::erase_if(withTables, [](CustomPSubclass* stored) { return !hasSpellTable(stored); });
  // A class's own table is tested first, so the subclasses are examined only for classes that have
  // none.
  std::erase_if(classes, [&withTables](const auto& uvlClass) {
    return uvlClass->spellTable() == nullptr && !hasSpellcastingSubclass(*uvlClass, withTables);
  });
  return classes;
}

} // namespace velmora
