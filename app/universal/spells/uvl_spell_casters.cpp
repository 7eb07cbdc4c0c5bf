// The classes that cast a spell, and the spell filter that reads them.

#include "app/universal/spells/uvl_spell.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/fetch_failure.h"
#include "app/store/live_entity.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "framework/data/spells/dnd_spell_records.h"
#include "framework/models/vl_spell.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/store/fetch_request.h"

#include <algorithm>
#include <unordered_set>

namespace velmora {

using ClassList = std::vector<std::shared_ptr<UVLClass>>;
using platform::store::Predicate;

namespace {

// Written into both reference predicates below; a reference stored under another type, such as
// "class", is not read as a spell list entry.
const std::string spellReferenceType = "spell";

std::shared_ptr<UVLClass> spellCastersBuiltInClass(quorin::DnDClasses classCase) {
  return std::make_shared<UVLClass>(UVLClass{false, classCase, nullptr, {}});
}

std::shared_ptr<UVLClass> homeMadeClass(CustomPClass* stored) {
  return std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}});
}

// Built-in classes are stored as references by name and looked up again here; a name that is
// absent or matches no class is skipped without a log line. The home-made classes follow, so that
// the stable sort leaves a built-in "Wizard" ahead of a home-made "Wizard".
ClassList homeMadeSpellCasters(const CustomPSpell& stored) {
  ClassList classes;
  const auto classOf = quorin::DnDClasses::actions{};
  for (const QuorinObject* reference : stored.stdCasters())
    if (const auto classCase = classOf.getClassFrom(reference->name().value_or("")))
      classes.push_back(spellCastersBuiltInClass(*classCase));
  for (CustomPClass* storedClass : stored.customCasters())
    classes.push_back(homeMadeClass(storedClass));
  return classes;
}

// Takes `custom` by value because its pointers are moved into the result. The built-in classes
// must be added first, since the later sort keeps this order among equal names.
ClassList builtInSpellCasters(quorin::DnDSpells spell, ClassList custom) {
  // The classes' constant rows, not the whole record with its texts.
  const auto lists = quorin::spellClassRows(quorin::spellRecordRow(spell));
  ClassList classes;
  classes.reserve(lists.size() + custom.size());
  for (const quorin::DnDSpellCastingClasses list : lists)
    classes.push_back(spellCastersBuiltInClass(list.correspondingClass()));
  for (auto& uvlClass : custom)
    classes.push_back(std::move(uvlClass));
  return classes;
}

// Stable: among equal names the built-in classes, gathered first, stay first.
ClassList sortedCasters(ClassList classes) {
  if (classes.size() < 2) return classes;
  stableSortByName(classes, [](const auto& uvlClass) { return uvlClass->name(); });
  return classes;
}

Predicate spellReferencesPredicate() {
  return Predicate::compare(QuorinObject::Key::type, Predicate::Comparison::equal, spellReferenceType);
}

// Works on whole characters rather than bytes, so "ébranler" gives "É". An empty name gives an
// empty letter, which `matches` handles separately.
std::string firstLetter(const std::string& name) {
  const auto letters = platform::foundation::characters(name);
  return letters.empty() ? std::string() : platform::foundation::uppercased(letters.front());
}

template <class T>
bool spellCastersPasses(const std::optional<std::vector<T>>& filter, const T& value) {
  if (!filter || filter->empty()) return true;
  return std::find(filter->begin(), filter->end(), value) != filter->end();
}

// A spell that nobody casts passes every class filter. Otherwise one shared class is enough:
// casters Sorcerer and Wizard pass a filter of Wizard alone. The casters are read after the check
// for an absent or empty filter, which spares that case the store fetch.
bool castersPass(const std::optional<ClassList>& filter, const UVLSpell& spell) {
  if (!filter || filter->empty()) return true;
  const ClassList casters = spell.casterClasses();
  if (casters.empty()) return true;
  return std::any_of(casters.begin(), casters.end(),
                     [&](const auto& caster) { return contains(*filter, *caster); });
}

} // namespace

