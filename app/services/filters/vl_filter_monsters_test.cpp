/*
 * Checks the stored monster filter through a full round trip and the filtering itself on small
 * monster lists. The storage tests load a VLFilterMonsters, save flag lists and read them back as
 * labels or values; the filtering tests mostly skip the stored filter and hand options straight to
 * the static applyFilter. Each test opens its own ScopedStore before it touches a filter or a
 * monster, because both live in the shared CoreDataStack context. Expected lists are compared in
 * order, so sorting is tested along with filtering.
 */
#include "app/services/filters/vl_filter_monsters.h"

#include "app/services/filters/filter_option_lists.h"
#include "app/services/filters/testing/chosen_flags.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/monsters/testing/stored_monsters.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "framework/data/monsters/dnd_monster.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

using velmora::testing::only;
// Every list has its full length, so a save writes each block and clears what an earlier save
// chose. An empty list would leave the old flags in place instead.
MonsterFilterChoices noMonsterChosen() {
  return {true,
          true,
          std::vector<bool>(36),
          std::vector<bool>(35),
          std::vector<bool>(25),
          std::vector<bool>(6),
          std::vector<bool>(9),
          std::vector<bool>(4)};
}

// Loading finishes before the call returns, so the returned filter already has its stored record
// attached; the listed monsters are ignored. The record belongs to the open store, so the filter
// must not be used past a reopen.
VLFilterMonsters loadedMonsterFilter() {
  VLFilterMonsters filter;
  filter.getMainFilterManager([](const UVLObjectList&) {});
  return filter;
}

// Derives the expected labels from the enum, sorted by plain string comparison. "Other" is added
// after the sort because it has to stay at the last position, 24, whatever the type names are.
std::vector<std::string> raceLabels() {
  std::vector<std::string> names;
  for (const quorin::DnDMonsterRaces race : quorin::DnDMonsterRaces::allCases())
    names.push_back(race.proper());
  std::ranges::sort(names);
  names.emplace_back("Other");
  return names;
}

// One block of the alert: its flag list in the choices, its labels in the display options and the
// labels the alert shows, in option order.
struct Block {
  const char* name;
  // Pointers to members let one loop set the flags and read the labels of whichever block it is
  // handed.
  std::vector<bool> MonsterFilterChoices::*flags;
  std::vector<std::string> MonsterFilterDisplayOptions::*labels;
  std::vector<std::string> options;
};

// Size, alignment and origin are spelled out by hand, so a change of their order or wording in the
// filter fails the test. The name and rating labels come from the shared option lists and would
// follow such a change.
std::vector<Block> blocks() {
  return {
      {"name", &MonsterFilterChoices::alphabet, &MonsterFilterDisplayOptions::alphabet, filterAlphabet()},
      {"challenge rating", &MonsterFilterChoices::challengeRatings,
       &MonsterFilterDisplayOptions::challengeRatings, filterChallengeRatings()},
      {"type", &MonsterFilterChoices::races, &MonsterFilterDisplayOptions::races, raceLabels()},
      {"size",
       &MonsterFilterChoices::sizes,
       &MonsterFilterDisplayOptions::sizes,
       {"Tiny", "Small", "Medium", "Large", "Huge", "Gargantuan"}},
      {"alignment",
       &MonsterFilterChoices::alignments,
       &MonsterFilterDisplayOptions::alignments,
       {"Lawful Good", "Neutral Good", "Chaotic Good", "Lawful Neutral", "True Neutral", "Chaotic Neutral",
        "Lawful Evil", "Neutral Evil", "Chaotic Evil"}},
      {"origin",
       &MonsterFilterChoices::sources,
       &MonsterFilterDisplayOptions::sources,
       {"Canon", "Unearthed Arcana", "Homebrew", "Quorin"}},
  };
}

// Saves one flag at a time, 115 saves over the six blocks, and expects exactly that option's label
// back. A setter or getter wired to a neighbouring option shows up as a wrong, missing or extra
// label.
TEST(VLFilterMonstersTest, EveryFlagOfEveryBlockReadsBackAsTheOptionItWasWrittenFor) {
  ScopedStore store;
  VLFilterMonsters filter = loadedMonsterFilter();
  for (const Block& block : blocks()) {
    for (std::size_t position = 0; position < block.options.size(); ++position) {
      MonsterFilterChoices choices = noMonsterChosen();
      choices.*block.flags = only(block.options.size(), position);
      filter.save(choices);
      const auto display = filter.displayOptions();
      ASSERT_TRUE(display.has_value());
      EXPECT_EQ((*display).*block.labels, std::vector<std::string>{block.options[position]})
          << block.name << " option " << position;
      // The smallest block has four options, so a single flag is always a partial choice and must
      // make the filter active.
      EXPECT_TRUE(filter.isActive()) << block.name;
    }
  }
}

