/*
 * Runs the class writer against a scoped store and checks what the stored records hold afterwards.
 * One test writes a class, reopens the store and reads it back; one rewrites the same class twice
 * to see which links are dropped, kept or replaced; one feeds in numbers that do not fit and
 * expects the stored class unchanged. All start from the values of `alchemistClass` and alter only
 * what they are about, so a change to those values reaches every test.
 */
#include "app/writers/class_writer.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored_effects/linked_effect_readers.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDArmorType;
using quorin::DnDClasses;
using quorin::DnDLevels;
using quorin::DnDSkills;
using quorin::DnDSpellCastingClasses;
using quorin::DnDSpells;
using quorin::DnDStats;
using velmora::testing::referenceNames;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// Input chosen to need work: untrimmed texts, levels out of order, a skill list with a count of 0
// and the kind's own tag among the tags. Secondary abilities, free skills and subclasses stay
// unset, so tests can expect no records for them or add their own.
ClassValues alchemistClass() {
  ClassValues values;
  values.name = " Alchemist\n";
  values.description = " Brews. ";
  values.abilityScoreImprovementLevels = {DnDLevels::eight, DnDLevels::four, DnDLevels::twelve};
  values.hitDie = 8;
  values.weaponProficiencies =
      std::make_shared<VLSEEquipmentProficiency>(quorin::DnDSpecialEffectType::weapon, std::nullopt);
  values.weaponProficiencies->weaponCombinations = {
      {quorin::DnDWeaponComplexity::simple, quorin::DnDWeaponRange::melee}};
  values.toolProficiencies = " Alchemist's supplies ";
  // The count of 0 beside a filled skill list shows that the count alone decides whether a skills
  // record is made.
  values.numberOfSkillProficiencies = 0;
  values.skills = {DnDSkills::arcana};
  values.savingThrows = {DnDStats::constitution, DnDStats::intelligence};
  values.primaryAbilities = {DnDStats::intelligence};
  values.armorProficiencies = {DnDArmorType::light, DnDArmorType::shield};
  values.startingEquipment = {"A flask", "Gloves "};
  values.subclassLevel = 3;
  values.spellcasting.isSpellCaster = true;
  values.spellcasting.spellTable = std::make_shared<quorin::VLSpellTable>();
  values.spellcasting.spellTable->castingAbility = DnDStats::intelligence;
  values.spellcasting.spellcastingClasses = {UVLClass{false, DnDClasses::wizard, nullptr, {}}};
  // "Type: Class" is the tag of the kind itself and is filtered out, which leaves "Craft" as the
  // stored text.
  values.tagNames = Names{"Type: Class", "Craft"};
  return values;
}

TEST(ClassWriter, WhatGoesInComesBackAndOnlyListedRecordsAreMade) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  CustomPClass* stored = *mastermind(nullptr, alchemistClass());
  EXPECT_TRUE(log.contains("mastermind classObject (NEW):  Alchemist\n"));
  store.reopen();

  // Fetched anew after the reopen, so the expectations below see what was saved and not the object
  // the writer filled.
  stored = storedRecords<CustomPClass>().at(0);
  const UVLClass read{true, std::nullopt, stored, {}};
  EXPECT_EQ(read.name(), "Alchemist");
  ASSERT_NE(read.spellTable(), nullptr);
  EXPECT_EQ(read.spellTable()->casterLists,
            std::vector<DnDSpellCastingClasses>{DnDSpellCastingClasses::wizard});
  EXPECT_EQ(stored->abScoreLevels(), "4, 8, 12") << "levels in ascending order";
  EXPECT_EQ(stored->customDescription(), "Brews.");
  EXPECT_EQ(stored->toolProficiencies(), "Alchemist's supplies");
  EXPECT_EQ(stored->startingEquipment(), "A flask##Gloves");
  // 8 and 3 come from `alchemistClass`; 1 and 4 are the defaults of `ClassValues` for the number
  // and type of the gold dice.
  EXPECT_EQ(std::vector<std::int64_t>({stored->hitDice(), stored->subclassUnlock(), stored->startingGoldNum(),
                                       stored->startingGoldType()}),
            std::vector<std::int64_t>({8, 3, 1, 4}));
  EXPECT_EQ(stored->skills(), nullptr) << "no proficiencies, no skills record";
  ASSERT_NE(stored->savingThrows(), nullptr);
  EXPECT_TRUE(stored->savingThrows()->constitution());
  EXPECT_FALSE(stored->savingThrows()->strength());
  EXPECT_EQ(stored->secondaryStats(), nullptr);
  ASSERT_NE(stored->armorProficiencies(), nullptr);
  EXPECT_TRUE(stored->armorProficiencies()->shield());
  EXPECT_FALSE(stored->armorProficiencies()->heavy());
  ASSERT_NE(stored->weaponProficiencies(), nullptr);
  EXPECT_EQ(makeEquipmentProficiencyEffect(stored->weaponProficiencies())->weaponCombinations.size(), 1u);
  EXPECT_EQ(stored->tags(), "Craft");
}

