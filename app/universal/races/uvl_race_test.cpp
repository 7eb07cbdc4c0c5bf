/*
 * Checks built-in and stored races through the same public readers. Small builders insert rows
 * into a test's ScopedStore and wrap them as UVLRace values; a wrapper only points at its row, so
 * later setter calls show in the next read. Built-in races depend on the store as well, because
 * stored subraces can join them and change what a tiefling grants. List and look-up calls that use
 * the main queue deliver nothing until the test drains it. Other tests reopen the store or lock it
 * for writing to see what was really saved.
 */
#include "app/universal/races/uvl_race.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/races/vl_ability_boost.h"
#include "app/universal/stored_effects/linked_effect_writers.h"
#include "app/universal/stored_effects/rule_effect_writers.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_source.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDRaces;
using quorin::DnDSizes;
using quorin::DnDTags;
using testing::ScopedStore;
using Numbers = std::vector<std::int64_t>;
using Names = std::vector<std::string>;

// Sets the name alone, leaving each other field at its stored default. The row is not saved; tests
// that need it on disk save the context themselves.
CustomPRace* storedRace(ScopedStore& store, const std::string& name) {
  auto* race = store.context().insert<CustomPRace>();
  EXPECT_TRUE(race->setName(name).ok());
  return race;
}

UVLRace homeMadeUvlRace(CustomPRace* race) {
  return UVLRace{true, std::nullopt, race, {}};
}

UVLRace builtInUvlRace(DnDRaces race) {
  return UVLRace{false, race, nullptr, {}};
}

// With `isCustomRace` false the race name decides which built-in race the subrace joins; with true
// that name is ignored for built-in races.
CustomPSubrace* storedSubrace(ScopedStore& store, const std::string& name, const std::string& raceName,
                              bool isCustomRace = false) {
  auto* subrace = store.context().insert<CustomPSubrace>();
  EXPECT_TRUE(subrace->setName(name).ok());
  EXPECT_TRUE(subrace->setRaceName(raceName).ok());
  EXPECT_TRUE(subrace->setIsCustomRace(isCustomRace).ok());
  return subrace;
}

// Leaves the feature's type and effects unset; the export test, which needs both, adds them
// itself.
CustomPFeature* raceFeature(ScopedStore& store, const std::string& name, std::int16_t level) {
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName(name).ok());
  EXPECT_TRUE(feature->setLevel(level).ok());
  return feature;
}

// The type stays unset. Tests for built-in subraces set it to "subrace", while those for languages
// and features work with the name alone.
QuorinObject* raceReference(ScopedStore& store, const std::string& name) {
  auto* object = store.context().insert<QuorinObject>();
  EXPECT_TRUE(object->setName(name).ok());
  return object;
}

using velmora::testing::namesOf;
Names raceNames(const std::vector<std::shared_ptr<UVLRace>>& races) {
  Names names;
  for (const auto& race : races)
    names.push_back(race->name());
  return names;
}

// Queued completions run only here, so a test can first check that nothing has been delivered yet.
void drainRaceQueue() {
  platform::services::MainQueue::main().runUntilIdle();
}

// Field readers

TEST(UVLRace, MissingPayloadGivesFallbacks) {
  ScopedStore store;
  CustomPRace* deleted = storedRace(store, "Gone");
  EXPECT_TRUE(store.context().deleteObject(deleted).ok());
  // The three ways to lack a payload: a built-in wrapper without a case, a home-made one without
  // an entity, and one whose entity has been deleted.
  for (const UVLRace& race :
       {UVLRace{}, UVLRace{true, std::nullopt, nullptr, {}}, homeMadeUvlRace(deleted)}) {
    EXPECT_EQ(race.name(), "error");
    EXPECT_TRUE(race.color() == platform::graphics::Color::fromRgb255(240, 240, 240));
    EXPECT_TRUE(race.tags().empty());
    // The fallback is six zeros and not an empty list, so code that indexes by ability still finds
    // an entry.
    EXPECT_EQ(race.fixedAbilityBonuses(), Numbers(6, 0));
    // Zeros mean that there is no race to read. A race that exists but has no movement record
    // gives -1 six times instead.
    EXPECT_EQ(race.movementValues(), Numbers(6, 0));
    EXPECT_TRUE(race.sizes().empty());
    EXPECT_TRUE(race.languages().empty());
    EXPECT_FALSE(race.ageRange());
    EXPECT_TRUE(race.features().empty());
    EXPECT_TRUE(race.subraces(false).empty());
    EXPECT_EQ(race.abilityScoreIncreaseTexts(), "");
  }
  EXPECT_FALSE(homeMadeUvlRace(deleted).source());
  EXPECT_FALSE(homeMadeUvlRace(deleted).sourceType());
  EXPECT_EQ(UVLRace{}.sourceType(), quorin::DnDSourceType::canon); // built-in side, case or not
}

