#pragma once

// The writers of home-made languages, deities and backgrounds. Each creates the entity when no
// previous one is given and updates the given one in place otherwise, stores names and texts
// trimmed, replaces its dependent records, stores its tags and source and saves once. A number
// that does not fit its stored field refuses the whole write, naming the field, and nothing changes.

#include "app/store/velmora_model.h"
#include "app/universal/forward.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_skills.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class WriteCheck;
template <class Owner>
struct FeatureLinks;

struct LanguageValues {
  std::string name;
  std::string additionalInformation;
  /// None attaches no source.
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

struct DeityValues {
  std::string name;
  bool isGoddess = false;
  std::vector<std::string> godOf;
  bool isRuler = false;
  std::string alignment;
  std::vector<std::string> domains;
  std::string symbol;
  std::int64_t color = 0;
  std::string pantheon;
  std::string additionalInformation;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

struct BackgroundValues {
  std::string name;
  std::vector<std::string> bonds;
  std::vector<std::string> flaws;
  std::vector<std::string> ideals;
  std::vector<std::string> personalityTraits;
  std::string description;
  std::vector<std::string> startingEquipment;
  bool rollsStartingGold = false;
  std::int64_t startingGold = 0;
  std::int64_t startingGoldDiceCount = 1;
  std::int64_t startingGoldDiceType = 4;
  std::int64_t startingGoldMultiplier = 0;
  std::int64_t numberOfChoices = 0;
  std::vector<quorin::DnDSkills> skills;
  std::vector<quorin::DnDSkills> freeSkills;
  UVLFeatureContainerList features;
  /// The write leaves the stored feature links as they are, for its caller to replace them a few at
  /// a time (`FeatureRelinking`): `features` is then not read.
  bool featuresLinkedApart = false;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
  bool is2024 = false;
};

platform::foundation::Expected<CustomPLanguage*> mastermind(CustomPLanguage* previous,
                                                            const LanguageValues& values);
platform::foundation::Expected<CustomPDeity*> mastermind(CustomPDeity* previous, const DeityValues& values);
platform::foundation::Expected<CustomPBackground*> mastermind(CustomPBackground* previous,
                                                              const BackgroundValues& values);

/// The links `replaceFeatures` replaces.
FeatureLinks<CustomPBackground> backgroundFeatureLinks();
/// Unlinks the background's home-made features and deletes its references to built-in ones, then
/// links or references the given ones in order; containers without their feature are skipped.
void replaceFeatures(CustomPBackground& background, const UVLFeatureContainerList& features,
                     WriteCheck& check);

} // namespace velmora
