#include "app/content-file/save/home_made_kinds.h"

#include "app/content-file/records/dnd_import_class.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/dnd_import_language.h"
#include "app/content-file/records/dnd_import_subclass.h"
#include "app/content-file/records/imported_effect_record_view.h"
#include "app/content-file/records/weapon_proficiency_record.h"
#include "app/content-file/save/record_children.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/writers/class_writer.h"
#include "app/writers/subclass_writer.h"
#include "framework/support/match_rule.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::Expected;

std::shared_ptr<quorin::VLSource> classRecordSource(const std::optional<DnDImportSource>& source) {
  return source ? source->toSource() : std::make_shared<quorin::VLSource>();
}

std::vector<std::string> builtInClassNames() {
  std::vector<std::string> names;
  for (const auto& builtIn : UVLClass::allClasses(true, false, false))
    if (builtIn && !builtIn->isCustom) names.push_back(builtIn->name());
  return names;
}

std::vector<std::string> builtInSubclassNames() {
  std::vector<std::string> names;
  for (const auto& subclass : UVLSubclass::allSubclasses())
    if (subclass && !subclass->isCustom) names.push_back(subclass->name());
  return names;
}

const HomeMadeKind<DnDImportCustomClass, CustomPClass>& casterClassKind();

/// Writes the home-made caster classes a class or subclass names, in its save; a refused one stands
/// for the built-in class of its name when there is one, else is left out.
UVLClass::List importCasterClassList(const std::vector<DnDImportClass>& classes) {
  UVLClass::List casters;
  for (const DnDImportClass& entry : classes) {
    if (!entry.customClass) continue;
    std::optional<std::string> builtIn;
    if (CustomPClass* written = writeCarried(casterClassKind(), *entry.customClass, &builtIn))
      casters.push_back(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, written, {}}));
    else if (builtIn)
      if (auto found = DnDImportClass{false, *builtIn, nullptr}.builtInClass())
        casters.push_back(std::make_shared<UVLClass>(*found));
  }
  return casters;
}

/// The class to write over: a class of the record's name that its children stored meanwhile (a
/// stripped copy of it that its own subclass casts from), else the one the duplicate check found.
/// Inside a batch its index of stored names finds it by `key`, the name prepared for matching: a
/// read of the classes holding the name would carry the whole name, which a file may make of
/// mebibytes.
Expected<CustomPClass*> classToWrite(const std::string& name, std::string_view key, CustomPClass* previous) {
  BatchSave* batch = BatchSave::open();
  const auto meanwhile =
      batch ? batch->storedNamedByKey<CustomPClass>(key) : storedEntityNamed<CustomPClass>(name);
  if (!meanwhile) return meanwhile.error();
  return *meanwhile ? *meanwhile : previous;
}

std::vector<UVLSubclass> writtenNestedSubclasses(const std::vector<DnDImportSubclass>& entries);

/// The subclass's numbers, checked before anything of it or of the class that carries it is written.
platform::foundation::Status checkSubclassRecord(const DnDImportCustomSubclass& record) {
  const auto source = classRecordSource(record.source);
  SubclassValues values = record.toSubclassValues();
  values.source = source.get();
  return checkSubclass(values);
}

/// The equipment names of the class's weapon proficiencies that the batch has not stored yet (a
/// magic item's). Looked up before the class is written: the look-up may first write what the
/// batch holds unsaved, and with the class written, its row, a name of mebibytes and all, in the
/// same turn.
std::vector<ConnectorName> equipmentNotStoredYet(BatchSave& batch, const DnDImportCustomClass& record) {
  std::vector<ConnectorName> missed;
  if (record.weaponProficiencies)
    for (ConnectorName& connector :
         ImportedEffectRecordView(*record.weaponProficiencies).connectors(ConnectorList::equipment))
      if (namesEquipmentNotStored(batch, {connector})) missed.push_back(std::move(connector));
  return missed;
}

