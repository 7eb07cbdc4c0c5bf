/*
 * Turns a filled-in race or subrace value struct into its stored record in two phases. The numbers
 * and the source are checked first, and a refusal returns before tags are prepared or a record is
 * touched. Then the fields are set one after another, with owned records such as movement, skills
 * and dice deleted before their successors are attached. Setter results go into a second
 * WriteCheck, which finishWrite receives last. The link between a race and its subraces can be
 * written from either end: linkSubraces works from the race's list, setParent from the subrace's
 * parent.
 */
#include "app/writers/race_writers.h"

#include "app/store/stored_monster_parts.h"
#include "app/store/stored_numbers.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored_effects/rule_effect_writers.h"
#include "app/writers/class_content_links.h"
#include "app/writers/content_writer.h"
#include "app/writers/renamed_references.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <string_view>

namespace velmora {

using platform::foundation::Expected;
using platform::foundation::Status;
using quorin::DnDTags;

namespace {

constexpr std::string_view nameListSeparator = "#####";
// Index by index the order of RaceSpeeds. These names end up in refusals, so a fly speed of 40000
// is refused as "fly"; reordering one list without the other would blame the wrong field.
constexpr std::array<std::string_view, 6> raceWritersSpeedFields{"speed", "climb",  "fly",
                                                                 "hover", "burrow", "swim"};
constexpr std::array<std::string_view, 6> bonusFields{"strBonus", "dexBonus", "conBonus",
                                                      "intBonus", "wisBonus", "chrBonus"};

// Speeds and bonuses are checked in pairs, which decides the field a refusal names when several
// are out of range: with both dexBonus and fly too large, dexBonus (index 1) is met before fly
// (index 2).
void checkSixes(WriteCheck& check, const RaceSpeeds& speeds, const AbilityBonuses& bonuses) {
  for (std::size_t index = 0; index < 6; ++index)
    check.int16(raceWritersSpeedFields[index], speeds[index]).int16(bonusFields[index], bonuses[index]);
}

// Works for both record types, which offer the same movement accessors. The old record goes first,
// so a rewrite still leaves one movement per owner instead of adding another.
template <class Owner>
void replaceMovement(Owner& owner, const RaceSpeeds& speeds, WriteCheck& check) {
  deleteRecord(owner.movement(), check);
  auto* movement = writerContext().insert<CustomPMovement>();
  check.stored(movement->setSpeed(speeds[0]));
  check.stored(movement->setClimb(speeds[1]));
  check.stored(movement->setFly(speeds[2]));
  check.stored(movement->setHover(speeds[3]));
  check.stored(movement->setBurrow(speeds[4]));
  check.stored(movement->setSwim(speeds[5]));
  check.stored(owner.setMovement(movement));
}

// Positions carry the meaning here: {0, 2, 1, 0, 0, 0} stores 2 as dexBonus and 1 as conBonus.
template <class Owner>
void setBonuses(Owner& owner, const AbilityBonuses& bonuses, WriteCheck& check) {
  check.stored(owner.setStrBonus(bonuses[0]));
  check.stored(owner.setDexBonus(bonuses[1]));
  check.stored(owner.setConBonus(bonuses[2]));
  check.stored(owner.setIntBonus(bonuses[3]));
  check.stored(owner.setWisBonus(bonuses[4]));
  check.stored(owner.setChrBonus(bonuses[5]));
}

// Rebuilds the list from nothing. Null selections, and those for which storedEffect yields no
// record, are skipped, so the stored list can be shorter than the given one.
template <class Owner>
void replaceAbilityScoreSelections(Owner& owner,
                                   const std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>& selections,
                                   WriteCheck& check) {
  deleteAll(owner.abilityScoreSelections(), check);
  for (const auto& selection : selections)
    if (selection)
      if (auto* record = storedEffect(*selection)) check.stored(owner.addToAbilityScoreSelections(record));
}

// The new dice record, or none.
VLCDDice* diceRecord(const std::shared_ptr<quorin::VLDice>& dice) {
  return dice ? createCDDice(*dice) : nullptr;
}

// Keeps the given order and drops unknown texts without an error: {"Small", "enormous", "Medium"}
// gives small and medium.
std::vector<quorin::DnDSizes> sizesNamed(const std::vector<std::string>& texts) {
  std::vector<quorin::DnDSizes> sizes;
  for (const std::string& text : texts)
    if (auto size = quorin::DnDSizes::actions().getSizeFrom(text)) sizes.push_back(*size);
  return sizes;
}

// Unlinks the current subraces before linking the given ones, so an empty list leaves the race
// with none. Unlinking does not delete a subrace; it stays in the store without this parent.
void linkSubraces(CustomPRace& race, const std::vector<UVLSubrace>& subraces, WriteCheck& check) {
  for (CustomPSubrace* linked : race.customSubraces())
    check.stored(race.removeFromCustomSubraces(linked));
  for (const UVLSubrace& subrace : subraces) {
    if (!subrace.isCustom || !subrace.customSubrace) continue;
    check.stored(subrace.customSubrace->setIsCustomRace(true));
    check.stored(subrace.customSubrace->setCustomRace(&race));
    // A linked parent and a parent kept by name exclude each other. A subrace that used to name a
    // built-in race must lose both texts here, just as setParent clears them.
    check.stored(subrace.customSubrace->setRaceName(""));
    check.stored(subrace.customSubrace->setRaceRecoveryName(""));
  }
}

} // namespace

Status checkRace(const RaceValues& values) {
  WriteCheck check;
  checkSixes(check, values.speeds, values.abilityBonuses);
  // Absent heights pass, since the write later stores a marker in their place.
  check.int16("colorIndex", values.colorIndex)
      .optionalInt16("heightFeet", values.heightFeet)
      .optionalInt16("heightInches", values.heightInches)
      .count("numSkillProf", values.numberOfSkillProficiencies);
  // Dice are optional. A number inside them is refused under a dotted name such as
  // "sizeModifier.num".
  if (values.weightMultiplier) check.dice("weightMultiplier", *values.weightMultiplier);
  if (values.sizeModifier) check.dice("sizeModifier", *values.sizeModifier);
  return check.source(values.source).status();
}

Expected<CustomPRace*> mastermind(CustomPRace* previous, const RaceValues& values) {
  // Must stay ahead of entityToWrite: a refused value then leaves the previous record with its old
  // name, skills and links.
  if (auto refused = checkRace(values); !refused) return std::move(refused).error();
  // The type tag itself is not stored: "Type: Race/Species" with "Wetland" becomes "Wetland".
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeRaceSpecies);

