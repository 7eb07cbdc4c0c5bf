/*
 * Describes each kind of home-made content by one constant: its singular and plural words, how to
 * read a record's name, its built-in names, its writer and the way back from a stored entity to a
 * record. The public functions pair such a constant with the caller's records and pass both to
 * `saveHomeMade`, `saveCarriers` or `saveEntries`, which report through the progress and
 * completion callbacks. Invocations, backgrounds, races and subraces also offer a write in parts,
 * which checks the record's own numbers before any child is stored. Spells depend on shared state
 * as well: when a `BatchSave` is open, they find their caster classes in it and link the late ones
 * at its end.
 */
#include "app/content-file/save/home_made_kinds.h"

#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/monster_record.h"
#include "app/content-file/save/record_children.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/spells/spell_lists.h"
#include "app/writers/content_writer.h"
#include "app/writers/simple_content_writers.h"
#include "app/writers/spell_writers.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/languages/dnd_languages.h"
#include "platform/foundation/log.h"

#include <memory>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Returns a reference into the record, so the name must not be used after the record is gone.
// Works for each record type with a `name` string and fits the descriptors' `name` field as a
// plain function.
template <class Record>
const std::string& recordName(const Record& record) {
  return record.name;
}

// Takes each name from the app's wrapper, built with no stored entity, and not from the framework
// value. The names are therefore spelled the way the app itself reads them from a `Wrapper`.
template <class Wrapper>
std::vector<std::string> builtInEquipmentNames(quorin::DnDEquipmentType type) {
  std::vector<std::string> names;
  for (const quorin::DnDEquipment equipment : quorin::DnDEquipment::actions().getAllEquipmentWith(type))
    names.push_back(Wrapper{false, equipment, nullptr}.name());
  return names;
}

// For lists that hold values. The `isCustom` test matters because such a list may mix in home-made
// entries, and one of those must not count as built-in. Lists of pointers have their own functions
// below, which test for null too.
template <class List>
std::vector<std::string> builtInNamesOf(const List& list) {
  std::vector<std::string> names;
  for (const auto& value : list)
    if (!value.isCustom) names.push_back(value.name());
  return names;
}

// The elements are pointers, so each is tested for null before `isCustom` and `name()` are read
// from it.
std::vector<std::string> builtInMonsterNames() {
  std::vector<std::string> names;
  for (const auto& monster : allMonsters())
    if (monster && !monster->isCustom) names.push_back(monster->name());
  return names;
}

/// Inside a batch, the home-made caster classes a spell names that were not stored yet are linked
/// once the batch has written them all: a batch writes its spells before its classes.
void linkCastersOfTheBatch(CustomPSpell& spell, std::vector<std::string> names) {
  // Outside a batch there is no end step to hook into, so the names are dropped here.
  BatchSave* batch = BatchSave::open();
  if (batch == nullptr) return;
  // A spell with no names left is still registered, with a null step in place of a closure, so the
  // batch hears of each spell that reaches this point.
  if (names.empty()) return batch->linkAtEnd(&spell, nullptr);
  // The closure runs only at the end of the batch. It owns its names but keeps a plain pointer to
  // the batch and a reference to the spell, so both must still exist by then.
  batch->linkAtEnd(&spell, [batch, &spell, names = std::move(names)]() -> platform::foundation::Status {
    for (const std::string& name : names) {
      // A failed lookup ends the step with its error, and a failed link does the same below.
      // Casters linked earlier in the loop are not undone here.
      auto caster = batch->storedNamed<CustomPClass>(name);
      if (!caster) return std::move(caster).error();
      // A name that no stored class bears is skipped and the rest still count: with two names of
      // which only the second is stored, the spell gains that one caster and the step succeeds.
      if (*caster == nullptr) continue;
      if (auto linked = spell.addToCustomCasters(*caster); !linked) return linked;
    }
    return {};
  });
}

