#pragma once

// A home-made subclass in full, as a subclass file, a batch and a subclass reference carry it.

#include "app/content-codec/value.h"
#include "app/content-file/records/caster_class_import.h"
#include "app/content-file/records/dnd_import_class.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/content-file/records/dnd_import_spell_table.h"
#include "app/store/velmora_model.h"
#include "app/writers/subclass_writer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomClass;

struct DnDImportCustomSubclass {
  std::string name{};
  std::string subclassDescription{};
  /// Carried from a batch; never written by the exporter, never read.
  std::shared_ptr<DnDImportClass> classObject{};
  /// A built-in class's display name or a home-made class's name: how the import finds the class.
  std::optional<std::string> className{};
  /// Its own spellcasting; the caster lists name the built-in caster classes.
  std::optional<DnDImportSpellTable> spellTable{};
  std::optional<std::vector<DnDImportFeat>> newFeatures{};
  std::optional<DnDImportSource> source{};
  /// The home-made classes whose spell lists it uses, each without subclasses, features and spells.
  // No initialiser: the class record is still incomplete here when the headers include each other.
  std::optional<std::vector<DnDImportCustomClass>> customSpellcastingClasses;
  std::optional<bool> hasCustomSpellList{};
  std::optional<std::vector<DnDImportSpell>> customSpellList{};
  /// Written false; never read.
  std::optional<bool> isStandard{};
  /// Tag names joined with "#####".
  std::optional<std::string> tags{};

  /// The record of a stored subclass; none when it has no name or no class.
  static std::optional<DnDImportCustomSubclass> fromStored(CustomPSubclass& storedSubclass);

  /// What the subclass writer stores for this record, besides the class, features, spells, caster
  /// classes and source that importing finds: name, description, its spell table (the empty
  /// table when it has no casting ability) and the tags it carries.
  SubclassValues toSubclassValues() const;

  /// The caster classes of the imported subclass: the built-in ones its spell table flags, then the
  /// home-made `customSpellcastingClasses` imported with `importClasses`, each name once.
  UVLClass::List importCasterClasses(const ClassListImport& importClasses) const;

  /// Nested records compare by contents.
  friend bool operator==(const DnDImportCustomSubclass& lhs, const DnDImportCustomSubclass& rhs);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomSubclass> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomSubclass;
    return record::Keys{record::key("name", &R::name),
                        record::key("subclassDescription", &R::subclassDescription),
                        record::key("classObject", &R::classObject),
                        record::key("className", &R::className),
                        record::key("spellTable", &R::spellTable),
                        record::key("newFeatures", &R::newFeatures),
                        record::key("source", &R::source),
                        record::key("customSpellcastingClasses", &R::customSpellcastingClasses),
                        record::key("hasCustomSpellList", &R::hasCustomSpellList),
                        record::key("customSpellList", &R::customSpellList),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomSubclass>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomSubclass&,
                                            const velmora::DnDImportCustomSubclass&);