  WriteCheck check;
  // With a null previous a new race is written; otherwise the same record is filled again, so its
  // existing links survive unless a step below replaces them.
  CustomPRace* race = entityToWrite(previous);
  check.stored(race->setIsEditing(false));
  setNameKeepingReferences(*race, NamedKind::race, trimmedText(values.name), check);
  check.stored(race->setCustomDescription(trimmedText(values.description)));
  check.stored(race->setColorIndex(values.colorIndex));
  replaceMovement(*race, values.speeds, check);
  // The walking speed is held twice, in the movement record and on the race itself, so both must
  // be set from the same value.
  check.stored(race->setSpeed(values.speeds[0]));
  check.stored(race->setIconIndex(-1));
  check.stored(race->setSize(""));
  check.stored(race->setDistributePoints(0));
  check.stored(race->setMartialWep(""));
  check.stored(race->setSimpleWep(""));
  setBonuses(*race, values.abilityBonuses, check);
  check.stored(race->setIs2024(values.is2024));
  // Deleted without a successor, as RaceValues has no counterpart for it. The same goes for the
  // armor proficiencies further down.
  deleteRecord(race->distributeAbilityBonuses(), check);
  replaceAbilityScoreSelections(*race, values.abilityScoreSelections, check);
  check.stored(race->setIsNoGenderName(values.usesNamesWithoutGender));
  // Each list becomes one text: {"Ob", "Ulm"} is stored as "Ob#####Ulm".
  check.stored(race->setMaleNames(quorin::joinedText(values.maleNames, nameListSeparator)));
  check.stored(race->setFemaleNames(quorin::joinedText(values.femaleNames, nameListSeparator)));
  check.stored(race->setNoGenderNames(quorin::joinedText(values.namesWithoutGender, nameListSeparator)));
  // An absent number is stored as a marker (-32768) rather than 0, so a height of 0 inches stays
  // distinct from no height.
  check.stored(race->setHeightFeet(values.heightFeet.value_or(kNoStoredValue)));
  check.stored(race->setHeightInches(values.heightInches.value_or(kNoStoredValue)));
  check.stored(race->setWeightPounds(values.weightPounds.value_or(kNoStoredValue)));
  // The old dice are deleted even when no new ones are given; diceRecord then returns null, which
  // clears the link.
  deleteRecord(race->weightMultiplier(), check);
  check.stored(race->setWeightMultiplier(diceRecord(values.weightMultiplier)));
  deleteRecord(race->sizeModifier(), check);
  check.stored(race->setSizeModifier(diceRecord(values.sizeModifier)));
  check.stored(race->setLowAge(values.lowestAge.value_or(kNoStoredValue)));
  check.stored(race->setHighAge(values.highestAge.value_or(kNoStoredValue)));
  check.stored(race->setNumSkillProf(values.numberOfSkillProficiencies));
  deleteRecord(race->skills(), check);
  check.stored(race->setSkills(createCDSkillsEffect(values.skills)));
  deleteRecord(race->freeSkills(), check);
  check.stored(race->setFreeSkills(createCDSkillsEffect(values.freeSkills)));
  if (Status sizes = setStoredSizes(sizesNamed(values.sizes), *race); !sizes) return sizes.error();
  deleteRecord(race->armorProficiencies(), check);
  if (!values.featuresLinkedApart) replaceStoredFeatures(*race, values.features, check);
  replaceLanguages(*race, values.languages, check);
  check.stored(race->setTags(tags));
  if (values.subraces) linkSubraces(*race, *values.subraces, check);
  replaceSource(*race, values.source, check);
  return finishWrite(race, check);
}