/// Inside a batch, a class whose weapon proficiencies missed equipment not stored yet (`missed`)
/// takes them again once the batch has written everything, when one of the names it missed is
/// stored by then: taken again for the same names, they would rewrite the class's row, name and
/// all, for the value it holds. A later write of the class naming none takes that back.
void weaponProficienciesAgainAtTheBatchsEnd(BatchSave& batch, const DnDImportCustomClass& record,
                                            CustomPClass& written, std::vector<ConnectorName> missed) {
  if (missed.empty()) return batch.linkAtEnd(&written, nullptr);
  batch.linkAtEnd(&written, [batch = &batch, &written, proficiencies = *record.weaponProficiencies,
                             missed = std::move(missed)] {
    if (std::ranges::all_of(
            missed, [batch](const ConnectorName& name) { return namesEquipmentNotStored(*batch, {name}); }))
      return platform::foundation::Status{};
    return replaceWeaponProficiencies(written, importedWeaponProficiency(proficiencies));
  });
}

/// A class with what it owns, all in one save, in parts: its own numbers and its home-made
/// subclasses' checked before anything is written, its languages and subclasses written; each
/// spell of its own list and each of its features; then its caster classes, and the class with its
/// stored free skills and languages kept where the record carries none.
class ClassWrite final : public ChildListsWrite<CustomPClass> {
public:
  ClassWrite(DnDImportCustomClass record, CustomPClass* previous)
      : record_(std::move(record)), previous_(previous), source_(classRecordSource(record_.source)) {}

private:
  const std::vector<DnDImportSpell>& spellList() const override {
    return record_.customSpellList ? *record_.customSpellList : noSpells();
  }
  const std::vector<DnDImportFeat>& featureList() const override { return featuresOf(record_.newFeatures); }
  std::optional<FeatureLinks<CustomPClass>> featureLinks() const override {
    return ownFeatureLinks<CustomPClass>();
  }
  platform::foundation::Status begin() override;
  Expected<CustomPClass*> end(std::vector<UVLSpell> spells) override;

  DnDImportCustomClass record_;
  CustomPClass* previous_;
  std::shared_ptr<quorin::VLSource> source_;
  ClassValues values_;
  /// Inside a batch, the name prepared for matching on the first part's turn, for the look-up on
  /// the last part's: a name of mebibytes takes milliseconds to prepare.
  std::string key_;
};

platform::foundation::Status ClassWrite::begin() {
  if (BatchSave::open() != nullptr) key_ = quorin::preparedForMatch(record_.name, quorin::MatchRule::trimmed);
  values_ = record_.toClassValues();
  values_.source = source_.get();
  if (auto refused = checkClass(values_); !refused) return refused;
  for (const DnDImportSubclass& entry : record_.subclasses)
    if (entry.carriesCustomSubclass())
      if (auto refused = checkSubclassRecord(*entry.customSubclass); !refused) return refused;
  if (previous_ && values_.freeSkills.empty()) values_.freeSkills = getSkillsFrom(previous_->freeSkills());
  if (previous_ && !record_.newLanguages) {
    values_.languages = UVLLanguage::grantedBy(*previous_);
  } else {
    auto languages = importLanguages(record_.newLanguages);
    if (!languages) return std::move(languages).error();
    values_.languages = std::move(*languages);
  }
  values_.subclasses = writtenNestedSubclasses(record_.subclasses);
  return {};
}

Expected<CustomPClass*> ClassWrite::end(std::vector<UVLSpell> spells) {
  BatchSave* batch = BatchSave::open();
  std::vector<ConnectorName> missed =
      batch ? equipmentNotStoredYet(*batch, record_) : std::vector<ConnectorName>{};
  for (const auto& caster : record_.importCasterClasses(importCasterClassList))
    if (caster) values_.spellcasting.spellcastingClasses.push_back(*caster);
  auto target = classToWrite(record_.name, key_, previous_);
  if (!target) return std::move(target).error();
  values_.featuresLinkedApart = true;
  if (record_.customSpellList) values_.spellcasting.customSpellList = std::move(spells);
  auto written = mastermind(*target, std::move(values_));
  if (written && batch) weaponProficienciesAgainAtTheBatchsEnd(*batch, record_, **written, std::move(missed));
  return written;
}

Expected<CustomPClass*> writeClassRecord(const DnDImportCustomClass& record, CustomPClass* previous) {
  ClassWrite write(record, previous);
  return writeAllParts(write);
}

