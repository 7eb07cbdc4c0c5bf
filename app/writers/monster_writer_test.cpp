/*
 * Writes one richly filled sample monster and checks it from three sides: read back after
 * reopening the store, rewritten in place, and refused because of a single number. The sample
 * comes from `marshWyrm`, and each test changes only the values it is about. Record counts show
 * whether a rewrite leaves old parts behind, and tag references show whether a refused write left
 * traces outside the monster.
 */
#include "app/writers/monster_writer.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored/stored_source.h"
#include "app/writers/testing/writer_inputs.h"
#include "platform/graphics/color.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDAlignment;
using quorin::DnDDamageTypes;
using quorin::DnDMonsterAttackShape;
using quorin::DnDMonsterAttackType;
using quorin::DnDSizes;
using quorin::DnDSkills;
using quorin::VLDice;
using quorin::VLDiceRoll;
using quorin::VLMonsterAction;
using quorin::VLMonsterAttack;
using quorin::VLMonsterAttribute;
using quorin::VLSource;
using velmora::testing::damageRoll;
using velmora::testing::referenceNames;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// The attack bonus and the number of dice are parameters so that a test can push either one out of
// its range; the rest of the attack stays fixed.
VLMonsterAction biteAction(std::int64_t toHit, std::int64_t diceCount) {
  return VLMonsterAction("Bite", "",
                         VLMonsterAttack(DnDMonsterAttackType::melee, toHit, "5 ft.", "",
                                         DnDMonsterAttackShape::singleTarget,
                                         {damageRoll(diceCount, 6, DnDDamageTypes::piercing, 3, 10)},
                                         "The target is grappled."));
}

// Turns entries into their readable texts, so that those rebuilt from the store can be compared
// with the ones passed in. The order of the entries is kept.
template <class Entries>
Names readableOf(const Entries& entries) {
  Names texts;
  for (const auto& entry : entries)
    texts.push_back(entry.readable());
  return texts;
}

// The outer spaces in the name, description, race and armor class note are there to be trimmed,
// while those in the legendary description must survive.
MonsterValues marshWyrm() {
  MonsterValues values;
  values.name = "  Marsh Wyrm ";
  values.description = " Lurks in reeds.\n";
  values.sizes = {DnDSizes::large, DnDSizes::huge};
  values.race = " Dragon ";
  values.challengeRating = 0.5;
  values.alignments = {DnDAlignment::chaoticEvil};
  values.armorClass = 15;
  values.armorClassNote = " natural armor ";
  values.hitPoints = 52;
  values.hitDice = std::make_shared<VLDice>(8, 10, 8);
  // In the order speed, climb, fly, hover, burrow, swim: 30 on the ground, 60 flying and 40
  // swimming, with zeros between them so that a shifted index would show.
  values.speeds = {30, 0, 60, 0, 0, 40};
  values.abilityScores = {18, 12, 14, 6, 10, 8};
  // Above 32767, so it fits only because experience is checked and kept as a 32-bit number.
  values.experiencePoints = 100000;
  values.skills = {DnDSkills::stealth, DnDSkills::perception};
  values.traits = {VLMonsterAttribute("Amphibious", "Breathes air and water.")};
  values.actions = {biteAction(6, 2), VLMonsterAction("Roar", "All flee.", std::nullopt)};
  values.legendaryActions = {VLMonsterAction("Tail", "Swipe.", std::nullopt)};
  values.legendaryActionDescription = " Three per round. ";
  values.reactions = {VLMonsterAction("Dive", "Submerges.", std::nullopt)};
  values.bonusActions = {VLMonsterAction("Slither", "Moves 10 ft.", std::nullopt)};
  // "Type: Monster" is the tag of the writer's own kind and is dropped, leaving "Swamp".
  values.tagNames = Names{"Type: Monster", "Swamp"};
  return values;
}