// The first filter sits in an inner scope so that its pointer into the store is gone before the
// store is reopened.
TEST(VLFilterMonstersTest, ChoicesAndDirectionsSurviveARestart) {
  ScopedStore store;
  {
    VLFilterMonsters filter = loadedMonsterFilter();
    MonsterFilterChoices choices = noMonsterChosen();
    choices.alphabeticalForward = false;
    choices.challengeRatingForward = false;
    // Position 4 of the six sizes is huge. Position 34 is the last rating option, "> 30", which
    // has no number of its own: it must come back as greaterThanThirty with the list of ratings
    // left empty.
    choices.sizes = only(6, 4);
    choices.challengeRatings = only(35, 34);
    filter.save(choices);
  }
  store.reopen();
  VLFilterMonsters filter = loadedMonsterFilter();
  const auto options = filter.filterOptions();
  ASSERT_TRUE(options.has_value());
  EXPECT_FALSE(options->alphabeticalForward);
  EXPECT_FALSE(options->challengeRatingForward);
  EXPECT_EQ(options->sizes, std::vector<quorin::DnDSizes>{quorin::DnDSizes::huge});
  EXPECT_TRUE(options->greaterThanThirty);
  EXPECT_TRUE(options->challengeRatings.empty());
}

TEST(VLFilterMonstersTest, ASaveRefusedForAMissingRecordWritesNothing) {
  ScopedStore store;
  VLFilterMonsters filter = loadedMonsterFilter();
  // The deletion is saved at once. Left pending, it would itself count as a change and the
  // hasChanges check below could not tell it from a half-done save.
  ASSERT_TRUE(store.context().deleteObject(filter.saved->size()).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());

  MonsterFilterChoices choices = noMonsterChosen();
  // Origin and name still have their records and could be written. That both stay empty afterwards
  // shows the missing size record is found before the first flag is set.
  choices.sources = only(4, 0);
  choices.alphabet = only(36, 0);
  choices.sizes = only(6, 0);
  platform::foundation::LogCapture log;
  filter.save(choices);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no size filter exists"});
  // Nothing half-written waits for an unrelated save to store it.
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_TRUE(filter.displayOptions()->sources.empty());
  EXPECT_TRUE(filter.displayOptions()->alphabet.empty());
}

// The second save passes 24 type flags where 25 are needed, all true. The block must be skipped as
// a whole, keeping "Other" from the first save, while the size block of the same call is still
// written.
TEST(VLFilterMonstersTest, AShortFlagListLeavesItsBlockAlone) {
  ScopedStore store;
  VLFilterMonsters filter = loadedMonsterFilter();
  MonsterFilterChoices choices = noMonsterChosen();
  choices.races = only(25, 24);
  filter.save(choices);
  choices.races = std::vector<bool>(24, true);
  choices.sizes = only(6, 0);
  filter.save(choices);
  EXPECT_EQ(filter.displayOptions()->races, std::vector<std::string>{"Other"});
  EXPECT_EQ(filter.displayOptions()->sizes, std::vector<std::string>{"Tiny"});
}

TEST(VLFilterMonstersTest, NothingOrEverythingChosenIsInactiveWhateverTheDirections) {
  ScopedStore store;
  // A filter that was never loaded has no stored record: it counts as inactive and has no labels
  // to show.
  VLFilterMonsters unloaded;
  EXPECT_FALSE(unloaded.isActive());
  EXPECT_FALSE(unloaded.displayOptions().has_value());

  VLFilterMonsters filter = loadedMonsterFilter();
  // Choosing every option lets the same monsters through as choosing none, so neither counts as
  // active. Both directions are reversed here because they change only the order, not which
  // monsters are kept.
  MonsterFilterChoices everything{false,
                                  false,
                                  std::vector<bool>(36, true),
                                  std::vector<bool>(35, true),
                                  std::vector<bool>(25, true),
                                  std::vector<bool>(6, true),
                                  std::vector<bool>(9, true),
                                  std::vector<bool>(4, true)};
  filter.save(everything);
  EXPECT_FALSE(filter.isActive());
  MonsterFilterChoices none = noMonsterChosen();
  none.alphabeticalForward = false;
  filter.save(none);
  EXPECT_FALSE(filter.isActive());
}

// Home-made monsters, built here so that each test states the facts it filters on.
struct MonsterRow {
  const char* name;
  double challengeRating;
  // Type, size and alignment are stored as free text, so a row may hold a word that matches no
  // option, such as "shapeless".
  const char* race;
  const char* size;
  const char* alignment;
  // Null leaves the monster without a source record, which is a different case from a source with
  // an unknown type.
  const char* sourceType;
};

