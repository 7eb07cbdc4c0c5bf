/*
 * Checks the difficulty rating from its numbers up to stored encounters. The first tests pin the
 * thresholds, the multipliers and the comparison with plain values; the later ones insert
 * characters, participants and encounters into a scoped store and rate those. The last two cover
 * the labels and descriptions of the cases. Most expectations sit in small tables whose text is
 * printed when a row fails.
 */
#include "app/services/encounters/encounter_difficulty.h"

#include "app/services/initiative/participant_store.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "framework/data/monsters/dnd_monster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

// The published rules' table of thresholds by character level, written out here on its own so that
// the table the characters read can never drift from it.
constexpr std::array<XPThresholds, 20> kPublishedThresholds{{
    {25, 50, 75, 100},        {50, 100, 150, 200},      {75, 150, 225, 400},       {125, 250, 375, 500},
    {250, 500, 750, 1100},    {300, 600, 900, 1400},    {350, 750, 1100, 1700},    {450, 900, 1400, 2100},
    {550, 1100, 1600, 2400},  {600, 1200, 1900, 2800},  {800, 1600, 2400, 3600},   {1000, 2000, 3000, 4500},
    {1100, 2200, 3400, 5100}, {1250, 2500, 3800, 5700}, {1400, 2800, 4300, 6400},  {1600, 3200, 4800, 7200},
    {2000, 3900, 5900, 8800}, {2100, 4200, 6300, 9500}, {2400, 4900, 7300, 10900}, {2800, 5700, 8500, 12700},
}};

TEST(EncounterDifficultyRules, ThresholdsAndMultipliersAreThePublishedNumbers) {
  for (std::int64_t level = 1; level <= 20; ++level)
    EXPECT_EQ(xpThresholdsForLevel(level), kPublishedThresholds[static_cast<std::size_t>(level - 1)])
        << "level " << level;
  // Monster count → multiplier, every count up to past the last band.
  const std::array<double, 18> published{0, 1, 1.5, 2, 2, 2, 2, 2.5, 2.5, 2.5, 2.5, 3, 3, 3, 3, 4, 4, 4};
  // The index is the monster count itself, so the 18 entries cover 0 to 17 and cross each band's
  // edge: 2 to 3, 6 to 7, 10 to 11 and 14 to 15.
  for (std::size_t count = 0; count < published.size(); ++count)
    EXPECT_EQ(encounterMultiplier(static_cast<std::int64_t>(count)), published[count])
        << count << " monsters";
  // Far beyond the last band the multiplier stays at 4, and a negative count, which matches no
  // row, gives 0.
  EXPECT_EQ(encounterMultiplier(1000), 4);
  EXPECT_EQ(encounterMultiplier(-1), 0);
}

TEST(EncounterDifficultyRules, AdjustedExperienceAgainstThePartysThresholds) {
  // Four times the level 1 row {25, 50, 75, 100}.
  const XPThresholds fourAtLevel1{100, 200, 300, 400};
  struct Case {
    const char* what;
    std::vector<EncounterMonsterLine> monsters;
    EncounterDifficulty expected;
  };
  // Each row is worked against 100, 200, 300 and 400. The line worth 0 points in the
  // dropped-fraction case is there to raise the count to 2, which brings in the multiplier 1.5;
  // 199.5 becomes 199 and stays below medium. In the saturating case both the count and the
  // experience stop at the largest value, so the result is huge and positive.
  const Case cases[] = {
      {"two goblins on their own lines: 2 x 50 x 1.5 = 150", {{50, 1}, {50, 1}}, EncounterDifficulty::easy},
      {"four goblins on one grouped line: 200 x 2 = 400", {{50, 4}}, EncounterDifficulty::deadly},
      {"no monsters at all", {}, EncounterDifficulty::trivial},
      {"just under easy", {{99, 1}}, EncounterDifficulty::trivial},
      {"exactly easy", {{100, 1}}, EncounterDifficulty::easy},
      {"exactly medium", {{200, 1}}, EncounterDifficulty::medium},
      {"exactly hard: 2 x 100 x 1.5", {{100, 2}}, EncounterDifficulty::hard},
      {"the fraction is dropped: 133 x 1.5 = 199.5", {{133, 1}, {0, 1}}, EncounterDifficulty::easy},
      {"fifteen monsters take four times: 4 x 15 x 4 = 240", {{4, 15}}, EncounterDifficulty::medium},
      {"counts too large to add saturate instead of wrapping",
       {{INT64_MAX, 2}, {INT64_MAX, INT64_MAX}},
       EncounterDifficulty::deadly},
  };
  for (const Case& c : cases)
    EXPECT_EQ(encounterDifficulty(fourAtLevel1, c.monsters), c.expected) << c.what;
}

