#pragma once

// A home-made class in full, as a class file, a batch, a class reference and the caster classes of
// another class or subclass carry it.

#include "app/content-codec/value.h"
#include "app/content-file/records/caster_class_import.h"
#include "app/content-file/records/dnd_import_armor_proficiencies.h"
#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_language.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/content-file/records/dnd_import_spell_table.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "app/content-file/records/dnd_import_subclass.h"
#include "app/content-file/records/vl_dice_value.h"
#include "app/store/velmora_model.h"
#include "app/writers/class_writer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomClass {
  std::string name{};
  std::string classDescription{};
  /// Faces of the hit die.
  std::int64_t hitDice = 0;
  /// Levels of the ability score increases, ascending; a number outside 1-20 names no level.
  std::vector<std::int64_t> statIncreases{};
  DnDImportSkills freeSkills{};
  std::int64_t numSelectionSkills = 0;
  DnDImportSkills selectionSkills{};
  DnDImportStats savingThrows{};
  DnDImportArmorProficiencies armorProficiencies{};
  /// One line of free text per entry, joined with "##".
  std::string startingEquipment{};
  std::vector<DnDImportSubclass> subclasses{};
  /// 0 or less: no subclass choice.
  std::int64_t subclassUnlockLevel = 0;
  std::int64_t colorIndex = 0;
  std::int64_t iconIndex = 0;
  /// Absent: the class casts no spells. Its caster lists name the built-in caster classes.
  std::optional<DnDImportSpellTable> spellTable{};
  std::optional<std::vector<DnDImportFeat>> newFeatures{};
  std::optional<DnDImportSource> source{};
  /// Built-in languages by name, home-made ones in full.
  std::optional<std::vector<DnDImportLanguage>> newLanguages{};
  /// Dice without a base; absent reads as 0 dice of 0 faces.
  std::shared_ptr<quorin::VLDice> startingGoldRoll{};
  std::optional<std::int64_t> startingGoldMultiplier{};
  std::optional<std::int64_t> startingGold{};
  std::optional<bool> isRollingStartingGold{};
  std::optional<DnDImportStats> primaryStats{};
  std::optional<DnDImportStats> secondaryStats{};
  std::optional<bool> hasCustomSpellList{};
  std::optional<std::vector<DnDImportSpell>> customSpellList{};
  /// The home-made classes whose spell lists it uses, each without subclasses, features and spells.
  std::optional<std::vector<DnDImportCustomClass>> customSpellCasterClasses{};
  /// Tool names separated by commas.
  std::optional<std::string> toolProficiencies{};
  /// One weapon-proficiency effect: weapon groups in `b1` to `b5` and single weapons in `equipment`.
  std::optional<DnDImportEffectsObject> weaponProficiencies{};
  /// Written false; never read.
  std::optional<bool> isStandard{};
  /// Tag names joined with "#####".
  std::optional<std::string> tags{};

  /// What a written class record holds besides its own fields.
  enum class Parts : std::uint8_t {
    /// Subclasses, features and spells: a class exported on its own or in a batch.
    complete,
    /// All of them but the spells of its own list.
    withoutOwnSpells,
    /// None of them, so that caster classes nest one level only.
    reduced,
  };

  /// The record of a stored class; none (and the console line "failed class name check") when the
  /// class has no name.
  static std::optional<DnDImportCustomClass> fromStored(CustomPClass& storedClass, Parts parts);

  /// What the class writer stores for this record, besides the features, spells, caster classes,
  /// subclasses, languages (importLanguages) and source that importing brings: ability score
  /// increases at the levels it names, free and chosen skills, saving throws, abilities, armour and
  /// weapon proficiencies, gold from the optional fields (0 dice of 0 faces,
  /// 0 and not rolled when absent), its spell table (the empty table when it has no casting
  /// ability), the starting equipment and the tags it carries. Its own spell list joins the spells
  /// a stored class is linked to.
  ClassValues toClassValues() const;

  /// The caster classes of the imported class: the built-in ones its spell table flags, then the
  /// home-made `customSpellCasterClasses` imported with `importClasses`, each name once.
  UVLClass::List importCasterClasses(const ClassListImport& importClasses) const;

  /// Nested records compare by contents.
  friend bool operator==(const DnDImportCustomClass& lhs, const DnDImportCustomClass& rhs);
};

/// The ability score increase levels of a stored class's text ("4, 8, 12"): [] when a piece is
/// blank or no whole number.
std::vector<std::int64_t> statIncreasesFrom(const std::optional<std::string>& storedLevels);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomClass> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomClass;
    return record::Keys{record::key("name", &R::name),
                        record::key("classDescription", &R::classDescription),
                        record::key("hitDice", &R::hitDice),
                        record::key("statIncreases", &R::statIncreases),
                        record::key("freeSkills", &R::freeSkills),
                        record::key("numSelectionSkills", &R::numSelectionSkills),
                        record::key("selectionSkills", &R::selectionSkills),
                        record::key("savingThrows", &R::savingThrows),
                        record::key("armorProficiencies", &R::armorProficiencies),
                        record::key("startingEquipment", &R::startingEquipment),
                        record::key("subclasses", &R::subclasses),
                        record::key("subclassUnlockLevel", &R::subclassUnlockLevel),
                        record::key("colorIndex", &R::colorIndex),
                        record::key("iconIndex", &R::iconIndex),
                        record::key("spellTable", &R::spellTable),
                        record::key("newFeatures", &R::newFeatures),
                        record::key("source", &R::source),
                        record::key("newLanguages", &R::newLanguages),
                        record::key("startingGoldRoll", &R::startingGoldRoll),
                        record::key("startingGoldMultiplier", &R::startingGoldMultiplier),
                        record::key("startingGold", &R::startingGold),
                        record::key("isRollingStartingGold", &R::isRollingStartingGold),
                        record::key("primaryStats", &R::primaryStats),
                        record::key("secondaryStats", &R::secondaryStats),
                        record::key("hasCustomSpellList", &R::hasCustomSpellList),
                        record::key("customSpellList", &R::customSpellList),
                        record::key("customSpellCasterClasses", &R::customSpellCasterClasses),
                        record::key("toolProficiencies", &R::toolProficiencies),
                        record::key("weaponProficiencies", &R::weaponProficiencies),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomClass>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomClass&,
                                            const velmora::DnDImportCustomClass&);
