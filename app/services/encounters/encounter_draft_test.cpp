/*
 * Checks the encounter draft without any user interface: how rows are labelled and counted, how
 * edits by position behave, when saving is refused and what a new encounter is called. The last
 * two tests turn to the values read from a monster and to ordering monsters by challenge rating.
 * Two helpers supply the monsters, one from the built-in list and one from an entity inserted into
 * a scoped store.
 */
#include "app/services/encounters/encounter_draft.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "framework/data/monsters/dnd_monster.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

// Makes a new object on each call, so a test that compares monsters by pointer has to keep the one
// it got.
std::shared_ptr<UVLMonster> builtInEncounterMonster(quorin::DnDMonster::Case which) {
  return std::make_shared<UVLMonster>(
      UVLMonster{.isCustom = false, .monster = quorin::DnDMonster(which), .customMonster = nullptr});
}

// The result points at an entity in the store's context, so the store has to outlive the monster.
// The setters report success, and a refused value fails the test here instead of showing up later
// as a wrong number.
std::shared_ptr<UVLMonster> homeMadeEncounterMonster(ScopedStore& store, const std::string& name,
                                                     double rating, std::int64_t xp,
                                                     const std::string& race) {
  auto* entity = store.context().insert<CustomPMonster>();
  EXPECT_TRUE(entity->setName(name));
  EXPECT_TRUE(entity->setChallengeRating(rating));
  EXPECT_TRUE(entity->setExperiencePoints(xp));
  EXPECT_TRUE(entity->setRace(race));
  return std::make_shared<UVLMonster>(
      UVLMonster{.isCustom = true, .monster = std::nullopt, .customMonster = entity});
}

