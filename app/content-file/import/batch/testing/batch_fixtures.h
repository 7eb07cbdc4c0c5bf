#pragma once

// Small records for the tests of batches, their preview and their save: each named, the rest
// left at what the record reads when the file says nothing.

#include "app/content-file/records/dnd_import_batch.h"
#include "app/store/testing/names_of.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

inline DnDImportCustomFeature featureRecord(const std::string& name) {
  DnDImportCustomFeature feature;
  feature.name = name;
  feature.type = "leveledFeature";
  feature.level = 1;
  return feature;
}

inline DnDImportFeat homeMadeFeat(const std::string& name) {
  return DnDImportFeat{true, name, std::make_shared<DnDImportCustomFeature>(featureRecord(name))};
}

inline DnDImportFeat builtInFeat(const std::string& name) {
  return DnDImportFeat{false, name, nullptr};
}

inline DnDImportCustomLanguage languageRecord(const std::string& name) {
  DnDImportCustomLanguage language;
  language.name = name;
  return language;
}

inline DnDImportLanguage homeMadeLanguage(const std::string& name) {
  return DnDImportLanguage{true, name, languageRecord(name)};
}

inline DnDImportCustomSubclass subclassRecord(const std::string& name,
                                              std::vector<DnDImportFeat> features = {}) {
  DnDImportCustomSubclass subclass;
  subclass.name = name;
  if (!features.empty()) subclass.newFeatures = std::move(features);
  return subclass;
}

/// A subclass of `className` that casts from the wizard's list, as a hand-written file may carry it:
/// with an empty spell list of its own that its flag says it does not use.
inline DnDImportCustomSubclass wizardListSubclassRecord(const std::string& name,
                                                        const std::string& className) {
  quorin::VLSpellTable table;
  table.castingAbility = quorin::DnDStats::intelligence;
  table.casterLists = {quorin::DnDSpellCastingClasses::wizard};
  DnDImportCustomSubclass subclass = subclassRecord(name);
  subclass.className = className;
  subclass.spellTable = DnDImportSpellTable::fromSpellTable(&table);
  subclass.hasCustomSpellList = false;
  subclass.customSpellList = std::vector<DnDImportSpell>{};
  return subclass;
}

inline DnDImportSubclass carriedSubclass(const DnDImportCustomSubclass& subclass) {
  return DnDImportSubclass{true, std::make_shared<DnDImportCustomSubclass>(subclass), subclass.name, nullptr,
                           std::nullopt};
}

inline DnDImportCustomSubrace subraceRecord(const std::string& name) {
  DnDImportCustomSubrace subrace;
  subrace.name = name;
  return subrace;
}

inline DnDImportSubrace carriedSubrace(const DnDImportCustomSubrace& subrace) {
  DnDImportSubrace entry;
  entry.isCustom = true;
  entry.customSubrace = std::make_shared<DnDImportCustomSubrace>(subrace);
  entry.name = subrace.name;
  return entry;
}

template <class Record>
Record namedRecord(const std::string& name) {
  Record record{};
  record.name = name;
  return record;
}

/// A weapon every writer takes.
inline DnDImportWeapon weaponRecord(const std::string& name) {
  auto record = namedRecord<DnDImportWeapon>(name);
  record.complexity = "martial";
  record.costType = "Gold";
  record.range = "melee";
  record.rarity = "common";
  return record;
}

} // namespace velmora::testing
