/*
 * Reads the stored spell filter, applies it to lists of spells and writes new choices back. bind
 * attaches `saved` to the main manager's record; the selected... methods turn its flags into
 * values through fixed tables, selection gathers them, and filtered tests each spell with
 * spellMatches and sorts the rest. saveSpellFilter goes the other way through the same tables, so
 * a position means the same option in both directions. Until a record is attached `saved` is null
 * and the reading methods return no value.
 */
#include "app/services/filters/vl_filter_spells.h"

#include "app/services/filters/default_stored_filters.h"
#include "app/services/filters/filter_option_lists.h"
#include "app/services/filters/vl_filter_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/live_entity.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_spell.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

using quorin::DnDDamageTypes;
using quorin::DnDSpellSchools;
using FilterSpellsLevels = VLCDFilterSpellLevels;
using Schools = VLCDFilterSpellSchools;
using Damage = VLCDFilterDamageType;

// Cantrip, then levels 1 … 9.
constexpr std::array<StoredFlag<FilterSpellsLevels>, 10> filterSpellsLevelTable{{
    {&FilterSpellsLevels::cantrip, &FilterSpellsLevels::setCantrip},
    {&FilterSpellsLevels::one, &FilterSpellsLevels::setOne},
    {&FilterSpellsLevels::two, &FilterSpellsLevels::setTwo},
    {&FilterSpellsLevels::three, &FilterSpellsLevels::setThree},
    {&FilterSpellsLevels::four, &FilterSpellsLevels::setFour},
    {&FilterSpellsLevels::five, &FilterSpellsLevels::setFive},
    {&FilterSpellsLevels::six, &FilterSpellsLevels::setSix},
    {&FilterSpellsLevels::seven, &FilterSpellsLevels::setSeven},
    {&FilterSpellsLevels::eight, &FilterSpellsLevels::setEight},
    {&FilterSpellsLevels::nine, &FilterSpellsLevels::setNine},
}};

// Row order must match schoolCases, because a position found in one table is used as an index into
// the other. Position 4, for example, is evocation in both.
constexpr std::array<StoredFlag<Schools>, 8> schoolTable{{
    {&Schools::abjuration, &Schools::setAbjuration},
    {&Schools::conjuration, &Schools::setConjuration},
    {&Schools::divination, &Schools::setDivination},
    {&Schools::enchantment, &Schools::setEnchantment},
    {&Schools::evocation, &Schools::setEvocation},
    {&Schools::illusion, &Schools::setIllusion},
    {&Schools::necromancy, &Schools::setNecromancy},
    {&Schools::transmutation, &Schools::setTransmutation},
}};
constexpr std::array<DnDSpellSchools::Case, 8> schoolCases{
    DnDSpellSchools::abjuration,  DnDSpellSchools::conjuration,  DnDSpellSchools::divination,
    DnDSpellSchools::enchantment, DnDSpellSchools::evocation,    DnDSpellSchools::illusion,
    DnDSpellSchools::necromancy,  DnDSpellSchools::transmutation};

// One row per damage option, so the flag and its kind cannot drift apart between reading and writing.
struct DamageOption {
  StoredFlag<Damage> flag;
  DnDDamageTypes kind;
};

// The row order is also the order of the damage flags saveSpellFilter takes and of
// spellDamageKinds, so moving a row changes what a caller's flag list means. Stored records are
// not affected, as each flag has its own named field.
const std::array<DamageOption, 19> damageTable{{
    {{&Damage::acid, &Damage::setAcid}, DnDDamageTypes::acid},
    {{&Damage::additional, &Damage::setAdditional}, DnDDamageTypes::additional},
    {{&Damage::bludgeoning, &Damage::setBludgeoning}, DnDDamageTypes::bludgeoning},
    {{&Damage::cold, &Damage::setCold}, DnDDamageTypes::cold},
    {{&Damage::elemental, &Damage::setElemental}, DnDDamageTypes::elemental},
    {{&Damage::fire, &Damage::setFire}, DnDDamageTypes::fire},
    {{&Damage::force, &Damage::setForce}, DnDDamageTypes::force},
    {{&Damage::healing, &Damage::setHealing}, DnDDamageTypes::healing},
    {{&Damage::hitpoints, &Damage::setHitpoints}, DnDDamageTypes::hitpoints},
    {{&Damage::lightning, &Damage::setLightning}, DnDDamageTypes::lightning},
    {{&Damage::necrotic, &Damage::setNecrotic}, DnDDamageTypes::necrotic},
    {{&Damage::physical, &Damage::setPhysical}, DnDDamageTypes::physical},
    {{&Damage::piercing, &Damage::setPiercing}, DnDDamageTypes::piercing},
    {{&Damage::poison, &Damage::setPoison}, DnDDamageTypes::poison},
    {{&Damage::psychic, &Damage::setPsychic}, DnDDamageTypes::psychic},
    {{&Damage::radiant, &Damage::setRadiant}, DnDDamageTypes::radiant},
    {{&Damage::slashing, &Damage::setSlashing}, DnDDamageTypes::slashing},
    {{&Damage::thunder, &Damage::setThunder}, DnDDamageTypes::thunder},
    {{&Damage::none, &Damage::setNone}, DnDDamageTypes::none},
}};