// Inserts a stored monster for each row and wraps it as a home-made one, keeping the row order.
// The wrappers point at the stored records, so the list is usable only while the test's store is
// open.
UVLMonsterList monstersOf(const std::vector<MonsterRow>& rows) {
  UVLMonsterList monsters;
  for (const MonsterRow& row : rows) {
    CustomPMonster* stored = testing::insertMonster(row.name);
    EXPECT_TRUE(stored->setChallengeRating(row.challengeRating).ok());
    EXPECT_TRUE(stored->setRace(std::string(row.race)).ok());
    EXPECT_TRUE(stored->setSize(std::string(row.size)).ok());
    EXPECT_TRUE(stored->setAlignment(std::string(row.alignment)).ok());
    // The null test must come first, since a std::string cannot be built from a null pointer.
    if (row.sourceType != nullptr) {
      auto* source = CoreDataStack::persistentContainer().viewContext().insert<VLCDSource>();
      EXPECT_TRUE(source->setSourceType(std::string(row.sourceType)).ok());
      EXPECT_TRUE(stored->setSource(source).ok());
    }
    auto monster = std::make_shared<UVLMonster>();
    monster->isCustom = true;
    monster->customMonster = stored;
    monsters.push_back(monster);
  }
  return monsters;
}

// The callback fills a local vector by reference, which works because applyFilter calls it before
// returning. Names are compared instead of pointers, as filtering hands out new monster objects.
std::vector<std::string> monsterNamesAfter(const std::optional<MonsterFilterOptions>& options,
                                           const UVLMonsterList& monsters) {
  std::vector<std::string> names;
  VLFilterMonsters::applyFilter(options, monsters, [&names](const UVLObjectList& objects) {
    for (const UVLObjectPtr& object : objects)
      names.push_back(object->monster->name());
  });
  return names;
}

// Gives 34 numbers, four up to one half and then 1 to 30; "> 30" is the 35th option and is held in
// a flag. The fractions are exact in binary, so comparing them for equality is reliable.
std::vector<double> listedRatings() {
  std::vector<double> ratings{0, 0.125, 0.25, 0.5};
  for (int rating = 1; rating <= 30; ++rating)
    ratings.push_back(rating);
  return ratings;
}

// Holds the 24 named types and not "Other", so on its own it is a partial choice.
std::vector<quorin::DnDMonsterRaces> everyRace() {
  std::vector<quorin::DnDMonsterRaces> races;
  for (const quorin::DnDMonsterRaces race : quorin::DnDMonsterRaces::allCases())
    races.push_back(race);
  return races;
}