// Covers less than checkRace because a subrace carries no colour, height or dice.
Status checkSubrace(const SubraceValues& values) {
  WriteCheck check;
  checkSixes(check, values.speeds, values.abilityBonuses);
  check.count("numSkillProf", values.numberOfSkillProficiencies);
  return check.source(values.source).status();
}

Expected<CustomPSubrace*> mastermind(CustomPSubrace* previous, const SubraceValues& values) {
  if (auto refused = checkSubrace(values); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeSubrace);

  WriteCheck check;
  CustomPSubrace* subrace = entityToWrite(previous);
  setNameKeepingReferences(*subrace, NamedKind::subrace, trimmedText(values.name), check);
  check.stored(subrace->setIsEditing(false));
  check.stored(subrace->setSubraceDescription(trimmedText(values.description)));
  replaceMovement(*subrace, values.speeds, check);
  setBonuses(*subrace, values.abilityBonuses, check);
  check.stored(subrace->setNumSkillProf(values.numberOfSkillProficiencies));
  check.stored(subrace->setTags(tags));
  // Both old records go before the choice below, so lowering the number of proficiencies to 0
  // leaves no skills record behind.
  deleteRecord(subrace->skills(), check);
  deleteRecord(subrace->freeSkills(), check);
  // The number decides, not the list: 0 with {stealth} stores null. A race, by contrast, passes
  // its skills on whatever the number is.
  check.stored(subrace->setSkills(values.numberOfSkillProficiencies != 0 ? createCDSkillsEffect(values.skills)
                                                                         : nullptr));
  replaceAbilityScoreSelections(*subrace, values.abilityScoreSelections, check);
  check.stored(subrace->setDistributePoints(0));
  check.stored(subrace->setFreeSkills(createCDSkillsEffect(values.freeSkills)));
  setParent(*subrace, values.parentRace, check);
  if (!values.featuresLinkedApart) replaceStoredFeatures(*subrace, values.features, check);
  replaceSource(*subrace, values.source, check);
  return finishWrite(subrace, check);
}

void replaceLanguages(CustomPRace& race, const std::vector<UVLLanguage>& languages, WriteCheck& check) {
  replaceLanguageLinks(race, languages, check);
}

void setParent(CustomPSubrace& subrace, const std::optional<UVLRace>& parent, WriteCheck& check) {
  // Returning here leaves the parent fields untouched, so a rewritten subrace keeps the parent it
  // had.
  if (!parent) {
    platform::foundation::log("mastermind(subrace:) saved with no parent - nil");
    return;
  }
  // The flag follows the parent even when it names no race at all; the names then stay.
  check.stored(subrace.setIsCustomRace(parent->isCustom));
  // The stored race outranks the flag: isCustom false with a customRace still ends as true, which
  // is why the flag is set a second time.
  if (parent->customRace) {
    check.stored(subrace.setIsCustomRace(true));
    check.stored(subrace.setCustomRace(parent->customRace));
    check.stored(subrace.setRaceName(""));
    check.stored(subrace.setRaceRecoveryName(""));
  } else if (parent->race) {
    // Drops the link to a former home-made parent, which would otherwise remain beside the
    // built-in name.
    check.stored(subrace.setCustomRace(nullptr));
    check.stored(subrace.setRaceName(parent->race->proper()));
    check.stored(subrace.setRaceRecoveryName(std::string(parent->race->rawValue())));
  } else {
    platform::foundation::log("mastermind(subrace:) saved with no parent - empty");
  }
}

} // namespace velmora