TEST(UVLRace, EqualAndHashedByTrimmedLowerCasedName) {
  ScopedStore store;
  const UVLRace elf = builtInUvlRace(DnDRaces::elf);
  // Lower-casing and trimming turn " Elf\n" into "elf", the same key as the built-in race's.
  const UVLRace stored = homeMadeUvlRace(storedRace(store, " Elf\n"));
  EXPECT_EQ(stored, elf);
  // Unordered containers need this: equal races with different hashes could both end up in one
  // set.
  EXPECT_EQ(std::hash<UVLRace>{}(stored), std::hash<UVLRace>{}(elf));
  // Only the ends are trimmed and the whole name counts, so a shared beginning is not enough.
  EXPECT_FALSE(homeMadeUvlRace(storedRace(store, "Elf kin")) == elf);
}

TEST(UVLRace, BuiltInRacesReadTheirRules) {
  const struct {
    DnDRaces race;
    std::int64_t speed;
    DnDSizes size;
    std::pair<std::int64_t, std::int64_t> ages;
    std::int64_t skillChoices;
  } cases[] = {
      {DnDRaces::dragonborn, 30, DnDSizes::medium, {15, 80}, 0},
      {DnDRaces::dwarf, 25, DnDSizes::medium, {50, 350}, 0},
      {DnDRaces::elf, 30, DnDSizes::medium, {100, 750}, 0},
      {DnDRaces::gnome, 25, DnDSizes::small, {40, 500}, 0},
      {DnDRaces::halfElf, 30, DnDSizes::medium, {20, 180}, 2},
      {DnDRaces::halfOrc, 30, DnDSizes::medium, {14, 75}, 0},
      {DnDRaces::halfling, 25, DnDSizes::small, {20, 150}, 0},
      {DnDRaces::human, 30, DnDSizes::medium, {18, 90}, 0},
      {DnDRaces::tiefling, 30, DnDSizes::medium, {18, 110}, 0},
  };
  ScopedStore store;
  for (const auto& c : cases) {
    const UVLRace race = builtInUvlRace(c.race);
    SCOPED_TRACE(race.name());
    // The built-in races here only walk, so the five other movement kinds read -1.
    EXPECT_EQ(race.movementValues(), (Numbers{c.speed, -1, -1, -1, -1, -1}));
    EXPECT_EQ(race.sizes(), std::vector<DnDSizes>{c.size});
    EXPECT_EQ(race.ageRange(), c.ages);
    EXPECT_EQ(race.numberOfSkillChoices(), c.skillChoices);
    // Joined with ||, so a single value among the four is enough to fail the check.
    EXPECT_FALSE(race.baseHeight() || race.baseWeight() || race.weightMultiplier() || race.sizeModifier());
    EXPECT_TRUE(race.weaponProficiencies().empty());
    const std::vector<UVLTag> tags = race.tags();
    // Has to stop the test when it fails, since `size() - 2` would wrap around on a shorter list.
    ASSERT_GE(tags.size(), 2u);
    EXPECT_EQ(tags[tags.size() - 2].tag, DnDTags::hardcodedContent);
    EXPECT_EQ(tags.back().tag, DnDTags::typeRaceSpecies);
    const auto source = race.source();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->book, quorin::DnDBooks::systemReferenceDocument);
    EXPECT_EQ(source->sourceType, quorin::DnDSourceType::canon);
    // Equal sizes show that no home-made language slips into a built-in race's list.
    EXPECT_EQ(race.languages().size(), race.standardLanguages().size());
  }
}

