#include "app/content-file/save/home_made_kinds.h"

#include "app/content-file/records/dnd_import_class.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/dnd_import_language.h"
#include "app/content-file/records/dnd_import_subclass.h"
#include "app/content-file/save/record_children.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/stored/stored_flags.h"
#include "app/writers/class_writer.h"
#include "app/writers/subclass_writer.h"
#include "framework/support/match_rule.h"

#include <any>
#include <memory>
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

/// The objects a list's result carries.
std::vector<std::any> listObjects(const ImportResult& result) {
  const auto* objects = std::any_cast<std::vector<std::any>>(&result.object);
  return objects ? *objects : std::vector<std::any>{};
}

/// The classes a class list stored or found: a refused record stands for the built-in class of
/// its name.
UVLClass::List classesIn(const ImportResult& result) {
  UVLClass::List classes;
  for (const std::any& object : listObjects(result)) {
    if (const auto* stored = std::any_cast<CustomPClass*>(&object))
      classes.push_back(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, *stored, {}}));
    else if (const auto* builtIn = std::any_cast<BuiltInItem>(&object))
      if (auto found = DnDImportClass{false, builtIn->name, nullptr}.builtInClass())
        classes.push_back(std::make_shared<UVLClass>(*found));
  }
  return classes;
}

std::vector<UVLSubclass> storedSubclassesIn(const ImportResult& result) {
  std::vector<UVLSubclass> subclasses;
  for (const std::any& object : listObjects(result))
    if (const auto* stored = std::any_cast<CustomPSubclass*>(&object))
      subclasses.push_back(UVLSubclass{true, std::nullopt, *stored, {}});
  return subclasses;
}

void saveCasterClasses(std::vector<DnDImportCustomClass> records, ImportCompletion completion);

/// Imports the home-made caster classes a class or subclass names, before it is written.
void importCasterClassList(const std::vector<DnDImportClass>& classes, CasterClassesCompletion completion) {
  std::vector<DnDImportCustomClass> records;
  for (const DnDImportClass& entry : classes)
    if (entry.customClass) records.push_back(*entry.customClass);
  saveCasterClasses(std::move(records), [completion = std::move(completion)](const ImportResult& result) {
    completion(classesIn(result));
  });
}

/// The class to write over: a class of the record's name that its children stored meanwhile (a
/// stripped copy of it that its own subclass casts from), else the one the duplicate check found.
Expected<CustomPClass*> classToWrite(const std::string& name, CustomPClass* previous) {
  const auto meanwhile = storedEntityNamed<CustomPClass>(name);
  if (!meanwhile) return meanwhile.error();
  return *meanwhile ? *meanwhile : previous;
}

/// The class's values, its stored free skills and languages kept where the record carries none.
Expected<CustomPClass*> writeWholeClass(const DnDImportCustomClass& record, CustomPClass* previous,
                                        const std::vector<UVLSubclass>& subclasses,
                                        const std::vector<UVLSpell>& spells, const UVLClass::List& casters) {
  return inOneSave<CustomPClass>([&]() -> Expected<CustomPClass*> {
    const auto source = classRecordSource(record.source);
    ClassValues values = record.toClassValues();
    values.source = source.get();
    if (previous && values.freeSkills.empty()) values.freeSkills = getSkillsFrom(previous->freeSkills());
    if (previous && !record.newLanguages) {
      values.languages = UVLLanguage::grantedBy(*previous);
    } else {
      auto languages = importLanguages(record.newLanguages);
      if (!languages) return std::move(languages).error();
      values.languages = std::move(*languages);
    }
    values.features = importedFeatures(record.newFeatures);
    values.subclasses = subclasses;
    for (const auto& caster : casters)
      if (caster) values.spellcasting.spellcastingClasses.push_back(*caster);
    if (record.customSpellList) values.spellcasting.customSpellList = spells;
    return mastermind(previous, values);
  });
}

void saveNestedSubclasses(std::vector<DnDImportSubclass> entries, ImportCompletion completion);

/// A class with what it owns: its subclasses, spells and caster classes saved first, then the
/// class with its features and languages in one save. Its own numbers and its home-made
/// subclasses' are checked before anything is saved.
void writeClassRecord(const DnDImportCustomClass& record, CustomPClass* previous,
                      WriteCompletion<CustomPClass> completion) {
  const auto source = classRecordSource(record.source);
  ClassValues checked = record.toClassValues();
  checked.source = source.get();
  if (auto refused = checkClass(checked); !refused) return completion(std::move(refused).error());
  for (const DnDImportSubclass& entry : record.subclasses)
    if (entry.carriesCustomSubclass())
      if (auto refused = WriteCheck().source(classRecordSource(entry.customSubclass->source).get()).status();
          !refused)
        return completion(std::move(refused).error());

  saveNestedSubclasses(record.subclasses, [record, previous, completion](const ImportResult& subclassList) {
    const auto subclasses = storedSubclassesIn(subclassList);
    importSpellList(record.customSpellList.value_or(std::vector<DnDImportSpell>{}),
                    [record, previous, completion, subclasses](std::vector<UVLSpell> spells) {
                      record.importCasterClasses(
                          importCasterClassList,
                          [record, previous, completion, subclasses, spells](const UVLClass::List& casters) {
                            platform::ui::MainQueue::main().async(
                                [record, previous, completion, subclasses, spells, casters] {
                                  auto target = classToWrite(record.name, previous);
                                  if (!target) return completion(std::move(target).error());
                                  completion(writeWholeClass(record, *target, subclasses, spells, casters));
                                });
                          });
                    });
  });
}