TEST(EncounterDraftRows, AddingLabelsRowsByGroupingAndNumbersEachAdditionFromOne) {
  const auto bat = builtInEncounterMonster(quorin::DnDMonster::bat);
  struct Case {
    const char* what;
    std::vector<std::pair<std::int64_t, bool>> additions; // count, grouped
    std::vector<std::string> labels;
    std::vector<std::int64_t> counts;
  };
  // The last row pins that numbering restarts with each addition, so equal labels within one draft
  // are allowed.
  const Case cases[] = {
      {"four grouped", {{4, true}}, {"(4) Bat"}, {4}},
      {"four on their own lines", {{4, false}}, {"Bat 1", "Bat 2", "Bat 3", "Bat 4"}, {1, 1, 1, 1}},
      {"one grouped", {{1, true}}, {"Bat"}, {1}},
      {"two ungrouped twice", {{2, false}, {2, false}}, {"Bat 1", "Bat 2", "Bat 1", "Bat 2"}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    EncounterDraft draft;
    // One add call per addition, since a single call with two monsters would not show what a
    // second call does to the numbering.
    for (const auto& [count, grouped] : c.additions)
      draft.add({{bat, count}}, grouped);
    EXPECT_EQ(draft.labels(), c.labels) << c.what;
    EXPECT_EQ(draft.counts(), c.counts) << c.what;
  }
}

TEST(EncounterDraftRows, ClearedLabelsNameTheRowsOwnPosition) {
  EncounterDraft draft;
  draft.add({{builtInEncounterMonster(quorin::DnDMonster::bat), 5}}, false);
  // Raises the third row to 3 creatures. Its label is still "Bat 3" after this and becomes "(3)
  // Bat" only when it is reset below.
  draft.setCounts({1, 1, 3, 1, 1});
  ASSERT_TRUE(draft.rename(0, std::string("Leader")));
  ASSERT_TRUE(draft.rename(1, std::string()));
  ASSERT_TRUE(draft.rename(2, std::nullopt));
  ASSERT_TRUE(draft.rename(4, std::string()));
  // Counting the rows would have named the second row "Bat 5", a name the fifth row also has.
  EXPECT_EQ(draft.labels(), (std::vector<std::string>{"Leader", "Bat 2", "(3) Bat", "Bat 4", "Bat 5"}));
  // With five rows, 5 is the first position past the end; both bounds are refused and the rows
  // stay unchanged.
  EXPECT_FALSE(draft.rename(5, std::string("x")));
  EXPECT_FALSE(draft.rename(-1, std::string("x")));
  EXPECT_FALSE(draft.remove(5));
}

TEST(EncounterDraftRows, CountsReadBackSurviveAddingAndDeletingRows) {
  const auto bat = builtInEncounterMonster(quorin::DnDMonster::bat);
  EncounterDraft draft;
  draft.add({{bat, 2}}, false);
  // The first row now stands for 3 creatures and the second for none, yet both rows remain.
  draft.setCounts({3, 0});
  draft.add({{builtInEncounterMonster(quorin::DnDMonster::goblin), 4}}, true);
  EXPECT_EQ(draft.counts(), (std::vector<std::int64_t>{3, 0, 4}));
  // Takes out the row with count 0, so the goblins move from position 2 to 1. The first row keeps
  // the label "Bat 1" although it stands for 3.
  ASSERT_TRUE(draft.remove(1));
  EXPECT_EQ(draft.labels(), (std::vector<std::string>{"Bat 1", "(4) Goblin"}));
  EXPECT_EQ(draft.counts(), (std::vector<std::int64_t>{3, 4}));
  const std::vector<EncounterEntry> entries = draft.entries();
  // Has to stop the test on failure, because the entries are indexed below.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].count, 3);
  EXPECT_TRUE(entries[0].isGrouped) << "an ungrouped row raised to 3 is saved as one group";
  // Compares pointers: the entry shares the row's monster object and holds no copy of it.
  EXPECT_EQ(entries[0].monster, bat);
}

TEST(EncounterDraftRows, SavingIsRefusedWithoutANameOrMonstersAndAsksWithEveryRow) {
  EncounterDraft draft;
  draft.add({{builtInEncounterMonster(quorin::DnDMonster::bat), 4}}, true);
  // Grouped with a count of 1, so the label is plain "Goblin", while the question below still
  // writes the count as "(1) Goblin".
  draft.add({{builtInEncounterMonster(quorin::DnDMonster::goblin), 1}}, true);
  // The draft already has monsters, so the missing name is the only reason left to refuse.
  EXPECT_EQ(draft.refusal()->first, "Name");
  draft.name = "Cave";
  EXPECT_EQ(draft.refusal(), std::nullopt);
  EXPECT_EQ(draft.saveQuestion(),
            "Would you like to save the following encounter?\r\n\r\nEncounter : Cave\r\n"
            "(4) Bat - (4) Bat\r\nGoblin - (1) Goblin");
  // Two rows are still listed, but together they stand for no creature, and that sum is what
  // decides.
  draft.setCounts({0, 0});
  EXPECT_EQ(draft.refusal(),
            (std::pair<std::string, std::string>{"Monsters", "Please add some monsters to this encounter!"}));
  // A single creature in any row is enough to save; the row with 0 is not dropped from the
  // entries.
  draft.setCounts({0, 1});
  ASSERT_EQ(draft.refusal(), std::nullopt);
  EXPECT_EQ(draft.entries()[0].count, 0) << "listed, and made into no participant";
}

TEST(EncounterDraftRows, ANewEncounterIsNamedAfterTheSessionsEncounters) {
  ScopedStore store;
  auto* session = store.context().insert<Session>();
  for (int index = 0; index < 3; ++index)
    ASSERT_TRUE(session->addToEncounters(store.context().insert<CustomPEncounter>()));
  // Three existing encounters make the next one number 4; without a session the count is taken as
  // 0.
  EXPECT_EQ(EncounterDraft::defaultName(session), "Encounter 4");
  EXPECT_EQ(EncounterDraft::defaultName(nullptr), "Encounter 1");
}

TEST(EncounterMonsterValuesTest, BuiltInHomeMadeAndUnresolvedMonsters) {
  ScopedStore store;
  const EncounterMonsterValues goblin = encounterValues(*builtInEncounterMonster(quorin::DnDMonster::goblin));
  EXPECT_EQ(goblin.challengeRating, 0.25);
  EXPECT_EQ(goblin.experiencePoints, 50);
  EXPECT_EQ(goblin.challengeRatingText, "1/4");
  EXPECT_EQ(goblin.name, "Goblin");
  // The race is stored as "goblinoid" and read back with a capital letter, and the whole rating 3
  // is written without a fraction.
  const EncounterMonsterValues boss =
      encounterValues(*homeMadeEncounterMonster(store, "Boss", 3, 700, "goblinoid"));
  EXPECT_EQ(boss.challengeRating, 3);
  EXPECT_EQ(boss.experiencePoints, 700);
  EXPECT_EQ(boss.race, "Goblinoid");
  EXPECT_EQ(boss.challengeRatingText, "3");
  // Marked as custom but without its entity: the numbers fall back to 0 and the texts to "error",
  // with no null dereference.
  const EncounterMonsterValues lost =
      encounterValues(UVLMonster{.isCustom = true, .monster = std::nullopt, .customMonster = nullptr});
  EXPECT_EQ(lost.challengeRating, 0);
  EXPECT_EQ(lost.experiencePoints, 0);
  EXPECT_EQ(lost.name, "error");
  EXPECT_EQ(lost.challengeRatingText, "error");
}

TEST(EncounterMonsterValuesTest, OrderedByRatingKeepingNameOrderWithinARating) {
  ScopedStore store;
  const UVLMonsterList byName{homeMadeEncounterMonster(store, "Aardvark", 0.25, 50, "beast"),
                              builtInEncounterMonster(quorin::DnDMonster::bat),
                              homeMadeEncounterMonster(store, "Mite", 0.125, 25, "beast"),
                              builtInEncounterMonster(quorin::DnDMonster::goblin),
                              homeMadeEncounterMonster(store, "Zombie Rat", 0, 10, "undead")};
  std::vector<std::string> names;
  for (const auto& monster : byChallengeRating(byName))
    names.push_back(monster->name());
  // Bat and Zombie Rat share the rating 0, Aardvark and Goblin share 0.25. Each pair keeps its
  // order from the input, which a sort that is not stable could swap.
  EXPECT_EQ(names, (std::vector<std::string>{"Bat", "Zombie Rat", "Mite", "Aardvark", "Goblin"}));
}

} // namespace
