#pragma once

// The working values of the special-effect creator: everything the user has chosen so far for the
// one effect being built, from which each kind's builder makes the effect and into which an
// effect being edited is copied back.

#include "app/universal/classes/uvl_class.h"
#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/weapon_combinations.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_spell_schools.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The speed-type keys of the speed pages.
inline constexpr const char* kBaseSpeed = "base";
inline constexpr const char* kBonusSpeed = "bonus";
inline constexpr const char* kSameAsSpeed = "sameAs";

struct SpecialEffectValues {
  // What the opener set.
  std::optional<CFPages> kind;
  std::optional<quorin::DnDSpecialEffectType> subKind;
  std::optional<quorin::DnDFeatureType> featureType;
  std::optional<std::int64_t> baseLevel;

  // The level and the numbers.
  std::int64_t level = 1;
  /// The base number: bonus, base value, count of choices, number of charges; -1 is unlimited for
  /// charges and equations.
  std::int64_t points = 0;
  /// The minimum total; negative is no minimum.
  std::int64_t minimum = 0;
  std::int64_t restingIndex = 0;
  std::int64_t numberOfStats = 0;

  // The formula.
  double baseMultiplier = 1.0;
  bool characterLevel = false;
  double characterLevelMultiplier = 1.0;
  bool classLevel = false;
  double classLevelMultiplier = 1.0;
  bool proficiencyBonus = false;
  double proficiencyBonusMultiplier = 1.0;
  /// The abilities whose modifiers are added, never `any`.
  std::vector<quorin::DnDStats> modifierStats;
  /// One multiplier per ability, by `DnDStats::index`.
  std::vector<double> multipliers = std::vector<double>(quorin::DnDStats::constants::all().size(), 1.0);
  bool roundsUp = false;
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> dice;
  std::string name;

  // What the effect applies to.
  std::vector<quorin::DnDStats> stats;
  std::vector<quorin::DnDSkills> skills;
  std::optional<std::int64_t> proficiencyIndex;
  std::vector<quorin::DnDConditions> conditions;
  std::vector<quorin::DnDDamageTypes> damageTypes;

  // Content.
  std::vector<std::shared_ptr<UVLRace>> races;
  std::vector<std::shared_ptr<UVLSubrace>> subraces;
  std::vector<UVLLanguage> languages;
  std::shared_ptr<UVLFeatureContainer> freeFeature;
  std::vector<UVLSpell> customSpells;
  std::vector<std::shared_ptr<UVLClass>> casters;
  std::vector<std::int64_t> spellLevels;
  std::vector<quorin::DnDSpellSchools> schools;
  bool isCreatingCustomSpellList = true;
  std::vector<UVLFeat> feats;
  bool isAnyFeat = true;

  // Selection groups.
  quorin::DnDFeatureGroupType groupType = quorin::DnDFeatureGroupType::constants::alphaCustomLast().front();
  bool canSelectAny = true;
  std::shared_ptr<UVLSelectionGroup> selectionGroup;

  // Equipment and attacks.
  std::vector<quorin::VLWeaponCombination> weaponCombinations;
  std::vector<quorin::DnDArmorType> armorTypes;
  std::vector<UVLEquipment> equipment;
  bool doesReplace = false;

  // Speeds and special circumstances.
  std::optional<std::int64_t> baseSpeed;
  std::optional<std::int64_t> bonusSpeed;
  std::optional<quorin::DnDSpecialEffectType> sameAsSpeed;
  std::string speedType = kBaseSpeed;
  bool hasSpecialCircumstances = false;
  std::optional<std::string> specialCircumstancesNote;

  bool isLevelled() const { return featureType == quorin::DnDFeatureType::leveledFeature; }
  /// The level a built effect carries: the chosen level for a levelled feature, none otherwise.
  std::optional<std::int64_t> effectLevel() const;
  /// The multipliers of `modifierStats`, in their order.
  std::vector<double> modifierMultipliers() const;
  /// The level an edited effect brings back: its own, else the feature's, else 1.
  void restoreLevel(std::optional<std::int64_t> stored);
};

} // namespace velmora
