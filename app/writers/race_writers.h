#pragma once

// The writers of home-made races and subraces, with the records they replace: movement, skills,
// ability-score selections, dice, sizes, features, languages and the links between a race and its
// subraces. A number that does not fit its stored field refuses the whole write, naming the field,
// and nothing changes.

#include "app/store/velmora_model.h"
#include "app/universal/forward.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_skills.h"
#include "platform/foundation/expected.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class WriteCheck;

/// Speed, climb, fly, hover, burrow, swim.
using RaceSpeeds = std::array<std::int64_t, 6>;
/// Strength, dexterity, constitution, intelligence, wisdom, charisma.
using AbilityBonuses = std::array<std::int64_t, 6>;

struct RaceValues {
  std::string name;
  std::string description;
  std::int64_t colorIndex = 0;
  RaceSpeeds speeds{};
  /// Texts that name no size are dropped.
  std::vector<std::string> sizes;
  AbilityBonuses abilityBonuses{};
  std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> abilityScoreSelections;
  bool usesNamesWithoutGender = false;
  std::vector<std::string> maleNames;
  std::vector<std::string> femaleNames;
  std::vector<std::string> namesWithoutGender;
  std::optional<std::int64_t> heightFeet;
  std::optional<std::int64_t> heightInches;
  std::optional<std::int64_t> weightPounds;
  std::shared_ptr<quorin::VLDice> weightMultiplier;
  std::shared_ptr<quorin::VLDice> sizeModifier;
  std::optional<std::int64_t> lowestAge;
  std::optional<std::int64_t> highestAge;
  std::int64_t numberOfSkillProficiencies = 0;
  std::vector<quorin::DnDSkills> skills;
  std::vector<quorin::DnDSkills> freeSkills;
  UVLFeatureContainerList features;
  /// The write leaves the stored feature links as they are, for its caller to replace them a few at
  /// a time (`FeatureRelinking`): `features` is then not read.
  bool featuresLinkedApart = false;
  std::vector<UVLLanguage> languages;
  const quorin::VLSource* source = nullptr;
  /// None leaves the subrace links alone; a list replaces them (built-in subraces are skipped).
  std::optional<std::vector<UVLSubrace>> subraces;
  std::optional<std::vector<std::string>> tagNames;
  bool is2024 = false;
};

struct SubraceValues {
  std::string name;
  std::string description;
  std::optional<UVLRace> parentRace;
  RaceSpeeds speeds{};
  AbilityBonuses abilityBonuses{};
  std::int64_t numberOfSkillProficiencies = 0;
  /// Stored only with a number of skill proficiencies.
  std::vector<quorin::DnDSkills> skills;
  std::vector<quorin::DnDSkills> freeSkills;
  std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> abilityScoreSelections;
  UVLFeatureContainerList features;
  /// The write leaves the stored feature links as they are, for its caller to replace them a few at
  /// a time (`FeatureRelinking`): `features` is then not read.
  bool featuresLinkedApart = false;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

/// Whether the race's numbers fit their stored fields: the refusal naming the first that does not.
platform::foundation::Status checkRace(const RaceValues& values);
platform::foundation::Status checkSubrace(const SubraceValues& values);
platform::foundation::Expected<CustomPRace*> mastermind(CustomPRace* previous, const RaceValues& values);
platform::foundation::Expected<CustomPSubrace*> mastermind(CustomPSubrace* previous,
                                                           const SubraceValues& values);

/// Built-in languages referenced as "language", home-made ones linked; without saving.
void replaceLanguages(CustomPRace& race, const std::vector<UVLLanguage>& languages, WriteCheck& check);
/// A home-made parent is linked; a built-in one is kept by display name and raw value; without
/// one, a console line says so.
void setParent(CustomPSubrace& subrace, const std::optional<UVLRace>& parent, WriteCheck& check);

} // namespace velmora
