#pragma once

// The one writer of a campaign character, for the character editor and for imported character
// files alike: every scalar, the scores, classes, saving throws, skills, spells, equipment, spell
// slots and actions, replaced wholesale. Every number that goes into a 16-bit field is checked
// before anything changes; a value that does not fit refuses the write with the field named and
// the store is left as it was. An update is saved once, with all its removed and new children.

#include "app/store/velmora_model.h"
#include "app/universal/characters/campaign_character_summary.h"
#include "app/universal/characters/character_unset_values.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/writers/content_writer.h"
#include "framework/models/vl_monster_action.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/data.h"
#include "platform/foundation/expected.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Spell slot counts of slot levels 1 to 9.
using CharacterSlotCounts = std::vector<std::int64_t>;
inline constexpr std::size_t kCharacterSlotLevels = 9;

/// A campaign character as its writer takes it (the editor's working values).
struct CampaignCharacterValues {
  std::string name;
  std::string playerName;
  std::optional<std::int64_t> initiative;
  std::optional<std::int64_t> ac;
  std::optional<std::int64_t> hp;
  std::optional<std::int64_t> passivePerception;
  bool inspiration = false;
  std::string race;
  std::optional<std::string> subrace;
  std::string background;
  std::vector<CampaignCharacterClassEntry> classes;
  /// Strength to charisma.
  std::array<std::int64_t, 6> stats{};
  /// None: no skills record at all (a character file without skills).
  std::optional<std::vector<quorin::DnDSkills>> skills = std::vector<quorin::DnDSkills>{};
  std::vector<quorin::DnDStats> savingThrows;
  /// The stored alignment text ("Lawful Good"); none stores none.
  std::optional<std::string> alignment = std::string("Lawful Good");
  std::vector<UVLSpell> spells;
  std::vector<UVLEquipment> equipment;
  std::vector<quorin::VLMonsterAction> actions;
  /// Expended and total counts per rest; a pair that does not hold nine each is not written.
  CharacterSlotCounts longRestSlots = CharacterSlotCounts(kCharacterSlotLevels, 0);
  CharacterSlotCounts shortRestSlots = CharacterSlotCounts(kCharacterSlotLevels, 0);
  CharacterSlotCounts longRestTotals = CharacterSlotCounts(kCharacterSlotLevels, 0);
  CharacterSlotCounts shortRestTotals = CharacterSlotCounts(kCharacterSlotLevels, 0);
  /// The portrait as stored (JPEG); none: no portrait.
  std::optional<platform::foundation::Data> picture;
  std::string additionalNotes;
  std::int64_t colorIndex = 0;
  std::int64_t iconIndex = 0;
};

/// Where a new character is listed (none: nowhere). An update passes none and keeps its links.
struct CharacterLinks {
  Campaign* campaign = nullptr;
  Session* session = nullptr;
};

/// Checks every number of the values against its 16-bit field, naming the first that does not fit.
platform::foundation::Status checkCharacterNumbers(const CampaignCharacterValues& values);

/// Writes the values into `character`, replacing its children; saves nothing. Callers check the
/// numbers first.
void storeCharacterValues(CampaignCharacter& character, const CampaignCharacterValues& values,
                          WriteCheck& check);

/// The editor's save: checks, writes `target` (an edited character, or a new one when none), adds
/// the links and saves once. A refusal changes nothing and names the field.
platform::foundation::Expected<CampaignCharacter*>
writeCampaignCharacter(CampaignCharacter* target, const CampaignCharacterValues& values,
                       CharacterLinks links = {});

/// The stored character as working values: fields never entered come back as none.
CampaignCharacterValues characterValuesOf(const CampaignCharacter& character);

/// True when writing either would store the same character: spells and equipment by what their
/// references name, actions by their text.
bool sameCharacterValues(const CampaignCharacterValues& lhs, const CampaignCharacterValues& rhs);

} // namespace velmora