/// A caster class as another class or subclass carries it: stripped of its subclasses, features
/// and spells, so a stored class of its name is left whole; one not yet stored is stored as it is.
void writeCasterClass(const DnDImportCustomClass& record, CustomPClass* previous,
                      WriteCompletion<CustomPClass> completion) {
  if (previous) return completion(previous);
  writeClassRecord(record, nullptr, std::move(completion));
}

/// The parent class a subclass saved on its own names; none when no class has that name.
std::optional<UVLClass> parentNamed(const std::optional<std::string>& className) {
  if (!className) return std::nullopt;
  for (const auto& candidate : UVLClass::allClasses(true, true, false))
    if (candidate && quorin::matchesKey(candidate->name(), *className, quorin::MatchRule::trimmed))
      return *candidate;
  return std::nullopt;
}

/// A subclass with its spells and caster classes saved first, then with its features in one save.
void writeSubclassRecord(const DnDImportCustomSubclass& record, CustomPSubclass* previous, bool findsParent,
                         WriteCompletion<CustomPSubclass> completion) {
  if (auto refused = WriteCheck().source(classRecordSource(record.source).get()).status(); !refused)
    return completion(std::move(refused).error());
  importSpellList(record.customSpellList.value_or(std::vector<DnDImportSpell>{}),
                  [=](std::vector<UVLSpell> spells) {
                    record.importCasterClasses(importCasterClassList, [=](const UVLClass::List& casters) {
                      platform::ui::MainQueue::main().async([=] {
                        completion(inOneSave<CustomPSubclass>([&] {
                          const auto source = classRecordSource(record.source);
                          SubclassValues values = record.toSubclassValues();
                          values.source = source.get();
                          if (findsParent) values.parentClass = parentNamed(record.className);
                          for (const auto& caster : casters)
                            if (caster) values.spellcasting.spellcastingClasses.push_back(*caster);
                          if (record.customSpellList) values.spellcasting.customSpellList = spells;
                          values.features = importedFeatures(record.newFeatures);
                          return mastermind(previous, values);
                        }));
                      });
                    });
                  });
}

std::string classRecordName(const DnDImportCustomClass& record) {
  return record.name;
}

std::string subclassRecordName(const DnDImportCustomSubclass& record) {
  return record.name;
}

const HomeMadeKind<DnDImportCustomClass, CustomPClass> classImportKind{"Class", "Classes", classRecordName,
                                                                       builtInClassNames, writeClassRecord};

const HomeMadeKind<DnDImportCustomClass, CustomPClass> casterClassImportKind{
    "Class", "Classes", classRecordName, builtInClassNames, writeCasterClass};

const HomeMadeKind<DnDImportCustomSubclass, CustomPSubclass> subclassImportKind{
    "Subclass", "Subclasses", subclassRecordName, builtInSubclassNames,
    [](const DnDImportCustomSubclass& record, CustomPSubclass* previous,
       WriteCompletion<CustomPSubclass> completion) {
      writeSubclassRecord(record, previous, true, std::move(completion));
    }};

/// A class's own subclasses: written without a parent, which the class's write links.
const HomeMadeKind<DnDImportCustomSubclass, CustomPSubclass> nestedSubclassImportKind{
    "Subclass", "Subclasses", subclassRecordName, builtInSubclassNames,
    [](const DnDImportCustomSubclass& record, CustomPSubclass* previous,
       WriteCompletion<CustomPSubclass> completion) {
      writeSubclassRecord(record, previous, false, std::move(completion));
    }};

void saveCasterClasses(std::vector<DnDImportCustomClass> records, ImportCompletion completion) {
  saveHomeMade(casterClassImportKind, std::move(records), nullptr, std::move(completion));
}

void saveNestedSubclasses(std::vector<DnDImportSubclass> entries, ImportCompletion completion) {
  std::vector<DnDImportCustomSubclass> records;
  for (const DnDImportSubclass& entry : entries)
    if (entry.carriesCustomSubclass()) records.push_back(*entry.customSubclass);
  saveHomeMade(nestedSubclassImportKind, std::move(records), nullptr, std::move(completion));
}

} // namespace

void saveClasses(std::vector<DnDImportCustomClass> records, ImportProgress progress,
                 ImportCompletion completion) {
  saveHomeMade(classImportKind, std::move(records), std::move(progress), std::move(completion));
}

void saveSubclasses(std::vector<DnDImportCustomSubclass> records, ImportProgress progress,
                    ImportCompletion completion) {
  saveHomeMade(subclassImportKind, std::move(records), std::move(progress), std::move(completion));
}

} // namespace velmora
