/*
 * Writes a home-made class into the store, either over an earlier record or as a new one. The
 * values are checked before any record is touched, so a refusal leaves the stored class as it was.
 * After the plain fields are set, the dependent records for skills, saving throws, abilities and
 * proficiencies are deleted and made again, and then spells, features, languages, source and
 * subclasses are linked. Finishing the write comes last, once the record is complete.
 */
#include "app/store/writers/class_writer.h"

#include "app/store/stored_ability_flags.h"
#include "app/store/writers/class_content_links.h"
#include "app/store/writers/content_writer.h"
#include "app/universal/stored/stored_flags.h"
#include "app/universal/stored_effects/linked_effect_writers.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>

namespace velmora {

using platform::foundation::Expected;
using platform::foundation::Status;
using quorin::DnDArmorType;
using quorin::DnDTags;

namespace {

using Armor = CustomPSpecialEffectArmor;

// Ties an armor type to the setter of its flag on the stored record.
struct ArmorFlag {
  DnDArmorType::Case type;
  Status (Armor::*set)(const bool&);
};
// An armor type without a row here would be dropped from a saved class with no error.
constexpr ArmorFlag armorFlags[] = {
    {DnDArmorType::light, &Armor::setLight},
    {DnDArmorType::medium, &Armor::setMedium},
    {DnDArmorType::heavy, &Armor::setHeavy},
    {DnDArmorType::shield, &Armor::setShield},
};

// The flag's key is converted to the list's value type before comparing, so one search serves any
// table of flags.
template <class Value, class Flags>
bool listed(const std::vector<Value>& values, const Flags& flag, auto Flags::*key) {
  return std::ranges::find(values, Value(flag.*key)) != values.end();
}

// No types means no record at all. Otherwise each of the four flags is written, set or cleared:
// light and shield give true, false, false, true in table order.
Armor* armorRecord(const std::vector<DnDArmorType>& types) {
  if (types.empty()) return nullptr;
  auto* record = writerContext().insert<Armor>();
  for (const ArmorFlag& flag : armorFlags)
    (record->*flag.set)(listed(types, flag, &ArmorFlag::type));
  return record;
}

// The list is taken by value, so sorting leaves the caller's order alone. Levels given as 8, 4, 12
// are made into text as 4, 8, 12.
std::string abilityScoreLevelsText(std::vector<quorin::DnDLevels> levels) {
  std::ranges::stable_sort(levels, {}, [](quorin::DnDLevels level) { return level.value(); });
  return trimmedText(quorin::DnDLevels::actions{}.readableFrom(levels));
}

// Accepts null, which is what a class without that record yields.
template <class Record>
void deleteRecord(Record* record) {
  if (record) static_cast<void>(writerContext().deleteObject(record));
}

// Subclasses left out of the new list are unlinked, not deleted. Built-in subclasses are skipped,
// as there is no stored record to point at this class.
void linkSubclasses(CustomPClass& stored, const std::vector<UVLSubclass>& subclasses) {
  for (CustomPSubclass* linked : stored.customSubclasses())
    stored.removeFromCustomSubclasses(linked);
  for (const UVLSubclass& subclass : subclasses) {
    if (!subclass.isCustom || !subclass.customSubclass) continue;
    subclass.customSubclass->setIsCustomClass(true);
    subclass.customSubclass->setCustomClass(&stored);
    // A subclass belongs either to a stored class or to a built-in one found by name, so the names
    // are emptied when the link is set.
    subclass.customSubclass->setStdClassName("");
    subclass.customSubclass->setStdClassRecoveryName("");
  }
}

// The names passed here label the numbers in the check. A number newly stored as 16 bits needs its
// own line here.
Status checkClass(const ClassValues& values) {
  return WriteCheck()
      .int16("colorIndex", values.colorIndex)
      .int16("hitDice", values.hitDie)
      .int16("iconIndex", values.iconIndex)
      .int16("startingGold", values.startingGold)
      .int16("startingGoldNum", values.startingGoldDiceCount)
      .int16("startingGoldType", values.startingGoldDiceType)
      .int16("startingGoldMultiplier", values.startingGoldMultiplier)
      .int16("numSkillProf", values.numberOfSkillProficiencies)
      .int16("subclassUnlock", values.subclassLevel)
      .source(values.source)
      .status();
}

} // namespace

Expected<CustomPClass*> mastermind(CustomPClass* previous, const ClassValues& values) {
  if (auto refused = checkClass(values); !refused) return std::move(refused).error();
  platform::foundation::log(std::string("mastermind classObject (") + (previous ? "UPDATE" : "NEW") +
                            "): " + values.name);
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeClass);

