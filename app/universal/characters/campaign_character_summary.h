#pragma once

// Read-only texts and numbers of a stored campaign character, for its card, the campaign files and
// other screens: its scores and modifiers, levels, classes, race, proficiencies, spells, spell
// slots and equipment. Nothing here writes to the store; a missing relationship reads as empty, a
// missing count as 0 and a missing name as "error". Main thread only.

#include "app/store/velmora_model.h"
#include "framework/rules/dnd_skills.h"

#include <array>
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
/// The ability modifiers of `statValues`, rounded down: 10 and 11 give 0, 9 gives -1.
std::vector<std::int64_t> statModifiers(const CampaignCharacter& character);
/// The sum of the class levels, or "C" when there are none or the sum is not above 0.
std::string totalLevelText(const CampaignCharacter& character);
/// "Champion Fighter 5, Wizard 2"; none without classes.
std::optional<std::string> classesText(const CampaignCharacter& character);
/// "High Elf - Elf", or whichever of subrace and race is given; none when neither is.
std::optional<std::string> raceText(const CampaignCharacter& character);

/// The skills flagged on the first stored skills record, in skill order; empty without one.
std::vector<quorin::DnDSkills> getSkills(const CampaignCharacter& character);
/// Up to five lines (saving throws, skills, passive perception, inspiration, alignment), each with
/// its heading in medium markup, joined by CR LF; empty when none applies.
std::string proficienciesText(const CampaignCharacter& character);

/// Expended and total counts of slot levels 1 to 9.
struct SpellSlotCounts {
  std::array<std::int64_t, 9> expended{};
  std::array<std::int64_t, 9> total{};
};
/// Zeros without a stored slots record.
SpellSlotCounts longRestSpellSlots(const CampaignCharacter& character);
SpellSlotCounts shortRestSpellSlots(const CampaignCharacter& character);
/// "1/2 LR, 0/1 SR slots"; none for a level outside 1 to 9 or without any slot at that level.
std::optional<std::string> spellSlotText(const CampaignCharacter& character, std::int64_t level);

/// The spells by level with their slots, one line per level; "No spells" when there is no line.
std::string spellsText(const CampaignCharacter& character);
/// Weapons, armor, items and magic items, one line each; "No equipment" without any.
std::string equipmentText(const CampaignCharacter& character);

} // namespace velmora
