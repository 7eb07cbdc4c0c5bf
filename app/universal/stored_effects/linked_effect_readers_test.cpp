/*
 * Checks the readers against records filled in by hand, so that each test shows which stored
 * columns a reader listens to and which it ignores. Every test opens its own ScopedStore, inserts
 * records into its context and passes the raw pointers straight to the readers, without saving.
 * Some connectors name content that cannot be found, so a dropped name shows up as a shorter list.
 * Several tests change a record and read it again, so the order of setters and reads matters
 * there.
 */
#include "app/universal/stored_effects/linked_effect_readers.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/stored_effects/connectors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDSpecialEffectType;
using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponRange;
using velmora::testing::ScopedStore;

// The record belongs to the store's context, so the pointer is good only while `store` stays open.
// The setter is checked with EXPECT because a fatal ASSERT cannot be used in a function that
// returns a value.
CustomPNSpecialEffectObject* linkedRecord(ScopedStore& store, const std::string& type) {
  auto* made = store.context().insert<CustomPNSpecialEffectObject>();
  EXPECT_TRUE(made->setType(type));
  return made;
}

// Of the texts "11", "yes" and "1" only the last marks a weapon group, so `s5` alone counts and
// gives ranged firearms. `b1` is set throughout, yet only the damage reader turns it into
// `doesReplaceDamage`. The kind comes from the reader called, not from the stored text "anything".
TEST(LinkedEffectReaders, AttackGroupsNeedExactlyTheTextOne) {
  ScopedStore store;
  auto* stored = linkedRecord(store, "anything");
  ASSERT_TRUE(stored->setS1(std::string("11")));
  ASSERT_TRUE(stored->setS2(std::string("yes")));
  ASSERT_TRUE(stored->setS5(std::string("1")));
  ASSERT_TRUE(stored->setB1(true));
  const auto toHit = makeToHitEffect(stored);
  ASSERT_NE(toHit, nullptr);
  EXPECT_EQ(toHit->weaponCombinations, (std::vector<quorin::VLWeaponCombination>{
                                           {DnDWeaponComplexity::firearm, DnDWeaponRange::ranged}}));
  EXPECT_FALSE(toHit->doesReplaceDamage);
  EXPECT_TRUE(makeDamageEffect(stored)->doesReplaceDamage);
  EXPECT_EQ(toHit->type, DnDSpecialEffectType::toHit);
}

// A stored -1 in `i1` or `i4` and a stored level of 0 mean "absent", while 0 in `i1` is a real
// value. `d1` and `d2` hold numbers from the start but read as absent until `i1` becomes 0 and
// `b2` is set, which is why the same record is read twice.
TEST(LinkedEffectReaders, AttackNumbersFollowTheirFlags) {
  ScopedStore store;
  auto* stored = linkedRecord(store, "toHit");
  ASSERT_TRUE(stored->setI1(-1));
  ASSERT_TRUE(stored->setD1(2.0));
  ASSERT_TRUE(stored->setD2(0.5));
  ASSERT_TRUE(stored->setI4(-1));
  ASSERT_TRUE(stored->setLevel(0));
  auto effect = makeToHitEffect(stored);
  EXPECT_EQ(effect->i1, std::nullopt);
  EXPECT_EQ(effect->d1, std::nullopt);
  EXPECT_EQ(effect->d2, std::nullopt);
  EXPECT_EQ(effect->i4, std::nullopt);
  EXPECT_EQ(effect->level, std::nullopt);
  ASSERT_TRUE(stored->setI1(0));
  ASSERT_TRUE(stored->setB2(true));
  effect = makeToHitEffect(stored);
  EXPECT_EQ(effect->i1, 0);
  EXPECT_EQ(effect->d1, 2.0);
  EXPECT_EQ(effect->d2, 0.5);
  EXPECT_EQ(makeToHitEffect(nullptr), nullptr);
}