// Copies out just the flag column for the helpers that read and write flags. The order is kept, so
// a position they return can index damageTable directly.
std::array<StoredFlag<Damage>, 19> damageFlags() {
  std::array<StoredFlag<Damage>, 19> flags{};
  std::ranges::transform(damageTable, flags.begin(), &DamageOption::flag);
  return flags;
}

// Both sides of a class name comparison go through this key. Comparing a key with a raw name would
// miss names that differ only in what the match rule evens out.
std::string classKey(std::string_view name) {
  return quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

template <class Value>
bool filterSpellsContains(const std::vector<Value>& values, const Value& value) {
  return std::ranges::find(values, value) != values.end();
}

// Level 0 becomes "Cantrip", level 3 becomes "3".
std::string levelLabel(std::int64_t level) {
  return level == 0 ? "Cantrip" : std::to_string(level);
}

// What the blocks read of one spell.
struct FilterSpellsSpellFacts {
  // True when the record behind the spell was found. It is unrelated to the compendium source,
  // which is `origin`; while it is false, ritual and school hold only their defaults.
  bool hasSource = false;
  bool ritual = false;
  // Empty when there is no record, or when a home-made spell's school text names no known school.
  std::optional<DnDSpellSchools> school;
  std::optional<quorin::DnDSourceType> origin;
};

// The origin is set before each early return, so a spell whose record is gone can still be judged
// by the origin block. Built-in spells are canon with or without a record.
FilterSpellsSpellFacts filterSpellsFactsOf(const UVLSpell& spell) {
  FilterSpellsSpellFacts facts;
  if (spell.isCustom) {
    const CustomPSpell* stored = liveEntity(spell.customSpell);
    facts.origin = filterOrigin(true, stored != nullptr, stored ? stored->source() : nullptr);
    if (stored == nullptr) return facts;
    facts.hasSource = true;
    facts.ritual = stored->isRitual();
    facts.school = DnDSpellSchools::actions{}.getSpellSchoolFrom(stored->school());
    return facts;
  }
  facts.origin = quorin::DnDSourceType::canon;
  if (!spell.spell) return facts;
  const quorin::VLSpell record = spell.spell->object();
  facts.hasSource = true;
  facts.ritual = record.isRitual();
  facts.school = record.school();
  return facts;
}

// Compares by name key and not by pointer, since the spell's classes and the chosen ones may be
// separate objects for the same class. One shared class is enough.
bool sharesAClass(const std::vector<std::shared_ptr<UVLClass>>& casters,
                  const std::vector<std::shared_ptr<UVLClass>>& chosen) {
  return std::ranges::any_of(casters, [&chosen](const std::shared_ptr<UVLClass>& caster) {
    const std::string key = classKey(caster->name());
    return std::ranges::any_of(chosen,
                               [&key](const auto& uvlClass) { return classKey(uvlClass->name()) == key; });
  });
}

} // namespace

// The list is built on the first call and kept for the life of the program, so the returned span
// stays valid for its callers.
std::span<const DnDDamageTypes> spellDamageKinds() {
  static const std::vector<DnDDamageTypes> kinds = [] {
    std::vector<DnDDamageTypes> all;
    for (const DamageOption& option : damageTable)
      all.push_back(option.kind);
    return all;
  }();
  return kinds;
}

std::span<const DnDSpellSchools> spellSchoolKinds() {
  static const std::vector<DnDSpellSchools> schools(schoolCases.begin(), schoolCases.end());
  return schools;
}