  CustomPClass* stored = entityToWrite(previous);
  stored->setName(trimmedText(values.name));
  stored->setIsEditing(false);
  stored->setCustomDescription(trimmedText(values.description));
  stored->setAbScoreLevels(abilityScoreLevelsText(values.abilityScoreImprovementLevels));
  stored->setColorIndex(values.colorIndex);
  stored->setHitDice(values.hitDie);
  stored->setIconIndex(values.iconIndex);
  stored->setIsRollingStartingGold(values.rollsStartingGold);
  stored->setStartingGold(values.startingGold);
  stored->setStartingGoldNum(values.startingGoldDiceCount);
  stored->setStartingGoldType(values.startingGoldDiceType);
  stored->setStartingGoldMultiplier(values.startingGoldMultiplier);
  // Emptied on each save; weapon proficiencies are held by the record set further down.
  stored->setMartialWep("");
  stored->setSimpleWep("");
  stored->setToolProficiencies(trimmedText(values.toolProficiencies));
  stored->setNumSkillProf(values.numberOfSkillProficiencies);

  // The old records are deleted while the class still points at them. Once the setters below run,
  // nothing here could reach them any more.
  deleteRecord(stored->skills());
  deleteRecord(stored->freeSkills());
  deleteRecord(stored->savingThrows());
  deleteRecord(stored->primaryStats());
  deleteRecord(stored->secondaryStats());
  deleteRecord(stored->armorProficiencies());
  deleteRecord(stored->weaponProficiencies());
  stored->setTags(tags);
  stored->setWeaponProficiencies(
      values.weaponProficiencies ? storedEffectWeaponProficiency(*values.weaponProficiencies) : nullptr);
  // The count decides, not the list: with a count of 0 no skills are stored even if some are
  // given. Free skills have no count, so there an empty list decides.
  stored->setSkills(values.numberOfSkillProficiencies != 0 ? createCDSkillsEffect(values.skills) : nullptr);
  stored->setFreeSkills(values.freeSkills.empty() ? nullptr : createCDSkillsEffect(values.freeSkills));
  stored->setSavingThrows(createAbilityFlags(values.savingThrows));
  stored->setPrimaryStats(values.primaryAbilities.empty() ? nullptr
                                                          : createCDStatsEffect(values.primaryAbilities));
  stored->setSecondaryStats(
      values.secondaryAbilities.empty() ? nullptr : createCDStatsEffect(values.secondaryAbilities));
  stored->setArmorProficiencies(armorRecord(values.armorProficiencies));

  // The entries share one text field, so two entries "a" and "b" are stored as "a##b".
  stored->setStartingEquipment(trimmedText(quorin::joinedText(values.startingEquipment, "##")));
  stored->setSubclassUnlock(values.subclassLevel);
  const SubclassSpellcasting& spellcasting = values.spellcasting;
  replaceStoredSpells(*stored, spellcasting.isSpellCaster, spellcasting.spellTable,
                      spellcasting.spellcastingClasses, spellcasting.hasCustomSpellList,
                      spellcasting.customSpellList);
  replaceStoredFeatures(*stored, values.features);
  replaceStoredLanguages(*stored, values.languages);
  replaceSource(*stored, values.source);
  // No value leaves the present subclass links alone, while an empty list removes all of them.
  if (values.subclasses) linkSubclasses(*stored, *values.subclasses);
  return finishWrite(stored);
}

} // namespace velmora