TEST(UVLRace, StoredNumbersGiveValuesOnlyWhenTheyMakeSense) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Lizardfolk");
  const UVLRace race = homeMadeUvlRace(stored);
  // The rows cover the borders. Equal ages of 30 and 30 make no range, nor does a high age of -1.
  // A weight of 0 or -1 counts as none, and a height needs both of its parts: 5 feet 0 inches and
  // 0 feet 6 inches both read as none.
  const struct {
    std::int16_t feet, inches;
    std::int64_t pounds, lowAge, highAge;
    bool hasHeight, hasWeight, hasAges;
  } cases[] = {
      {5, 0, 0, 30, 30, false, false, false},
      {5, 6, 120, 20, 200, true, true, true},
      {0, 6, -1, 20, -1, false, false, false},
  };
  // One wrapper serves all the rows, which works because each read goes back to the entity.
  for (const auto& c : cases) {
    EXPECT_TRUE(stored->setHeightFeet(c.feet).ok());
    EXPECT_TRUE(stored->setHeightInches(c.inches).ok());
    EXPECT_TRUE(stored->setWeightPounds(c.pounds).ok());
    EXPECT_TRUE(stored->setLowAge(c.lowAge).ok());
    EXPECT_TRUE(stored->setHighAge(c.highAge).ok());
    EXPECT_EQ(race.baseHeight().has_value(), c.hasHeight);
    EXPECT_EQ(race.baseWeight().has_value(), c.hasWeight);
    EXPECT_EQ(race.ageRange().has_value(), c.hasAges);
  }
  // The loop ends on a row without values, so good numbers are set once more before the exact
  // results are compared.
  EXPECT_TRUE(stored->setHeightFeet(5).ok());
  EXPECT_TRUE(stored->setHeightInches(6).ok());
  EXPECT_TRUE(stored->setWeightPounds(120).ok());
  EXPECT_TRUE(stored->setLowAge(20).ok());
  EXPECT_TRUE(stored->setHighAge(200).ok());
  EXPECT_EQ(race.baseHeight(), (std::pair<std::int64_t, std::int64_t>{5, 6}));
  EXPECT_EQ(race.baseWeight(), 120);
  EXPECT_EQ(race.ageRange(), (std::pair<std::int64_t, std::int64_t>{20, 200}));
}

TEST(UVLRace, SkillChoicesReadMinusOneAsNone) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Kenku");
  EXPECT_TRUE(stored->setNumSkillProf(-1).ok());
  EXPECT_EQ(homeMadeUvlRace(stored).numberOfSkillChoices(), 0);
  EXPECT_TRUE(stored->setNumSkillProf(2).ok());
  EXPECT_EQ(homeMadeUvlRace(stored).numberOfSkillChoices(), 2);
}

TEST(UVLRace, MovementOfAStoredRace) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Aarakocra");
  // No movement record has been attached yet, which reads as "none" for all six kinds.
  EXPECT_EQ(homeMadeUvlRace(stored).movementValues(), Numbers(6, -1));
  auto* movement = store.context().insert<CustomPMovement>();
  EXPECT_TRUE(movement->setSpeed(25).ok());
  EXPECT_TRUE(movement->setClimb(-1).ok());
  EXPECT_TRUE(movement->setFly(50).ok());
  EXPECT_TRUE(movement->setHover(-1).ok());
  EXPECT_TRUE(movement->setBurrow(-1).ok());
  EXPECT_TRUE(movement->setSwim(10).ok());
  EXPECT_TRUE(stored->setMovement(movement).ok());
  // The order is speed, climb, fly, hover, burrow, swim, so 50 stands third and 10 last.
  EXPECT_EQ(homeMadeUvlRace(stored).movementValues(), (Numbers{25, -1, 50, -1, -1, 10}));
}

TEST(UVLRace, ReadingSizesOfAnOlderRaceStoresMediumOnce) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Goliath");
  // Saved first, so that any change pending later can only come from reading the sizes.
  ASSERT_TRUE(CoreDataStack::saveContext());
  const UVLRace race = homeMadeUvlRace(stored);
  EXPECT_EQ(race.sizes(), std::vector<DnDSizes>{DnDSizes::medium});
  // The read above created this record; the test itself never set one.
  const VLCDFilterSize* repaired = stored->sizes();
  ASSERT_NE(repaired, nullptr);
  // The reader saved its own addition, as no save was called here after the read.
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_EQ(race.sizes(), std::vector<DnDSizes>{DnDSizes::medium});
  // The same pointer shows that the second read found the record and did not insert another.
  EXPECT_EQ(stored->sizes(), repaired);

  // Fetching from the reopened store shows that the record reached the disk and was not merely
  // held in memory.
  store.reopen();
  auto races = store.context().fetch<CustomPRace>(platform::store::FetchRequest("CustomPRace"));
  ASSERT_TRUE(races && races->size() == 1u);
  CustomPRace* reopened = races->front();
  ASSERT_NE(reopened->sizes(), nullptr);
  EXPECT_EQ(toSizes(*reopened->sizes()), std::vector<DnDSizes>{DnDSizes::medium});

  // Once the record exists its flags alone count: with medium off and two others on, medium does
  // not come back as a default.
  auto* flags = reopened->sizes();
  EXPECT_TRUE(flags->setMedium(false).ok());
  EXPECT_TRUE(flags->setSmall(true).ok());
  EXPECT_TRUE(flags->setLarge(true).ok());
  EXPECT_EQ(homeMadeUvlRace(reopened).sizes(), (std::vector<DnDSizes>{DnDSizes::small, DnDSizes::large}));
}