// The labels are counted from the level table, which gives "Cantrip" and then "1" to "9" and keeps
// the options in step with the stored flags.
const std::vector<std::string>& spellLevelOptions() {
  static const std::vector<std::string> options = [] {
    std::vector<std::string> labels;
    for (std::int64_t level = 0; level < std::ssize(filterSpellsLevelTable); ++level)
      labels.push_back(levelLabel(level));
    return labels;
  }();
  return options;
}

std::string spellDamageOption(DnDDamageTypes kind) {
  return platform::foundation::capitalized(kind.rawValue());
}

std::optional<SelectedSources> VLFilterSpells::selectedSources() const {
  if (saved == nullptr) return std::nullopt;
  return selectedSourcesOf(saved->sources());
}

std::optional<SelectedAlphabet> VLFilterSpells::selectedAlphabet() const {
  if (saved == nullptr) return std::nullopt;
  return selectedAlphabetOf(saved->alphabetical());
}

// Names and schools are filled in the same loop, so equal indexes in the two lists belong to the
// same school.
std::optional<SelectedSchools> VLFilterSpells::selectedSchools() const {
  if (saved == nullptr) return std::nullopt;
  SelectedSchools selected;
  for (const std::size_t position : chosenPositions<Schools>(saved->schools(), schoolTable)) {
    const DnDSpellSchools school = schoolCases[position];
    selected.names.push_back(school.proper());
    selected.schools.push_back(school);
  }
  return selected;
}

std::optional<SelectedDamageTypes> VLFilterSpells::selectedDamageTypes() const {
  if (saved == nullptr) return std::nullopt;
  SelectedDamageTypes selected;
  for (const std::size_t position : chosenPositions<Damage>(saved->spellDamage(), damageFlags())) {
    const DnDDamageTypes kind = damageTable[position].kind;
    selected.names.push_back(spellDamageOption(kind));
    selected.kinds.push_back(kind);
  }
  return selected;
}

// Unlike the school and damage versions, this also returns nothing when the level record is
// missing, because the sort direction is read from that record.
std::optional<SelectedSpellLevels> VLFilterSpells::selectedLevels() const {
  const FilterSpellsLevels* levels = saved ? saved->spellLevels() : nullptr;
  if (levels == nullptr) return std::nullopt;
  SelectedSpellLevels selected;
  // The table starts with the cantrip flag, so a position is the spell level itself: position 0 is
  // a cantrip, position 3 is level 3.
  for (const std::size_t position : chosenPositions<FilterSpellsLevels>(levels, filterSpellsLevelTable))
    selected.levels.push_back(static_cast<std::int64_t>(position));
  selected.forward = levels->forward();
  return selected;
}

// Turns stored class names back into class objects, in the order of the stored records. Two
// records whose names share a key give the same class twice.
std::optional<SelectedSpellcasters> VLFilterSpells::selectedSpellcasters() const {
  if (saved == nullptr) return std::nullopt;
  SelectedSpellcasters selected;
  const auto records = saved->spellcasters();
  // Most filters name no class: then there is no class to read.
  if (records.empty()) return selected;
  const UVLClass::List classes = UVLClass::allClasses(true, true, false);
  // Each class's key made once; the first class of a key is the one a stored name names.
  std::unordered_map<std::string, std::size_t> classOfKey;
  for (std::size_t index = 0; index < classes.size(); ++index)
    classOfKey.try_emplace(classKey(classes[index]->name()), index);
  for (const VLCDFilterSpellcasters* record : records) {
    const auto found = classOfKey.find(classKey(record->name().value_or("")));
    // A stored name may belong to a class that no longer exists. It is skipped, so there can be
    // records while anyChosen is still false.
    if (found == classOfKey.end()) continue;
    const std::shared_ptr<UVLClass>& named = classes[found->second];
    selected.names.push_back(named->name());
    selected.classes.push_back(named);
  }
  selected.anyChosen = !selected.names.empty();
  return selected;
}

