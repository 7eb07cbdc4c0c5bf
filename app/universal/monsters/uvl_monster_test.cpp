/*
 * Checks what a UVLMonster answers when it wraps a built-in stat block, a stored entity or nothing
 * at all. Tests with stored monsters open a ScopedStore first, insert entities into its view
 * context and read them back through a wrapper. The wrapper reads the entity at the time of the
 * call, so setters run after it was made still show in its answers. Old size and alignment texts
 * are turned into stored flags on the first read, which the tests follow through captured log
 * lines and the context's pending changes.
 */
#include "app/universal/monsters/uvl_monster.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/universal/monsters/testing/stored_monsters.h"
#include "framework/models/vl_monster.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace velmora;
using platform::foundation::LogCapture;
using quorin::DnDAlignment;
using quorin::DnDMonster;
using quorin::DnDSizes;
using quorin::VLMonsterAction;
using velmora::testing::insertMonster;
using velmora::testing::ScopedStore;

using Speeds = std::vector<std::int64_t>;

// The leading false makes the wrapper answer from the stat block, and the entity pointer stays
// null. Passing nullopt gives a wrapper with no source at all.
UVLMonster builtInMonster(std::optional<DnDMonster> monster) {
  return UVLMonster{false, monster, nullptr};
}

// The leading true makes the wrapper answer from the entity. A null pointer is allowed here and
// gives the second form of a wrapper without a source.
UVLMonster homeMadeMonster(CustomPMonster* monster) {
  return UVLMonster{true, std::nullopt, monster};
}

using velmora::testing::viewContext;

// Inserts an action whose description is its name plus " text", so a converted plain action can be
// checked against, say, "Odd text". A nullopt type leaves that attribute unset instead of storing
// a blank. The checks are EXPECT and not ASSERT because ASSERT returns without a value, which a
// function returning a pointer cannot do.
CustomPMonsterAction* storedAction(const std::string& name, std::optional<std::string> attackType,
                                   std::optional<std::string> targetType) {
  auto* action = viewContext().insert<CustomPMonsterAction>();
  EXPECT_TRUE(action->setName(name));
  EXPECT_TRUE(action->setActionDescription(name + " text"));
  if (attackType) {
    EXPECT_TRUE(action->setAttackType(*attackType));
  }
  if (targetType) {
    EXPECT_TRUE(action->setTargetType(*targetType));
  }
  return action;
}

// Adds a damage entry with a standard damage of 7 and, when asked, dice of 2d6 with base 0.
// Without dice the relation stays unset, which is one of the cases that convert() leaves out of an
// attack.
void addDamage(CustomPMonsterAction& action, const std::string& damageType, bool withDice) {
  auto* damage = viewContext().insert<VLCDDamageDice>();
  EXPECT_TRUE(damage->setDamageType(damageType));
  EXPECT_TRUE(damage->setStandardDamage(7));
  if (withDice) {
    auto* dice = viewContext().insert<VLCDDice>();
    EXPECT_TRUE(dice->setNum(2));
    EXPECT_TRUE(dice->setType(6));
    EXPECT_TRUE(dice->setBase(0));
    EXPECT_TRUE(damage->setDice(dice));
  }
  EXPECT_TRUE(action.addToDamageDice(damage));
}

using velmora::testing::namesOf;

