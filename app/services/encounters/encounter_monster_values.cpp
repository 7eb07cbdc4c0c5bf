/*
 * Reads a monster's numbers and texts from one of two places: the stored record for a custom
 * monster, or the built-in stat block for the rest. When neither can be reached, the struct's
 * defaults go back with the colour for rating 0. Sorting takes its ratings from the same reading,
 * so list order agrees with the rating in the values.
 */
#include "app/services/encounters/encounter_monster_values.h"

#include "app/store/velmora_model.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/models/vl_monster.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// A deleted record counts as missing, just like a null one. The pointer is borrowed from the
// monster.
const CustomPMonster* monsterValuesStoredMonster(const UVLMonster& monster) {
  if (!monster.isCustom || monster.customMonster == nullptr || monster.customMonster->isDeleted())
    return nullptr;
  return monster.customMonster;
}

} // namespace

EncounterMonsterValues encounterValues(const UVLMonster& monster) {
  EncounterMonsterValues values;
  if (const CustomPMonster* stored = monsterValuesStoredMonster(monster)) {
    values.challengeRating = stored->challengeRating();
    values.experiencePoints = stored->experiencePoints();
  } else if (!monster.isCustom && monster.monster) {
    const quorin::VLMonster record = monster.monster->object();
    values.challengeRating = record.challengeRating();
    values.experiencePoints = record.experiencePoints();
  } else {
    // Returning here skips the text assignments below, so the texts keep their "error" defaults.
    values.challengeRatingColor = quorin::DnDMonster::actions{}.colorFor(0);
    return values;
  }
  values.name = monster.name();
  values.race = monster.race();
  values.challengeRatingText = monster.challengeRatingString();
  values.challengeRatingColor = quorin::DnDMonster::actions{}.colorFor(values.challengeRating);
  return values;
}

UVLMonsterList byChallengeRating(UVLMonsterList monsters) {
  std::vector<std::pair<double, std::shared_ptr<UVLMonster>>> rated;
  rated.reserve(monsters.size());
  // Each rating is read once, before sorting, so comparisons never read a monster again. std::move
  // is only a cast here: the pointer is moved inside emplace_back, after the rating has been
  // computed. A null entry rates 0 and stays in the list.
  for (auto& monster : monsters)
    rated.emplace_back(monster ? encounterValues(*monster).challengeRating : 0, std::move(monster));
  std::ranges::stable_sort(rated, {}, &std::pair<double, std::shared_ptr<UVLMonster>>::first);
  UVLMonsterList sorted;
  sorted.reserve(rated.size());
  for (auto& entry : rated)
    sorted.push_back(std::move(entry.second));
  return sorted;
}

} // namespace velmora