/// A caster class as another class or subclass carries it: stripped of its subclasses, features
/// and spells, so a stored class of its name is left whole; one not yet stored is stored as it is.
Expected<CustomPClass*> writeCasterClass(const DnDImportCustomClass& record, CustomPClass* previous) {
  if (previous) return previous;
  return writeClassRecord(record, nullptr);
}

/// The parent class a subclass saved on its own names; none when no class has that name. Inside a
/// batch a home-made one is found in its index of stored names: the list of every class reads and
/// sorts every stored row, a class's name of mebibytes and all, after writing what the batch holds
/// unsaved. A name that a built-in and a home-made class both have is left to the list's order.
std::optional<UVLClass> parentNamed(const std::optional<std::string>& className) {
  if (!className) return std::nullopt;
  if (BatchSave* batch = BatchSave::open()) {
    const std::string key = quorin::preparedForMatch(*className, quorin::MatchRule::trimmed);
    std::optional<UVLClass> builtIn;
    for (const quorin::DnDClasses candidate : quorin::DnDClasses::constants::ogl())
      if (quorin::preparedForMatch(candidate.proper(), quorin::MatchRule::trimmed) == key) {
        builtIn = UVLClass{false, candidate, nullptr, {}};
        break;
      }
    // A failed read is the batch's to stop on (`stopOnFailedReads`); the list tries again.
    if (const auto stored = batch->storedNamedByKey<CustomPClass>(key); stored && !(builtIn && *stored))
      return *stored ? std::optional<UVLClass>(UVLClass{true, std::nullopt, *stored, {}}) : builtIn;
  }
  for (const auto& candidate : UVLClass::allClasses(true, true, false))
    if (candidate && quorin::matchesKey(candidate->name(), *className, quorin::MatchRule::trimmed))
      return *candidate;
  return std::nullopt;
}

/// A subclass with its spells, caster classes and features, all in one save, in parts: its numbers
/// checked and its parent class found before anything is written; each spell of its list and each
/// of its features; then its caster classes and the subclass.
class SubclassWrite final : public ChildListsWrite<CustomPSubclass> {
public:
  SubclassWrite(DnDImportCustomSubclass record, CustomPSubclass* previous, bool findsParent)
      : record_(std::move(record)), previous_(previous), findsParent_(findsParent),
        source_(classRecordSource(record_.source)) {}

private:
  // The flag tells whether the list is used, as for a class: a file may carry a list it does not use.
  bool usesItsList() const { return record_.hasCustomSpellList.value_or(false); }
  const std::vector<DnDImportSpell>& spellList() const override {
    return usesItsList() && record_.customSpellList ? *record_.customSpellList : noSpells();
  }
  const std::vector<DnDImportFeat>& featureList() const override { return featuresOf(record_.newFeatures); }
  std::optional<FeatureLinks<CustomPSubclass>> featureLinks() const override {
    return ownFeatureLinks<CustomPSubclass>();
  }
  platform::foundation::Status begin() override;
  Expected<CustomPSubclass*> end(std::vector<UVLSpell> spells) override;

  DnDImportCustomSubclass record_;
  CustomPSubclass* previous_;
  bool findsParent_;
  std::shared_ptr<quorin::VLSource> source_;
  SubclassValues values_;
};

platform::foundation::Status SubclassWrite::begin() {
  values_ = record_.toSubclassValues();
  values_.source = source_.get();
  if (auto refused = checkSubclass(values_); !refused) return refused;
  if (findsParent_) values_.parentClass = parentNamed(record_.className);
  return {};
}

Expected<CustomPSubclass*> SubclassWrite::end(std::vector<UVLSpell> spells) {
  if (usesItsList()) values_.spellcasting.customSpellList = std::move(spells);
  for (const auto& caster : record_.importCasterClasses(importCasterClassList))
    if (caster) values_.spellcasting.spellcastingClasses.push_back(*caster);
  values_.featuresLinkedApart = true;
  return mastermind(previous_, values_);
}

Expected<CustomPSubclass*> writeSubclassRecord(const DnDImportCustomSubclass& record,
                                               CustomPSubclass* previous, bool findsParent) {
  SubclassWrite write(record, previous, findsParent);
  return writeAllParts(write);
}

const std::string& classRecordName(const DnDImportCustomClass& record) {
  return record.name;
}

const std::string& subclassRecordName(const DnDImportCustomSubclass& record) {
  return record.name;
}