// Writes a spell by one of two routes that differ only in how its caster classes are found. Both
// end in the same `write` lambda, so a change to the stored values belongs there.
platform::foundation::Expected<CustomPSpell*> writeSpell(const DnDImportCustomSpell& record,
                                                         CustomPSpell* previous) {
  // Inside a batch its index of stored names finds the home-made casters: the list of every class
  // by name would be read again each time the batch has written a class, its rows written first.
  BatchSave* batch = BatchSave::open();
  const auto write = [&](const UVLClass::List& casters) {
    SpellValues values = record.toSpellValues(casters);
    // `values.source` is a bare pointer to what `source` owns. `source` has to stay a named local
    // so that it lives until `mastermind` has returned.
    const auto source = record.sourceModel();
    values.source = source.get();
    return mastermind(previous, std::move(values));
  };
  // Without a batch the record looks up its casters itself, and no later step retries the names it
  // could not match.
  if (batch == nullptr) return write(record.importCasterClasses());
  // The result has two halves: `classes`, which are written with the spell now, and
  // `namesNotAmong`, which wait for the end of the batch.
  auto casters = record.importCasterClasses([batch](std::string_view key) -> CustomPClass* {
    // A failed read is the batch's to stop on (`stopOnFailedReads`); meanwhile it finds none.
    auto stored = batch->storedNamedByKey<CustomPClass>(key);
    return stored ? *stored : nullptr;
  });
  // The late links are registered only after a successful write, because they need the written
  // spell to attach to. On failure the error goes back and the batch is given nothing for this
  // spell.
  auto written = write(casters.classes);
  if (written) linkCastersOfTheBatch(**written, std::move(casters.namesNotAmong));
  return written;
}

// Marks an invocation that asks for no level; `checkInvocation` then leaves the level out of its
// checks.
constexpr std::int64_t noLevelRequirement = -1;

/// The invocation's own numbers, checked before any of its spells is saved.
platform::foundation::Status checkInvocation(const DnDImportCustomEldritchInvocation& record) {
  // `check` gathers the findings and `status()` turns them into one result. A record without a
  // source passes a null pointer on to `check.source`, and `source` must outlive that call.
  WriteCheck check;
  if (record.level != noLevelRequirement) check.int16("level", record.level);
  const auto source = record.source ? record.source->toSource() : nullptr;
  return check.source(source.get()).status();
}

/// An invocation with the spells it grants, in one save, in parts: its numbers checked, each of its
/// spells, then the invocation.
class InvocationWrite final : public ChildListsWrite<CustomPEldritchInvocation> {
public:
  // Keeps its own copy of the record, since the parts may run after the caller's record is gone.
  // `previous` is only borrowed and has to stay valid until the last part.
  InvocationWrite(DnDImportCustomEldritchInvocation record, CustomPEldritchInvocation* previous)
      : record_(std::move(record)), previous_(previous) {}

private:
  // Hands out a reference into `record_`, which therefore must not change while the spells are
  // being written.
  const std::vector<DnDImportSpell>& spellList() const override { return record_.spells; }
  // Runs before the first spell is written, so a refused number leaves no spell stored.
  platform::foundation::Status begin() override { return checkInvocation(record_); }
  // `spells` are the results of the earlier parts. The invocation comes last because it has to
  // refer to them.
  platform::foundation::Expected<CustomPEldritchInvocation*> end(std::vector<UVLSpell> spells) override {
    return writeEldritchInvocation(record_, spells, previous_);
  }

  DnDImportCustomEldritchInvocation record_;
  CustomPEldritchInvocation* previous_;
};

platform::foundation::Expected<CustomPEldritchInvocation*>
writeInvocation(const DnDImportCustomEldritchInvocation& record, CustomPEldritchInvocation* previous) {
  // Runs the same parts as the step-by-step route, in the same order, so both routes check and
  // store alike. The writer is a local that lasts for this one call.
  InvocationWrite write(record, previous);
  return writeAllParts(write);
}

/// The background's own numbers, checked before any of its features is saved.
platform::foundation::Status checkBackground(const DnDImportCustomBackground& record) {
  // Missing optional values are checked as 0, so a background without a gold roll passes both roll
  // checks. A starting gold of 40000, by contrast, is beyond the 32767 that a signed 16-bit value
  // can hold.
  const auto source = record.source ? record.source->toSource() : nullptr;
  const auto& roll = record.startingGoldRoll;
  return WriteCheck()
      .int16("startingGold", record.startingGold.value_or(0))
      .int16("startingGoldNum", roll ? roll->num : 0)
      .int16("startingGoldType", roll ? roll->type : 0)
      .int16("startingGoldMultiplier", record.startingGoldMultiplier.value_or(0))
      .int16("numChoices", record.numChoices)
      .source(source.get())
      .status();
}