// Most values are read through `UVLMonster`, the rest straight from the record. Reopening first
// makes both depend on what was saved.
TEST(MonsterWriter, WhatGoesInComesBackThroughTheUniversalMonster) {
  ScopedStore store;
  const VLSource source(std::nullopt, 12, "Bog Notes", std::nullopt);
  MonsterValues values = marshWyrm();
  values.source = &source;
  ASSERT_TRUE(mastermind(nullptr, values));
  store.reopen();

  const auto monsters = storedRecords<CustomPMonster>();
  ASSERT_EQ(monsters.size(), 1u);
  const UVLMonster monster{true, std::nullopt, monsters[0]};
  EXPECT_EQ(monster.name(), "Marsh Wyrm");
  EXPECT_EQ(monster.race(), "Dragon");
  EXPECT_EQ(monster.sizes(), (std::vector<DnDSizes>{DnDSizes::large, DnDSizes::huge}));
  EXPECT_EQ(monster.alignments(), std::vector<DnDAlignment>{DnDAlignment::chaoticEvil});
  EXPECT_EQ(monster.armorClassNote(), "natural armor");
  EXPECT_EQ(monster.hitDice()->num, 8);
  EXPECT_EQ(monster.hitDice()->type, 10);
  EXPECT_EQ(monster.hitDice()->base, 8);
  EXPECT_EQ(readableOf(monster.traits()), readableOf(values.traits));
  // Both sides are sorted because the sample has two actions and the test does not rely on their
  // stored order. The other lists have one entry each and need no sorting.
  Names actions = readableOf(monster.actions());
  std::sort(actions.begin(), actions.end());
  Names expectedActions = readableOf(values.actions);
  std::sort(expectedActions.begin(), expectedActions.end());
  EXPECT_EQ(actions, expectedActions);
  EXPECT_EQ(readableOf(monster.legendaryActions()), readableOf(values.legendaryActions));
  EXPECT_EQ(readableOf(monster.reactions()), readableOf(values.reactions));
  EXPECT_EQ(readableOf(monster.bonusActions()), readableOf(values.bonusActions));
  EXPECT_EQ(monster.legendaryActionDescription(), " Three per round. ");
  EXPECT_EQ(monster.source()->customName, "Bog Notes");

  const CustomPMonster& stored = *monsters[0];
  // The old single texts stay empty although sizes and an alignment were given, as those live in
  // separate records.
  EXPECT_EQ(stored.size(), "");
  EXPECT_EQ(stored.alignment(), "");
  EXPECT_EQ(stored.monsterDescription(), "Lurks in reeds.");
  EXPECT_EQ(stored.challengeRating(), 0.5);
  EXPECT_EQ(std::vector<std::int64_t>({stored.ac(), stored.hp(), stored.experiencePoints()}),
            std::vector<std::int64_t>({15, 52, 100000}));
  const VLCDMovement& movement = *stored.movement();
  EXPECT_EQ(std::vector<std::int64_t>({movement.speed(), movement.fly(), movement.swim()}),
            std::vector<std::int64_t>({30, 60, 40}));
  EXPECT_EQ(stored.stats()->wis(), 10);
  // The sample lists stealth before perception and gets them back the other way round, so the
  // order of the input is not kept.
  EXPECT_EQ(toSkills(stored.skills()), (std::vector<DnDSkills>{DnDSkills::perception, DnDSkills::stealth}));
  EXPECT_EQ(stored.tags(), "Swamp");
}