TEST(UVLMonster, BuiltInStatBlockTexts) {
  struct Case {
    DnDMonster monster;
    std::string name, line, challenge, hitPoints, armorClass, speed;
    std::int64_t dexterityModifier;
  };
  // The rows differ on purpose: a fractional rating, armour with and without a note, and a
  // negative modifier. They also tell a missing walking speed, shown as "immobile", from a walking
  // speed of zero, shown as "0ft.".
  const std::vector<Case> cases{
      {DnDMonster::youngBlueDragon, "Young Blue Dragon", "lawful evil, large dragon", "9", "152 (16d10 + 64)",
       "18 (natural armor)", "40ft., fly 80ft., burrow 20ft.", 0},
      {DnDMonster::acolyte, "Acolyte", "any alignment, medium humanoid", "1/4", "9 (2d8)", "10", "30ft.", 0},
      {DnDMonster::airElemental, "Air Elemental", "true neutral, large elemental", "5", "90 (12d10 + 24)",
       "15", "immobile, fly 90ft.", 5},
      {DnDMonster::willOWisp, "Will O Wisp", "chaotic evil, tiny undead", "2", "22 (9d4)", "19",
       "0ft., fly 50ft.", 9},
      {DnDMonster::aboleth, "Aboleth", "lawful evil, large aberration", "10", "135 (18d10 + 36)",
       "17 (natural armor)", "10ft., swim 40ft.", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UVLMonster monster = builtInMonster(c.monster);
    EXPECT_EQ(monster.name(), c.name);
    EXPECT_EQ(monster.sizeTypeAlignment(), c.line);
    EXPECT_EQ(monster.challengeRatingString(), c.challenge);
    EXPECT_EQ(monster.hitPointsText(), c.hitPoints);
    EXPECT_EQ(monster.armorClassText(), c.armorClass);
    EXPECT_EQ(monster.speedText(), c.speed);
    EXPECT_EQ(monster.dexterityModifier(), c.dexterityModifier);
  }
}

TEST(UVLMonster, BuiltInValuesComeFromTheStatBlock) {
  const UVLMonster dragon = builtInMonster(DnDMonster::youngBlueDragon);
  // The six slots are walk, climb, fly, hover, burrow and swim, and -1 marks a speed the monster
  // lacks. These values therefore read as "40ft., fly 80ft., burrow 20ft." in the text form.
  EXPECT_EQ(dragon.movementValues(), (Speeds{40, -1, 80, -1, 20, -1}));
  // Dexterity is the second of the six scores; its 10 here is what gives the modifier 0 expected
  // in the table test above.
  EXPECT_EQ(dragon.stats(), (Speeds{21, 10, 19, 14, 13, 17}));
  EXPECT_EQ(dragon.hitPoints(), 152);
  // Stops the test before the dereference below if there are no hit dice.
  ASSERT_TRUE(dragon.hitDice());
  EXPECT_EQ(dragon.hitDice()->readable(), "16d10 + 64");
  EXPECT_EQ(dragon.size(), DnDSizes::large);
  EXPECT_EQ(dragon.alignment(), DnDAlignment::lawfulEvil);
  EXPECT_EQ(dragon.race(), "Dragon");
  EXPECT_EQ(dragon.armorClassNote(), "natural armor");
  EXPECT_TRUE(dragon.bonusActions().empty());
  EXPECT_TRUE(dragon.legendaryActions().empty());
  EXPECT_TRUE(dragon.traitsDescription().has_value());
  EXPECT_FALSE(dragon.isSpellcaster());
  EXPECT_TRUE(builtInMonster(DnDMonster::lich).isSpellcaster());

  // Traits first, as plain actions, then the other lists in their fixed order.
  const UVLMonster adult = builtInMonster(DnDMonster::adultBlueDragon);
  const auto all = adult.allActions();
  const auto traits = adult.traits();
  // Needed before back() is called on this list further down, since back() on an empty list is
  // undefined behaviour.
  ASSERT_FALSE(adult.legendaryActions().empty());
  // Bonus actions are left out of the sum, so the check holds only as long as this dragon has
  // none.
  ASSERT_EQ(all.size(), traits.size() + adult.actions().size() + adult.reactions().size() +
                            adult.legendaryActions().size());
  for (std::size_t index = 0; index < traits.size(); ++index) {
    EXPECT_EQ(all[index].name(), traits[index].name());
    EXPECT_FALSE(all[index].attack());
  }
  // The entry right after the last trait must be the first plain action, which pins the boundary
  // between the two lists.
  EXPECT_EQ(all[traits.size()].name(), adult.actions().front().name());
  EXPECT_EQ(all.back().name(), adult.legendaryActions().back().name());
}

// Both ways of having no source must give the same answers, so one loop body serves the built-in
// and the home-made wrapper.
TEST(UVLMonster, WrapperWithoutSourceAnswersTheFallbacks) {
  for (const UVLMonster& monster : {builtInMonster(std::nullopt), homeMadeMonster(nullptr)}) {
    EXPECT_EQ(monster.name(), "error");
    EXPECT_EQ(monster.race(), "error");
    EXPECT_EQ(monster.challengeRatingString(), "error");
    EXPECT_EQ(monster.speedText(), "None");
    EXPECT_EQ(monster.hitPointsText(), "None");
    EXPECT_EQ(monster.armorClassText(), "None");
    EXPECT_EQ(monster.armorClassNote(), "");
    // sizes() falls back to tiny while size() below stays empty, so a caller that must tell a
    // missing size from a real tiny one has to ask size().
    EXPECT_EQ(monster.sizes(), std::vector<DnDSizes>{DnDSizes::tiny});
    // The parentheses matter: Speeds(6, 0) is six zeros, whereas Speeds{6, 0} would be a list of
    // two numbers.
    EXPECT_EQ(monster.stats(), Speeds(6, 0));
    EXPECT_EQ(monster.movementValues(), Speeds(6, 0));
    // Follows from the zero scores: (0 - 10) / 2 is -5.
    EXPECT_EQ(monster.dexterityModifier(), -5);
    EXPECT_FALSE(monster.hitPoints());
    EXPECT_FALSE(monster.hitDice());
    EXPECT_FALSE(monster.size());
    EXPECT_FALSE(monster.alignment());
    EXPECT_FALSE(monster.traitsDescription());
    EXPECT_TRUE(monster.alignments().empty());
    EXPECT_TRUE(monster.allActions().empty());
    EXPECT_FALSE(monster.isSpellcaster());
  }
}

// The odd scores below 10 are the telling ones. For 9 the exact value is -0.5 and must become -1,
// but plain integer division in C++ cuts toward zero and would give 0; likewise 1 gives -4.5 and
// must become -5.
TEST(UVLMonster, DexterityModifierRoundsDown) {
  ScopedStore store;
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases{{9, -1}, {10, 0}, {11, 0},
                                                                 {1, -5}, {20, 5}, {21, 5}};
  for (const auto& [dexterity, modifier] : cases) {
    auto* stored = insertMonster("Scorer");
    ASSERT_TRUE(setStoredStats({10, dexterity, 10, 10, 10, 10}, *stored));
    EXPECT_EQ(homeMadeMonster(stored).dexterityModifier(), modifier) << dexterity;
  }
}

// The four listed fractions are written as fractions. Other ratings lose their decimals without
// rounding up, so 0.3 reads "0" and 1.5 reads "1".
TEST(UVLMonster, HomeMadeChallengeRatingTexts) {
  ScopedStore store;
  const std::vector<std::pair<double, std::string>> cases{
      {0.125, "1/8"}, {0.25, "1/4"}, {0.5, "1/2"}, {0.75, "3/4"}, {2.0, "2"}, {0.3, "0"}, {1.5, "1"}};
  for (const auto& [rating, text] : cases) {
    auto* stored = insertMonster("Rated");
    ASSERT_TRUE(stored->setChallengeRating(rating));
    EXPECT_EQ(homeMadeMonster(stored).challengeRatingString(), text) << rating;
  }
}

TEST(UVLMonster, HomeMadeSpeedsInTheirOwnOrder) {
  ScopedStore store;
  auto* stored = insertMonster("Swimmer");
  // Made once, before any speed is stored, so the loop below also shows that the wrapper keeps no
  // copy of the speeds.
  const UVLMonster monster = homeMadeMonster(stored);
  // A stored monster without speeds answers -1 in all six slots and "immobile", unlike a wrapper
  // without a source, which answers zeros and "None".
  EXPECT_EQ(monster.movementValues(), Speeds(6, -1));
  EXPECT_EQ(monster.speedText(), "immobile");

  // A missing walking speed is spelled out as "immobile" at the front, while other missing speeds
  // are skipped. Zero counts as a speed, so the last row starts with "0ft.", and its rising values
  // show which slot belongs to which word.
  const std::vector<std::pair<MonsterSpeeds, std::string>> cases{
      {{30, -1, -1, -1, -1, 20}, "30ft., swim 20ft."},
      {{-1, 10, 60, 60, -1, -1}, "immobile, climb 10ft., fly 60ft., hover 60ft."},
      {{0, 5, 10, 15, 20, 25}, "0ft., climb 5ft., fly 10ft., hover 15ft., burrow 20ft., swim 25ft."},
  };
  for (const auto& [speeds, text] : cases) {
    ASSERT_TRUE(setStoredMovement(speeds, *stored));
    EXPECT_EQ(monster.speedText(), text);
    EXPECT_EQ(monster.movementValues(), Speeds(speeds.begin(), speeds.end()));
  }
}

TEST(UVLMonster, HomeMadeTextsAndMissingValues) {
  ScopedStore store;
  // Inserted directly instead of through insertMonster, which would give it a name; the name has
  // to be missing for the "error" fallback to show.
  auto* stored = viewContext().insert<CustomPMonster>();
  const UVLMonster monster = homeMadeMonster(stored);
  EXPECT_EQ(monster.name(), "error");
  EXPECT_EQ(monster.race(), "error");
  EXPECT_EQ(monster.armorClassNote(), "");
  EXPECT_EQ(monster.stats(), Speeds(6, 0));
  EXPECT_FALSE(monster.hitDice());

  ASSERT_TRUE(stored->setName("Mire Hag"));
  ASSERT_TRUE(stored->setHp(33));
  ASSERT_TRUE(stored->setAc(14));
  // With neither hit dice nor an armour note stored, the texts are the bare numbers, with no empty
  // brackets after them.
  EXPECT_EQ(monster.hitPointsText(), "33");
  EXPECT_EQ(monster.armorClassText(), "14");
  // Number of dice, sides and base, in that order, which gives "6d8 + 6" in the brackets.
  quorin::VLDice dice(6, 8, 6);
  ASSERT_TRUE(setStoredHitDice(&dice, *stored));
  ASSERT_TRUE(stored->setArmorClassNote("bark skin"));
  EXPECT_EQ(monster.hitPointsText(), "33 (6d8 + 6)");
  EXPECT_EQ(monster.armorClassText(), "14 (bark skin)");

  // "fey" comes back with a capital, yet "Swamp spirit" keeps its small second word, so race()
  // does not capitalise word by word as the list's subtitle does.
  const std::vector<std::pair<std::string, std::string>> races{{"fey", "Fey"},
                                                               {"Swamp spirit", "Swamp spirit"}};
  for (const auto& [text, shown] : races) {
    ASSERT_TRUE(stored->setRace(text));
    EXPECT_EQ(monster.race(), shown);
  }
}

TEST(UVLMonster, LegendaryActionSentenceUnlessStored) {
  ScopedStore store;
  auto* stored = insertMonster("Bog King");
  const UVLMonster monster = homeMadeMonster(stored);
  // The sentence is built from the monster's name, which appears in it twice, so both places must
  // follow the stored name.
  const std::string standard =
      "The Bog King can take 3 legendary actions, choosing from the options below. Only one "
      "legendary action option can be used at a time and only at the end of another "
      "creature\u2019s turn. The Bog King spent legendary actions at the start of its turn.";
  EXPECT_EQ(monster.legendaryActionDescription(), standard);
  ASSERT_TRUE(stored->setLegendaryActionDescription(""));
  EXPECT_EQ(monster.legendaryActionDescription(), standard);
  ASSERT_TRUE(stored->setLegendaryActionDescription("He rises."));
  EXPECT_EQ(monster.legendaryActionDescription(), "He rises.");
  // Read from the entity even when the wrapper is flagged built-in.
  EXPECT_EQ((UVLMonster{false, DnDMonster::wolf, stored}).legendaryActionDescription(), "He rises.");
}

// An action becomes an attack when both its attack type and its target type are recognised. The
// claw meets both conditions; the odd one has a known attack type but the target "cone of doom",
// so it stays a plain action and keeps its description.
TEST(UVLMonster, StoredActionsBecomeAttacksOnlyWithKnownKindAndShape) {
  ScopedStore store;
  auto* stored = insertMonster("Striker");
  auto* claw = storedAction("Claw", "melee", "single target");
  ASSERT_TRUE(claw->setReach("5 ft."));
  ASSERT_TRUE(claw->setToHit(6));
  // Three entries go in and one comes out: slashing has a known type and dice, "Sparkly" is no
  // known type, and fire has no dice.
  addDamage(*claw, "Slashing", true);
  addDamage(*claw, "Sparkly", true);
  addDamage(*claw, "Fire", false);
  ASSERT_TRUE(stored->addToActions(claw));
  auto* odd = storedAction("Odd", "melee", "cone of doom");
  ASSERT_TRUE(stored->addToActions(odd));

  const auto claws = convert(claw);
  ASSERT_TRUE(claws);
  EXPECT_EQ(claws->description(), "");
  ASSERT_TRUE(claws->attack());
  EXPECT_EQ(claws->attack()->reach(), "5 ft.");
  EXPECT_EQ(claws->attack()->range(), "");
  EXPECT_EQ(claws->attack()->attackBonus(), 6);
  // The claw's stored text, "Claw text", does not reach this field, which answers with the
  // fallback word.
  EXPECT_EQ(claws->attack()->additionalDescription(), "error");
  // The size is asserted because the next lines index the first element.
  ASSERT_EQ(claws->attack()->damage().size(), 1u); // an unknown type and a missing dice drop out
  EXPECT_EQ(claws->attack()->damage()[0]->type, quorin::DnDDamageTypes::slashing);
  EXPECT_EQ(claws->attack()->damage()[0]->standardDamage, 7);

  const auto plain = convert(odd);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->attack());
  EXPECT_EQ(plain->description(), "Odd text");

  // A null action is accepted and converts to no action, so callers need no check of their own.
  const CustomPMonsterAction* noAction = nullptr;
  EXPECT_FALSE(convert(noAction));
  auto sorted = namesOf(homeMadeMonster(stored).actions());
  // Sorted first so that the comparison does not depend on the order in which the store hands the
  // related actions back.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Claw", "Odd"}));
}