// The same flags mean different things to each reader: `b2` is martial ranged or medium armor,
// `b4` is simple ranged or shield. `b5` is ranged firearms for weapons and nothing for armor, and
// the tool reader ignores them all.
TEST(LinkedEffectReaders, ProficiencyFlagsByKind) {
  ScopedStore store;
  auto* stored = linkedRecord(store, "ignored");
  ASSERT_TRUE(stored->setB2(true));
  ASSERT_TRUE(stored->setB4(true));
  ASSERT_TRUE(stored->setB5(true));
  EXPECT_EQ(
      makeEquipmentProficiencyEffect(stored)->weaponCombinations,
      (std::vector<quorin::VLWeaponCombination>{{DnDWeaponComplexity::martial, DnDWeaponRange::ranged},
                                                {DnDWeaponComplexity::simple, DnDWeaponRange::ranged},
                                                {DnDWeaponComplexity::firearm, DnDWeaponRange::ranged}}));
  const auto armor = makeArmorProficiencyEffect(stored);
  EXPECT_EQ(armor->type, DnDSpecialEffectType::armor);
  EXPECT_EQ(armor->armorTypeFlags,
            (std::vector<quorin::DnDArmorType>{quorin::DnDArmorType::medium, quorin::DnDArmorType::shield}));
  EXPECT_TRUE(armor->weaponCombinations.empty());
  const auto tool = makeToolProficiencyEffect(stored);
  EXPECT_TRUE(tool->armorTypeFlags.empty());
  EXPECT_TRUE(tool->weaponCombinations.empty());
}

// Four connectors give two pieces. The custom flag decides where a name is looked up, so
// "Longsword" marked as custom does not fall back to the built-in one. The result is ordered by
// name, not by insertion: Dagger comes before Longsword although it was added second.
TEST(LinkedEffectReaders, ProficienciesResolveEquipmentByNameAndDropTheRest) {
  ScopedStore store;
  auto* stored = linkedRecord(store, "weapon");
  ASSERT_TRUE(stored->addToEquipment(makeConnector("equipment", "LONGSWORD", false)));
  ASSERT_TRUE(stored->addToEquipment(makeConnector("equipment", "Dagger", false)));
  ASSERT_TRUE(stored->addToEquipment(makeConnector("equipment", "Longsword", true))); // no such stored weapon
  ASSERT_TRUE(stored->addToEquipment(makeConnector("equipment", "Nothing at all", false)));
  const auto effect = makeEquipmentProficiencyEffect(stored);
  ASSERT_EQ(effect->equipment.size(), 2u);
  EXPECT_EQ(effect->equipment[0].name(), "Dagger");
  EXPECT_EQ(effect->equipment[1].name(), "Longsword");
}

// With `b1` set, a deity choice covers all options and the linked group is left out of the model.
// Without `b1` the group is required, so the same kind reads as null until one is linked.
TEST(LinkedEffectReaders, SelectionsNeedAHandledKindAndTheirGroup) {
  ScopedStore store;
  auto* group = store.context().insert<CustomPSelectionGroup>();
  auto* fromAll = linkedRecord(store, "deity");
  ASSERT_TRUE(fromAll->setB1(true));
  ASSERT_TRUE(fromAll->setSelectionGroup(group));
  const auto all = makeSelectionGroupEffect(fromAll);
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->b1);
  EXPECT_EQ(all->group, nullptr);

  auto* noGroup = linkedRecord(store, "deity");
  EXPECT_EQ(makeSelectionGroupEffect(noGroup), nullptr);
  ASSERT_TRUE(noGroup->setSelectionGroup(group));
  const auto fromGroup = makeSelectionGroupEffect(noGroup);
  ASSERT_NE(fromGroup, nullptr);
  ASSERT_NE(fromGroup->group, nullptr);
  EXPECT_EQ(fromGroup->group->customSelectionGroup, group);

  EXPECT_EQ(makeSelectionGroupEffect(linkedRecord(store, "spell")), nullptr);
  EXPECT_EQ(makeSelectionGroupEffect(linkedRecord(store, "notAKind")), nullptr);
  auto* custom = linkedRecord(store, "custom");
  ASSERT_TRUE(custom->setB1(true));
  EXPECT_EQ(makeSelectionGroupEffect(custom), nullptr); // a subset always needs its group
}