TEST(VLFilterMonstersTest, BlocksKeepExactlyTheMonstersTheyShould) {
  ScopedStore store;
  // The rows are out of sorted order and carry the edge cases: a lower-case name, a leading digit,
  // an accent, a rating above 30, and one monster with an unlisted rating, an unknown type and no
  // source.
  const UVLMonsterList monsters = monstersOf({
      {"ant", 0.125, "beast", "tiny", "unaligned", "homebrew"},
      {"Bone Lord", 31, "undead", "huge", "lawful evil", "canon"},
      {"Odd Thing", 0.75, "shapeless", "medium", "chaotic good", nullptr},
      {"9 Heads", 2, "dragon", "large", "neutral evil", "unearthedArcana"},
      {"Éclair", 1, "fey", "small", "chaotic good", "homebrew"},
  });
  struct Case {
    const char* label;
    // The lambdas capture nothing and so convert to plain function pointers; each one edits a
    // fresh set of default options.
    void (*choose)(MonsterFilterOptions&);
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases{
      {"nothing chosen: by rating, then name",
       [](MonsterFilterOptions&) {},
       {"ant", "Odd Thing", "Éclair", "9 Heads", "Bone Lord"}},
      {"both descending",
       [](MonsterFilterOptions& o) {
         o.alphabeticalForward = false;
         o.challengeRatingForward = false;
       },
       {"Bone Lord", "9 Heads", "Éclair", "Odd Thing", "ant"}},
      {"every listed rating without > 30",
       [](MonsterFilterOptions& o) { o.challengeRatings = listedRatings(); },
       {"ant", "Éclair", "9 Heads"}},
      {"every rating and > 30",
       [](MonsterFilterOptions& o) {
         o.challengeRatings = listedRatings();
         // With this flag all 35 options are chosen and the block stops filtering, so even the
         // unlisted rating 0.75 passes. In the case before it 34 of 35 are chosen, which drops
         // both 0.75 and 31.
         o.greaterThanThirty = true;
       },
       {"ant", "Odd Thing", "Éclair", "9 Heads", "Bone Lord"}},
      {"only > 30", [](MonsterFilterOptions& o) { o.greaterThanThirty = true; }, {"Bone Lord"}},
      {"every type without Other",
       [](MonsterFilterOptions& o) { o.races = everyRace(); },
       {"ant", "Éclair", "9 Heads", "Bone Lord"}},
      {"only Other", [](MonsterFilterOptions& o) { o.other = true; }, {"Odd Thing"}},
      {"letters A and 9: lower case matches, accents never",
       [](MonsterFilterOptions& o) {
         // "E" is chosen on purpose and must not keep "Éclair", while "A" has to match the
         // lower-case "ant".
         o.alphabet = {"A", "9", "E"};
       },
       {"ant", "9 Heads"}},
      {"homebrew origin: a monster without a source passes",
       [](MonsterFilterOptions& o) { o.sources = {quorin::DnDSourceType::homebrew}; },
       {"ant", "Odd Thing", "Éclair"}},
      {"chaotic good: only alignment flags chosen count",
       [](MonsterFilterOptions& o) { o.alignments = {quorin::DnDAlignment::chaoticGood}; },
       {"Odd Thing", "Éclair"}},
      {"large and huge",
       [](MonsterFilterOptions& o) {
         o.sizes = {quorin::DnDSizes::large, quorin::DnDSizes::huge};
       },
       {"9 Heads", "Bone Lord"}},
  };
  for (const Case& testCase : cases) {
    MonsterFilterOptions options;
    testCase.choose(options);
    EXPECT_EQ(monsterNamesAfter(options, monsters), testCase.kept) << testCase.label;
  }
  // Without a stored filter every monster is handed on in its order.
  EXPECT_EQ(monsterNamesAfter(std::nullopt, monsters),
            (std::vector<std::string>{"ant", "Bone Lord", "Odd Thing", "9 Heads", "Éclair"}));
}

TEST(VLFilterMonstersTest, BuiltInMonstersAreCanonAndFilteredByTheirOwnFacts) {
  ScopedStore store;
  UVLMonsterList monsters;
  for (const quorin::DnDMonster monster : {quorin::DnDMonster::tarrasque, quorin::DnDMonster::goblin}) {
    // Only the built-in monster is set. No stored record stands behind it, so size, rating and
    // origin have to come from the rules data.
    auto wrapper = std::make_shared<UVLMonster>();
    wrapper->monster = monster;
    monsters.push_back(wrapper);
  }
  MonsterFilterOptions options;
  EXPECT_EQ(monsterNamesAfter(options, monsters), (std::vector<std::string>{"Goblin", "Tarrasque"}));
  options.sources = {quorin::DnDSourceType::homebrew};
  EXPECT_TRUE(monsterNamesAfter(options, monsters).empty());
  // Blocks are combined, so the homebrew choice must be cleared first; it would go on rejecting
  // both monsters whatever the size.
  options.sources.clear();
  options.sizes = {quorin::DnDSizes::gargantuan};
  EXPECT_EQ(monsterNamesAfter(options, monsters), std::vector<std::string>{"Tarrasque"});
}

TEST(VLFilterMonstersTest, FilteringNeverWritesToTheStore) {
  ScopedStore store;
  const UVLMonsterList monsters = monstersOf({{"Wolf", 0.25, "beast", "medium", "lawful good", "homebrew"}});
  // Saving the inserted monster leaves the context without changes, so a change found at the end
  // can only come from the filtering.
  ASSERT_TRUE(CoreDataStack::saveContext());
  MonsterFilterOptions options;
  options.sizes = {quorin::DnDSizes::medium};
  options.alignments = {quorin::DnDAlignment::lawfulGood};
  EXPECT_EQ(monsterNamesAfter(options, monsters), std::vector<std::string>{"Wolf"});
  EXPECT_FALSE(store.context().hasChanges());
}

TEST(VLFilterMonstersTest, AnIncompleteStoredFilterIsReplacedAndOtherFiltersKeepTheirs) {
  ScopedStore store;
  VLFilterMonsters filter = loadedMonsterFilter();
  VLCDFilterManager* manager = filter.saved->manager();
  // This flag belongs to the feature filter of the same manager. It serves as a marker that
  // replacing the monster filter leaves the manager's other filters alone.
  ASSERT_TRUE(manager->features()->type()->setFeat(true).ok());
  MonsterFilterChoices choices = noMonsterChosen();
  choices.sizes = only(6, 2);
  filter.save(choices);
  ASSERT_TRUE(store.context().deleteObject(filter.saved->race()).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());

  VLFilterMonsters again = loadedMonsterFilter();
  ASSERT_NE(again.saved, nullptr);
  EXPECT_NE(again.saved->race(), nullptr);
  // The saved choice of Medium is gone, which shows that the whole monster filter was replaced by
  // a default one and not just given a new type record.
  EXPECT_TRUE(again.displayOptions()->sizes.empty());
  EXPECT_TRUE(manager->features()->type()->feat());
}

} // namespace
} // namespace velmora
