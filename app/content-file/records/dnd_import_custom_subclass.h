#pragma once

// A home-made subclass in full, as a subclass file, a batch and a subclass reference carry it.

#include "app/content-file/records/caster_class_import.h"
#include "app/content-file/records/dnd_import_class.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/store/velmora_model.h"
#include "app/store/writers/subclass_writer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomSubclass {
  std::string name;
  std::string subclassDescription;
  /// Carried from a batch; never written by the exporter, never read.
  std::shared_ptr<DnDImportClass> classObject;
  /// A built-in class's display name or a home-made class's name: how the import finds the class.
  std::optional<std::string> className;
  std::optional<bool> hasCustomSpellList;
  std::optional<std::vector<DnDImportSpell>> customSpellList;
  /// The home-made classes whose spell lists it uses, each without subclasses, features and spells.
  std::optional<std::vector<DnDImportCustomClass>> customSpellcastingClasses;
  /// Written false; never read.
  std::optional<bool> isStandard;
  /// Tag names joined with "#####".
  std::optional<std::string> tags;

  /// The record of a stored subclass; none when it has no name or no class.
  static std::optional<DnDImportCustomSubclass> fromStored(CustomPSubclass& storedSubclass);

  /// What the subclass writer stores for this record, besides the class, features, spells and
  /// caster classes that importing finds: name, description and the tags it carries.
  SubclassValues toSubclassValues() const;

  /// The caster classes of the imported subclass: the built-in ones its spell table flags, then the
  /// home-made `customSpellcastingClasses` imported with `importClasses`, each name once.
  void importCasterClasses(const ClassListImport& importClasses, CasterClassesCompletion completion) const;

  friend bool operator==(const DnDImportCustomSubclass& lhs, const DnDImportCustomSubclass& rhs);
};

} // namespace velmora