// Schools are split at commas and trimmed, and "no school" is dropped. The custom "Ranger" matches
// no stored class, which leaves the built-in one.
TEST(LinkedEffectReaders, SpellChoicesByClassListsNeedTheirLevels) {
  ScopedStore store;
  auto* stored = linkedRecord(store, "select");
  ASSERT_TRUE(stored->setS1(std::string(" evocation ,necromancy, no school")));
  ASSERT_TRUE(stored->addToCasterClasses(makeConnector("class", "ranger", false)));
  ASSERT_TRUE(stored->addToCasterClasses(makeConnector("class", "Ranger", true)));
  EXPECT_EQ(makeSpellsEffect(stored), nullptr);
  // An empty level record is enough to make the choice readable; it just gives no levels.
  ASSERT_TRUE(stored->setSpellLevels(store.context().insert<VLCDSpellLevelObject>()));
  auto effect = makeSpellsEffect(stored);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->levels.empty());
  EXPECT_EQ(effect->schools, (std::vector<quorin::DnDSpellSchools>{quorin::DnDSpellSchools::evocation,
                                                                   quorin::DnDSpellSchools::necromancy}));
  ASSERT_EQ(effect->casters.size(), 1u);
  EXPECT_EQ(effect->casters[0]->classSTD, quorin::DnDClasses::ranger);
  EXPECT_EQ(effect->type, DnDSpecialEffectType::select);
  EXPECT_FALSE(effect->isCustom);
  ASSERT_TRUE(stored->spellLevels()->setCantrip(true));
  ASSERT_TRUE(stored->spellLevels()->setThree(true));
  EXPECT_EQ(makeSpellsEffect(stored)->levels, (std::vector<std::int64_t>{0, 3}));
}

// The names are added as Fireball, Light, Magic Missile and come back by spell level 0, 1, 3. No
// spell-level record is needed for this kind, and the 3 in `i1` is not carried into the model.
TEST(LinkedEffectReaders, ListedSpellsComeByLevelThenName) {
  ScopedStore store;
  auto* stored = linkedRecord(store, "expandedSpellList");
  ASSERT_TRUE(stored->setI1(3));
  for (const char* name : {"Fireball", "Light", "Magic Missile", "No Such Spell"})
    ASSERT_TRUE(stored->addToSpells(makeConnector("spell", name, false)));
  const auto effect = makeSpellsEffect(stored);
  ASSERT_NE(effect, nullptr);
  std::vector<std::string> names;
  for (const auto& spell : effect->customSpells)
    names.push_back(spell.name());
  EXPECT_EQ(names, (std::vector<std::string>{"Light", "Magic Missile", "Fireball"}));
  EXPECT_EQ(effect->type, DnDSpecialEffectType::expandedSpellList);
  EXPECT_EQ(effect->i1, std::nullopt);
}

TEST(LinkedEffectReaders, Prerequisites) {
  ScopedStore store;
  // `i1` holds the required level and `level` the level of the effect itself, so 0 becomes 1 in
  // the first while 2 stays as it is in the second.
  auto* level = linkedRecord(store, "level");
  ASSERT_TRUE(level->setI1(0));
  ASSERT_TRUE(level->setLevel(2));
  const auto levelEffect = makePrerequisiteEffect(level);
  EXPECT_EQ(levelEffect->prerequisiteLevel, 1);
  EXPECT_EQ(levelEffect->level, 2);

  auto* races = linkedRecord(store, "raceSubrace");
  ASSERT_TRUE(races->setLevel(4));
  auto [raceConnectors, subraceConnectors] = makeRaceAndSubraceConnectors(
      {std::make_shared<UVLRace>(UVLRace{false, quorin::DnDRaces::elf, nullptr, {}})}, {});
  for (VLCDConnector* connector : raceConnectors)
    ASSERT_TRUE(races->addToRaces(connector));
  ASSERT_TRUE(races->addToRaces(makeConnector("race", "Nowhere folk", false)));
  const auto raceEffect = makePrerequisiteEffect(races);
  EXPECT_EQ(raceEffect->level, 4); // kept, as the writer stores it
  ASSERT_EQ(raceEffect->races.size(), 1u);
  EXPECT_EQ(raceEffect->races[0]->race, quorin::DnDRaces::elf);
  EXPECT_EQ(raceEffect->i1Arr.size(), 6u);

  EXPECT_EQ(makePrerequisiteEffect(linkedRecord(store, "classSubclass")), nullptr);
  EXPECT_EQ(makePrerequisiteEffect(linkedRecord(store, "unarmed"))->type, DnDSpecialEffectType::unarmed);
}

} // namespace