/// A record with its features, in one save, in parts: its numbers checked (`check`), each of the
/// features of its list (`list`), then the record (`write`, leaving its feature links as stored),
/// then its links to them (`links`). A file may list thousands, too many to write in one turn.
template <class Record, class Entity, std::optional<std::vector<DnDImportFeat>> Record::*list,
          platform::foundation::Status (*check)(const Record&),
          platform::foundation::Expected<Entity*> (*write)(const Record&, Entity*),
          FeatureLinks<Entity> (*links)()>
class FeatureListWrite final : public ChildListsWrite<Entity> {
public:
  // Takes the record by value and owns it for as long as the parts last, while `previous` stays
  // the caller's. The template arguments fix the list, check, writer and links at compile time, so
  // the object holds nothing else of its own.
  FeatureListWrite(Record record, Entity* previous) : record_(std::move(record)), previous_(previous) {}

  /// The record's write in parts, run in a row: its one write outside a batch.
  static platform::foundation::Expected<Entity*> inOneGo(const Record& record, Entity* previous) {
    // Copies the record into a local writer. Because the function is static and captures nothing,
    // it can serve directly as a descriptor's `write`.
    FeatureListWrite parts(record, previous);
    return writeAllParts(parts);
  }
  // Each call makes a new writer for one record, and the caller owns it and runs its parts. The
  // record is moved in, so nothing refers back to the caller's list.
  static std::unique_ptr<WriteInParts<Entity>> inParts(Record record, Entity* previous) {
    return std::make_unique<FeatureListWrite>(std::move(record), previous);
  }

private:
  const std::vector<DnDImportFeat>& featureList() const override {
    // The list is optional and is passed on whole, which leaves the case of no list to
    // `featuresOf`. The `ChildListsWrite<Entity>::` prefix is needed because names in a base class
    // that depends on a template parameter are not found without it.
    return ChildListsWrite<Entity>::featuresOf(record_.*list);
  }
  // Supplies the links that are made after the record is written. `InvocationWrite` does not
  // override this, since its spells go straight into its own write.
  std::optional<FeatureLinks<Entity>> featureLinks() const override { return links(); }
  platform::foundation::Status begin() override { return check(record_); }
  // The spell list is ignored because this class names no spells. The written features are not
  // passed to `write` either; they reach the record through `featureLinks`.
  platform::foundation::Expected<Entity*> end(std::vector<UVLSpell>) override {
    return write(record_, previous_);
  }

  Record record_;
  Entity* previous_;
};

platform::foundation::Expected<CustomPBackground*>
writeBackgroundUnlinked(const DnDImportCustomBackground& record, CustomPBackground* previous) {
  // The empty list does not mean that the background has no features: they were written as earlier
  // parts and are linked afterwards. This write must therefore leave the stored links alone, or a
  // background saved again could lose them before that step.
  return writeBackground(record, {}, previous, true);
}

using BackgroundWrite =
    FeatureListWrite<DnDImportCustomBackground, CustomPBackground, &DnDImportCustomBackground::features,
                     checkBackground, writeBackgroundUnlinked, backgroundFeatureLinks>;

// Filters by `isCustom` whatever the flags of `allBackgrounds` let through, so the result holds
// built-in names only. The race and subrace versions below work the same way.
std::vector<std::string> builtInBackgroundNames() {
  std::vector<std::string> names;
  for (const auto& background : UVLBackground::allBackgrounds(true, false, false))
    if (background && !background->isCustom) names.push_back(background->name());
  return names;
}

std::vector<std::string> builtInRaceNames() {
  std::vector<std::string> names;
  for (const auto& race : UVLRace::allRaces(true, false, false))
    if (race && !race->isCustom) names.push_back(race->name());
  return names;
}

std::vector<std::string> builtInSubraceNames() {
  std::vector<std::string> names;
  for (const auto& subrace : UVLSubrace::allSubraces())
    if (subrace && !subrace->isCustom) names.push_back(subrace->name());
  return names;
}

/// A race without its own feature links, with its languages and subraces, whose features are
/// written and linked with them.
platform::foundation::Expected<CustomPRace*> writeRaceUnlinked(const DnDImportCustomRace& record,
                                                               CustomPRace* previous) {
  // The empty list stands for the race's own features, which are parts of `RaceWrite`. The
  // subraces' features are not such parts: they are written inside this one call, so a race with
  // many of them does more work in this step.
  return writeRace(record, {}, importedFeatures, previous, true);
}