// Answers whether at least one stored name still belongs to a class, which is what
// selectedSpellcasters reports as anyChosen. It reads `saved` without a null check, so the caller
// has to make sure a filter is attached, as isActive does.
bool VLFilterSpells::namesAClass() const {
  const auto records = saved->spellcasters();
  if (records.empty()) return false;
  std::unordered_set<std::string> named;
  for (const VLCDFilterSpellcasters* record : records)
    named.insert(classKey(record->name().value_or("")));
  // The same read of the home-made classes as `selectedSpellcasters`, so a failure logs alike; the
  // classes are only named, not made and sorted.
  const std::vector<CustomPClass*> homeMade = getCustomClasses();
  const auto namesOne = [&named](const UVLClass& uvlClass) {
    return named.contains(classKey(uvlClass.name()));
  };
  // A match among the built-in classes ends the search. The home-made classes were already fetched
  // above, so this shortcut does not skip that read.
  return std::ranges::any_of(quorin::DnDClasses::constants::ogl(),
                             [&](quorin::DnDClasses builtIn) {
                               return namesOne(UVLClass{false, builtIn, nullptr, {}});
                             }) ||
         std::ranges::any_of(homeMade, [&](CustomPClass* entity) {
           return namesOne(UVLClass{true, std::nullopt, entity, {}});
         });
}

// Gathers everything except the spellcaster classes, so isActive can use it without building the
// class list.
std::optional<SpellFilterSelection> VLFilterSpells::flagSelection() const {
  if (saved == nullptr) return std::nullopt;
  SpellFilterSelection selection;
  // A missing name or level record leaves the default direction and an empty choice, and an empty
  // choice filters nothing out.
  if (auto alphabet = selectedAlphabet()) {
    selection.alphabeticalForward = alphabet->forward;
    selection.letters = alphabet->characters;
  }
  if (auto levels = selectedLevels()) {
    selection.levelForward = levels->forward;
    selection.levels = levels->levels;
  }
  // selectedSchools and selectedDamageTypes are empty only when `saved` is null, which was ruled
  // out at the top, so they can be dereferenced here.
  selection.schools = selectedSchools()->schools;
  selection.damage = selectedDamageTypes()->kinds;
  selection.ritual = saved->ritual();
  selection.sources = selectedSources()->types;
  return selection;
}

// Adds the classes to the flag choices. A value here implies that a filter is attached, which is
// why selectedSpellcasters is dereferenced without a test.
std::optional<SpellFilterSelection> VLFilterSpells::selection() const {
  auto selection = flagSelection();
  if (selection) selection->spellcasters = selectedSpellcasters()->classes;
  return selection;
}

// Gives the same choices as selection, but as texts to show. Letters and the ritual flag need no
// translation; schools, classes, damage and sources are read again for their labels.
std::optional<SpellFilterTexts> VLFilterSpells::simplifiedFilters() const {
  const auto values = selection();
  if (!values) return std::nullopt;
  SpellFilterTexts texts;
  texts.alphabeticalForward = values->alphabeticalForward;
  texts.levelForward = values->levelForward;
  texts.letters = values->letters;
  for (const std::int64_t level : values->levels)
    texts.levels.push_back(levelLabel(level));
  texts.schools = selectedSchools()->names;
  texts.spellcasters = selectedSpellcasters()->names;
  texts.damage = selectedDamageTypes()->names;
  texts.ritual = values->ritual;
  texts.sources = selectedSources()->labels;
  return texts;
}

bool VLFilterSpells::isActive() const {
  const auto values = flagSelection();
  if (!values) return false;
  // Computed before the chain of conditions below, so the classes are read, and a failed read is
  // logged, even when a letter choice already makes the filter active.
  const bool namesClasses = namesAClass();
  // A block counts only when some but not all of its options are chosen: 3 of 10 levels count, 10
  // of 10 do not. The ritual flag and the classes have no such full state, so either one is enough
  // by itself.
  return isPartlyChosen(values->letters.size(), 36) || isPartlyChosen(values->sources.size(), 4) ||
         isPartlyChosen(values->levels.size(), 10) || isPartlyChosen(values->schools.size(), 8) ||
         isPartlyChosen(values->damage.size(), 19) || values->ritual || namesClasses;
}

