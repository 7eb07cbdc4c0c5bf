#pragma once

// The writer of home-made classes: the class's own fields, its flag records (skills, saving
// throws, primary and secondary abilities, armor and weapon proficiencies) made anew, its
// spellcasting, features, languages, subclass links, tags and source, saved once. The weapon
// names an older or imported class keeps beside its proficiency record stay as they are.
// A number that does not fit its stored field refuses the whole write, naming the field, and
// nothing changes.

#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/forward.h"
#include "app/universal/languages/uvl_language.h"
#include "app/writers/subclass_writer.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct ClassValues {
  std::string name;
  std::string description;
  /// Stored in ascending order.
  std::vector<quorin::DnDLevels> abilityScoreImprovementLevels;
  std::int64_t colorIndex = 0;
  std::int64_t hitDie = 6;
  std::int64_t iconIndex = 0;
  bool rollsStartingGold = false;
  std::int64_t startingGold = 0;
  std::int64_t startingGoldDiceCount = 1;
  std::int64_t startingGoldDiceType = 4;
  std::int64_t startingGoldMultiplier = 0;
  /// None stores no record.
  std::shared_ptr<VLSEEquipmentProficiency> weaponProficiencies;
  std::string toolProficiencies;
  std::int64_t numberOfSkillProficiencies = 0;
  /// Stored only with a number of skill proficiencies.
  std::vector<quorin::DnDSkills> skills;
  /// The skills every character of the class is proficient in; none stores no record.
  std::vector<quorin::DnDSkills> freeSkills;
  std::vector<quorin::DnDStats> savingThrows;
  std::vector<quorin::DnDStats> primaryAbilities;
  std::vector<quorin::DnDStats> secondaryAbilities;
  std::vector<quorin::DnDArmorType> armorProficiencies;
  std::vector<std::string> startingEquipment;
  std::int64_t subclassLevel = 1;
  /// Home-made spells of a spell list of its own also list the class as a caster.
  SubclassSpellcasting spellcasting;
  /// A file's own list joins the spells linked to a stored list of its own, which name the class
  /// from their side too; otherwise it takes their place, as the creator's list that showed them.
  bool ownListJoinsLinkedSpells = false;
  UVLFeatureContainerList features;
  /// The write leaves the stored feature links as they are, for its caller to replace them a few at
  /// a time (`FeatureRelinking`): `features` is then not read.
  bool featuresLinkedApart = false;
  /// Replace the stored ones.
  std::vector<UVLLanguage> languages;
  const quorin::VLSource* source = nullptr;
  /// None leaves the subclass links alone; a list replaces them (built-in subclasses are skipped).
  std::optional<std::vector<UVLSubclass>> subclasses;
  std::optional<std::vector<std::string>> tagNames;
};

/// Whether the class's numbers fit their stored fields: the refusal naming the first that does not.
platform::foundation::Status checkClass(const ClassValues& values);
platform::foundation::Expected<CustomPClass*> mastermind(CustomPClass* previous, ClassValues values);
/// The class's weapon proficiencies made anew from `proficiencies` (none stores no record), in the
/// save that is open.
platform::foundation::Status
replaceWeaponProficiencies(CustomPClass& stored,
                           const std::shared_ptr<VLSEEquipmentProficiency>& proficiencies);

} // namespace velmora
