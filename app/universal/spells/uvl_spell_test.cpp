/*
 * Checks the spell wrapper with both of its sources, built-in cases and home-made spells inserted
 * into a `ScopedStore`. The helpers at the top create the stored spells, classes and references
 * and turn results into plain strings, so that a failed comparison prints readable names. Most
 * tests then run a table of cases through the members. Those on casters also watch the log and the
 * store's contents, because reading must leave the store as it was and a failed fetch must still
 * give the built-in classes.
 */
#include "app/universal/spells/uvl_spell.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_dice.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "platform/foundation/log.h"
#include "platform/store/fetch_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDDamageTypes;
using quorin::DnDSpells;
using quorin::DnDSpellSchools;
using velmora::testing::ScopedStore;
using ClassList = std::vector<std::shared_ptr<UVLClass>>;

// Passing `std::nullopt` gives a built-in wrapper without a source, which the fallback and
// ordering tests use.
UVLSpell builtInUvlSpell(std::optional<DnDSpells> spell) {
  return UVLSpell{false, spell, nullptr};
}

// The wrapper holds the pointer as given, so null or a deleted entity can be passed to reach the
// fallbacks.
UVLSpell homeMadeUvlSpell(CustomPSpell* stored) {
  return UVLSpell{true, std::nullopt, stored};
}

// The default school matters: `matches` refuses a spell whose school is not recognised, so a
// filter test that leaves it out still gets past that first check. Setters are checked with
// `EXPECT_TRUE` because the `ASSERT_` macros need a function that returns void.
CustomPSpell* storedUvlSpell(ScopedStore& store, const std::string& name, std::int16_t level = 1,
                             const std::string& school = "Evocation") {
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(name).ok());
  EXPECT_TRUE(spell->setLevel(level).ok());
  EXPECT_TRUE(spell->setSchool(school).ok());
  return spell;
}

CustomPClass* storedCaster(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(name).ok());
  return stored;
}

// The type decides who reads the reference: "spell" for entries on a class's spell list, "class"
// for the built-in casters of a home-made spell. The object belongs to nothing until a caller adds
// it to a relationship.
QuorinObject* spellReference(ScopedStore& store, const std::string& name, const std::string& type) {
  auto* object = store.context().insert<QuorinObject>();
  EXPECT_TRUE(object->setName(name).ok());
  EXPECT_TRUE(object->setType(type).ok());
  return object;
}

// A home-made class that adds the built-in spell to its own list, as the class creator stores it.
void listBuiltInSpell(ScopedStore& store, CustomPClass* stored, DnDSpells spell) {
  // A failed assertion leaves this helper but not the test that called it; the test goes on and is
  // reported as failed.
  ASSERT_TRUE(stored->addToStdSpells(spellReference(store, spell.recordName(), "spell")));
}

// `level` is the character level from which a cantrip's roll applies, `slotLevel` the slot from
// which a levelled spell's roll applies. Tests leave out either or both to reach the defaults used
// in sorting and in the damage text.
void addRoll(CustomPSpell* spell, std::int64_t count, std::int64_t faces, DnDDamageTypes type,
             std::optional<std::int64_t> level, std::optional<std::int64_t> slotLevel) {
  const quorin::VLDiceRoll roll(std::make_shared<quorin::VLDice>(count, faces), type, std::nullopt, level,
                                slotLevel, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt, std::nullopt, std::nullopt);
  ASSERT_TRUE(spell->addToDamageDice(createCDDice(roll)));
}

// The suffix separates a built-in "Wizard" from a home-made one, which the names alone could not
// do when the order of equal names is checked.
std::vector<std::string> casterNames(const ClassList& classes) {
  std::vector<std::string> names;
  for (const auto& uvlClass : classes)
    names.push_back(uvlClass->name() + (uvlClass->isCustom ? " (home-made)" : ""));
  return names;
}

std::vector<std::string> texts(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls) {
  std::vector<std::string> result;
  for (const auto& roll : rolls)
    result.push_back(roll->readable());
  return result;
}

// Fetches without a predicate, so references of every type count and a deletion of any of them
// would show.
std::size_t storedReferenceCount() {
  platform::store::FetchRequest request{std::string(QuorinObject::entityName())};
  return CoreDataStack::persistentContainer().viewContext().fetch<QuorinObject>(request)->size();
}