TEST(UVLRace, SizesRepairThatCannotBeSavedIsKeptForTheNextSave) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Goliath");
  // The race must be on disk before the lock is taken, so that the sizes record is the only thing
  // left to save.
  ASSERT_TRUE(CoreDataStack::saveContext());
  platform::foundation::LogCapture log;
  testing::WriteLock lock(store.path());
  // Without the lock the save would succeed and the checks below would be testing something else.
  ASSERT_TRUE(lock.isHeld());

  // The caller gets medium even though the save behind it fails.
  EXPECT_EQ(homeMadeUvlRace(stored).sizes(), std::vector<DnDSizes>{DnDSizes::medium});
  // A single line means that the read tried to save once and logged the failure.
  ASSERT_EQ(log.lines().size(), 1u);
  // `rfind` with position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(log.lines()[0].rfind("Unresolved error ", 0), 0u) << log.lines()[0];
  // The new record stays pending in the context instead of being rolled back.
  EXPECT_TRUE(store.context().hasChanges());
  ASSERT_NE(stored->sizes(), nullptr);

  lock.release();
  // An ordinary save after the lock is gone picks up the pending record.
  EXPECT_TRUE(CoreDataStack::saveContext());
  store.reopen();
  auto races = store.context().fetch<CustomPRace>(platform::store::FetchRequest("CustomPRace"));
  ASSERT_TRUE(races && races->size() == 1u);
  EXPECT_NE(races->front()->sizes(), nullptr);
}

TEST(UVLRace, TieflingLosesItsIntelligenceBonusAndLegacyToAHomeMadeSubrace) {
  ScopedStore store;
  const UVLRace tiefling = builtInUvlRace(DnDRaces::tiefling);
  // Both reference values are taken before the subrace is inserted, because the same wrapper gives
  // different answers afterwards.
  const Numbers framework = DnDRaces(DnDRaces::tiefling).freeStatBonuses();
  const Names frameworkFeatures = namesOf(tiefling.features());
  EXPECT_EQ(tiefling.fixedAbilityBonuses(), framework);
  // Index 3 is intelligence, counted from strength at 0. It must not be zero already, or its loss
  // could not be seen.
  ASSERT_NE(framework[3], 0);
  EXPECT_NE(std::ranges::find(frameworkFeatures, "Infernal Legacy (Darkness)"), frameworkFeatures.end());

  // Adding the row is enough: `tiefling` is left untouched and meets the subrace at its next read.
  storedSubrace(store, "Asmodeus", "Tiefling");
  Numbers expected = framework;
  expected[3] = 0;
  EXPECT_EQ(tiefling.fixedAbilityBonuses(), expected);
  // The expected list is filtered by name, while the code under test filters by feature case.
  // Comparing whole lists also shows that the rest keep their order.
  Names kept;
  for (const std::string& name : frameworkFeatures)
    if (!name.starts_with("Infernal Legacy")) kept.push_back(name);
  EXPECT_EQ(namesOf(tiefling.features()), kept);
}

TEST(UVLRace, IncreaseTextsStartWithTheFirstNonEmptyPart) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Changeling");
  quorin::VLSEAbilityScore distribute(quorin::DnDSpecialEffectType::distributePoints);
  distribute.i1 = 2;
  distribute.i2 = 1;
  EXPECT_TRUE(stored->addToAbilityScoreSelections(storedEffect(distribute)).ok());
  const UVLRace race = homeMadeUvlRace(stored);
  ASSERT_EQ(race.abilityBoosts().size(), 1u);
  // All fixed bonuses are zero here, and the text still starts without a stray ", ".
  EXPECT_EQ(race.abilityScoreIncreaseTexts(), "+2 to any stat");
  EXPECT_TRUE(stored->setChrBonus(1).ok());
  // Once there is a fixed bonus it comes before the boost, although it was set later.
  EXPECT_EQ(race.abilityScoreIncreaseTexts(), "+1 CHR, +2 to any stat");
}

TEST(UVLRace, WeaponNamesKeepTheirOrderAndDropUnknownOnes) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Bugbear");
  // The empty entry between the commas and the unknown "Laser Rifle" are both dropped, without
  // stopping the names around them from being read.
  EXPECT_TRUE(stored->setSimpleWep("Club, , Dagger, Laser Rifle").ok());
  EXPECT_TRUE(stored->setMartialWep("Longsword").ok());
  const auto weapons = homeMadeUvlRace(stored).weaponProficiencies();
  Names names;
  for (const auto& weapon : weapons)
    names.push_back(weapon.proper());
  // Simple weapons come ahead of martial ones, each group in the order of its text.
  EXPECT_EQ(names, (Names{"Club", "Dagger", "Longsword"}));
}

