/*
 * Writes home-made races and subraces into the store and keeps the link between them. Both writers
 * check their values first, so a refused check leaves an earlier record unchanged, and then set
 * the plain fields and replace movement, skills, ability selections, features and source. Speeds
 * and ability bonuses travel as six numbers in a fixed order, which the name tables, the check and
 * the setters must share. The parent link can be set from either side: a race claims its listed
 * subraces, and a subrace names its parent.
 */
#include "app/store/writers/race_writers.h"

#include "app/store/stored_monster_parts.h"
#include "app/store/stored_numbers.h"
#include "app/store/writers/class_content_links.h"
#include "app/store/writers/content_writer.h"
#include "app/universal/stored/stored_flags.h"
#include "app/universal/stored_effects/rule_effect_writers.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <string_view>

namespace velmora {

using platform::foundation::Expected;
using platform::foundation::Status;
using quorin::DnDTags;

namespace {

// Many names share one text field, so "Ana" and "Bo" are stored as "Ana#####Bo".
constexpr std::string_view nameListSeparator = "#####";
// Must keep the order in which replaceMovement reads the speeds, or a check would report the wrong
// field.
constexpr std::array<std::string_view, 6> speedFields{"speed", "climb", "fly", "hover", "burrow", "swim"};
// Follows the order in setBonuses for the same reason.
constexpr std::array<std::string_view, 6> bonusFields{"strBonus", "dexBonus", "conBonus",
                                                      "intBonus", "wisBonus", "chrBonus"};

// Checks a speed and a bonus on each pass: index 2 covers "fly" and "conBonus". Both arrays need
// all six places filled.
void checkSixes(WriteCheck& check, const RaceSpeeds& speeds, const AbilityBonuses& bonuses) {
  for (std::size_t index = 0; index < 6; ++index)
    check.int16(speedFields[index], speeds[index]).int16(bonusFields[index], bonuses[index]);
}

// The positions are fixed: walking speed first, then climb, fly, hover, burrow and swim. A new
// record is made each time, even if all speeds are 0.
template <class Owner>
void replaceMovement(Owner& owner, const RaceSpeeds& speeds) {
  if (auto* old = owner.movement()) static_cast<void>(writerContext().deleteObject(old));
  auto* movement = writerContext().insert<CustomPMovement>();
  movement->setSpeed(speeds[0]);
  movement->setClimb(speeds[1]);
  movement->setFly(speeds[2]);
  movement->setHover(speeds[3]);
  movement->setBurrow(speeds[4]);
  movement->setSwim(speeds[5]);
  owner.setMovement(movement);
}

// Strength, dexterity, constitution, intelligence, wisdom, charisma, by position; reordering one
// line would swap two abilities without an error.
template <class Owner>
void setBonuses(Owner& owner, const AbilityBonuses& bonuses) {
  owner.setStrBonus(bonuses[0]);
  owner.setDexBonus(bonuses[1]);
  owner.setConBonus(bonuses[2]);
  owner.setIntBonus(bonuses[3]);
  owner.setWisBonus(bonuses[4]);
  owner.setChrBonus(bonuses[5]);
}

// Deletes the earlier selections before adding the new ones. A null selection, or one that yields
// no record, is left out and the others are still stored.
template <class Owner>
void replaceAbilityScoreSelections(Owner& owner,
                                   const std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>& selections) {
  deleteAll(owner.abilityScoreSelections());
  for (const auto& selection : selections)
    if (selection)
      if (auto* record = storedEffect(*selection)) owner.addToAbilityScoreSelections(record);
}

// The new dice record, or none.
VLCDDice* diceRecord(const std::shared_ptr<quorin::VLDice>& dice) {
  return dice ? createCDDice(*dice) : nullptr;
}

// A text that names no known size is dropped, so the result can be shorter than the input, or
// empty.
std::vector<quorin::DnDSizes> sizesNamed(const std::vector<std::string>& texts) {
  std::vector<quorin::DnDSizes> sizes;
  for (const std::string& text : texts)
    if (auto size = quorin::DnDSizes::actions().getSizeFrom(text)) sizes.push_back(*size);
  return sizes;
}

// Unlinks the present subraces first, then points each home-made one in the list at this race.
// Subraces left out are not deleted, and built-in ones are skipped because they have no record to
// change.
void linkSubraces(CustomPRace& race, const std::vector<UVLSubrace>& subraces) {
  for (CustomPSubrace* linked : race.customSubraces())
    race.removeFromCustomSubraces(linked);
  for (const UVLSubrace& subrace : subraces) {
    if (!subrace.isCustom || !subrace.customSubrace) continue;
    subrace.customSubrace->setIsCustomRace(true);
    subrace.customSubrace->setCustomRace(&race);
    // The race name fields serve built-in parents, so they are emptied when a stored race becomes
    // the parent.
    subrace.customSubrace->setRaceName("");
    subrace.customSubrace->setRaceRecoveryName("");
  }
}

} // namespace

// The heights may be absent, and the dice are checked only when given. The status is read at the
// end, after the source is added.
Status checkRace(const RaceValues& values) {
  WriteCheck check;
  checkSixes(check, values.speeds, values.abilityBonuses);
  check.int16("colorIndex", values.colorIndex)
      .optionalInt16("heightFeet", values.heightFeet)
      .optionalInt16("heightInches", values.heightInches)
      .int16("numSkillProf", values.numberOfSkillProficiencies);
  if (values.weightMultiplier) check.dice("weightMultiplier", *values.weightMultiplier);
  if (values.sizeModifier) check.dice("sizeModifier", *values.sizeModifier);
  return check.source(values.source).status();
}

Expected<CustomPRace*> mastermind(CustomPRace* previous, const RaceValues& values) {
  if (auto refused = checkRace(values); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeRaceSpecies);

  CustomPRace* race = entityToWrite(previous);
  race->setIsEditing(false);
  race->setName(trimmedText(values.name));
  race->setCustomDescription(trimmedText(values.description));
  race->setColorIndex(values.colorIndex);
  replaceMovement(*race, values.speeds);
  // The walking speed is stored twice, here and in the movement record; both must come from the
  // same position.
  race->setSpeed(values.speeds[0]);
  race->setIconIndex(-1);
  // Left empty, as the sizes are stored further down from their own list.
  race->setSize("");
  race->setDistributePoints(0);
  race->setMartialWep("");
  race->setSimpleWep("");
  setBonuses(*race, values.abilityBonuses);
  race->setIs2024(values.is2024);
  // Deleted with nothing put in its place: the ability score selections on the next line now hold
  // this choice.
  if (auto* old = race->distributeAbilityBonuses()) static_cast<void>(writerContext().deleteObject(old));
  replaceAbilityScoreSelections(*race, values.abilityScoreSelections);
  race->setIsNoGenderName(values.usesNamesWithoutGender);
  race->setMaleNames(quorin::joinedText(values.maleNames, nameListSeparator));
  race->setFemaleNames(quorin::joinedText(values.femaleNames, nameListSeparator));
  race->setNoGenderNames(quorin::joinedText(values.namesWithoutGender, nameListSeparator));
  // The stored field has no empty state here, so a missing number is written as a marker value.
  // Readers must compare with the same constant.
  race->setHeightFeet(values.heightFeet.value_or(kNoStoredValue));
  race->setHeightInches(values.heightInches.value_or(kNoStoredValue));
  race->setWeightPounds(values.weightPounds.value_or(kNoStoredValue));
  if (auto* old = race->weightMultiplier()) static_cast<void>(writerContext().deleteObject(old));
  // Without dice the link is set to null, which also drops the reference to the record just
  // deleted.
  race->setWeightMultiplier(diceRecord(values.weightMultiplier));
  if (auto* old = race->sizeModifier()) static_cast<void>(writerContext().deleteObject(old));
  race->setSizeModifier(diceRecord(values.sizeModifier));
  race->setLowAge(values.lowestAge.value_or(kNoStoredValue));
  race->setHighAge(values.highestAge.value_or(kNoStoredValue));
  race->setNumSkillProf(values.numberOfSkillProficiencies);
  if (auto* old = race->skills()) static_cast<void>(writerContext().deleteObject(old));
  race->setSkills(createCDSkillsEffect(values.skills));
  if (auto* old = race->freeSkills()) static_cast<void>(writerContext().deleteObject(old));
  race->setFreeSkills(createCDSkillsEffect(values.freeSkills));
  if (Status sizes = setStoredSizes(sizesNamed(values.sizes), *race); !sizes) return sizes.error();
  if (auto* old = race->armorProficiencies()) static_cast<void>(writerContext().deleteObject(old));
  replaceStoredFeatures(*race, values.features);
  replaceLanguages(*race, values.languages);
  race->setTags(tags);
  // No value leaves the linked subraces alone, while an empty list unlinks all of them.
  if (values.subraces) linkSubraces(*race, *values.subraces);
  replaceSource(*race, values.source);
  return finishWrite(race);
}

// Takes the same path as a race, with fewer numbers to check and the parent set near the end.
Expected<CustomPSubrace*> mastermind(CustomPSubrace* previous, const SubraceValues& values) {
  WriteCheck check;
  checkSixes(check, values.speeds, values.abilityBonuses);
  check.int16("numSkillProf", values.numberOfSkillProficiencies);
  if (auto refused = check.source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeSubrace);

  CustomPSubrace* subrace = entityToWrite(previous);
  subrace->setName(trimmedText(values.name));
  subrace->setIsEditing(false);
  subrace->setSubraceDescription(trimmedText(values.description));
  replaceMovement(*subrace, values.speeds);
  setBonuses(*subrace, values.abilityBonuses);
  subrace->setNumSkillProf(values.numberOfSkillProficiencies);
  subrace->setTags(tags);
  // Both old skill records are deleted before the setters below overwrite the links to them.
  if (auto* old = subrace->skills()) static_cast<void>(writerContext().deleteObject(old));
  if (auto* old = subrace->freeSkills()) static_cast<void>(writerContext().deleteObject(old));
  // A count of 0 stores no skills, even if the list holds some. Free skills have no count and are
  // written from their list as given.
  subrace->setSkills(values.numberOfSkillProficiencies != 0 ? createCDSkillsEffect(values.skills) : nullptr);
  replaceAbilityScoreSelections(*subrace, values.abilityScoreSelections);
  subrace->setDistributePoints(0);
  subrace->setFreeSkills(createCDSkillsEffect(values.freeSkills));
  setParent(*subrace, values.parentRace);
  replaceStoredFeatures(*subrace, values.features);
  replaceSource(*subrace, values.source);
  return finishWrite(subrace);
}

void replaceLanguages(CustomPRace& race, const std::vector<UVLLanguage>& languages) {
  replaceLanguageLinks(race, languages);
}

// Without a usable parent the subrace is still saved and keeps whatever parent it had; only a log
// line tells of it.
void setParent(CustomPSubrace& subrace, const std::optional<UVLRace>& parent) {
  if (!parent) {
    platform::foundation::log("mastermind(subrace:) saved with no parent - nil");
    return;
  }
  if (parent->isCustom && parent->customRace) {
    // All four fields are written in both branches, so a subrace moved from a built-in race to a
    // home-made one, or back, keeps no trace of the former parent.
    subrace.setIsCustomRace(true);
    subrace.setCustomRace(parent->customRace);
    subrace.setRaceName("");
    subrace.setRaceRecoveryName("");
  } else if (!parent->isCustom && parent->race) {
    subrace.setIsCustomRace(false);
    subrace.setCustomRace(nullptr);
    subrace.setRaceName(parent->race->proper());
    subrace.setRaceRecoveryName(std::string(parent->race->rawValue()));
  } else {
    // Reached when the flag and the content disagree, such as a parent marked home-made without
    // its record.
    platform::foundation::log("mastermind(subrace:) saved with no parent - empty");
  }
}

} // namespace velmora