// Three writes of one class: the first links a subclass, the second gives no subclass list, the
// third gives an empty one. Only the third may cut the link.
TEST(ClassWriter, RewritingDropsFreeSkillsAndLanguagesAndLinksSubclassesOnlyWhenGiven) {
  ScopedStore store;
  auto* subclass = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(subclass->setName("Mutagenist").ok());
  // Gives the subclass a built-in parent first, so that the emptied name below proves the writer
  // cleared it.
  EXPECT_TRUE(subclass->setStdClassName("Wizard").ok());
  ClassValues values = alchemistClass();
  values.subclasses = std::vector<UVLSubclass>{UVLSubclass{true, std::nullopt, subclass, {}}};
  CustomPClass* stored = *mastermind(nullptr, values);
  EXPECT_EQ(subclass->customClass(), stored);
  EXPECT_EQ(subclass->stdClassName(), "");
  // Set on the record directly, behind the writer's back, so that the second write has free skills
  // and a language to drop; `values` holds neither.
  EXPECT_TRUE(stored->setFreeSkills(createCDSkillsEffect({DnDSkills::history})).ok());
  auto* language = store.context().insert<CustomPLanguage>();
  EXPECT_TRUE(stored->addToCustomLanguages(language).ok());

  platform::foundation::LogCapture log;
  values.subclasses.reset();
  values.spellcasting.hasCustomSpellList = true;
  values.spellcasting.customSpellList =
      std::vector<UVLSpell>{UVLSpell{false, DnDSpells::melfsAcidArrow, nullptr}};
  stored = *mastermind(stored, values);
  EXPECT_TRUE(log.contains("mastermind classObject (UPDATE):  Alchemist\n"));
  EXPECT_EQ(stored->freeSkills(), nullptr);
  EXPECT_TRUE(stored->customLanguages().empty());
  // Dropping a language from the class cuts the link only; the language is content of its own and
  // has to survive.
  EXPECT_FALSE(language->isDeleted());
  EXPECT_EQ(stored->customSubclasses(), std::vector<CustomPSubclass*>{subclass})
      << "no list leaves the links";
  EXPECT_EQ(referenceNames("spell"), Names{"Acid Arrow"});
  // The class has been written twice by now. A count of one for each kind shows that the old
  // record was deleted and not left beside the new one.
  EXPECT_EQ(storedCount<CustomPSpellTable>(), 1u);
  EXPECT_EQ(storedCount<CustomPSpecialEffectSavingThrows>(), 1u);
  EXPECT_EQ(storedCount<CustomPSpecialEffectArmor>(), 1u);

  // An empty list, unlike the absent one above, is a request to unlink every subclass.
  values.subclasses = std::vector<UVLSubclass>{};
  values.spellcasting.isSpellCaster = false;
  stored = *mastermind(stored, values);
  EXPECT_TRUE(stored->customSubclasses().empty());
  EXPECT_EQ(stored->spellTable(), nullptr);
  EXPECT_TRUE(referenceNames("spell").empty());
}

// Every case uses a store of its own, writes a valid class and then tries an update with one
// number spoiled.
TEST(ClassWriter, NumbersOutsideTheirFieldsRefuseTheWholeWrite) {
  struct Case {
    const char* field;
    void (*spoil)(ClassValues&);
  };
  // `field` must match the name `checkNumbers` gives the value, as the message is searched for it.
  // 40000 is above 32767, -40000 below -32768, and 1 << 16 is 65536, whose low 16 bits are all
  // zero: cut to its field it would turn into an ordinary looking 0.
  const Case cases[] = {
      {"hitDice", [](ClassValues& v) { v.hitDie = 40000; }},
      {"subclassUnlock", [](ClassValues& v) { v.subclassLevel = -40000; }},
      {"startingGoldType", [](ClassValues& v) { v.startingGoldDiceType = 1 << 16; }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.field);
    ScopedStore store;
    CustomPClass* stored = *mastermind(nullptr, alchemistClass());
    ClassValues values = alchemistClass();
    // Two valid changes travel with the spoiled number. If the writer touched the record before
    // refusing, the new name or the missing saving throws would show it.
    values.name = "Renamed";
    values.savingThrows.clear();
    testCase.spoil(values);
    const auto refused = mastermind(stored, values);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("\"" + std::string(testCase.field) + "\""), std::string::npos);
    EXPECT_EQ(stored->name(), "Alchemist");
    EXPECT_NE(stored->savingThrows(), nullptr);
  }
}

} // namespace