TEST(UVLRace, LanguagesListStoredOnesBeforeNamedBuiltInOnes) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Kobold");
  EXPECT_TRUE(stored->addToStdLanguages(raceReference(store, "Draconic")).ok());
  // Resolves to no language, so three rows are attached but only two languages come back.
  EXPECT_TRUE(stored->addToStdLanguages(raceReference(store, "Nonsense")).ok());
  auto* language = store.context().insert<CustomPLanguage>();
  EXPECT_TRUE(language->setName("Yipyak").ok());
  EXPECT_TRUE(stored->addToCustomLanguages(language).ok());
  const UVLRace race = homeMadeUvlRace(stored);
  const std::vector<UVLLanguage> languages = race.languages();
  ASSERT_EQ(languages.size(), 2u);
  // Yipyak was attached last and still comes first: the kind of language decides, not the order of
  // adding.
  EXPECT_EQ(languages[0].name(), "Yipyak");
  EXPECT_EQ(languages[1].name(), "Draconic");
  EXPECT_EQ(race.standardLanguages(), std::vector<quorin::DnDLanguages>{quorin::DnDLanguages::draconic});
}

TEST(UVLRace, DiceAreReadOnlyWhenValid) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Firbolg");
  auto* dice = store.context().insert<VLCDDice>();
  // Two dice of ten faces with a base of 0, a valid roll.
  EXPECT_TRUE(dice->setNum(2).ok());
  EXPECT_TRUE(dice->setType(10).ok());
  EXPECT_TRUE(dice->setBase(0).ok());
  EXPECT_TRUE(stored->setWeightMultiplier(dice).ok());
  const auto weight = homeMadeUvlRace(stored).weightMultiplier();
  ASSERT_TRUE(weight);
  EXPECT_EQ(weight->num, 2);
  EXPECT_EQ(weight->type, 10);
  // The lowest 16-bit value marks a base that was never set. The roll stays valid without it,
  // because the dice still have faces.
  EXPECT_TRUE(dice->setBase(-32768).ok());
  ASSERT_TRUE(homeMadeUvlRace(stored).weightMultiplier());
  EXPECT_FALSE(homeMadeUvlRace(stored).weightMultiplier()->base) << "the never-set marker is no base";
  EXPECT_TRUE(dice->setType(0).ok());
  EXPECT_FALSE(homeMadeUvlRace(stored).weightMultiplier()) << "no faces and no base is no roll";
  // A base of 0 does not rescue dice without faces, so the result is still null.
  EXPECT_TRUE(dice->setBase(0).ok());
  EXPECT_FALSE(homeMadeUvlRace(stored).weightMultiplier());
  // No dice record was ever attached for this one, which also reads as null.
  EXPECT_FALSE(homeMadeUvlRace(stored).sizeModifier());
}

TEST(UVLRace, AsObjectCarriesTheRace) {
  UVLRace race = builtInUvlRace(DnDRaces::gnome);
  const UVLObjectPtr object = race.asObject();
  EXPECT_EQ(object->type, UVLType::race);
  ASSERT_TRUE(object->race);
  EXPECT_EQ(object->race->name(), "Gnome");
  // Only the race slot may be filled; the two others checked here have to stay empty.
  EXPECT_FALSE(object->subrace || object->background);
}

// Features and subraces

TEST(UVLRace, HomeMadeFeaturesComeWithoutLevelFirstThenByLevelAndName) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Tortle");
  // One reference names a built-in feature and the next names none. The second is logged and left
  // out, so five features remain of the six attached.
  EXPECT_TRUE(stored->addToStdFeatures(raceReference(store, "Rage")).ok());
  EXPECT_TRUE(stored->addToStdFeatures(raceReference(store, "No Such Feature")).ok());
  for (auto [name, level] : {std::pair{"Keen Senses", 0}, {"Shell", 3}, {"apple", 3}, {"Banana", 3}})
    EXPECT_TRUE(stored->addToFeatures(raceFeature(store, name, static_cast<std::int16_t>(level))).ok());
  // Has to be in place before `features` is called, since the failed look-up is logged during that
  // read.
  platform::foundation::LogCapture log;
  const UVLFeatureContainerList features = homeMadeUvlRace(stored).features();
  // The level 0 feature leads. Among the three at level 3 the capitals sort before small letters,
  // so "apple" comes after "Shell".
  EXPECT_EQ(namesOf(features), (Names{"Keen Senses", "Rage", "Banana", "Shell", "apple"}));
  EXPECT_TRUE(log.contains("failed to find"));
  // The parent is stamped on the built-in Rage as well as on the race's own features.
  for (const auto& feature : features) {
    EXPECT_EQ(feature->parentName, "Tortle");
    EXPECT_EQ(feature->parentType, UVLType::race);
  }
  EXPECT_EQ(features[0]->type, quorin::DnDFeatureType::noLevelFeature);
  EXPECT_EQ(features[1]->type, quorin::DnDFeatureType::leveledFeature);
}