TEST(UVLMonster, HomeMadeListsAndSpellcasting) {
  ScopedStore store;
  auto* stored = insertMonster("Witch");
  // The spaces and mixed case are deliberate: the name must be listed unchanged below and still be
  // recognised as spellcasting.
  ASSERT_TRUE(stored->addToMonsterTraits(storedAction(" Innate SPELLCASTING ", std::nullopt, std::nullopt)));
  ASSERT_TRUE(stored->addToBonusActions(storedAction("Hop", std::nullopt, std::nullopt)));
  ASSERT_TRUE(stored->addToReactions(storedAction("Parry", std::nullopt, std::nullopt)));
  ASSERT_TRUE(stored->addToLegendaryActions(storedAction("Cackle", std::nullopt, std::nullopt)));
  const UVLMonster monster = homeMadeMonster(stored);
  // One action per list makes the expected order unambiguous: traits, bonus actions, reactions,
  // then legendary actions.
  EXPECT_EQ(namesOf(monster.allActions()),
            (std::vector<std::string>{" Innate SPELLCASTING ", "Hop", "Parry", "Cackle"}));
  EXPECT_TRUE(monster.isSpellcaster());
  const std::string traitLine = monster.traits().front().readable();
  EXPECT_EQ(monster.traitsDescription(), traitLine);
  ASSERT_TRUE(stored->setMonsterDescription("Lives in a hut."));
  // The description follows the traits after a blank line made of two CRLF pairs. When a monster
  // has no traits, as the last check shows, the description stands alone without that separator.
  EXPECT_EQ(monster.traitsDescription(), traitLine + "\r\n\r\nLives in a hut.");
  auto* plain = insertMonster("Plain");
  ASSERT_TRUE(plain->setMonsterDescription("Only words."));
  EXPECT_EQ(homeMadeMonster(plain).traitsDescription(), "Only words.");
}