TEST(EncounterDifficultyRules, ThePartyIsItsCharactersThresholdsAddedUp) {
  ScopedStore store;
  // Makes a character with one class entry per given level, so {3, 2} is a character with two
  // classes. The store's context holds the objects, and the returned pointers are used only while
  // the store is alive.
  const auto characterAt = [&](std::vector<std::int64_t> levels) {
    auto* character = store.context().insert<CampaignCharacter>();
    for (std::int64_t level : levels) {
      auto* entry = store.context().insert<CampaignCharacterClass>();
      EXPECT_TRUE(entry->setLevel(level));
      EXPECT_TRUE(entry->setMainCharacter(character));
    }
    return static_cast<const CampaignCharacter*>(character);
  };
  // Levels 3 and 2 add up to 5, giving {250, 500, 750, 1100}. No classes and a level of 0 both
  // count as level 1, so each adds {25, 50, 75, 100}: easy is 250 + 25 + 25 = 300 and deadly is
  // 1100 + 100 + 100 = 1300.
  const std::vector<const CampaignCharacter*> party{characterAt({3, 2}), characterAt({}), characterAt({0})};
  EXPECT_EQ(partyThresholds(party), (XPThresholds{300, 600, 900, 1300}));
  const std::vector<EncounterMonsterLine> ogre{{450, 1}};
  // One creature has the multiplier 1, so 450 lies between easy at 300 and medium at 600.
  EXPECT_EQ(encounterDifficulty(party, ogre), EncounterDifficulty::easy);
  EXPECT_EQ(encounterDifficulty(std::vector<const CampaignCharacter*>{}, ogre), std::nullopt);
}

TEST(EncounterDifficultyRules, AStoredEncounterIsRatedByItsMonsterParticipants) {
  ScopedStore store;
  std::vector<const CampaignCharacter*> party;
  // Characters without classes rate as level 1, so the party's thresholds are again 100, 200, 300
  // and 400.
  for (int index = 0; index < 4; ++index)
    party.push_back(store.context().insert<CampaignCharacter>());
  const auto goblin =
      std::make_shared<UVLMonster>(UVLMonster{.isCustom = false,
                                              .monster = quorin::DnDMonster(quorin::DnDMonster::goblin),
                                              .customMonster = nullptr});
  const auto encounterOf = [&](const std::vector<EncounterEntry>& entries) {
    auto* encounter = store.context().insert<CustomPEncounter>();
    for (CDInitiativeParticipant* row : createEncounterParticipants(entries))
      EXPECT_TRUE(encounter->addToParticipants(row));
    return encounter;
  };
  struct Case {
    const char* what;
    std::vector<EncounterEntry> entries;
    EncounterDifficulty expected;
  };
  // A goblin is worth 50 points: two make 100 x 1.5 = 150, four make 200 x 2 = 400. If the group
  // count were lost in storage, the second encounter would be worth only 50 and come out trivial.
  const Case cases[] = {
      {"two goblins, one participant each",
       {{.name = "Goblin", .monster = goblin, .count = 1}, {.name = "Goblin", .monster = goblin, .count = 1}},
       EncounterDifficulty::easy},
      {"one grouped participant of four goblins",
       {{.name = "(4) Goblin", .monster = goblin, .count = 4, .isGrouped = true}},
       EncounterDifficulty::deadly},
  };
  for (const Case& c : cases)
    EXPECT_EQ(encounterDifficulty(party, *encounterOf(c.entries)), c.expected) << c.what;
  // Characters in an encounter are no monsters: nothing to fight.
  CustomPEncounter* partyOnly = encounterOf({});
  // A participant with a character and no monster gives no monster line, so the adjusted
  // experience is 0.
  InitiativeParticipant player({.name = "Vex", .character = store.context().insert<CampaignCharacter>()},
                               nullptr);
  ASSERT_TRUE(partyOnly->addToParticipants(player.cd()));
  // The party has characters, so there is a rating, the lowest one; the same encounter has none
  // for an empty party.
  EXPECT_EQ(encounterDifficulty(party, *partyOnly), EncounterDifficulty::trivial);
  EXPECT_EQ(encounterDifficulty(std::vector<const CampaignCharacter*>{}, *partyOnly), std::nullopt);
}

TEST(EncounterDifficultyRules, EachDifficultyHasItsLabelAndADescription) {
  const std::vector<std::string> labels{"trivial", "easy", "medium", "hard", "deadly"};
  // Stops the test here on a mismatch, because the loop below indexes both lists up to this size.
  // The order matters too: the labels are compared position by position.
  ASSERT_EQ(EncounterDifficulty::allCases().size(), labels.size());
  for (std::size_t index = 0; index < labels.size(); ++index) {
    const EncounterDifficulty difficulty = EncounterDifficulty::allCases()[index];
    EXPECT_EQ(difficulty.label(), labels[index]);
    EXPECT_FALSE(difficulty.description().empty());
  }
  // The enumerator is wrapped by hand because a plain enum value has no description() of its own.
  EXPECT_EQ(EncounterDifficulty(EncounterDifficulty::trivial).description(),
            "Trivial pretty much sums it up.");
}

TEST(EncounterDifficultyRules, DescriptionsAreNotTheGuidelinesSentences) {
  // Phrases of the published encounter guidelines, which the descriptions must not repeat.
  const std::vector<std::string> published{"doesn't tax the characters' resources",
                                           "one or two scary moments", "could go badly for the adventurers",
                                           "could be lethal for one or more player characters"};
  for (const EncounterDifficulty difficulty : EncounterDifficulty::allCases())
    for (const std::string& phrase : published)
      EXPECT_EQ(difficulty.description().find(phrase), std::string::npos)
          << difficulty.label() << ": " << phrase;
}

} // namespace