TEST(UVLSpell, MissingSourceGivesTheFallbacks) {
  ScopedStore store;
  CustomPSpell* deleted = storedUvlSpell(store, "Gone");
  // The wrapper below keeps the pointer after the deletion. The readers must notice this through
  // `liveEntity` and fall back as they do for null.
  ASSERT_TRUE(store.context().deleteObject(deleted));
  const std::vector<std::pair<std::string, UVLSpell>> wrappers{
      {"home-made without stored spell", homeMadeUvlSpell(nullptr)},
      {"home-made with a deleted spell", homeMadeUvlSpell(deleted)},
      {"home-made flag ignores the case", UVLSpell{true, DnDSpells::fireball, nullptr}},
      {"built-in without case", builtInUvlSpell(std::nullopt)},
  };
  // Every wrapper must give the same fallbacks, whatever the reason its source cannot be read. In
  // the third one the case is set to Fireball but the flag says home-made, so the case must not be
  // used.
  for (const auto& [label, spell] : wrappers) {
    SCOPED_TRACE(label);
    // Created anew for each wrapper, so the lines checked at the end of the loop belong to this
    // wrapper alone.
    platform::foundation::LogCapture log;
    EXPECT_EQ(spell.name(), "error");
    EXPECT_EQ(spell.levelText(), "");
    EXPECT_TRUE(spell.damageDice().empty());
    EXPECT_EQ(spell.damageText(), std::nullopt);
    EXPECT_EQ(spell.damageTypes(), std::vector<DnDDamageTypes>{DnDDamageTypes::none});
    EXPECT_FALSE(spell.isConcentration());
    EXPECT_TRUE(spell.tags().empty());
    // False although no filter is given, since a wrapper without a source has no school.
    EXPECT_FALSE(spell.matches(std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_TRUE(spell.casterClasses().empty());
    const std::vector<std::string> migrateLine{"need migrate spell : error"};
    // Exactly one line is expected for a home-made wrapper, from `casterClasses()`; the other
    // readers stay silent. A built-in wrapper without a case logs nothing at all.
    EXPECT_EQ(log.lines(), spell.isCustom ? migrateLine : std::vector<std::string>{});
  }
}

TEST(UVLSpell, IdentityIsTheNameLowerCasedAndTrimmed) {
  ScopedStore store;
  const UVLSpell builtInFireball = builtInUvlSpell(DnDSpells::fireball);
  // Lower-cased and trimmed, " FIREBALL\n" becomes "fireball", the same key as the built-in name.
  const UVLSpell homeMadeFireball = homeMadeUvlSpell(storedUvlSpell(store, " FIREBALL\n"));
  EXPECT_EQ(builtInFireball, homeMadeFireball);
  EXPECT_EQ(std::hash<UVLSpell>{}(builtInFireball), std::hash<UVLSpell>{}(homeMadeFireball));
  // Trimming touches the ends alone: the space inside "Fire ball" stays, so the keys differ.
  EXPECT_FALSE(builtInFireball == homeMadeUvlSpell(storedUvlSpell(store, "Fire ball")));
  EXPECT_FALSE(builtInFireball == builtInUvlSpell(DnDSpells::fireBolt));
  const std::unordered_set<UVLSpell> set{builtInFireball, homeMadeFireball,
                                         builtInUvlSpell(DnDSpells::bless)};
  // Three spells go in and two remain, because the two Fireballs share one key. This needs equal
  // hashes as well as equality.
  EXPECT_EQ(set.size(), 2u);
}

TEST(UVLSpell, NameLevelAndConcentrationPerSource) {
  ScopedStore store;
  CustomPSpell* cantrip = storedUvlSpell(store, "Spark", 0);
  CustomPSpell* flagged = storedUvlSpell(store, "Held", 2);
  // This spell has no duration, so the flag alone must be enough.
  EXPECT_TRUE(flagged->setIsConcentration(true).ok());
  CustomPSpell* byDuration = storedUvlSpell(store, "Hum", 9);
  // Here the flag is not set, so the answer has to come from the text, despite its capitals and
  // the surrounding whitespace.
  EXPECT_TRUE(byDuration->setDuration("  CONCENTRATION, up to 1 minute\n").ok());
  CustomPSpell* quick = storedUvlSpell(store, "Blink Step", 3);
  EXPECT_TRUE(quick->setDuration("Instantaneous").ok());
  struct Case {
    UVLSpell spell;
    std::string name;
    std::string levelText;
    bool concentration;
  };
  const std::vector<Case> cases{
      {builtInUvlSpell(DnDSpells::fireBolt), "Fire Bolt", "C", false},
      {builtInUvlSpell(DnDSpells::bless), "Bless", "1", true},
      {builtInUvlSpell(DnDSpells::fireball), "Fireball", "3", false},
      {homeMadeUvlSpell(cantrip), "Spark", "C", false}, // no stored duration
      {homeMadeUvlSpell(flagged), "Held", "2", true},
      {homeMadeUvlSpell(byDuration), "Hum", "9", true},
      {homeMadeUvlSpell(quick), "Blink Step", "3", false},
  };
  // The level text is "C" for level 0 from either source, as Fire Bolt and Spark show, and the
  // plain number above that.
  for (const Case& example : cases) {
    EXPECT_EQ(example.spell.name(), example.name);
    EXPECT_EQ(example.spell.levelText(), example.levelText) << example.name;
    EXPECT_EQ(example.spell.isConcentration(), example.concentration) << example.name;
  }
}

TEST(UVLSpell, TagsEndWithTheKindTag) {
  ScopedStore store;
  CustomPSpell* stored = storedUvlSpell(store, "Spark");
  // Two entries joined by "#####"; the second names no known tag and must leave no trace in the
  // result.
  EXPECT_TRUE(stored->setTags("Darkvision#####no such tag").ok());
  const auto cases = std::vector<std::pair<UVLSpell, std::vector<quorin::DnDTags>>>{
      {homeMadeUvlSpell(stored), {quorin::DnDTags::darkvision, quorin::DnDTags::typeSpell}},
      {homeMadeUvlSpell(storedUvlSpell(store, "Untagged")), {quorin::DnDTags::typeSpell}},
      {builtInUvlSpell(DnDSpells::fireball), {quorin::DnDTags::hardcodedContent, quorin::DnDTags::typeSpell}},
  };
  // The kind tag is last in each case. The mark for built-in content stands before it and must not
  // appear on home-made spells, even untagged ones.
  for (const auto& [spell, expected] : cases) {
    std::vector<quorin::DnDTags> tags;
    for (const UVLTag& tag : spell.tags()) {
      EXPECT_FALSE(tag.isCustom);
      tags.push_back(*tag.tag);
    }
    EXPECT_EQ(tags, expected) << spell.name();
  }
}

TEST(UVLSpell, BuiltInRollsGetTheirLevelsCompleted) {
  const auto cantripRolls = builtInUvlSpell(DnDSpells::fireBolt).damageDice();
  // Asserted rather than expected, because the lines below index into the list.
  ASSERT_EQ(cantripRolls.size(), 4u);
  EXPECT_EQ(cantripRolls[0]->level, 1); // missing in the record
  EXPECT_EQ(cantripRolls[1]->level, 5);
  const auto levelledRolls = builtInUvlSpell(DnDSpells::magicMissile).damageDice();
  ASSERT_EQ(levelledRolls.size(), 1u);
  // Magic Missile is a level 1 spell and its roll names no slot level, so the spell's own level is
  // filled in.
  EXPECT_EQ(levelledRolls[0]->slotLevel, 1);
  // Each read builds fresh rolls: completing them never changes the next read's record.
  EXPECT_NE(builtInUvlSpell(DnDSpells::fireBolt).damageDice()[0], cantripRolls[0]);
}

TEST(UVLSpell, DamageTextShowsTheRollsOfTheSpellsOwnLevel) {
  ScopedStore store;
  // Without slot levels the three rolls tie at 0 and sort by their maximum: 2d8 reaches 16, 1d6
  // reaches 6 and 1d4 reaches 4. All of them apply, so no count is appended.
  CustomPSpell* unlevelled = storedUvlSpell(store, "Triple Hit", 2);
  addRoll(unlevelled, 1, 6, DnDDamageTypes::fire, std::nullopt, std::nullopt);
  addRoll(unlevelled, 2, 8, DnDDamageTypes::cold, std::nullopt, std::nullopt);
  addRoll(unlevelled, 1, 4, DnDDamageTypes::fire, std::nullopt, std::nullopt);
  CustomPSpell* scaling = storedUvlSpell(store, "Scaling", 2);
  // The roll for slot 3 is added first so that sorting has to move it behind the two for slot 2.
  // At the spell's level 2, those two are shown and the third is counted as "(1 ⏫)".
  addRoll(scaling, 4, 6, DnDDamageTypes::acid, std::nullopt, 3);
  addRoll(scaling, 3, 6, DnDDamageTypes::acid, std::nullopt, 2);
  addRoll(scaling, 1, 4, DnDDamageTypes::acid, std::nullopt, 2);
  CustomPSpell* single = storedUvlSpell(store, "Single", 1);
  // Slot 4 is above this level 1 spell, so the roll would not pass the own-level check. It is
  // shown because a single roll is returned before that check.
  addRoll(single, 5, 6, DnDDamageTypes::thunder, std::nullopt, 4);
  struct Case {
    UVLSpell spell;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases{
      {builtInUvlSpell(DnDSpells::fireBolt), "1d10 Fire Damage (3 ⏫)"},
      {builtInUvlSpell(DnDSpells::fireball), "8d6 Fire Damage (6 ⏫)"},
      {builtInUvlSpell(DnDSpells::magicMissile), "1d4 + 1 Force Damage"},
      {builtInUvlSpell(DnDSpells::bless), std::nullopt},
      // No slot levels: every roll applies; the larger dice first.
      {homeMadeUvlSpell(unlevelled), "2d8 Cold Damage + 1d6 Fire Damage + 1d4 Fire Damage"},
      {homeMadeUvlSpell(scaling), "3d6 Acid Damage + 1d4 Acid Damage (1 ⏫)"},
      {homeMadeUvlSpell(single), "5d6 Thunder Damage"}, // one roll shows whatever its level
      {homeMadeUvlSpell(storedUvlSpell(store, "Quiet")), std::nullopt},
  };
  // Bless and Quiet have no rolls and must give no text at all, which is different from an empty
  // string.
  for (const Case& example : cases)
    EXPECT_EQ(example.spell.damageText(), example.text) << example.spell.name();
}

TEST(UVLSpell, HomeMadeRollsSortByTheLevelTheyApplyFrom) {
  ScopedStore store;
  CustomPSpell* cantrip = storedUvlSpell(store, "Zap", 0);
  // The rolls sort by character level: none counts as 0, then 5, then 11. Sorted by slot level
  // they would come out as 2d6, 1d6, 3d6, so the expected order proves which field is read.
  addRoll(cantrip, 3, 6, DnDDamageTypes::lightning, 11, 9); // a cantrip ignores the slot level
  addRoll(cantrip, 1, 6, DnDDamageTypes::lightning, std::nullopt, 1);
  addRoll(cantrip, 2, 6, DnDDamageTypes::lightning, 5, std::nullopt);
  EXPECT_EQ(
      texts(homeMadeUvlSpell(cantrip).damageDice()),
      (std::vector<std::string>{"1d6 Lightning Damage", "2d6 Lightning Damage", "3d6 Lightning Damage"}));
  // A roll without a character level applies from the start; those for levels 5 and 11 are the two
  // counted.
  EXPECT_EQ(homeMadeUvlSpell(cantrip).damageText(), "1d6 Lightning Damage (2 ⏫)");
}

TEST(UVLSpell, DamageTypesAreDistinctInRollOrder) {
  ScopedStore store;
  CustomPSpell* mixed = storedUvlSpell(store, "Mixed", 1);
  // With no levels set, the rolls sort by maximum: 18 cold, 12 fire, 6 cold. The second cold is
  // dropped and the first keeps its place, which gives cold, then fire.
  addRoll(mixed, 3, 6, DnDDamageTypes::cold, std::nullopt, std::nullopt);
  addRoll(mixed, 2, 6, DnDDamageTypes::fire, std::nullopt, std::nullopt);
  addRoll(mixed, 1, 6, DnDDamageTypes::cold, std::nullopt, std::nullopt);
  EXPECT_EQ(homeMadeUvlSpell(mixed).damageTypes(),
            (std::vector<DnDDamageTypes>{DnDDamageTypes::cold, DnDDamageTypes::fire}));
  // Fire Bolt has four rolls of one type, and they must collapse into a single entry.
  EXPECT_EQ(builtInUvlSpell(DnDSpells::fireBolt).damageTypes(),
            std::vector<DnDDamageTypes>{DnDDamageTypes::fire});
  EXPECT_EQ(builtInUvlSpell(DnDSpells::bless).damageTypes(),
            std::vector<DnDDamageTypes>{DnDDamageTypes::none});
}

TEST(UVLSpell, BuiltInCastersAreItsListsAndTheHomeMadeClassesThatAddIt) {
  ScopedStore store;
  // Added out of alphabetical order, so the expected list shows that the casters are sorted by
  // name and not by insertion.
  listBuiltInSpell(store, storedCaster(store, "Zealot"), DnDSpells::fireball);
  listBuiltInSpell(store, storedCaster(store, "Artificer"), DnDSpells::fireball);
  // Shares its name with a built-in caster of Fireball. Both must stay in the list, the built-in
  // one first.
  listBuiltInSpell(store, storedCaster(store, "Wizard"), DnDSpells::fireball);
  listBuiltInSpell(store, storedCaster(store, "Bard Two"), DnDSpells::bless);  // another spell
  spellReference(store, DnDSpells(DnDSpells::fireball).recordName(), "spell"); // a reference without a class

  EXPECT_EQ(casterNames(builtInUvlSpell(DnDSpells::fireball).casterClasses()),
            (std::vector<std::string>{"Artificer (home-made)", "Sorcerer", "Wizard", "Wizard (home-made)",
                                      "Zealot (home-made)"}));
}

// Reading must not change the store: a class listed twice is one caster, and two different
// home-made classes that share a name are two casters.
TEST(UVLSpell, ReadingCastersOfABuiltInSpellNeverDeletesOrSaves) {
  ScopedStore store;
  CustomPClass* twice = storedCaster(store, "Witch");
  listBuiltInSpell(store, twice, DnDSpells::fireball);
  listBuiltInSpell(store, twice, DnDSpells::fireball);
  // Differs from "Witch" by case and a trailing space alone, yet it is another stored object and
  // therefore another caster.
  CustomPClass* namesake = storedCaster(store, "witch ");
  listBuiltInSpell(store, namesake, DnDSpells::fireball);
  // Saved before the reads, so that any pending change found afterwards must come from reading.
  ASSERT_TRUE(CoreDataStack::saveContext());
  const std::size_t references = storedReferenceCount();

  platform::foundation::LogCapture log;
  const ClassList casters = builtInUvlSpell(DnDSpells::fireball).casterClasses();
  // Called directly as well, because the casters above are sorted while this list keeps the order
  // of the references, which the pointer checks below rely on.
  const ClassList homeMadeCasters = customCasters(DnDSpells::fireball);
  EXPECT_TRUE(builtInUvlSpell(DnDSpells::fireball)
                  .matches(std::nullopt, std::nullopt, std::nullopt, ClassList{homeMadeCasters.front()}));

  // Capitals sort before small letters, so "witch " comes after "Wizard". Its name is shown as
  // stored, hence the two spaces before the suffix.
  EXPECT_EQ(casterNames(casters),
            (std::vector<std::string>{"Sorcerer", "Witch (home-made)", "Wizard", "witch  (home-made)"}));
  ASSERT_EQ(homeMadeCasters.size(), 2u);
  EXPECT_EQ(homeMadeCasters[0]->customClass, twice);
  EXPECT_EQ(homeMadeCasters[1]->customClass, namesake);
  EXPECT_EQ(storedReferenceCount(), references);
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_TRUE(log.lines().empty());
  // Both references of the class listed twice are still there: duplicates are left out of the
  // result, not removed from the store.
  EXPECT_EQ(twice->stdSpells().size(), 2u);
  EXPECT_EQ(namesake->stdSpells().size(), 1u);
}

TEST(UVLSpell, AFailedFetchOfReferencesLeavesTheBuiltInCasters) {
  platform::store::PersistentContainer::Options failFast;
  // Without a waiting time the locked store reports its error at once instead of holding up the
  // test.
  failFast.busyTimeout = std::chrono::milliseconds(0);
  ScopedStore store(failFast);
  listBuiltInSpell(store, storedCaster(store, "Witch"), DnDSpells::fireball);
  // Has to happen before the lock is taken, since saving writes to the store too.
  ASSERT_TRUE(CoreDataStack::saveContext());
  listBuiltInSpell(store, storedCaster(store, "Warden"),
                   DnDSpells::fireball); // pending, so the fetch must write
  platform::foundation::LogCapture log;
  // Declared after the store and the log capture, so it is destroyed first and the lock is gone
  // before the store is torn down.
  velmora::testing::WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  // The saved Witch is absent as well as the pending Warden: a failed fetch yields no home-made
  // casters, and the classes from the built-in record remain.
  EXPECT_EQ(casterNames(builtInUvlSpell(DnDSpells::fireball).casterClasses()),
            (std::vector<std::string>{"Sorcerer", "Wizard"}));
  EXPECT_EQ(log.lines(), velmora::testing::lockedFetchLines("error in customCasters(ofStandardSpell:)"));
}

TEST(UVLSpell, HomeMadeCastersAreTheStoredClassesSortedBuiltInFirst) {
  ScopedStore store;
  CustomPSpell* stored = storedUvlSpell(store, "Hex Bolt");
  // "wizard" is recognised despite its small letter and appears under the built-in name "Wizard".
  // "not a class" and the empty name match nothing and are dropped.
  for (const std::string name : {"wizard", "Paladin", "not a class", ""})
    ASSERT_TRUE(stored->addToStdCasters(spellReference(store, name, "class")));
  // This "Wizard" is a home-made class with the name of a built-in one; both are kept, the
  // built-in one first.
  for (const std::string name : {"Wizard", "Alchemist"})
    ASSERT_TRUE(stored->addToCustomCasters(storedCaster(store, name)));
  platform::foundation::LogCapture log;
  EXPECT_EQ(casterNames(homeMadeUvlSpell(stored).casterClasses()),
            (std::vector<std::string>{"Alchemist (home-made)", "Paladin", "Wizard", "Wizard (home-made)"}));
  // Names that match no class are skipped silently, unlike a failed fetch or a lost spell.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(homeMadeUvlSpell(storedUvlSpell(store, "Lonely")).casterClasses().empty());
}

TEST(UVLSpell, FilterPassesWhenEveryGivenFilterPasses) {
  ScopedStore store;
  // The accented first letter tests upper-casing beyond ASCII, and the small "necromancy" tests
  // that the stored school is read regardless of case.
  CustomPSpell* stored = storedUvlSpell(store, "ébranler", 2, "necromancy");
  ASSERT_TRUE(stored->addToCustomCasters(storedCaster(store, "Witch")));
  const UVLSpell homeMadeSpell = homeMadeUvlSpell(stored);
  const UVLSpell fireball = builtInUvlSpell(DnDSpells::fireball);
  // Has a valid school but no casters, so the school check lets it through and the class filter is
  // what gets tested.
  const UVLSpell noCasters = homeMadeUvlSpell(storedUvlSpell(store, "Orphan", 1, "Abjuration"));
  // Wraps a second stored class, not the one that casts the spell, so a match can come from the
  // name alone, ignoring case and outer spaces.
  const auto witch =
      std::make_shared<UVLClass>(UVLClass{true, std::nullopt, storedCaster(store, " WITCH"), {}});
  const auto wizard = std::make_shared<UVLClass>(UVLClass{false, quorin::DnDClasses::wizard, nullptr, {}});
  const auto cleric = std::make_shared<UVLClass>(UVLClass{false, quorin::DnDClasses::cleric, nullptr, {}});
  using Schools = std::optional<std::vector<DnDSpellSchools>>;
  using Letters = std::optional<std::vector<std::string>>;
  using Levels = std::optional<std::vector<std::int64_t>>;
  using Casters = std::optional<ClassList>;
  struct Case {
    std::string label;
    // A reference, so the spells must be declared before the table and outlive it.
    const UVLSpell& spell;
    Schools schools;
    Letters letters;
    Levels levels;
    Casters casters;
    bool passes;
  };
  // An absent filter and an empty one both let everything pass. The remaining rows mostly set one
  // filter at a time, so a wrong result points at a single check; the last sets all four.
  const std::vector<Case> cases{
      {"no filters", fireball, {}, {}, {}, {}, true},
      {"empty filters", fireball, Schools(std::vector<DnDSpellSchools>{}),
       Letters(std::vector<std::string>{}), Levels(std::vector<std::int64_t>{}), Casters(ClassList{}), true},
      {"school in list", fireball, Schools{{DnDSpellSchools::evocation}}, {}, {}, {}, true},
      {"school not in list", fireball, Schools{{DnDSpellSchools::necromancy}}, {}, {}, {}, false},
      {"stored school parsed ignoring case",
       homeMadeSpell,
       Schools{{DnDSpellSchools::necromancy}},
       {},
       {},
       {},
       true},
      {"letter upper-cased", homeMadeSpell, {}, Letters{{"É"}}, {}, {}, true},
      {"other letter", fireball, {}, Letters{{"A", "B"}}, {}, {}, false},
      {"level in list", homeMadeSpell, {}, {}, Levels{{1, 2}}, {}, true},
      {"level not in list", fireball, {}, {}, Levels{{1, 2}}, {}, false},
      {"caster by name", homeMadeSpell, {}, {}, {}, Casters{{cleric, witch}}, true},
      {"no caster in filter", homeMadeSpell, {}, {}, {}, Casters{{wizard, cleric}}, false},
      {"built-in caster", fireball, {}, {}, {}, Casters{{wizard}}, true},
      {"a spell without casters passes any class filter", noCasters, {}, {}, {}, Casters{{cleric}}, true},
      {"every filter at once", fireball, Schools{{DnDSpellSchools::evocation}}, Letters{{"F"}}, Levels{{3}},
       Casters{{wizard}}, true},
  };
  for (const Case& example : cases)
    EXPECT_EQ(example.spell.matches(example.schools, example.letters, example.levels, example.casters),
              example.passes)
        << example.label;
}

TEST(UVLSpell, FilterRefusesAStoredSchoolThatNamesNoSchool) {
  ScopedStore store;
  // No filter is given, so the refusal can come from nothing but the unreadable school. The empty
  // text below is refused in the same way.
  EXPECT_FALSE(homeMadeUvlSpell(storedUvlSpell(store, "Odd", 1, "Chronomancy"))
                   .matches(std::nullopt, std::nullopt, std::nullopt, std::nullopt));
  EXPECT_FALSE(homeMadeUvlSpell(storedUvlSpell(store, "Blank", 1, "")).matches({}, {}, {}, {}));
}

// The spell has the default school and so passes the school check. With no first letter to
// compare, the filter for "A" is skipped instead of failing.
TEST(UVLSpell, EmptyNameHasTheEmptyLetterWhichPassesTheLetterFilter) {
  ScopedStore store;
  EXPECT_TRUE(
      homeMadeUvlSpell(storedUvlSpell(store, "", 1)).matches({}, std::vector<std::string>{"A"}, {}, {}));
}

TEST(UVLSpell, OrderByLevelThenName) {
  ScopedStore store;
  struct Case {
    UVLSpell lhs;
    UVLSpell rhs;
    bool before;
  };
  // Level decides first: Zap at level 0 comes before Fireball at level 3 despite its later name.
  // Bless and Magic Missile are both level 1, so there the name decides. Rows with swapped sides
  // and with equal names check that the order is strict.
  const std::vector<Case> cases{
      {builtInUvlSpell(DnDSpells::fireball), builtInUvlSpell(DnDSpells::bless), false},
      {builtInUvlSpell(DnDSpells::bless), builtInUvlSpell(DnDSpells::fireball), true},
      {builtInUvlSpell(DnDSpells::bless), builtInUvlSpell(DnDSpells::magicMissile), true},
      {builtInUvlSpell(DnDSpells::magicMissile), builtInUvlSpell(DnDSpells::bless), false},
      {builtInUvlSpell(DnDSpells::bless), homeMadeUvlSpell(storedUvlSpell(store, "Bless")),
       false}, // equal names
      {homeMadeUvlSpell(storedUvlSpell(store, "bless")), builtInUvlSpell(DnDSpells::bless),
       false},                                                                     // capitals first
      {builtInUvlSpell(std::nullopt), builtInUvlSpell(DnDSpells::fireBolt), true}, // no source: level -1
      {homeMadeUvlSpell(storedUvlSpell(store, "Zap", 0)), builtInUvlSpell(DnDSpells::fireball), true},
  };
  for (const Case& example : cases)
    EXPECT_EQ(orderByLevelAndName(example.lhs, example.rhs), example.before)
        << example.lhs.name() << " / " << example.rhs.name();
}

// Uses built-in spells alone and so needs no store. A spell without a source is not skipped but
// takes its place in the text as "error", and an empty list gives an empty string.
TEST(UVLSpell, NamesText) {
  EXPECT_EQ(spellNamesText({}), "");
  EXPECT_EQ(spellNamesText({builtInUvlSpell(DnDSpells::fireball), builtInUvlSpell(std::nullopt),
                            builtInUvlSpell(DnDSpells::bless)}),
            "Fireball, error, Bless");
}

} // namespace