// A spellcaster is told by an action's name holding "spellcasting" once the name is lower-cased,
// in whichever list the action stands; a deleted action does not count.
TEST(UVLMonster, SpellcastingIsFoundInAnyListByTheLowerCasedName) {
  struct Case {
    const char* name;
    // A pointer to the adding method, so that a row chooses the list its action goes into.
    platform::foundation::Status (CustomPMonster::*add)(CustomPMonsterAction*);
    bool spellcaster;
    bool deleted = false;
  };
  const std::vector<Case> cases{
      {"Spellcasting", &CustomPMonster::addToActions, true},
      {"Shared SpellCasting (Psionics)", &CustomPMonster::addToReactions, true},
      {"\u0130nnate Spellcasting", &CustomPMonster::addToBonusActions, true},
      {"Spellcasting", &CustomPMonster::addToLegendaryActions, true},
      {"SPELLCAST\u0130NG", &CustomPMonster::addToActions, false},       // "i" and a dot: no "ing"
      {"Spellca\u017Fting", &CustomPMonster::addToMonsterTraits, false}, // a long s stays itself
      {"Spell casting", &CustomPMonster::addToActions, false},
      {"Spellcasting", &CustomPMonster::addToActions, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ScopedStore store;
    auto* stored = insertMonster("Caster");
    // A harmless action stands in the list as well, so the search has to get past a name that does
    // not match, and the deleted row still leaves one live action.
    ASSERT_TRUE(stored->addToActions(storedAction("Claw", std::nullopt, std::nullopt)));
    CustomPMonsterAction* action = storedAction(each.name, std::nullopt, std::nullopt);
    // The brackets around the member access are required, because a call binds tighter than ->*.
    ASSERT_TRUE((stored->*each.add)(action));
    if (each.deleted) {
      // Deleted after it was added, so the result shows that a once related action no longer
      // counts.
      ASSERT_TRUE(viewContext().deleteObject(action));
    }
    EXPECT_EQ(homeMadeMonster(stored).isSpellcaster(), each.spellcaster);
  }
}

TEST(UVLMonster, AlignmentTextIsRepairedIntoFlagsOnce) {
  struct Case {
    std::optional<std::string> text;
    std::vector<DnDAlignment> alignments;
    std::string line;
  };
  // "unaligned" and "sideways" both end with no flags, but the first is a recognised word and logs
  // the "single" line, while the second is treated like a missing text and logs the "empty" one.
  const std::vector<Case> cases{
      {"any", DnDAlignment::constants::std(), "creating new alignment from single"},
      {"Lawful Evil", {DnDAlignment::lawfulEvil}, "creating new alignment from single"},
      {"neutralNeutral", {DnDAlignment::neutralNeutral}, "creating new alignment from single"},
      {"unaligned", {}, "creating new alignment from single"},
      {"sideways", {}, "creating new empty alignment"},
      {std::nullopt, {}, "creating new empty alignment"},
  };
  ScopedStore store;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>"));
    auto* stored = insertMonster("Old");
    if (c.text) {
      ASSERT_TRUE(stored->setAlignment(*c.text));
    }
    // Saved before the read, so the repair is the sole source of new changes and the hasChanges()
    // check below shows that it saved them itself.
    ASSERT_TRUE(CoreDataStack::saveContext());
    const UVLMonster monster = homeMadeMonster(stored);
    {
      // The inner scope ends this capture after the first read, keeping its lines apart from those
      // of the second.
      LogCapture log;
      EXPECT_EQ(monster.alignments(), c.alignments);
      EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
    EXPECT_FALSE(viewContext().hasChanges()); // saved
    // The flag object exists even for rows without any alignment. Its presence is what stops the
    // next read from repairing again.
    ASSERT_TRUE(stored->alignments());
    LogCapture later;
    EXPECT_EQ(monster.alignments(), c.alignments);
    EXPECT_TRUE(later.lines().empty());
  }
}

TEST(UVLMonster, SizeTextIsRepairedIntoFlagsOnce) {
  ScopedStore store;
  auto* stored = insertMonster("Big");
  ASSERT_TRUE(stored->setSize("Large"));
  const UVLMonster monster = homeMadeMonster(stored);
  {
    LogCapture log;
    EXPECT_EQ(monster.sizes(), std::vector<DnDSizes>{DnDSizes::large});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"creating new size from single"});
  }
  LogCapture later;
  // The flags were stored by the sizes() call above, so size() finds them and neither logs nor
  // changes anything.
  EXPECT_EQ(monster.size(), DnDSizes::large);
  EXPECT_EQ(monster.size(), DnDSizes::large);
  EXPECT_TRUE(later.lines().empty());
  EXPECT_FALSE(viewContext().hasChanges());

  auto* unknown = insertMonster("Blob");
  ASSERT_TRUE(unknown->setSize("enormous-ish"));
  LogCapture log;
  EXPECT_FALSE(homeMadeMonster(unknown).size());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"creating new empty size"});
  // A text that names no size still leaves a flag object behind, one with no flags set, which is
  // why size() answers nothing.
  ASSERT_TRUE(unknown->sizes());
  EXPECT_TRUE(toSizes(*unknown->sizes()).empty());
}