// Follows `writeBackgroundUnlinked`: the subrace's features are already written by now and their
// links come after it.
platform::foundation::Expected<CustomPSubrace*> writeSubraceUnlinked(const DnDImportCustomSubrace& record,
                                                                     CustomPSubrace* previous) {
  return writeSubrace(record, {}, previous, true);
}

using RaceWrite = FeatureListWrite<DnDImportCustomRace, CustomPRace, &DnDImportCustomRace::newFeatures,
                                   checkRaceRecord, writeRaceUnlinked, ownFeatureLinks<CustomPRace>>;
using SubraceWrite =
    FeatureListWrite<DnDImportCustomSubrace, CustomPSubrace, &DnDImportCustomSubrace::newFeatures,
                     checkSubraceRecord, writeSubraceUnlinked, ownFeatureLinks<CustomPSubrace>>;

std::optional<DnDImportCustomFeature> storedFeatureRecord(CustomPFeature& feature) {
  // The stored feature is converted to the app's container first, because the record is built from
  // that. If the conversion gives nothing, there is no record to return.
  const auto container = convert(&feature);
  return container ? customFeatureRecord(*container) : std::nullopt;
}

// `builtInNames` is a function and not a ready list, so no spell list is read while this constant
// is being initialised at program start; the names are gathered when somebody asks.
const HomeMadeKind<DnDImportCustomSpell, CustomPSpell> spellImportKind{
    .kindWord = "Spell",
    .pluralKind = "Spells",
    .name = recordName<DnDImportCustomSpell>,
    .builtInNames = [] { return builtInNamesOf(allSpells(true, false)); },
    .write = writeSpell,
    .storedRecord = DnDImportCustomSpell::fromStored};

// The lambda fixes the equipment type, which `builtInEquipmentNames` needs and the descriptor's
// field has no parameter for. Armor and items do the same with their own wrapper and type, and
// these must match.
const HomeMadeKind<DnDImportWeapon, CustomPWeapon> weaponImportKind{
    .kindWord = "Weapon",
    .pluralKind = "Weapons",
    .name = recordName<DnDImportWeapon>,
    .builtInNames = [] { return builtInEquipmentNames<UVLWeapon>(quorin::DnDEquipmentType::weapon); },
    .write = writeWeapon,
    .storedRecord = weaponRecord};

const HomeMadeKind<DnDImportArmor, CustomPArmor> armorImportKind{
    .kindWord = "Armor",
    .pluralKind = "Armor",
    .name = recordName<DnDImportArmor>,
    .builtInNames = [] { return builtInEquipmentNames<UVLArmor>(quorin::DnDEquipmentType::armor); },
    .write = writeArmor,
    .storedRecord = armorRecord};

const HomeMadeKind<DnDImportItem, CustomPItem> itemImportKind{
    .kindWord = "Item",
    .pluralKind = "Items",
    .name = recordName<DnDImportItem>,
    .builtInNames = [] { return builtInEquipmentNames<UVLItem>(quorin::DnDEquipmentType::item); },
    .write = writeItem,
    .storedRecord = itemRecord};

// The list of built-in names is empty, so no invocation can share a name with one. `write` and
// `writeInParts` both rest on `InvocationWrite`, which keeps their checks and order the same.
const HomeMadeKind<DnDImportCustomEldritchInvocation, CustomPEldritchInvocation> invocationImportKind{
    .kindWord = "Eldritch Invocation",
    .pluralKind = "Eldritch Invocations",
    .name = recordName<DnDImportCustomEldritchInvocation>,
    .builtInNames = [] { return std::vector<std::string>{}; },
    .write = writeInvocation,
    .storedRecord = eldritchInvocationRecord,
    .writeInParts = [](DnDImportCustomEldritchInvocation record, CustomPEldritchInvocation* previous)
        -> std::unique_ptr<WriteInParts<CustomPEldritchInvocation>> {
      return std::make_unique<InvocationWrite>(std::move(record), previous);
    }};

