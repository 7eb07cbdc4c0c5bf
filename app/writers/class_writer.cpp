/*
 * Turns a filled `ClassValues` into a stored class, new or updated, with one `WriteCheck` carried
 * through the whole write. `mastermind` checks the numbers first, then prepares the tags, picks
 * the record, sets its fields, replaces the records hanging on it and hands over to `finishWrite`,
 * which saves only if no step was refused. `checkClass` runs the same number checks without
 * writing. `replaceWeaponProficiencies` also works apart from a full write, but leaves the saving
 * to its caller.
 */
#include "app/writers/class_writer.h"

#include "app/store/stored_ability_flags.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored_effects/linked_effect_writers.h"
#include "app/writers/class_content_links.h"
#include "app/writers/content_writer.h"
#include "app/writers/renamed_references.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

using platform::foundation::Expected;
using platform::foundation::Status;
using quorin::DnDTags;

namespace {

// The levels come by value, so sorting leaves the caller's list as it was. The text follows the
// order of the list: eight, four, twelve is stored as "4, 8, 12".
std::string abilityScoreLevelsText(std::vector<quorin::DnDLevels> levels) {
  std::ranges::stable_sort(levels, {}, [](quorin::DnDLevels level) { return level.value(); });
  return trimmedText(quorin::DnDLevels::actions{}.readableFrom(levels));
}

// Cuts every present link before making the new ones, so an empty list leaves the class without
// subclasses. Only the link goes; the subclass records are not deleted here.
void linkSubclasses(CustomPClass& stored, const std::vector<UVLSubclass>& subclasses, WriteCheck& check) {
  for (CustomPSubclass* linked : stored.customSubclasses())
    check.stored(stored.removeFromCustomSubclasses(linked));
  for (const UVLSubclass& subclass : subclasses) {
    if (!subclass.isCustom || !subclass.customSubclass) continue;
    check.stored(subclass.customSubclass->setIsCustomClass(true));
    check.stored(subclass.customSubclass->setCustomClass(&stored));
    // A subclass that belonged to a built-in class, say "Wizard", still carries that name;
    // emptying both texts leaves this class as its one parent.
    check.stored(subclass.customSubclass->setStdClassName(""));
    check.stored(subclass.customSubclass->setStdClassRecoveryName(""));
  }
}

// The quoted names end up in the refusal message. The chain runs on after a number fails, but the
// first refusal is kept, so the order here decides which field is reported: with a hit die of
// 40000 and a subclass level of -40000 it is "hitDice". `count` refuses negative numbers, `int16`
// takes them down to -32768. A new number in `ClassValues` needs its line here, or it reaches its
// setter unchecked.
WriteCheck& checkNumbers(WriteCheck& check, const ClassValues& values) {
  return check.int16("colorIndex", values.colorIndex)
      .count("hitDice", values.hitDie)
      .int16("iconIndex", values.iconIndex)
      .count("startingGold", values.startingGold)
      .count("startingGoldNum", values.startingGoldDiceCount)
      .count("startingGoldType", values.startingGoldDiceType)
      .int16("startingGoldMultiplier", values.startingGoldMultiplier)
      .count("numSkillProf", values.numberOfSkillProficiencies)
      .int16("subclassUnlock", values.subclassLevel)
      .spellTable(storedSpellTable(values.spellcasting))
      .source(values.source);
}

} // namespace

platform::foundation::Status checkClass(const ClassValues& values) {
  WriteCheck check;
  return checkNumbers(check, values).status();
}

// Collects refusals in a check of its own and returns the first, which `mastermind` then feeds
// into its own check. The old record is deleted while the class still links to it; after the
// setter the class would no longer lead there.
Status replaceWeaponProficiencies(CustomPClass& stored,
                                  const std::shared_ptr<VLSEEquipmentProficiency>& proficiencies) {
  WriteCheck check;
  deleteRecord(stored.weaponProficiencies(), check);
  check.stored(
      stored.setWeaponProficiencies(proficiencies ? storedEffectWeaponProficiency(*proficiencies) : nullptr));
  return check.status();
}

