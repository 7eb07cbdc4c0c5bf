/*
 * Checks the built-in eldritch invocations against fixed expectations: prerequisites, flags,
 * names, texts, and the filter that picks what a character may take. Records are read through
 * object() on a case, and the catalogue is walked through allCases(), whose order fixes the order
 * of the lists collected here. The filter is tested from two sides: by the invocations it returns,
 * and by the lines it logs, which show the level being checked before eldritch blast and eldritch
 * blast before the pact. The tests share no state, and a log capture lives inside the test or loop
 * pass that uses it.
 */
#include "framework/data/classes/dnd_eldritch_invocations.h"

#include "framework/data/testing/catalogue_checks.h"
#include "framework/models/vl_eldritch_invocation.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorin {
namespace {

using I = DnDEldritchInvocations;
using Invocations = std::vector<DnDEldritchInvocations>;

// The rows run from no prerequisite at all (Devil's Sight) to level, pact and spell together
// (Chains of Carceri). An empty {} is an absent optional, so an absent level must not come out as
// 0.
TEST(DnDEldritchInvocationRecordsTest, Prerequisites) {
  struct Facts {
    I invocation;
    const char* name;
    std::optional<std::int64_t> level;
    std::optional<DnDFeatures> pact;
    std::optional<DnDSpells> spell;
  };
  const Facts cases[] = {
      {I::agonizingBlast, "Agonizing Blast", {}, {}, DnDSpells::eldritchBlast},
      {I::ascendantStep, "Ascendant Step", 9, {}, DnDSpells::levitate},
      {I::bookOfAncientSecrets, "Book of Ancient Secrets", {}, DnDFeatures::pactOfTheTome, {}},
      {I::chainsOfCarceri, "Chains of Carceri", 15, DnDFeatures::pactOfTheChain, DnDSpells::holdMonster},
      {I::devilsSight, "Devil's Sight", {}, {}, {}},
      {I::eyesOfTheRuneKeeper, "Eyes of The Rune Keeper", {}, {}, {}},
      {I::lifedrinker, "Lifedrinker", 12, DnDFeatures::pactOfTheBlade, {}},
      {I::mireTheMind, "Mire The Mind", 5, {}, DnDSpells::slow},
      {I::otherworldyLeap, "Otherworldly Leap", 9, {}, DnDSpells::jump},
      {I::sculpterOfFlesh, "Sculpter Of Flesh", 7, {}, DnDSpells::polymorph},
      {I::thiefOfFiveFates, "Thief of Five Fates", {}, {}, DnDSpells::bane},
      {I::thirstingBlade, "Thirsting Blade", 5, DnDFeatures::pactOfTheBlade, {}},
      {I::voiceOfTheChainMaster, "Voice Of The Chain Master", {}, DnDFeatures::pactOfTheChain, {}},
      {I::witchSight, "Witch Sight", 15, {}, {}},
  };
  for (const Facts& facts : cases) {
    SCOPED_TRACE(facts.name);
    const VLEldritchInvocation record = facts.invocation.object();
    EXPECT_EQ(record.name(), facts.name);
    EXPECT_EQ(record.prereqLevel(), facts.level);
    EXPECT_EQ(record.prereqPact(), facts.pact);
    // A relevant spell is not in itself a condition for taking the invocation: Thief of Five Fates
    // names bane here, yet AvailableForRequirements lists it among those without a prerequisite.
    EXPECT_EQ(record.relevantSpell(), facts.spell);
  }
}

TEST(DnDEldritchInvocationRecordsTest, FlagsAreTrueOrAbsent) {
  Invocations eldritchBlast, longRest;
  for (I invocation : I::allCases()) {
    SCOPED_TRACE(invocation.rawValue());
    const VLEldritchInvocation record = invocation.object();
    EXPECT_EQ(record.shortRest(), std::nullopt);
    // An absent optional compares unequal to false, so this passes for absent and for true and
    // fails for a stored false. That also lets the conditions below, which ask whether a value is
    // present, stand for true.
    EXPECT_NE(record.requiresEldritchBlast(), false);
    EXPECT_NE(record.longRest(), false);
    if (record.requiresEldritchBlast()) eldritchBlast.push_back(invocation);
    if (record.longRest()) longRest.push_back(invocation);
  }
  // The vectors were filled in allCases() order, so the expected lists must keep that order too;
  // the right set in another order fails.
  EXPECT_EQ(eldritchBlast, (Invocations{I::agonizingBlast, I::eldritchSpear, I::repellingBlast}));
  EXPECT_EQ(longRest,
            (Invocations{I::bewitchingWhispers, I::chainsOfCarceri, I::dreadfulWord, I::minionsOfChaos,
                         I::mireTheMind, I::sculpterOfFlesh, I::signOfIllOmen, I::thiefOfFiveFates}));
}

// Stored selection-group items name built-in invocations by record name.
TEST(DnDEldritchInvocationRecordsTest, RecordNamesReadBack) {
  for (I invocation : I::allCases()) {
    const std::string name = invocation.object().name();
    // The lookup must give back the very case the name came from, so two records sharing a name
    // would fail for at least one of them.
    EXPECT_EQ(I::actions().getInvocationFrom(name), invocation) << name;
    EXPECT_EQ(platform::foundation::lowercased(name), platform::foundation::lowercased(invocation.proper()));
  }
}

TEST(DnDEldritchInvocationRecordsTest, Descriptions) {
  struct About {
    I invocation;
    const char* words;
  };
  const About cases[] = {
      {I::agonizingBlast, "Charisma modifier"},
      {I::armorOfShadows, "mage armor on yourself at will"},
      {I::beguilingInfluence, "Deception and Persuasion"},
      {I::devilsSight, "120 feet"},
      {I::lifedrinker, "necrotic damage"},
      {I::repellingBlast, "10 feet"},
      {I::witchSight, "30 feet"},
  };
  for (const About& about : cases) {
    EXPECT_NE(about.invocation.object().description().find(about.words), std::string::npos)
        << about.invocation.rawValue();
  }
  // One paragraph each, but two for the Book of Ancient Secrets.
  for (I invocation : I::allCases()) {
    const std::string text = invocation.object().description();
    SCOPED_TRACE(invocation.rawValue());
    EXPECT_FALSE(text.empty());
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    EXPECT_EQ(breaks, invocation == I::bookOfAncientSecrets ? 2 : 0);
  }
  const std::string book = I(I::bookOfAncientSecrets).object().description();
  EXPECT_EQ(std::count(book.begin(), book.end(), '\r'), 2);
  EXPECT_NE(book.find(".\r\n\r\nOn your adventures"), std::string::npos);
}

TEST(DnDEldritchInvocationRecordsTest, AvailableForRequirements) {
  // Invocations open to a level 1 character with neither pact nor eldritch blast. The list is the
  // expectation of the "nothing" row and the base that with() adds to.
  const Invocations noPrerequisite{I::armorOfShadows, I::beastSpeech,     I::beguilingInfluence,
                                   I::devilsSight,    I::eldritchSight,   I::eyesOfTheRuneKeeper,
                                   I::fiendishVigor,  I::gazeOfTwoMinds,  I::maskOfManyFaces,
                                   I::mistyVisions,   I::thiefOfFiveFates};
  const auto without = [](const Invocations& excluded) {
    Invocations kept;
    for (I invocation : I::allCases()) {
      if (std::find(excluded.begin(), excluded.end(), invocation) == excluded.end())
        kept.push_back(invocation);
    }
    return kept;
  };
  // Adds the given cases to those without a prerequisite. The result follows allCases() order and
  // not that of the argument, so the row for level 5 may name mireTheMind after repellingBlast,
  // and a case named twice still appears once.
  const auto with = [&](Invocations added) {
    Invocations all = without({});
    Invocations kept;
    for (I invocation : all) {
      const bool listed =
          std::find(added.begin(), added.end(), invocation) != added.end() ||
          std::find(noPrerequisite.begin(), noPrerequisite.end(), invocation) != noPrerequisite.end();
      if (listed) kept.push_back(invocation);
    }
    return kept;
  };
  struct Requirements {
    const char* what;
    std::int64_t level;
    bool eldritchBlast;
    std::optional<DnDFeatures> pact;
    Invocations expected;
  };
  // The level bound is inclusive: Mire The Mind needs level 5 and is expected at exactly 5.
  // Thirsting Blade needs 5 as well but stays out of that row because no pact is given.
  const Requirements cases[] = {
      {"everything but other pacts", 20, true, DnDFeatures::pactOfTheBlade,
       without({I::bookOfAncientSecrets, I::chainsOfCarceri, I::voiceOfTheChainMaster})},
      {"nothing", 1, false, std::nullopt, noPrerequisite},
      {"only eldritch blast", 0, true, std::nullopt,
       with({I::agonizingBlast, I::eldritchSpear, I::repellingBlast})},
      {"eldritch blast at level 5", 5, true, std::nullopt,
       with({I::agonizingBlast, I::eldritchSpear, I::repellingBlast, I::mireTheMind, I::oneWithShadows,
             I::signOfIllOmen})},
      {"the tome without eldritch blast", 20, false, DnDFeatures::pactOfTheTome,
       without({I::agonizingBlast, I::eldritchSpear, I::repellingBlast, I::chainsOfCarceri, I::lifedrinker,
                I::thirstingBlade, I::voiceOfTheChainMaster})},
      // A feature that is not a pact boon matches no pact prerequisite.
      {"another feature as the pact", 20, false, DnDFeatures::archery,
       without({I::agonizingBlast, I::eldritchSpear, I::repellingBlast, I::bookOfAncientSecrets,
                I::chainsOfCarceri, I::lifedrinker, I::thirstingBlade, I::voiceOfTheChainMaster})},
  };
  for (const Requirements& requirements : cases) {
    SCOPED_TRACE(requirements.what);
    platform::foundation::LogCapture console;
    EXPECT_EQ(testing::rawValuesOf(I::actions().getInvocationsFromRequirements(
                  requirements.level, requirements.eldritchBlast, requirements.pact)),
              testing::rawValuesOf(requirements.expected));
  }
  // Fixed counts guard the helpers and lists above. Of 32 invocations 11 have no prerequisite;
  // eldritch blast adds 3 for 14, and level 5 adds 3 more for 17. The blade row leaves 32 - 3 =
  // 29, the tome row 32 - 3 - 4 = 25.
  EXPECT_EQ(with({}).size(), 11u);
  EXPECT_EQ(I::actions().getInvocationsFromRequirements(20, true, DnDFeatures::pactOfTheBlade).size(), 29u);
  EXPECT_EQ(I::actions().getInvocationsFromRequirements(0, true, std::nullopt).size(), 14u);
  EXPECT_EQ(I::actions().getInvocationsFromRequirements(5, true, std::nullopt).size(), 17u);
  EXPECT_EQ(I::actions().getInvocationsFromRequirements(20, false, DnDFeatures::pactOfTheTome).size(), 25u);
}

TEST(DnDEldritchInvocationRecordsTest, ConsoleLinesOfTheFilter) {
  const auto countOf = [](const platform::foundation::LogCapture& console, std::string_view line) {
    return std::count(console.lines().begin(), console.lines().end(), line);
  };
  platform::foundation::LogCapture console;
  I::actions().getInvocationsFromRequirements(20, false, DnDFeatures::pactOfTheTome);
  // At level 20 no invocation fails on level. Without eldritch blast 3 stop there, and the other
  // 32 - 3 = 29 go on to the pact, where 4 ask for the chain or the blade and 1 for the tome.
  EXPECT_EQ(countOf(console, "invocation has level requirement and user doesnt have that requirement"), 0);
  EXPECT_EQ(countOf(console, "does not have eldritch blast favorited, doesnt have requirement"), 3);
  EXPECT_EQ(countOf(console, "has no eldritch blast requirement, check for pact"), 29);
  EXPECT_EQ(countOf(console, "pacts dont match"), 4);
  EXPECT_EQ(countOf(console, "user has the pact and all the other requirements"), 1);

  // The capture is still running, so without clear() the lines of the first call would be counted
  // again.
  console.clear();
  I::actions().getInvocationsFromRequirements(8, true, std::nullopt);
  // Nine have a level above 8; of the rest, the three met eldritch-blast ones log nothing further.
  EXPECT_EQ(countOf(console, "invocation has level requirement and user doesnt have that requirement"), 9);
  EXPECT_EQ(countOf(console, "has no eldritch blast requirement, check for pact"), 20);
  EXPECT_EQ(countOf(console, "user doesnt have a pact and it does have a pact requirement, unavailable"), 3);
  // The total is 9 + 20 + 3 = 32, so no other line is logged. It matches the number of invocations
  // by chance: three of them log two lines, the pact check and its refusal, and the three for
  // eldritch blast log none.
  EXPECT_EQ(console.lines().size(), 32u);
}

TEST(DnDEldritchInvocationRecordsTest, Readable) {
  const std::string chain = DnDFeatures(DnDFeatures::pactOfTheChain).proper();
  const std::string blade = DnDFeatures(DnDFeatures::pactOfTheBlade).proper();
  struct Prerequisite {
    I invocation;
    std::string prerequisites;
  };
  // Level and pact are joined with a comma, and None stands for no requirement. Chains of Carceri
  // shows no spell although its record names hold monster, so a relevant spell alone does not
  // reach this text.
  const Prerequisite cases[] = {
      {I::beastSpeech, "None"},
      {I::agonizingBlast, "Requires the Eldritch Blast spell"},
      {I::chainsOfCarceri, "Level 15, " + chain},
      {I::thirstingBlade, "Level 5, " + blade},
      {I::voiceOfTheChainMaster, chain},
      {I::witchSight, "Level 15"},
  };
  for (const Prerequisite& example : cases) {
    SCOPED_TRACE(example.invocation.rawValue());
    EXPECT_EQ(example.invocation.readable(),
              "Prerequisites : " + example.prerequisites +
                  "\r\n\r\nDescription : " + example.invocation.object().description());
  }
}

TEST(DnDEldritchInvocationRecordsTest, KeywordsAndTags) {
  struct Words {
    I invocation;
    std::vector<std::string> keywords;
  };
  // Keywords follow the written name, not the case identifier: otherworldyLeap gives
  // "otherworldly". Names of several words are split and lower-cased with the apostrophe kept,
  // while the one-word Lifedrinker keeps its capital.
  const Words cases[] = {
      {I::lifedrinker, {"Lifedrinker"}},
      {I::devilsSight, {"devil's", "sight"}},
      {I::eyesOfTheRuneKeeper, {"eyes", "of", "the", "rune", "keeper"}},
      {I::otherworldyLeap, {"otherworldly", "leap"}},
  };
  for (const Words& words : cases)
    EXPECT_EQ(words.invocation.keywords(), words.keywords) << words.invocation.rawValue();
  for (I invocation : I::allCases())
    EXPECT_TRUE(invocation.tags().empty());
}

TEST(DnDEldritchInvocationRecordsTest, SortedByRecordName) {
  const Invocations& sorted = I::constants::ogl();
  ASSERT_EQ(sorted.size(), 32u);
  // Strings compare by character code, where a capital sorts before a lower-case letter, so even a
  // change of capitals in a record name can break the order.
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                             [](I left, I right) { return left.object().name() < right.object().name(); }));
  // For these names the sorted order is the case order.
  EXPECT_EQ(sorted, I::allCases());
}

} // namespace
} // namespace quorin
