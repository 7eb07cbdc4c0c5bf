#pragma once

// The fifteen text boxes of a character sheet, in sheet order.

#include <cstdint>

namespace quorin {

enum class QuorinMFBoxType : std::uint8_t {
  proficienciesLanguages,
  equipment,
  attacksSpellcasting,
  faction,
  characterBackstory,
  additionalFeaturesTraits,
  treasure,
  personalityTraits,
  flaws,
  bonds,
  ideals,
  companionName,
  companionRace,
  companionNotes,
  size,
};

} // namespace quorin