// `saveFeatures` replaces `write` in a copy made for each record, so the writer named here serves
// those who use the descriptor as it stands.
const HomeMadeKind<DnDImportCustomFeature, CustomPFeature> featureImportKind{
    .kindWord = "Feature",
    .pluralKind = "Features/Feats",
    .name = recordName<DnDImportCustomFeature>,
    .builtInNames = builtInFeatureNames,
    .write = writeFeatureWithVariants,
    .storedRecord = storedFeatureRecord};

// Both writers come from `BackgroundWrite`. Changing only one of them would make a background
// saved inside a batch differ from one saved on its own.
const HomeMadeKind<DnDImportCustomBackground, CustomPBackground> backgroundImportKind{
    .kindWord = "Background",
    .pluralKind = "Backgrounds",
    .name = recordName<DnDImportCustomBackground>,
    .builtInNames = builtInBackgroundNames,
    .write = BackgroundWrite::inOneGo,
    .storedRecord = backgroundRecord,
    .writeInParts = BackgroundWrite::inParts};

const HomeMadeKind<DnDImportCustomDeity, CustomPDeity> deityImportKind{
    .kindWord = "Deity",
    .pluralKind = "Deities",
    .name = recordName<DnDImportCustomDeity>,
    .builtInNames = [] { return builtInNamesOf(allDeities()); },
    .write = writeDeity,
    .storedRecord = deityRecord};

// The lambda adds the third argument, `noteLeftOutChild`, which a descriptor's `write` has no
// parameter for.
const HomeMadeKind<DnDImportCustomMonster, CustomPMonster> monsterImportKind{
    .kindWord = "Monster",
    .pluralKind = "Monsters",
    .name = recordName<DnDImportCustomMonster>,
    .builtInNames = builtInMonsterNames,
    .write = [](const DnDImportCustomMonster& record,
                CustomPMonster* previous) { return writeMonster(record, previous, noteLeftOutChild); },
    .storedRecord = monsterRecord};

// Only the race's own `newFeatures` become separate parts. Languages and subraces are stored in
// the step that writes the race itself.
const HomeMadeKind<DnDImportCustomRace, CustomPRace> raceImportKind{.kindWord = "Race",
                                                                    .pluralKind = "Races",
                                                                    .name = recordName<DnDImportCustomRace>,
                                                                    .builtInNames = builtInRaceNames,
                                                                    .write = RaceWrite::inOneGo,
                                                                    .storedRecord = raceRecord,
                                                                    .writeInParts = RaceWrite::inParts};

const HomeMadeKind<DnDImportCustomSubrace, CustomPSubrace> subraceImportKind{
    .kindWord = "Subrace",
    .pluralKind = "Subraces",
    .name = recordName<DnDImportCustomSubrace>,
    .builtInNames = builtInSubraceNames,
    .write = SubraceWrite::inOneGo,
    .storedRecord = subraceRecord,
    .writeInParts = SubraceWrite::inParts};

// Needs no `isCustom` test, as the values are framework constants. `saveLanguages` reports a
// built-in language it has found by the same `proper()` spelling.
std::vector<std::string> builtInLanguageNames() {
  std::vector<std::string> names;
  for (const quorin::DnDLanguages language : quorin::DnDLanguages::constants::standard())
    names.push_back(language.proper());
  return names;
}

// Gives the descriptor a function with exactly the two parameters its `write` field takes.
platform::foundation::Expected<CustomPLanguage*> writeLanguageRecord(const DnDImportCustomLanguage& record,
                                                                     CustomPLanguage* previous) {
  return writeLanguage(record, previous);
}

// The explicit reference return type in `name` matters: without it the lambda would return a copy
// of the string, not the record's own name.
const HomeMadeKind<DnDImportCustomLanguage, CustomPLanguage> languageImportKind{
    .kindWord = "Language",
    .pluralKind = "Languages",
    .name = [](const DnDImportCustomLanguage& record) -> const std::string& { return record.name; },
    .builtInNames = builtInLanguageNames,
    .write = writeLanguageRecord,
    .storedRecord = customLanguageRecord};

} // namespace

// The descriptor lasts as long as the program, so callers may keep the reference. Writers of other
// records use it to store a carried spell by the same rules as a listed one.
const HomeMadeKind<DnDImportCustomSpell, CustomPSpell>& spellKind() {
  return spellImportKind;
}

const HomeMadeKind<DnDImportWeapon, CustomPWeapon>& weaponKind() {
  return weaponImportKind;
}