// Works in three steps: decide which blocks to write, refuse if one of those lacks its record,
// then write everything and save once. The ritual flag and the class names have no length test and
// are replaced on every accepted save.
void VLFilterSpells::saveSpellFilter(const SpellFilterChoices& choices) {
  if (saved == nullptr) {
    platform::foundation::log("no spell filter set, save local");
    return;
  }
  // A list shorter than its block leaves that block as stored: with 9 level flags neither the
  // levels nor their sort direction are written, and a missing level record does not stop the
  // save.
  const bool writeSources = choices.sources.size() >= 4;
  const bool writeLetters = choices.alphabetical.size() >= 36;
  const bool writeLevels = choices.levels.size() >= 10;
  const bool writeSchools = choices.schools.size() >= 8;
  const bool writeDamage = choices.damage.size() >= 19;
  // Every record is checked before the first flag is written, so a refused save leaves nothing
  // half-written for a later save to store.
  const std::array<std::pair<bool, const char*>, 5> missing{{
      {writeSources && saved->sources() == nullptr, "no compendium source filter exists"},
      {writeLetters && saved->alphabetical() == nullptr, "no alpha filter exists"},
      {writeLevels && saved->spellLevels() == nullptr, "no spell level filter exists"},
      {writeSchools && saved->schools() == nullptr, "no spell school filter exists"},
      {writeDamage && saved->spellDamage() == nullptr, "no spell damage filter exists"},
  }};
  // Only the first missing record is logged, in the order of this table, and then the save ends.
  for (const auto& [isMissing, line] : missing) {
    if (isMissing) {
      platform::foundation::log(line);
      return;
    }
  }
  using platform::foundation::checkSucceeded;
  if (writeSources) writeFlags(*saved->sources(), sourceFlags(), choices.sources);
  if (writeLetters) {
    writeFlags(*saved->alphabetical(), alphabetFlags(), choices.alphabetical);
    checkSucceeded(saved->alphabetical()->setForward(choices.alphabeticalForward), "a sort");
  }
  if (writeLevels) {
    writeFlags<FilterSpellsLevels>(*saved->spellLevels(), filterSpellsLevelTable, choices.levels);
    checkSucceeded(saved->spellLevels()->setForward(choices.levelForward), "a sort");
  }
  if (writeSchools) writeFlags<Schools>(*saved->schools(), schoolTable, choices.schools);
  if (writeDamage) writeFlags<Damage>(*saved->spellDamage(), damageFlags(), choices.damage);
  checkSucceeded(saved->setRitual(choices.ritual), "the ritual flag");

  auto& context = CoreDataStack::persistentContainer().viewContext();
  // Replacing every stored name also drops the names of classes that no longer exist.
  for (VLCDFilterSpellcasters* record : saved->spellcasters())
    checkSucceeded(context.deleteObject(record), "a stored spellcaster");
  // The passed names become the complete new set, so a caller has to hand over every class it
  // wants kept. An empty list leaves the filter without classes.
  for (const std::string& name : choices.spellcasters) {
    auto* record = context.insert<VLCDFilterSpellcasters>();
    checkSucceeded(record->setName(name), "a spellcaster's name");
    // This link is what makes the new record belong to the filter, so that a later read through
    // spellcasters finds it.
    checkSucceeded(record->setManager(saved), "a spellcaster's filter");
  }
  CoreDataStack::saveContext();
}

// The context is saved even when no filter is attached and there was no flag to clear.
void VLFilterSpells::clearRitual() {
  if (saved != nullptr) platform::foundation::checkSucceeded(saved->setRitual(false), "a filter flag");
  CoreDataStack::saveContext();
}

// Has to run before the stored choices can be read. When no manager can be had, `saved` keeps the
// value it had before.
void VLFilterSpells::bind() {
  VLCDFilterManager* manager = mainFilterManagerForLoad();
  if (manager == nullptr) return;
  // The check for a live record matters because the manager may still refer to a filter that has
  // been deleted; such a one is replaced like a missing one.
  if (VLCDFilterSpells* stored = liveEntity(manager->spells())) {
    saved = stored;
    return;
  }
  // A manager without a spell filter gets one, instead of a second main manager.
  platform::foundation::log("creating new");
  // The default filter starts without chosen classes, hence the empty list.
  std::vector<VLCDFilterSpellcasters*> none;
  saved = insertDefaultSpellFilter(*manager, none);
  CoreDataStack::saveContext();
}

// Binds first, because selection reads through `saved`, and calls completion before returning.
// Without a filter the spells are handed on in the order allSpells gives them, with no sorting
// here.
void VLFilterSpells::loadFilteredSpells(const Completion& completion) {
  bind();
  const std::vector<UVLSpell> spells = allSpells(true, true);
  const auto values = selection();
  UVLObjectList objects;
  for (const UVLSpell& spell : values ? filtered(spells, *values) : spells)
    objects.push_back(spell.asObject());
  completion(objects);
}