// Both conditions are needed: the record name picks the spell, the type keeps out references of
// another kind with the same name. A failed fetch is logged and gives an empty list, so callers
// cannot tell it from a spell without home-made casters.
ClassList customCasters(quorin::DnDSpells spell) {
  platform::store::FetchRequest request{std::string(QuorinObject::entityName())};
  request.predicate =
      Predicate::compare(QuorinObject::Key::name, Predicate::Comparison::equal, spell.recordName()) &&
      spellReferencesPredicate();
  auto references = CoreDataStack::persistentContainer().viewContext().fetch<QuorinObject>(request);
  if (!references) {
    logFetchFailure("error in customCasters(ofStandardSpell:)", references.error());
    return {};
  }
  return customCastersAmong(*references);
}

ClassList customCastersAmong(const std::vector<QuorinObject*>& references) {
  // Two references to one class are one caster. Classes are told apart by the stored object, not by
  // name: two home-made classes may share a name and both list the spell.
  ClassList classes;
  std::unordered_set<const CustomPClass*> seen;
  // A reference that belongs to no class is skipped. `insert(...).second` is true at the first
  // sight of a class, so the result keeps the order of first appearance.
  for (const QuorinObject* reference : references)
    if (CustomPClass* storedClass = reference->cClassStdSpell();
        storedClass && seen.insert(storedClass).second)
      classes.push_back(homeMadeClass(storedClass));
  return classes;
}

platform::foundation::Expected<std::unordered_map<std::string, std::vector<QuorinObject*>>>
builtInSpellReferences() {
  // Without a sort both this read and one spell's come in key order, so each spell's references
  // keep the order of its own read; a reference without a name names no spell.
  platform::store::FetchRequest request{std::string(QuorinObject::entityName())};
  request.predicate = spellReferencesPredicate();
  auto references = CoreDataStack::persistentContainer().viewContext().fetch<QuorinObject>(request);
  // Unlike `customCasters`, the error is handed to the caller, who can then tell a failed read
  // from an empty result.
  if (!references) return references.error();
  std::unordered_map<std::string, std::vector<QuorinObject*>> byName;
  for (QuorinObject* reference : *references)
    if (std::optional<std::string> name = reference->name()) byName[std::move(*name)].push_back(reference);
  return byName;
}

ClassList builtInCasterClasses(quorin::DnDSpells spell, ClassList custom) {
  return sortedCasters(builtInSpellCasters(spell, std::move(custom)));
}

ClassList UVLSpell::casterClasses() const {
  ClassList classes;
  if (isCustom) {
    const CustomPSpell* stored = liveEntity(customSpell);
    if (stored == nullptr) {
      // `name()` finds no live entity here either, so the line ends in "error" rather than in the
      // name of the lost spell.
      platform::foundation::log("need migrate spell : " + name());
      return {};
    }
    classes = homeMadeSpellCasters(*stored);
  } else if (spell) {
    // Each call for a built-in spell runs a store fetch through `customCasters`. For a whole list,
    // `builtInSpellReferences`, `customCastersAmong` and `builtInCasterClasses` reach the same
    // result with one fetch.
    classes = builtInSpellCasters(*spell, customCasters(*spell));
  }
  return sortedCasters(std::move(classes));
}

std::optional<quorin::DnDSpellSchools> UVLSpell::school() const {
  if (isCustom) {
    const CustomPSpell* stored = liveEntity(customSpell);
    if (stored == nullptr) return std::nullopt;
    return quorin::DnDSpellSchools::actions{}.getSpellSchoolFrom(stored->school());
  }
  if (spell) return spell->object().school();
  return std::nullopt;
}

bool UVLSpell::matches(const std::optional<std::vector<quorin::DnDSpellSchools>>& schools,
                       const std::optional<std::vector<std::string>>& letters,
                       const std::optional<std::vector<std::int64_t>>& levels,
                       const std::optional<ClassList>& casters) const {
  // Comes before every filter: a spell without a recognised school fails even when no filter is
  // given.
  const std::optional<quorin::DnDSpellSchools> school = this->school();
  if (!school) return false;
  const std::string letter = firstLetter(name());
  // An empty letter skips the letter filter instead of failing it. The caster check stands last
  // because it may fetch from the store, and `&&` reaches it after the school, letter and level
  // have passed.
  return spellCastersPasses(schools, *school) && (letter.empty() || spellCastersPasses(letters, letter)) &&
         spellCastersPasses(levels, level()) && castersPass(casters, *this);
}

} // namespace velmora