TEST(UVLRace, FeaturesAreNotCachedByReading) {
  ScopedStore store;
  const UVLRace dwarf = builtInUvlRace(DnDRaces::dwarf);
  EXPECT_FALSE(dwarf.features().empty());
  EXPECT_TRUE(dwarf.cacheFeatures.empty());
  UVLRace cached = dwarf;
  // A cache of one entry is planted so that its use can be told apart: a count of 1 below shows
  // that it was returned as it stands.
  cached.cacheFeatures = {dwarf.features().front()};
  EXPECT_EQ(cached.features().size(), 1u);
}

TEST(UVLRace, SubracesOfABuiltInRaceTakeMatchingStoredOnes) {
  ScopedStore store;
  // The lower-case "elf" still designates the built-in race.
  storedSubrace(store, "Drow", "elf");
  // Marked as belonging to a home-made race, so it stays out although the name fits.
  storedSubrace(store, "Sea Elf", "Elf", /*isCustomRace=*/true);
  storedSubrace(store, "Mystery", "Nobody");
  Names names;
  for (const auto& subrace : builtInUvlRace(DnDRaces::elf).subraces(false))
    names.push_back(subrace->name());
  // Drow joins the built-in High Elf, and the two are sorted by name. "Mystery" names no known
  // race and is missing.
  EXPECT_EQ(names, (Names{"Drow", "High Elf"}));
}

TEST(UVLRace, CachingSubracesStampsTheirFeatures) {
  ScopedStore store;
  const auto subraces = builtInUvlRace(DnDRaces::dwarf).subraces(true);
  ASSERT_EQ(subraces.size(), 1u);
  EXPECT_EQ(subraces[0]->name(), "Hill Dwarf");
  ASSERT_FALSE(subraces[0]->cacheFeatures.empty());
  for (const auto& feature : subraces[0]->cacheFeatures) {
    // The parent is the subrace itself and not the dwarf above it.
    EXPECT_EQ(feature->parentName, "Hill Dwarf");
    EXPECT_EQ(feature->parentType, UVLType::subrace);
    EXPECT_FALSE(feature->parentLevel);
  }
  // Asked for without caching, the same subrace arrives with an empty cache.
  EXPECT_TRUE(builtInUvlRace(DnDRaces::dwarf).subraces(false)[0]->cacheFeatures.empty());
}

TEST(UVLRace, SubracesOfAHomeMadeRaceAreItsOwnThenTheBuiltInOnesItNames) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Planetouched");
  // Needs no race name, because this link to the stored race is what makes it one of its subraces.
  EXPECT_TRUE(stored->addToCustomSubraces(storedSubrace(store, "Zephyr", "", true)).ok());
  auto* named = raceReference(store, "Lightfoot");
  EXPECT_TRUE(named->setType("subrace").ok());
  EXPECT_TRUE(stored->addToStdSubraces(named).ok());
  auto* unknown = raceReference(store, "Nobody");
  EXPECT_TRUE(unknown->setType("subrace").ok());
  EXPECT_TRUE(stored->addToStdSubraces(unknown).ok());
  Names names;
  for (const auto& subrace : homeMadeUvlRace(stored).subraces(false))
    names.push_back(subrace->name());
  // Zephyr is collected first, but the final sort by name puts Lightfoot ahead. "Nobody" resolves
  // to nothing and is dropped.
  EXPECT_EQ(names, (Names{"Lightfoot", "Zephyr"}));
}

// Lists, look-ups and detail text

TEST(UVLRace, ListsMergeBuiltInAndStoredRacesByName) {
  ScopedStore store;
  storedRace(store, "elf");
  storedRace(store, "Elf");
  storedRace(store, "Aasimar");
  EXPECT_TRUE(UVLRace::allRaces(false, false, false).empty());
  const auto races = UVLRace::allRaces(true, true, false);
  const Names names = raceNames(races);
  // Nine built-in races and three stored ones. Equal names are not merged.
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), "Aasimar");
  // The small "elf" sorts after every capitalised name, so it ends the list far from "Elf".
  EXPECT_EQ(names.back(), "elf");
  // `find` stops at the first "Elf", which has to be the built-in one; the stored one follows
  // directly.
  const auto elf = std::ranges::find(names, "Elf") - names.begin();
  EXPECT_FALSE(races[elf]->isCustom);
  EXPECT_EQ(names[elf + 1], "Elf");
  EXPECT_TRUE(races[elf + 1]->isCustom);
  EXPECT_EQ(raceNames(UVLRace::allRaces(false, true, false)), (Names{"Aasimar", "Elf", "elf"}));
}

