#pragma once

// The built-in classes of the open rules. Stores and content files keep a class by its raw value.
// The cases and their order come from tools/catalogues/dnd_classes.txt.

#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "framework/rules/dnd_weapon_complexity.h"
#include "framework/rules/dnd_weapon_range.h"
#include "framework/support/case_table.h"
#include "platform/graphics/forward.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin {

class DnDEquipment;
class DnDFeatures;
class DnDLevels;
class DnDSpellCastingClasses;
class DnDSubclasses;
class DnDTags;
class VLDice;
class VLSEEquipmentProficiencySTD;
class VLSource;
class VLSpellTable;
class VLStartingEquipmentOption;
class ZiVUzeri;
struct VLRow;

class DnDClasses : public CaseTable<DnDClasses> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/classes/dnd_classes_cases.inc"
  };

  constexpr DnDClasses(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDClasses, DnDClasses) = default;

  /// Display name, also the name by which the class owns features ("Barbarian").
  std::string proper() const;
  /// Short label ("Barb", "Rng").
  std::string short_() const;
  /// The subclasses whose parent is this class (include dnd_subclasses.h to use the result).
  std::vector<DnDSubclasses> subclasses() const;
  /// The features the class owns, those without a level first, then by level (include
  /// dnd_features.h to use the result).
  std::vector<DnDFeatures> features() const;
  /// The class emblem of the same name.
  std::optional<ZiVUzeri> icon() const;
  /// The palette colour named after the class.
  platform::graphics::Color color() const;
  /// One introductory paragraph, without line breaks.
  std::string classDescription() const;
  /// Always empty.
  std::vector<DnDTags> tags() const;
  /// Always null: built-in classes name no book.
  std::shared_ptr<VLSource> source() const;

  /// Faces of the hit die.
  std::int64_t hitDice() const;
  /// The class level at which the subclass is chosen.
  std::int64_t subclassUnlockLevel() const;
  std::vector<DnDStats> savingThrows() const;
  std::vector<DnDStats> primaryStats() const;
  std::vector<DnDStats> secondaryStats() const;
  /// `primaryStats` followed by `secondaryStats`.
  std::vector<DnDStats> quickBuildStats() const;
  /// How many skills a character picks from `selectSkills`.
  std::int64_t numSkills() const;
  std::vector<DnDSkills> selectSkills() const;
  std::vector<DnDArmorType> armorProficiencies() const;
  /// Weapon groups as (complexity, range) pairs.
  std::vector<std::pair<DnDWeaponComplexity, DnDWeaponRange>> weaponProficienciesCombinations() const;
  /// Single weapons outside those groups.
  std::vector<DnDEquipment> otherWeaponProficiencies() const;
  /// Every weapon the class is proficient with, groups spelled out.
  std::vector<DnDEquipment> weaponProficiencies() const;
  /// The weapon groups and single weapons as a proficiency effect, built anew on each call.
  std::shared_ptr<VLSEEquipmentProficiencySTD> weaponProficiencyObject() const;
  std::int64_t numToolProficiencies() const;
  std::vector<DnDEquipment> freeToolProficiencies() const;
  std::vector<DnDEquipment> toolProficiencyOptions() const;

  /// Ability score improvement levels, ascending.
  std::vector<DnDLevels> levelIncreases() const;

  // Spellcasting.
  /// The casting ability; the rogue and the monk have one though they have no spell table.
  std::optional<DnDStats> spellcastingAbility() const;
  /// Cantrips known at a character level; 0 outside 1 to 20 and for classes without cantrips.
  std::int64_t cantripsAt(std::int64_t level) const;
  /// Slots of spell levels 1 to 9 at a character level; nine zeros outside 1 to 20 and for
  /// classes that do not cast.
  std::array<std::int64_t, 9> spellSlotsAt(std::int64_t level) const;
  /// A new spell table for the eight casting classes; null for the others.
  std::shared_ptr<VLSpellTable> spellTable() const;
  /// The spell list of the same name; none for the classes that do not cast.
  std::optional<DnDSpellCastingClasses> correspondingSpellcastingClass() const;

  /// The level table: a features block and, for ten classes, a spells or resources block.
  std::vector<VLRow> classTableRows() const;

  // Starting gold and equipment.
  /// New on each call: some d4 and no base.
  std::shared_ptr<VLDice> startingGoldDice() const;
  std::int64_t startingGoldMultiplier() const;
  /// New options on each call, in the order the class lists them.
  std::vector<std::shared_ptr<VLStartingEquipmentOption>> startingEquipment() const;

  struct actions {
    /// The first class, in case order, whose display name or raw value equals the text once both
    /// are lower-cased; nothing is trimmed.
    std::optional<DnDClasses> getClassFrom(const std::optional<std::string>& string) const;
    /// Display names of `constants::ogl()`, alphabetical.
    std::vector<std::string> allNames() const;
  };

  struct constants {
    /// The twelve classes in case order.
    static const std::vector<DnDClasses>& all();
    /// The open-content classes (all twelve) in alphabetical order of raw value.
    static const std::vector<DnDClasses>& ogl();
    /// The eight casting classes in alphabetical order.
    static const std::vector<DnDClasses>& spellcasters();
    /// Slots by spell level for a combined caster level: a header and twenty level rows.
    static const std::vector<VLRow>& multiclassingCastingTable();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