// `values` is a copy the function may use up. Past the number check no refusal ends the function
// early: each one is noted in `check`, the remaining steps still run, and `finishWrite` turns the
// first into the result.
Expected<CustomPClass*> mastermind(CustomPClass* previous, ClassValues values) {
  WriteCheck check;
  // Has to stay ahead of everything that creates or changes a record, since leaving here must find
  // the store untouched.
  if (!checkNumbers(check, values).ok()) return check.status().error();
  // Logged before trimming, so a name read as " Alchemist\n" shows its space and line break in the
  // log.
  platform::foundation::log(std::string("mastermind classObject (") + (previous ? "UPDATE" : "NEW") +
                            "): " + quorin::nameInMessage(values.name));
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeClass);

  CustomPClass* stored = entityToWrite(previous);
  // Trimmed where it lies and moved in: a name from a file may be long.
  platform::foundation::trimWhitespaceAndNewlines(values.name);
  // The name is moved out here; nothing below may read `values.name`.
  setNameKeepingReferences(*stored, NamedKind::characterClass, std::move(values.name), check);
  check.stored(stored->setIsEditing(false));
  check.stored(stored->setCustomDescription(trimmedText(values.description)));
  check.stored(stored->setAbScoreLevels(abilityScoreLevelsText(values.abilityScoreImprovementLevels)));
  check.stored(stored->setColorIndex(values.colorIndex));
  check.stored(stored->setHitDice(values.hitDie));
  check.stored(stored->setIconIndex(values.iconIndex));
  check.stored(stored->setIsRollingStartingGold(values.rollsStartingGold));
  check.stored(stored->setStartingGold(values.startingGold));
  check.stored(stored->setStartingGoldNum(values.startingGoldDiceCount));
  check.stored(stored->setStartingGoldType(values.startingGoldDiceType));
  check.stored(stored->setStartingGoldMultiplier(values.startingGoldMultiplier));
  check.stored(stored->setToolProficiencies(trimmedText(values.toolProficiencies)));
  check.stored(stored->setNumSkillProf(values.numberOfSkillProficiencies));

  // These records are deleted while the class still points at them. Once the setters below have
  // put new ones in place, the old ones could not be reached through the class and would pile up
  // with each update.
  deleteRecord(stored->skills(), check);
  deleteRecord(stored->freeSkills(), check);
  deleteRecord(stored->savingThrows(), check);
  deleteRecord(stored->primaryStats(), check);
  deleteRecord(stored->secondaryStats(), check);
  deleteRecord(stored->armorProficiencies(), check);
  check.stored(stored->setTags(tags));
  check.stored(replaceWeaponProficiencies(*stored, values.weaponProficiencies));
  // The number decides, not the list: with 0 proficiencies a list holding arcana is ignored and
  // the field becomes null.
  check.stored(stored->setSkills(values.numberOfSkillProficiencies != 0 ? createCDSkillsEffect(values.skills)
                                                                        : nullptr));
  check.stored(
      stored->setFreeSkills(values.freeSkills.empty() ? nullptr : createCDSkillsEffect(values.freeSkills)));
  check.stored(stored->setSavingThrows(createAbilityFlags(values.savingThrows)));
  check.stored(stored->setPrimaryStats(
      values.primaryAbilities.empty() ? nullptr : createCDStatsEffect(values.primaryAbilities)));
  check.stored(stored->setSecondaryStats(
      values.secondaryAbilities.empty() ? nullptr : createCDStatsEffect(values.secondaryAbilities)));
  check.stored(stored->setArmorProficiencies(makeArmorProficiencyRecord(values.armorProficiencies)));

  // Trimming applies to the joined text, not to each item: "A flask" and "Gloves " give "A
  // flask##Gloves", but white space next to an inner "##" is not touched by it.
  check.stored(stored->setStartingEquipment(trimmedText(quorin::joinedText(values.startingEquipment, "##"))));
  check.stored(stored->setSubclassUnlock(values.subclassLevel));
  const SubclassSpellcasting& spellcasting = values.spellcasting;
  // Called for classes without spellcasting too: an update with `isSpellCaster` false has to clear
  // the spell table and spell references of the earlier write.
  replaceStoredSpells(*stored, spellcasting.isSpellCaster, spellcasting.spellTable,
                      spellcasting.spellcastingClasses, spellcasting.hasCustomSpellList,
                      spellcasting.customSpellList, values.ownListJoinsLinkedSpells, check);
  if (!values.featuresLinkedApart) replaceStoredFeatures(*stored, values.features, check);
  replaceStoredLanguages(*stored, values.languages, check);
  replaceSource(*stored, values.source, check);
  if (values.subclasses) linkSubclasses(*stored, *values.subclasses, check);
  return finishWrite(stored, check);
}

} // namespace velmora