// Covers three states: "Old" has just the two texts, "Half old" has size flags but an alignment
// text, and "Current" has both kinds of flags.
TEST(UVLMonster, OldMonstersAreRepairedTogetherSoThatReadsWriteNothing) {
  ScopedStore store;
  auto* old = insertMonster("Old");
  ASSERT_TRUE(old->setSize("Large"));
  ASSERT_TRUE(old->setAlignment("any"));
  auto* halfOld = insertMonster("Half old");
  ASSERT_TRUE(setStoredSizes({DnDSizes::huge, DnDSizes::gargantuan}, *halfOld));
  ASSERT_TRUE(halfOld->setAlignment("Lawful Evil"));
  auto* current = insertMonster("Current");
  ASSERT_TRUE(setStoredSizes({DnDSizes::small}, *current));
  ASSERT_TRUE(setStoredAlignments({DnDAlignment::chaoticGood}, *current));
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Kept to compare the pointer afterwards: a monster that needs no repair must keep the same flag
  // object, not get an equal new one.
  const VLCDFilterSize* currentSizes = current->sizes();
  {
    LogCapture log;
    // "Half old" yields one alignment line, "Old" yields a size line and then an alignment line,
    // and "Current" yields none, which makes three lines in all.
    repairOldStoredMonsters();
    // Found in name order: "Half old" first.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"creating new alignment from single", "creating new size from single",
                                        "creating new alignment from single"}));
  }
  EXPECT_FALSE(viewContext().hasChanges()); // saved
  EXPECT_EQ(current->sizes(), currentSizes);
  // This capture stays open to the end of the test, so it covers the reads and the second repair
  // run alike.
  LogCapture reads;
  EXPECT_EQ(homeMadeMonster(old).sizes(), std::vector<DnDSizes>{DnDSizes::large});
  EXPECT_EQ(homeMadeMonster(old).alignments(), DnDAlignment::constants::std());
  EXPECT_EQ(homeMadeMonster(halfOld).sizes(), (std::vector<DnDSizes>{DnDSizes::huge, DnDSizes::gargantuan}));
  EXPECT_EQ(homeMadeMonster(halfOld).alignments(), std::vector<DnDAlignment>{DnDAlignment::lawfulEvil});
  EXPECT_EQ(homeMadeMonster(current).alignments(), std::vector<DnDAlignment>{DnDAlignment::chaoticGood});
  EXPECT_TRUE(reads.lines().empty());
  EXPECT_FALSE(viewContext().hasChanges());
  repairOldStoredMonsters(); // nothing left to repair
  EXPECT_TRUE(reads.lines().empty());
}

