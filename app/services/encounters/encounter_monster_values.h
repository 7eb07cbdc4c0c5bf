#pragma once

// What the encounter screens read of a monster, built-in or home-made: its challenge rating and
// experience points as numbers and the texts and colour its rows show. A monster that cannot be
// resolved (its stored entity gone, no built-in case) reads 0 and "error".

#include "app/universal/monsters/monster_lists.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <string>

namespace velmora {

/// The monster's numbers, read once (a built-in stat block is made anew on every read).
struct EncounterMonsterValues {
  double challengeRating = 0;
  std::int64_t experiencePoints = 0;
  std::string name = "error";
  std::string race = "error";
  std::string challengeRatingText = "error";
  platform::graphics::Color challengeRatingColor;
};

EncounterMonsterValues encounterValues(const UVLMonster& monster);

/// The monsters in order of challenge rating, lowest first; equal ratings keep their order.
UVLMonsterList byChallengeRating(UVLMonsterList monsters);

} // namespace velmora
