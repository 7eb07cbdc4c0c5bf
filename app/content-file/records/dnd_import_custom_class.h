#pragma once

// A home-made class in full, as a class file, a batch, a class reference and the caster classes of
// another class or subclass carry it.

#include "app/content-file/records/caster_class_import.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/content-file/records/dnd_import_subclass.h"
#include "app/store/velmora_model.h"
#include "app/store/writers/class_writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomClass {
  std::string name;
  std::string classDescription;
  /// Faces of the hit die.
  std::int64_t hitDice = 0;
  /// Levels of the ability score increases, ascending; a number outside 1-20 names no level.
  std::vector<std::int64_t> statIncreases;
  std::int64_t numSelectionSkills = 0;
  /// One line of free text per entry, joined with "##".
  std::string startingEquipment;
  std::vector<DnDImportSubclass> subclasses;
  /// 0 or less: no subclass choice.
  std::int64_t subclassUnlockLevel = 0;
  std::int64_t colorIndex = 0;
  std::int64_t iconIndex = 0;
  std::optional<std::int64_t> startingGoldMultiplier;
  std::optional<std::int64_t> startingGold;
  std::optional<bool> isRollingStartingGold;
  std::optional<bool> hasCustomSpellList;
  std::optional<std::vector<DnDImportSpell>> customSpellList;
  /// The home-made classes whose spell lists it uses, each without subclasses, features and spells.
  std::optional<std::vector<DnDImportCustomClass>> customSpellCasterClasses;
  /// Tool names separated by commas.
  std::optional<std::string> toolProficiencies;
  /// Written false; never read.
  std::optional<bool> isStandard;
  /// Tag names joined with "#####".
  std::optional<std::string> tags;

  /// What a written class record holds besides its own fields.
  enum class Parts : bool {
    /// Subclasses, features and spells: a class exported on its own or in a batch.
    complete,
    /// None of them, so that caster classes nest one level only.
    reduced,
  };

  /// The record of a stored class; none (and the console line "failed class name check") when the
  /// class has no name.
  static std::optional<DnDImportCustomClass> fromStored(CustomPClass& storedClass, Parts parts);

  /// What the class writer stores for this record, besides the features, spells, caster classes
  /// and subclasses that importing brings: ability score increases at the levels it names, gold
  /// from the optional fields (0 and not rolled when absent), the starting equipment and tags it
  /// carries.
  ClassValues toClassValues() const;

  /// The caster classes of the imported class: the built-in ones its spell table flags, then the
  /// home-made `customSpellCasterClasses` imported with `importClasses`, each name once.
  void importCasterClasses(const ClassListImport& importClasses, CasterClassesCompletion completion) const;

  friend bool operator==(const DnDImportCustomClass&, const DnDImportCustomClass&) = default;
};

/// The ability score increase levels of a stored class's text ("4, 8, 12"): [] when a piece is
/// blank or no whole number.
std::vector<std::int64_t> statIncreasesFrom(const std::optional<std::string>& storedLevels);

} // namespace velmora