TEST(UVLMonster, SizeTypeAlignmentOfHomeMadeMonsters) {
  ScopedStore store;
  auto* stored = insertMonster("Shifter");
  ASSERT_TRUE(stored->setRace("Monstrosity"));
  ASSERT_TRUE(setStoredAlignments({DnDAlignment::chaoticNeutral}, *stored));
  ASSERT_TRUE(setStoredSizes({DnDSizes::medium, DnDSizes::large}, *stored));
  EXPECT_EQ(homeMadeMonster(stored).sizeTypeAlignment(), "chaotic neutral, medium/large monstrosity");
  // Without sizes the size part is empty but the space after it remains, hence the two spaces
  // before the type.
  ASSERT_TRUE(setStoredSizes({}, *stored));
  EXPECT_EQ(homeMadeMonster(stored).sizeTypeAlignment(), "chaotic neutral,  monstrosity");
}

// The list's subtitle: every word of the line capitalised, as the line itself capitalised reads,
// also when the type is not plain ASCII (the dotted capital I lower-cases to two code points).
TEST(UVLMonster, CapitalizedSizeTypeAlignmentIsTheLineCapitalized) {
  // Declared before the cases, so it is destroyed after them and the entities outlive the wrappers
  // that point to them.
  ScopedStore store;
  const auto homeMade = [](const std::string& race, const std::vector<DnDSizes>& sizes,
                           const std::vector<DnDAlignment>& alignments) {
    auto* stored = insertMonster("Shifter " + race);
    EXPECT_TRUE(stored->setRace(race));
    EXPECT_TRUE(setStoredAlignments(alignments, *stored));
    EXPECT_TRUE(setStoredSizes(sizes, *stored));
    return homeMadeMonster(stored);
  };
  const struct {
    UVLMonster monster;
    std::string capitalized;
  } cases[] = {
      {builtInMonster(DnDMonster::youngBlueDragon), "Lawful Evil, Large Dragon"},
      {builtInMonster(DnDMonster::acolyte), "Any Alignment, Medium Humanoid"},
      {homeMade("sea MONSTER", {DnDSizes::medium, DnDSizes::large}, {DnDAlignment::chaoticNeutral}),
       "Chaotic Neutral, Medium/large Sea Monster"},
      {homeMade("", {}, {}), "Unaligned,  "},
      {homeMade("\u0130nce", {DnDSizes::huge}, {DnDAlignment::lawfulGood}), "Lawful Good, Huge I\u0307nce"},
      {homeMade("\u00e9lan vital", {DnDSizes::tiny}, {DnDAlignment::lawfulGood}),
       "Lawful Good, Tiny \u00c9lan Vital"},
  };
  for (const auto& [monster, capitalized] : cases) {
    SCOPED_TRACE(capitalized);
    EXPECT_EQ(monster.capitalizedSizeTypeAlignment(), capitalized);
    // Compares with capitalising the finished line, so the two ways of getting the subtitle cannot
    // drift apart.
    EXPECT_EQ(monster.capitalizedSizeTypeAlignment(),
              platform::foundation::capitalized(monster.sizeTypeAlignment()));
  }
}

