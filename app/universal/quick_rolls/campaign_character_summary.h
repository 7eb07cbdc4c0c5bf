#pragma once

// Short read-only texts of a stored campaign character for other screens: its six ability
// scores, its total level, its classes and its race.

#include "app/store/velmora_model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// One class of a campaign character.
struct CampaignCharacterClassEntry {
  /// "error" when the stored class has no name.
  std::string name;
  std::int64_t level = 0;
  std::optional<std::string> subclass;
};

/// The character's classes, in the order the store lists them.
std::vector<CampaignCharacterClassEntry> getClasses(const CampaignCharacter& character);

/// Strength to charisma; six zeros without stored scores.
std::vector<std::int64_t> statValues(const CampaignCharacter& character);
/// The sum of the class levels, or "C" when there are none or the sum is not above 0.
std::string totalLevelText(const CampaignCharacter& character);
/// "Champion Fighter 5, Wizard 2"; none without classes.
std::optional<std::string> classesText(const CampaignCharacter& character);
/// "High Elf - Elf", or whichever of subrace and race is given; none when neither is.
std::optional<std::string> raceText(const CampaignCharacter& character);

} // namespace velmora