// The first write sets a picture and a source, and the second changes the actions and skills of
// the same monster. Counts of one afterwards prove that each replaced record was removed and not
// left without an owner.
TEST(MonsterWriter, RewritingReplacesEveryRecordOnceAndLinksTheNewPictureOnTheNextTurn) {
  ScopedStore store;
  const VLSource source(std::nullopt, 12, "Bog Notes", std::nullopt);
  MonsterValues values = marshWyrm();
  values.source = &source;
  values.pictureChanged = true;
  values.picture = platform::graphics::Image::filled(platform::graphics::Color(0, 1, 0, 1));
  CustomPMonster* monster = *mastermind(nullptr, values);
  // The picture is linked only when the queue runs, so this comes before the link is looked at and
  // before the second write.
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_NE(monster->picture(), nullptr);
  EXPECT_EQ(monster->picture()->name(), "  Marsh Wyrm ") << "the picture keeps the name as typed";

  values.actions = {biteAction(7, 3)};
  values.skills = {};
  // The image is still in `values`; clearing this flag alone must be enough to keep the stored
  // picture.
  values.pictureChanged = false;
  ASSERT_EQ(*mastermind(monster, values), monster);
  platform::services::MainQueue::main().runDueTasks();

  EXPECT_EQ(storedCount<CustomPMonster>(), 1u);
  EXPECT_EQ(storedCount<VLCDSource>(), 1u);
  // The emptied skill list is still represented by one record.
  EXPECT_EQ(storedCount<VLCDSkills>(), 1u);
  EXPECT_TRUE(toSkills(monster->skills()).empty());
  EXPECT_EQ(storedCount<VLCDMovement>(), 1u);
  EXPECT_EQ(storedCount<CustomPAlignment>(), 1u);
  EXPECT_EQ(storedCount<Picture>(), 1u);
  EXPECT_NE(monster->picture(), nullptr) << "an unchanged picture stays";
  // one trait, one action, one legendary action, one reaction, one bonus action
  EXPECT_EQ(storedCount<CustomPMonsterAction>(), 5u);
  // Only the new bite has an attack, so a second dice record would be a leftover of the first
  // bite.
  EXPECT_EQ(storedCount<VLCDDamageDice>(), 1u);
  ASSERT_EQ(monster->actions().size(), 1u);
  EXPECT_EQ(monster->actions()[0]->toHit(), 7);
}

// Each case spoils one number, at or beyond the edge of its field, and expects the refusal to name
// that field.
TEST(MonsterWriter, EachNumberOutsideItsFieldRefusesTheWholeWrite) {
  struct Case {
    const char* field;
    std::function<void(MonsterValues&)> spoil;
  };
  // The 16-bit fields hold -32768 to 32767, so 32768 (1 << 15) and -32769 miss by one. 1 << 31 is
  // 2147483648, one more than a signed 32-bit field holds. For dice the name also says which part
  // failed, such as "hpDice.type" for a die of 65536 sides.
  const Case cases[] = {
      {"ac", [](MonsterValues& v) { v.armorClass = 40000; }},
      {"hp", [](MonsterValues& v) { v.hitPoints = -40000; }},
      {"experiencePoints", [](MonsterValues& v) { v.experiencePoints = 1LL << 31; }},
      {"fly", [](MonsterValues& v) { v.speeds[2] = 32768; }},
      {"wis", [](MonsterValues& v) { v.abilityScores[4] = -32769; }},
      {"hpDice.type",
       [](MonsterValues& v) { v.hitDice = std::make_shared<VLDice>(1, 1 << 16, std::nullopt); }},
      {"toHit", [](MonsterValues& v) { v.reactions.push_back(biteAction(1 << 15, 1)); }},
      {"damageDice.num", [](MonsterValues& v) { v.bonusActions.push_back(biteAction(1, 1 << 15)); }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.field);
    ScopedStore store;
    CustomPMonster* monster = *mastermind(nullptr, marshWyrm());
    MonsterValues values = marshWyrm();
    // The new name, the cleared actions and the new tag are all valid by themselves. If any part
    // of the refused write got through, one of the checks below would show it.
    values.name = "Renamed";
    values.actions.clear();
    values.tagNames = Names{"Never stored"};
    testCase.spoil(values);

    const auto refused = mastermind(monster, values);
    ASSERT_FALSE(refused);
    // With the quotes included, "hp" cannot be satisfied by a message about "hpDice.type".
    EXPECT_NE(refused.error().message.find("\"" + std::string(testCase.field) + "\""), std::string::npos)
        << refused.error().message;
    EXPECT_EQ(monster->name(), "Marsh Wyrm");
    EXPECT_EQ(monster->actions().size(), 2u);
    EXPECT_EQ(monster->ac(), 15);
    // The new tag must not be registered either, which holds only while the number check runs
    // before the tags are prepared.
    EXPECT_EQ(referenceNames("tag"), Names{"Swamp"});
  }
}

} // namespace
