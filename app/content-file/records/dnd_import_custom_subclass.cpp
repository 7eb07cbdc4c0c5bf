/*
 * Turns a stored home-made subclass into its file record and the record back into values for the
 * subclass writer. Export reads through a `UVLSubclass` wrapped around the stored object; import
 * leaves the class, features, spells, caster classes and source for the caller to add.
 */
#include "app/content-file/records/dnd_import_custom_subclass.h"

#include "app/content-file/records/record_fields.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

// Records of the home-made caster classes in plain order of their names, a nameless one sorting as
// "". Classes that give no record are left out, so the result can be shorter than the stored list.
std::vector<DnDImportCustomClass> customSubclassCasterClassRecords(CustomPSubclass& storedSubclass) {
  std::vector<CustomPClass*> casters = storedSubclass.customSpellcastingClasses();
  std::ranges::stable_sort(casters, {},
                           [](const CustomPClass* caster) { return caster->name().value_or(""); });
  std::vector<DnDImportCustomClass> records;
  for (CustomPClass* caster : casters)
    if (auto record = DnDImportCustomClass::fromStored(*caster, DnDImportCustomClass::Parts::reduced))
      records.push_back(std::move(*record));
  return records;
}

} // namespace

std::optional<DnDImportCustomSubclass> DnDImportCustomSubclass::fromStored(CustomPSubclass& storedSubclass) {
  const UVLSubclass subclass{true, std::nullopt, &storedSubclass, {}};
  const auto name = storedSubclass.name();
  const auto parent = subclass.parentClass();
  if (!name || !parent) return std::nullopt;
  DnDImportCustomSubclass record;
  record.name = *name;
  record.subclassDescription = storedSubclass.scDescription().value_or("");
  record.className = parent->name();
  record.spellTable = DnDImportSpellTable::fromSpellTable(subclass.spellTable().get());
  // Left absent instead of written as an empty list, unlike the custom spell list below.
  if (auto features = featRecords(subclass.features()); !features.empty())
    record.newFeatures = std::move(features);
  record.source = DnDImportSource::fromStored(storedSubclass.source());
  if (subclass.spellTable()) {
    auto casters = customSubclassCasterClassRecords(storedSubclass);
    if (!casters.empty()) record.customSpellcastingClasses = std::move(casters);
  }
  record.hasCustomSpellList = storedSubclass.hasCustomSpellList();
  if (storedSubclass.hasCustomSpellList()) {
    // Created before the loop, so a subclass whose own spell list is empty still writes [].
    record.customSpellList.emplace();
    for (const UVLSpell& spell : subclass.spells())
      record.customSpellList->push_back(DnDImportSpell::fromSpell(spell, false));
  }
  record.isStandard = false;
  record.tags = presentText(storedSubclass.tags());
  return record;
}

SubclassValues DnDImportCustomSubclass::toSubclassValues() const {
  SubclassValues values;
  values.name = name;
  values.description = subclassDescription;
  // The presence of a spell table alone makes the subclass a caster.
  values.spellcasting.isSpellCaster = spellTable.has_value();
  values.spellcasting.spellTable = importedSpellTable(spellTable);
  values.spellcasting.hasCustomSpellList = hasCustomSpellList.value_or(false);
  values.tagNames = tagNamesOf(tags);
  return values;
}

UVLClass::List DnDImportCustomSubclass::importCasterClasses(const ClassListImport& importClasses) const {
  // The qualifier is needed: inside the member, the plain name would find the member itself. An
  // absent class list is passed as an empty one.
  return velmora::importCasterClasses(name, builtInCasterClasses(spellTable),
                                      customSpellcastingClasses.value_or(std::vector<DnDImportCustomClass>{}),
                                      importClasses);
}

// Goes through the schema's keys, since comparing `classObject` as a pointer would tell equal
// contents apart.
bool operator==(const DnDImportCustomSubclass& lhs, const DnDImportCustomSubclass& rhs) {
  return record::equal(lhs, rhs);
}

} // namespace velmora