const HomeMadeKind<DnDImportArmor, CustomPArmor>& armorKind() {
  return armorImportKind;
}

const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>& featureKind() {
  return featureImportKind;
}

// Takes the records by value and moves them on, so the caller's list need not outlive the call.
// The outcome arrives through `completion`, as nothing is returned.
void saveSpells(std::vector<DnDImportCustomSpell> records, ImportProgress progress,
                ImportCompletion completion) {
  saveHomeMade(spellImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveWeapons(std::vector<DnDImportWeapon> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(weaponImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveArmor(std::vector<DnDImportArmor> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(armorImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveItems(std::vector<DnDImportItem> records, ImportProgress progress, ImportCompletion completion) {
  saveHomeMade(itemImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveEldritchInvocations(std::vector<DnDImportCustomEldritchInvocation> records, ImportProgress progress,
                             ImportCompletion completion) {
  saveHomeMade(invocationImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveFeatures(std::vector<DnDImportCustomFeature> records, ImportProgress progress,
                  ImportCompletion completion) {
  // Works like `saveCarriers`, but hands the resolved groups to `writeFeatureWithCarried` as an
  // argument instead of setting them around the descriptor's own `write`.
  auto kind = kindForOneList(featureImportKind);
  // The list is shared and constant because the callbacks below can run after this function has
  // returned, and each of them reads its record from it by index.
  auto list = std::make_shared<const std::vector<DnDImportCustomFeature>>(std::move(records));
  // The items of the groups a feature carries are looked up just before it is written, so that
  // they see what the features before it stored; the feature is then written with them.
  walkImportList(
      list->size(), kind->kindWord, kind->pluralKind,
      [list](std::size_t index) { return (*list)[index].name; },
      [kind, list](std::size_t index, ImportCompletion done) {
        // The closure keeps `kind`, `list` and `done` alive until the groups are resolved, which
        // can be on a later turn. Nothing is written before that.
        resolveCarriedGroups((*list)[index], [kind, list, index, done](CarriedGroupResolutions groups) {
          // Each feature gets its own copy of the descriptor, so the groups resolved for one
          // feature cannot leak into the write of the next.
          auto withGroups = std::make_shared<HomeMadeKind<DnDImportCustomFeature, CustomPFeature>>(*kind);
          withGroups->write = [groups = std::move(groups)](const DnDImportCustomFeature& feature,
                                                           CustomPFeature* previous) {
            return writeFeatureWithCarried(feature, previous, groups);
          };
          // The second pointer refers to one element but shares ownership of the whole list. For
          // index 1 of three records it points at the second one and keeps all three alive,
          // without copying any.
          importHomeMade(
              std::shared_ptr<const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>>(withGroups),
              std::shared_ptr<const DnDImportCustomFeature>(list, &(*list)[index]), done);
        });
      },
      std::move(progress), std::move(completion));
}

void saveBackgrounds(std::vector<DnDImportCustomBackground> records, ImportProgress progress,
                     ImportCompletion completion) {
  // The types are spelled out because the compiler cannot deduce them from a lambda that is passed
  // as a `std::function`.
  saveCarriers<DnDImportCustomBackground, CustomPBackground>(
      backgroundImportKind, std::move(records),
      [](const DnDImportCustomBackground& background) {
        std::vector<std::shared_ptr<DnDImportSelectionGroup>> groups;
        addCarriedGroups(background.features, groups);
        return groups;
      },
      std::move(progress), std::move(completion));
}

void saveDeities(std::vector<DnDImportCustomDeity> records, ImportProgress progress,
                 ImportCompletion completion) {
  saveHomeMade(deityImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveMonsters(std::vector<DnDImportCustomMonster> records, ImportProgress progress,
                  ImportCompletion completion) {
  saveHomeMade(monsterImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveRaces(std::vector<DnDImportCustomRace> records, ImportProgress progress,
               ImportCompletion completion) {
  saveCarriers<DnDImportCustomRace, CustomPRace>(
      raceImportKind, std::move(records),
      [](const DnDImportCustomRace& race) {
        // A race is stored with its home-made subraces in one save, so the groups of both have to
        // be resolved before it starts. For a race listing one built-in and one home-made subrace,
        // `addCarriedGroups` runs twice: for the race, then for the home-made subrace. The
        // built-in one gives a null pointer and is skipped.
        std::vector<std::shared_ptr<DnDImportSelectionGroup>> groups;
        addCarriedGroups(race.newFeatures, groups);
        for (const DnDImportSubrace& subrace : race.subraces)
          if (const DnDImportCustomSubrace* carried = subrace.homeMadeSubrace())
            addCarriedGroups(carried->newFeatures, groups);
        return groups;
      },
      std::move(progress), std::move(completion));
}

void saveSubraces(std::vector<DnDImportCustomSubrace> records, ImportProgress progress,
                  ImportCompletion completion) {
  saveCarriers<DnDImportCustomSubrace, CustomPSubrace>(
      subraceImportKind, std::move(records),
      [](const DnDImportCustomSubrace& subrace) {
        std::vector<std::shared_ptr<DnDImportSelectionGroup>> groups;
        // Only the subrace's own features are searched; the race it names plays no part in this.
        addCarriedGroups(subrace.newFeatures, groups);
        return groups;
      },
      std::move(progress), std::move(completion));
}

void saveSpellEntries(std::vector<DnDImportSpell> entries, ImportProgress progress,
                      ImportCompletion completion) {
  // The three callbacks answer in turn which home-made record an entry carries, if any, what the
  // entry is called, and which built-in spell it means.
  saveEntries<DnDImportSpell, DnDImportCustomSpell, CustomPSpell>(
      spellImportKind, std::move(entries),
      [](const DnDImportSpell& entry) {
        // Points into the entry without giving up ownership, so the entry must outlive the use of
        // the pointer. Null marks an entry that carries no home-made spell.
        return entry.carriesCustomSpell() ? entry.customSpell.get() : nullptr;
      },
      [](const DnDImportSpell& entry) { return entry.name; },
      [](const DnDImportSpell& entry) -> std::optional<FoundBuiltIn> {
        auto spell = entry.builtInSpell();
        if (!spell) return std::nullopt;
        // Reports the name of the spell that was found and not the entry's own, so an entry that
        // uses a former name appears under the current one.
        return FoundBuiltIn{spell->name(), *spell};
      },
      std::move(progress), std::move(completion));
}

void saveFeatureEntries(std::vector<DnDImportFeat> entries, ImportProgress progress,
                        ImportCompletion completion) {
  saveEntries<DnDImportFeat, DnDImportCustomFeature, CustomPFeature>(
      featureImportKind, std::move(entries),
      [](const DnDImportFeat& entry) { return entry.homeMadeFeature(); },
      [](const DnDImportFeat& entry) { return entry.name; },
      [](const DnDImportFeat& entry) -> std::optional<FoundBuiltIn> {
        // An empty result means that no built-in feature or feat matches the entry. Otherwise the
        // found feature itself is passed on, under its own name.
        auto feature = builtInFeature(entry);
        if (!feature) return std::nullopt;
        return FoundBuiltIn{feature->name(), feature};
      },
      std::move(progress), std::move(completion));
}

void saveLanguages(std::vector<DnDImportLanguage> entries, ImportProgress progress,
                   ImportCompletion completion) {
  saveEntries<DnDImportLanguage, DnDImportCustomLanguage, CustomPLanguage>(
      languageImportKind, std::move(entries),
      [](const DnDImportLanguage& entry) -> const DnDImportCustomLanguage* {
        // Both the flag and the record are required: an entry marked custom but without a record
        // gives null, as a built-in one does, and a record without the flag is ignored. The
        // address is that of the record held inside the entry, so no copy is made.
        return entry.isCustom && entry.customLanguage ? &*entry.customLanguage : nullptr;
      },
      [](const DnDImportLanguage& entry) { return entry.displayName(); },
      [](const DnDImportLanguage& entry) -> std::optional<FoundBuiltIn> {
        // Searches by the same `displayName()` that the callback above gives as the entry's name,
        // so the name shown and the name looked up agree.
        const auto language = quorin::DnDLanguages::actions().getLanguageFrom(entry.displayName());
        if (!language) return std::nullopt;
        // The language is wrapped with no stored entity, since a built-in one has nothing of its
        // own in the store.
        return FoundBuiltIn{language->proper(), UVLLanguage{false, *language, nullptr}};
      },
      std::move(progress), std::move(completion));
}

} // namespace velmora
