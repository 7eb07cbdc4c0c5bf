#pragma once

// Campaign characters for tests and the cards gallery, inserted into the view context of the
// shared store and left unsaved.

#include "app/store/velmora_model.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

struct CharacterClassLine {
  std::optional<std::string> name{};
  std::int64_t level = 1;
  std::optional<std::string> subclass{};
};

/// What a character is stored with; the empty defaults store nothing for that part.
struct CharacterDraft {
  std::optional<std::string> name = "Hero";
  std::optional<std::string> playerName{};
  std::vector<CharacterClassLine> classes{};
  std::optional<std::string> race{};
  std::optional<std::string> subrace{};
  std::optional<std::string> background{};
  std::optional<std::string> alignment{};
  std::optional<std::string> notes{};
  /// Strength to charisma; no scores record when empty.
  std::vector<std::int64_t> scores{};
  /// A saving-throws record is stored only when this is set.
  std::optional<std::vector<quorin::DnDStats>> savingThrows{};
  /// One skills record per list.
  std::vector<std::vector<quorin::DnDSkills>> skillRecords{};
  std::int64_t passivePerception = -1;
  bool inspiration = false;
  std::int64_t hp = 0;
  std::int64_t ac = 0;
  std::int64_t initiative = 0;
  std::int64_t colorIndex = 0;
  /// Stored names of spells and equipment, as the editor writes them.
  std::vector<std::string> spells{};
  std::vector<std::string> equipment{};
  /// Stat-block entries ("Longsword. Melee Weapon Attack: +5 to hit, ...").
  std::vector<std::string> actions{};
};

CampaignCharacter* insertCharacter(const CharacterDraft& draft);

/// A wizard-fighter with every part filled: scores, proficiencies, spells with slots, equipment,
/// two attacks and a note.
CharacterDraft fullCharacterDraft();
/// A name and nothing else.
CharacterDraft bareCharacterDraft();
/// Names that match no content, a class without a name, out-of-range numbers.
CharacterDraft damagedCharacterDraft();

/// Gives `character` a slots record with one level's long- and short-rest counts.
void setSpellSlots(CampaignCharacter& character, std::int64_t level, std::int64_t expendedLR,
                   std::int64_t totalLR, std::int64_t expendedSR, std::int64_t totalSR);

} // namespace velmora::testing