/// An update that carries the class's own spell list keeps nothing of the stored one, which would
/// be a record of every spell of the list.
std::optional<DnDImportCustomClass> storedClassRecord(CustomPClass& stored,
                                                      const DnDImportCustomClass& update) {
  using Parts = DnDImportCustomClass::Parts;
  return DnDImportCustomClass::fromStored(stored,
                                          update.customSpellList ? Parts::withoutOwnSpells : Parts::complete);
}

const HomeMadeKind<DnDImportCustomClass, CustomPClass> classImportKind{
    .kindWord = "Class",
    .pluralKind = "Classes",
    .name = classRecordName,
    .builtInNames = builtInClassNames,
    .write = writeClassRecord,
    .storedRecordFor = storedClassRecord,
    .writeInParts = [](DnDImportCustomClass record,
                       CustomPClass* previous) -> std::unique_ptr<WriteInParts<CustomPClass>> {
      return std::make_unique<ClassWrite>(std::move(record), previous);
    }};

const HomeMadeKind<DnDImportCustomClass, CustomPClass> casterClassImportKind{
    "Class", "Classes", classRecordName, builtInClassNames, writeCasterClass};

const HomeMadeKind<DnDImportCustomSubclass, CustomPSubclass> subclassImportKind{
    .kindWord = "Subclass",
    .pluralKind = "Subclasses",
    .name = subclassRecordName,
    .builtInNames = builtInSubclassNames,
    .write = [](const DnDImportCustomSubclass& record,
                CustomPSubclass* previous) { return writeSubclassRecord(record, previous, true); },
    .storedRecord = DnDImportCustomSubclass::fromStored,
    .writeInParts = [](DnDImportCustomSubclass record,
                       CustomPSubclass* previous) -> std::unique_ptr<WriteInParts<CustomPSubclass>> {
      return std::make_unique<SubclassWrite>(std::move(record), previous, true);
    }};

/// A class's own subclasses: written without a parent, which the class's write links.
const HomeMadeKind<DnDImportCustomSubclass, CustomPSubclass> nestedSubclassImportKind{
    .kindWord = "Subclass",
    .pluralKind = "Subclasses",
    .name = subclassRecordName,
    .builtInNames = builtInSubclassNames,
    .write = [](const DnDImportCustomSubclass& record,
                CustomPSubclass* previous) { return writeSubclassRecord(record, previous, false); },
    .storedRecord = DnDImportCustomSubclass::fromStored};

const HomeMadeKind<DnDImportCustomClass, CustomPClass>& casterClassKind() {
  return casterClassImportKind;
}

std::vector<UVLSubclass> writtenNestedSubclasses(const std::vector<DnDImportSubclass>& entries) {
  std::vector<UVLSubclass> subclasses;
  for (const DnDImportSubclass& entry : entries)
    if (entry.carriesCustomSubclass())
      if (CustomPSubclass* written = writeCarried(nestedSubclassImportKind, *entry.customSubclass))
        subclasses.push_back(UVLSubclass{true, std::nullopt, written, {}});
  return subclasses;
}

} // namespace

void saveClasses(std::vector<DnDImportCustomClass> records, ImportProgress progress,
                 ImportCompletion completion) {
  saveCarriers<DnDImportCustomClass, CustomPClass>(
      classImportKind, std::move(records),
      [](const DnDImportCustomClass& record) {
        std::vector<std::shared_ptr<DnDImportSelectionGroup>> groups;
        addCarriedGroups(record.newFeatures, groups);
        for (const DnDImportSubclass& entry : record.subclasses)
          if (entry.carriesCustomSubclass()) addCarriedGroups(entry.customSubclass->newFeatures, groups);
        return groups;
      },
      std::move(progress), std::move(completion));
}

void saveSubclasses(std::vector<DnDImportCustomSubclass> records, ImportProgress progress,
                    ImportCompletion completion) {
  saveCarriers<DnDImportCustomSubclass, CustomPSubclass>(
      subclassImportKind, std::move(records),
      [](const DnDImportCustomSubclass& record) {
        std::vector<std::shared_ptr<DnDImportSelectionGroup>> groups;
        addCarriedGroups(record.newFeatures, groups);
        return groups;
      },
      std::move(progress), std::move(completion));
}

} // namespace velmora
