/*
 * Writes a monster in two phases: every number is checked first without touching a record, then
 * the fields, the dependent records, the tags, the picture and the source are set on a new or
 * existing monster. Results of single setters gather in one `WriteCheck`, which `finishWrite`
 * receives at the end. The helpers that replace dependent records report a status of their own,
 * and the first failure among them ends the write early.
 */
#include "app/writers/monster_writer.h"

#include "app/universal/stored/content_flag_records.h"
#include "app/writers/content_writer.h"
#include "app/writers/monster_picture.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace velmora {

using platform::foundation::Expected;
using platform::foundation::Status;
using quorin::DnDTags;

namespace {

// The order must match the positions in `MonsterSpeeds`, because names and values are paired by
// index: a bad value at index 2 is reported as "fly".
constexpr std::array<std::string_view, 6> monsterWriterSpeedFields{"speed", "climb",  "fly",
                                                                   "hover", "burrow", "swim"};
// Paired by index with `MonsterScores` in the same way, so index 4 is reported as "wis".
constexpr std::array<std::string_view, 6> scoreFields{"str", "dex", "con", "int", "wis", "chr"};

Status checkMonster(const MonsterValues& values) {
  WriteCheck check;
  check.decimal("challengeRating", values.challengeRating, 0, kMostChallengeRating)
      .int16("ac", values.armorClass)
      .int16("hp", values.hitPoints)
      .int32("experiencePoints", values.experiencePoints);
  if (values.hitDice) check.dice("hpDice", *values.hitDice);
  for (std::size_t index = 0; index < monsterWriterSpeedFields.size(); ++index)
    check.int16(monsterWriterSpeedFields[index], values.speeds[index]);
  for (std::size_t index = 0; index < scoreFields.size(); ++index)
    check.int16(scoreFields[index], values.abilityScores[index]);
  // The list holds pointers so that the four action vectors are not copied.
  for (const auto* list :
       {&values.actions, &values.legendaryActions, &values.reactions, &values.bonusActions})
    checkMonsterActionNumbers(check, *list);
  return check.source(values.source).status();
}

// The statuses are computed before this function is entered, so a failure does not keep the later
// steps of the list from running; it only decides which error is returned.
Status monsterWriterFirstFailure(std::initializer_list<Status> statuses) {
  for (const Status& status : statuses)
    if (!status) return status;
  return {};
}

// An empty skill list still gets a record, one with no skill set.
void replaceSkills(CustomPMonster& monster, const std::vector<quorin::DnDSkills>& skills, WriteCheck& check) {
  deleteRecord(monster.skills(), check);
  check.stored(monster.setSkills(createVLCDSkills(skills)));
}

} // namespace

Expected<CustomPMonster*> mastermind(CustomPMonster* previous, const MonsterValues& values) {
  // Must come before the tags are prepared and the record is obtained, so that a refused write
  // leaves no new tag name and no altered monster.
  if (auto refused = checkMonster(values); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeMonster);

  WriteCheck check;
  CustomPMonster* monster = entityToWrite(previous);
  check.stored(monster->setName(trimmedText(values.name)));
  check.stored(monster->setIsEditing(false));
  check.stored(monster->setMonsterDescription(trimmedText(values.description)));
  // The single size and alignment texts are blanked; the lists in `values` are stored as records
  // of their own further down.
  check.stored(monster->setSize(""));
  check.stored(monster->setRace(trimmedText(values.race)));
  check.stored(monster->setChallengeRating(values.challengeRating));
  check.stored(monster->setAlignment(""));
  check.stored(monster->setAc(values.armorClass));
  check.stored(monster->setArmorClassNote(trimmedText(values.armorClassNote)));
  check.stored(monster->setHp(values.hitPoints));
  check.stored(monster->setExperiencePoints(values.experiencePoints));
  const Status records = monsterWriterFirstFailure({
      setStoredSizes(values.sizes, *monster),
      setStoredAlignments(values.alignments, *monster),
      setStoredHitDice(values.hitDice.get(), *monster),
      setStoredMovement(values.speeds, *monster),
      setStoredStats(values.abilityScores, *monster),
      setStoredTraits(values.traits, *monster),
      setStoredActions(values.actions, *monster),
      setStoredLegendaryActions(values.legendaryActions, *monster),
      setStoredReactions(values.reactions, *monster),
      setStoredBonusActions(values.bonusActions, *monster),
  });
  if (!records) return records.error();
  replaceSkills(*monster, values.skills, check);
  check.stored(monster->setLegendaryActionDescription(values.legendaryActionDescription));
  check.stored(monster->setTags(tags));
  // Placed after the early return, since replacing a picture deletes the old image file at once
  // and leaving out the save would not bring it back.
  storeMonsterPicture(*monster, values.name, values.picture, values.pictureChanged);
  replaceSource(*monster, values.source, check);
  return finishWrite(monster, check);
}

void checkMonsterActionNumbers(WriteCheck& check, const std::vector<quorin::VLMonsterAction>& actions) {
  for (const auto& action : actions) {
    // Actions that are plain text have no numbers to check. Damage rolls may be null, and a roll
    // may carry a fixed damage without dice.
    if (!action.attack()) continue;
    check.int16("toHit", action.attack()->attackBonus());
    for (const auto& roll : action.attack()->damage()) {
      if (!roll) continue;
      if (roll->dice) check.dice("damageDice", *roll->dice);
      check.optionalInt16("standardDamage", roll->standardDamage);
    }
  }
}

} // namespace velmora