TEST(UVLRace, ListWithFeaturesCachesStampedFeatures) {
  ScopedStore store;
  for (const auto& race : UVLRace::allRaces(true, false, true)) {
    SCOPED_TRACE(race->name());
    EXPECT_EQ(race->cacheFeatures.size(), race->features().size());
    // Preparing a feature for the cache stamps the race's own name on it as parent.
    for (const auto& feature : race->cacheFeatures)
      EXPECT_EQ(feature->parentName, race->name());
  }
}

TEST(UVLRace, ListLaterFetchesNowAndDeliversOnALaterTurn) {
  ScopedStore store;
  storedRace(store, "Aasimar");
  // An optional tells "not delivered yet" from "delivered an empty list".
  std::optional<Names> delivered;
  UVLRace::getAllRaces(true, true, false, [&](auto races) { delivered = raceNames(races); });
  storedRace(store, "Zzz"); // not fetched: the fetch ran within the call
  EXPECT_FALSE(delivered);
  drainRaceQueue();
  ASSERT_TRUE(delivered);
  // Nine built-in races plus Aasimar make ten; "Zzz" would have made eleven.
  EXPECT_EQ(delivered->size(), 10u);
  EXPECT_EQ(delivered->front(), "Aasimar");

  std::optional<Names> none;
  UVLRace::getAllRaces(false, false, false, [&](auto races) { none = raceNames(races); });
  drainRaceQueue();
  // With nothing to include, the completion still runs and receives an empty list.
  EXPECT_EQ(none, Names{});
}

TEST(UVLRace, LookupsTrimAndIgnoreCase) {
  ScopedStore store;
  const auto races = UVLRace::allRaces(true, false, false);
  // The outer optional shows whether the completion ran, the inner pointer whether a race was
  // found.
  std::optional<std::shared_ptr<UVLRace>> one;
  UVLRace::getRace("  ELF  ", races, [&](std::shared_ptr<UVLRace> race) { one = race; });
  std::optional<std::shared_ptr<UVLRace>> missing;
  // Names are compared whole, so "Orc" does not find "Half-Orc".
  UVLRace::getRace("Orc", races, [&](std::shared_ptr<UVLRace> race) { missing = race; });
  std::optional<Names> many;
  UVLRace::getRaces({"Human", "Orc", "Dwarf", "human"}, races, [&](auto found) { many = raceNames(found); });
  EXPECT_FALSE(one || missing || many);
  drainRaceQueue();
  ASSERT_TRUE(one && *one);
  EXPECT_EQ((*one)->name(), "Elf");
  ASSERT_TRUE(missing);
  EXPECT_EQ(*missing, nullptr);
  // The results follow the names asked for and not the sorted list; the miss leaves no gap, and
  // "human" finds the same race again.
  EXPECT_EQ(many, (Names{"Human", "Dwarf", "Human"}));
}

// Export, detail text and self-test summary

TEST(UVLRace, ExportOfARaceWithoutLinkedFeaturesCarriesNothing) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Owlin");
  // A feature of the race that leads to no other. An export lists only features that are led to,
  // so "Flight" itself is not among them.
  EXPECT_TRUE(stored->addToFeatures(raceFeature(store, "Flight", 1)).ok());
  EXPECT_FALSE(homeMadeUvlRace(stored).customFeaturesForExport());
  EXPECT_FALSE(homeMadeUvlRace(stored).customSpellsOfFeatures());
  // A built-in race gives none whatever its features are, because it has no stored entity.
  EXPECT_FALSE(builtInUvlRace(DnDRaces::elf).customFeaturesForExport());
  EXPECT_FALSE(builtInUvlRace(DnDRaces::elf).customSpellsOfFeatures());
}

TEST(UVLRace, DetailTextOfABareHomeMadeRaceIsTheAdditionalInformation) {
  ScopedStore store;
  CustomPRace* stored = storedRace(store, "Plain");
  // A description of nothing but white space counts as blank and is shown as "None".
  EXPECT_TRUE(stored->setCustomDescription(" \n ").ok());
  EXPECT_EQ(homeMadeUvlRace(stored).descriptionSections(true), "Additional Information\r\nNone");
  // Only the heading is wrapped when the text is not plain; the body is the same in both forms.
  EXPECT_EQ(homeMadeUvlRace(stored).descriptionSections(false),
            "<medium>Additional Information</medium>\r\nNone");
  EXPECT_TRUE(stored->setCustomDescription("Tall folk.").ok());
  EXPECT_EQ(homeMadeUvlRace(stored).descriptionSections(true), "Additional Information\r\nTall folk.");
}