// A wrapper around a deleted entity answers as if it had none. The huge size stored before the
// deletion must not show through; the tiny fallback appears instead.
TEST(UVLMonster, DeletedEntityFallsBack) {
  ScopedStore store;
  auto* stored = insertMonster("Gone");
  ASSERT_TRUE(setStoredSizes({DnDSizes::huge}, *stored));
  ASSERT_TRUE(viewContext().deleteObject(stored));
  const UVLMonster monster = homeMadeMonster(stored);
  EXPECT_EQ(monster.name(), "error");
  EXPECT_EQ(monster.sizes(), std::vector<DnDSizes>{DnDSizes::tiny});
  EXPECT_TRUE(monster.alignments().empty());
  EXPECT_EQ(monster.speedText(), "None");
}

// Names are compared without surrounding white space and without regard to case, and whether a
// monster is built in plays no part. "  WOLF\n" therefore equals the built-in wolf, while "Dire
// Wolf" does not.
TEST(UVLMonster, EqualityAndHashFollowTheNormalisedName) {
  ScopedStore store;
  const UVLMonster wolf = builtInMonster(DnDMonster::wolf);
  const UVLMonster shouted = homeMadeMonster(insertMonster("  WOLF\n"));
  const UVLMonster other = homeMadeMonster(insertMonster("Dire Wolf"));
  EXPECT_EQ(wolf, shouted);
  EXPECT_EQ(wolf.hashValue(), shouted.hashValue());
  EXPECT_NE(wolf, other);
  // Equal monsters must also hash alike, or the set could keep both wolves and hold three entries
  // instead of two.
  const std::unordered_set<UVLMonster> set{wolf, shouted, other};
  EXPECT_EQ(set.size(), 2u);
}

} // namespace