// Works with whatever filter is already attached and does not bind one. Without a filter the
// objects go back untouched; with one, entries that hold no spell are dropped and the rest are
// wrapped in the sorted order.
void VLFilterSpells::filterSpellObjects(const UVLObjectList& objects, const Completion& completion) const {
  const auto values = selection();
  if (!values) {
    completion(objects);
    return;
  }
  std::vector<UVLSpell> spells;
  for (const UVLObjectPtr& object : objects) {
    if (object && object->spell) spells.push_back(*object->spell);
  }
  UVLObjectList result;
  for (const UVLSpell& spell : filtered(spells, *values))
    result.push_back(spell.asObject());
  completion(result);
}

// A spell has to pass every block, and a block with nothing or everything chosen is not consulted.
// With levels 0 and 3 chosen, a level 2 spell is rejected whatever its school or damage.
bool VLFilterSpells::spellMatches(const UVLSpell& spell, const SpellFilterSelection& selection) {
  const FilterSpellsSpellFacts facts = filterSpellsFactsOf(spell);
  // The flag narrows the list to rituals when set and has no effect when unset. A spell whose
  // record is gone cannot show that it is a ritual and fails.
  if (selection.ritual && !(facts.hasSource && facts.ritual)) return false;
  if (isPartlyChosen(selection.letters.size(), 36) && !passesLetter(spell.name(), selection.letters))
    return false;
  if (isPartlyChosen(selection.sources.size(), 4) && !passesOrigin(facts.origin, selection.sources))
    return false;
  if (isPartlyChosen(selection.levels.size(), 10) && !filterSpellsContains(selection.levels, spell.level()))
    return false;
  if (isPartlyChosen(selection.schools.size(), 8)) {
    // A home-made spell whose school names no school passes; a built-in one always has a school.
    const bool passes =
        facts.school ? filterSpellsContains(selection.schools, *facts.school) : spell.isCustom;
    if (!passes) return false;
  }
  // One shared damage kind is enough. A spell that reports no kinds at all fails as soon as this
  // block is partly chosen.
  if (isPartlyChosen(selection.damage.size(), 19)) {
    const std::vector<DnDDamageTypes> kinds = spell.damageTypes();
    if (std::ranges::none_of(
            kinds, [&](DnDDamageTypes kind) { return filterSpellsContains(selection.damage, kind); }))
      return false;
  }
  // The number of classes is not fixed, so any chosen class switches this block on. A spell that
  // lists no classes passes.
  if (!selection.spellcasters.empty()) {
    const auto casters = spell.casterClasses();
    if (!casters.empty() && !sharesAClass(casters, selection.spellcasters)) return false;
  }
  return true;
}

std::vector<UVLSpell> VLFilterSpells::filtered(const std::vector<UVLSpell>& spells,
                                               const SpellFilterSelection& selection) {
  struct Entry {
    std::int64_t level;
    std::string name;
    // Points into the caller's vector, which saves copying a spell for each move during the sort.
    // The pointers are used only until the result is filled.
    const UVLSpell* spell;
  };
  std::vector<Entry> kept;
  for (const UVLSpell& spell : spells) {
    // Level and name are read once per kept spell, so the comparisons below need no further
    // lookups. Composing the name makes an accented letter compare the same whether it was typed
    // as one character or as letter plus accent.
    if (spellMatches(spell, selection))
      kept.push_back({spell.level(), platform::foundation::nfc(spell.name()), &spell});
  }
  // Sorts by level first and by name within a level, each with its own direction. Spells equal in
  // both keep the order they came in, because the sort is stable.
  std::ranges::stable_sort(kept, [&selection](const Entry& lhs, const Entry& rhs) {
    // Comparing with the direction flag flips the order. For levels 2 and 5, forward gives true ==
    // true, so 2 comes first; backward gives false == true, so 2 does not precede 5.
    if (lhs.level != rhs.level) return selection.levelForward == (lhs.level < rhs.level);
    // Equal names must be settled before the next line. In descending order it would give false ==
    // false, putting each of two equal entries before the other, which breaks the ordering the
    // sort relies on.
    if (lhs.name == rhs.name) return false;
    return selection.alphabeticalForward == (lhs.name < rhs.name);
  });
  std::vector<UVLSpell> result;
  result.reserve(kept.size());
  for (const Entry& entry : kept)
    result.push_back(*entry.spell);
  return result;
}

} // namespace velmora