TEST(UVLRace, DetailTextOfABuiltInRaceListsFeaturesThenTraits) {
  ScopedStore store;
  const UVLRace human = builtInUvlRace(DnDRaces::human);
  // Built from the features' own texts, so what is really checked is the order and the blank line
  // between sections.
  std::string expected;
  for (const auto& feature : human.features())
    expected += feature->descriptionSections(true, true, false, true) + "\r\n\r\n";
  expected += "Additional Information\r\n" + DnDRaces(DnDRaces::human).raceDescription();
  EXPECT_EQ(human.descriptionSections(true), expected);
  // The comparison above takes the description from the framework on both sides; this line pins
  // down some of its actual words.
  EXPECT_TRUE(expected.find("Additional Information\r\nAge : Humans reach adulthood") != std::string::npos);
}

TEST(UVLRace, SummaryCountsFeaturesSubracesAndNoSpellTable) {
  ScopedStore store;
  const ContentSummary dwarf = builtInUvlRace(DnDRaces::dwarf).contentSummary();
  EXPECT_EQ(dwarf.name, "Dwarf");
  EXPECT_EQ(dwarf.featureCount, static_cast<std::int64_t>(builtInUvlRace(DnDRaces::dwarf).features().size()));
  EXPECT_EQ(dwarf.subCount, 1);
  EXPECT_EQ(dwarf.subNames, Names{"Hill Dwarf"});
  // A race has no spell table, and the two fields for custom spell lists stay unset rather than
  // zero or empty.
  EXPECT_FALSE(dwarf.hasSpellTable);
  EXPECT_FALSE(dwarf.customSpellListCount);
  EXPECT_FALSE(dwarf.customSpellListNames);

  const ContentSummary human = builtInUvlRace(DnDRaces::human).contentSummary();
  // Without subraces the count is 0 and the list of names is present but empty.
  EXPECT_EQ(human.subCount, 0);
  EXPECT_EQ(human.subNames, Names{});
}

TEST(UVLRace, SummaryPutsFeaturesWithoutLevelFirst) {
  ScopedStore store;
  const ContentSummary tiefling = builtInUvlRace(DnDRaces::tiefling).contentSummary();
  ASSERT_FALSE(tiefling.features.empty());
  // The entries are pairs of level and name, so sorting them puts the level first and the name
  // second.
  EXPECT_TRUE(std::ranges::is_sorted(tiefling.features));
  EXPECT_EQ(tiefling.features.back(),
            (std::pair<std::int64_t, std::string>{5, "Infernal Legacy (Darkness)"}));
  // A feature without a level is recorded with 0, which places it at the front.
  EXPECT_EQ(tiefling.features.front().first, 0);
}

TEST(UVLRace, ExportNamesAStoredSpellOnceThoughRaceAndSubraceBothGrantIt) {
  ScopedStore store;
  auto* hex = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(hex->setName("Hex").ok());
  auto* bolt = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(bolt->setName("Bolt").ok());
  // Builds a feature whose spell effect refers to stored spells, the link that an export follows.
  const auto featureNaming = [&](const std::string& name, std::vector<CustomPSpell*> spells) {
    CustomPFeature* feature = raceFeature(store, name, 1);
    EXPECT_TRUE(feature->setType("leveledFeature").ok());
    auto* effects = store.context().insert<CustomPEffects>();
    EXPECT_TRUE(feature->setEffects(effects).ok());
    VLSESpells effect(true);
    effect.type = quorin::DnDSpecialEffectType::select;
    for (CustomPSpell* spell : spells)
      effect.customSpells.push_back(UVLSpell{true, std::nullopt, spell});
    EXPECT_TRUE(effects->addToSpells(storedEffect(effect)).ok());
    return feature;
  };
  CustomPRace* stored = storedRace(store, "Witchkin");
  EXPECT_TRUE(stored->addToFeatures(featureNaming("Witch Sight", {hex})).ok());
  CustomPSubrace* subrace = storedSubrace(store, "Hexborn", "", true);
  EXPECT_TRUE(subrace->addToFeatures(featureNaming("Hex Blood", {bolt, hex})).ok());
  EXPECT_TRUE(stored->addToCustomSubraces(subrace).ok());
  // The race's feature gives Hex and the subrace's gives Bolt and Hex. Hex keeps its first place
  // and the second mention is dropped, which leaves Hex, Bolt.
  EXPECT_EQ(homeMadeUvlRace(stored).customSpellsOfFeatures(), (std::vector<CustomPSpell*>{hex, bolt}));
}

} // namespace
} // namespace velmora