namespace {

// A custom tag becomes an empty entry instead of being skipped, so an unexpected one makes the
// comparison fail.
std::vector<std::optional<quorin::DnDTags>> builtInMonsterTags(const std::vector<UVLTag>& tags) {
  std::vector<std::optional<quorin::DnDTags>> cases;
  for (const UVLTag& tag : tags)
    cases.push_back(tag.isCustom ? std::nullopt : tag.tag);
  return cases;
}

TEST(UVLMonster, TagsAndSources) {
  using quorin::DnDTags;
  ScopedStore store;
  auto* stored = insertMonster("Tagged");
  // Stored tags are one text with "#####" between them. The unknown name drops out, and the
  // monster type tag is added at the end even for a monster that has no tags stored.
  ASSERT_TRUE(stored->setTags("Darkvision#####No Such Tag"));
  auto* source = viewContext().insert<VLCDSource>();
  ASSERT_TRUE(source->setSourceType("homebrew"));
  ASSERT_TRUE(stored->setSource(source));

  EXPECT_EQ(builtInMonsterTags(homeMadeMonster(stored).tags()),
            (std::vector<std::optional<DnDTags>>{DnDTags::darkvision, DnDTags::typeMonster}));
  EXPECT_EQ(builtInMonsterTags(homeMadeMonster(insertMonster("Untagged")).tags()),
            (std::vector<std::optional<DnDTags>>{DnDTags::typeMonster}));
  EXPECT_EQ(builtInMonsterTags(builtInMonster(DnDMonster::wolf).tags()),
            (std::vector<std::optional<DnDTags>>{DnDTags::hardcodedContent, DnDTags::typeMonster}));
  EXPECT_TRUE(builtInMonster(std::nullopt).tags().empty());
  EXPECT_TRUE(homeMadeMonster(nullptr).tags().empty());

  EXPECT_EQ(homeMadeMonster(stored).sourceType(), quorin::DnDSourceType::homebrew);
  // A built-in monster has no stored source record; its source comes out as canon with a book,
  // whereas the home-made one answers with the type stored above.
  const auto canon = builtInMonster(DnDMonster::wolf).source();
  ASSERT_TRUE(canon);
  EXPECT_EQ(canon->book, quorin::DnDBooks::systemReferenceDocument);
  EXPECT_EQ(builtInMonster(DnDMonster::wolf).sourceType(), quorin::DnDSourceType::canon);
  EXPECT_FALSE(builtInMonster(std::nullopt).source());
  EXPECT_FALSE(homeMadeMonster(nullptr).sourceType());
}

// Runs over allCases(), so a newly added monster is covered without editing the test, and the raw
// value in the message tells which one failed.
TEST(UVLMonster, EveryBuiltInNameIsTheNameItsStatBlockCarries) {
  for (const DnDMonster monster : DnDMonster::allCases())
    EXPECT_EQ(builtInMonster(monster).name(), monster.object().name()) << monster.rawValue();
}

} // namespace
