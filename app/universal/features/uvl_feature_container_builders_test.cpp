/*
 * Checks how stored and built-in features become containers and how the lists for each kind are
 * joined, sorted and looked up. The tests fill a scoped store through insertFeature, call convert
 * or a list method, and compare labels in which stored entries carry "(stored)". Deferred methods
 * go through the fixture's delivered helper, which drains the main queue and hands back the
 * recorded list. Log output is captured where a conversion or a look-up is expected to report a
 * failure.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/features/testing/stored_features.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace velmora;
using platform::foundation::LogCapture;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using velmora::testing::insertFeature;

// Passing true adds " (stored)" to stored entries, which lets a test tell a stored "Pact of The
// Blade" from the built-in one of the same name.
std::vector<std::string> labelsOf(const UVLFeatureContainerList& containers) {
  return velmora::testing::namesOf(containers, true);
}

// Gives each test its own store and a way to wait for deferred lists. GoogleTest builds a new
// fixture object for each test, so features inserted in one test don't change the counts in
// another.
class FeatureBuildersTest : public ::testing::Test {
protected:
  /// Runs `start` with a completion that records the list, checking that it arrives on a later turn.
  std::optional<UVLFeatureContainerList>
  delivered(const std::function<void(UVLFeatureContainer::Completion)>& start) {
    // An optional tells a completion that never ran (empty) from one that delivered an empty list.
    std::optional<UVLFeatureContainerList> result;
    // The completion writes to a local by reference. That holds because the queue is drained
    // below, before this function returns.
    start([&](const UVLFeatureContainerList& containers) { result = containers; });
    // Must come before the queue is drained, as this is the only point where a completion that ran
    // too early shows.
    EXPECT_FALSE(result) << "the completion ran within the call";
    platform::services::MainQueue::main().runUntilIdle();
    return result;
  }

  velmora::testing::ScopedStore store;
  platform::services::VirtualClock clock;
};

// The table fixes how a type text is read: case and surrounding white space don't matter, and
// "CLASSFEATURE" and "racefeature" are accepted as other words for the leveled and no-level kinds.
// An inner space is accepted in "Fighting Style" and "pact boon" but not in "class feature", and a
// hyphen is not accepted in "fighting-style".
TEST_F(FeatureBuildersTest, StoredTypeTextsBecomeKinds) {
  struct Case {
    std::optional<std::string> typeText;
    std::optional<DnDFeatureType> expected;
  };
  const std::vector<Case> cases{
      {"leveledFeature", DnDFeatureType::leveledFeature},
      {"CLASSFEATURE", DnDFeatureType::leveledFeature},
      {" racefeature\n", DnDFeatureType::noLevelFeature},
      {"Fighting Style", DnDFeatureType::fightingStyle},
      {"  metamagicaugment ", DnDFeatureType::metamagicAugment},
      {"pact boon", DnDFeatureType::pactBoon},
      {"feat", DnDFeatureType::feat},
      {"class feature", std::nullopt},
      {"fighting-style", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    CustomPFeature* stored = insertFeature("Stored", c.typeText);
    LogCapture log;
    const auto container = convert(stored);
    // Asserts on presence first, so a wrong null or non-null result stops the test before the
    // container is dereferenced below.
    ASSERT_EQ(container != nullptr, c.expected.has_value()) << c.typeText.value_or("<none>");
    if (!container) {
      // An absent type and an empty one give the same log line, since both are written as empty
      // text.
      EXPECT_EQ(log.lines(), std::vector<std::string>{"FAILED convert(customFeature:) type : " +
                                                      c.typeText.value_or("") + " for Stored"});
      continue;
    }
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(container->type, *c.expected);
    EXPECT_TRUE(container->isCustom);
    EXPECT_EQ(container->customFeature, stored);
    EXPECT_EQ(container->feature, std::nullopt);
    EXPECT_EQ(container->feat, std::nullopt);
  }
}

// Covers the fallbacks for missing data: a missing name becomes "ERR" in the log, while a null
// feature and an empty optional feature give null.
TEST_F(FeatureBuildersTest, AnUnreadableFeatureWithoutANameIsReportedAsERR) {
  LogCapture log;
  EXPECT_EQ(convert(insertFeature(std::nullopt, "two words")), nullptr);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"FAILED convert(customFeature:) type : two words for ERR"});
  // The cast picks the overload for stored features; a bare nullptr would not say which one is
  // meant.
  EXPECT_EQ(convert(static_cast<CustomPFeature*>(nullptr)), nullptr);
  EXPECT_EQ(convert(std::optional<DnDFeatures>()), nullptr);
}

// Walks through the built-in features and counts them by kind. Adding a built-in feature or
// changing its kind alters one of the totals, so the numbers below must be updated with the data.
TEST_F(FeatureBuildersTest, EveryBuiltInFeatureTakesTheKindOfTheBuiltInRule) {
  std::map<DnDFeatureType::Case, int> counts;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    const auto container = convert(feature);
    ASSERT_TRUE(container);
    EXPECT_FALSE(container->isCustom);
    EXPECT_EQ(container->feat, std::nullopt);
    const std::optional<std::int64_t> level = feature.level();
    // Features with a special type take their kind from it, so the level rule is checked on the
    // others alone: leveled exactly when a level is present and at least 1.
    if (!feature.specialType()) {
      EXPECT_EQ(container->type == DnDFeatureType::leveledFeature, level && *level >= 1)
          << feature.rawValue();
    }
    ++counts[container->type.value()];
  }
  EXPECT_EQ(counts, (std::map<DnDFeatureType::Case, int>{{DnDFeatureType::leveledFeature, 204},
                                                         {DnDFeatureType::noLevelFeature, 137},
                                                         {DnDFeatureType::fightingStyle, 6},
                                                         {DnDFeatureType::metamagicAugment, 8},
                                                         {DnDFeatureType::pactBoon, 3}}));
  EXPECT_EQ(convert(DnDFeatures::archery)->type, DnDFeatureType::fightingStyle);
}

// "Pact Of Feathers" is a fighting style and "Broken" has a type text that can't be read, so
// neither is among the boons. Three built-in and three stored boons remain. The two named "Pact of
// The Blade" show that the built-in one comes first on a tie, and "a quiet pact" ends last because
// lower case sorts after upper case.
TEST_F(FeatureBuildersTest, OptionListsJoinStoredEntriesInCaseSensitiveNameOrder) {
  insertFeature("Pact of The Blade", "pactBoon");
  insertFeature("a quiet pact", "pactBoon");
  insertFeature("Pact of Stars", "pactBoon");
  insertFeature("Pact Of Feathers", "fightingStyle");
  insertFeature("Broken", "pact-boon");
  EXPECT_EQ(
      labelsOf(UVLFeatureContainer::allPactBoons()),
      (std::vector<std::string>{"Pact of Stars (stored)", "Pact of The Blade", "Pact of The Blade (stored)",
                                "Pact of The Chain", "Pact of The Tome", "a quiet pact (stored)"}));
  // Six built-in styles plus the stored "Pact Of Feathers".
  EXPECT_EQ(UVLFeatureContainer::allFightingStyles().size(), 7u);
  EXPECT_EQ(UVLFeatureContainer::allMetamagicAugments().size(), 8u);
}

TEST_F(FeatureBuildersTest, MergesDeliverTheSameListsLater) {
  // The style is in the store and is also passed to the merge, so the fetched list and the merged
  // list hold the same entries and can be compared directly.
  CustomPFeature* style = insertFeature("Brawling", "fightingStyle");
  const auto styles = delivered([&](auto done) { UVLFeatureContainer::mergeFightingStyles({style}, done); });
  ASSERT_TRUE(styles);
  EXPECT_EQ(labelsOf(*styles), labelsOf(UVLFeatureContainer::allFightingStyles()));

  // With no stored features passed, only the built-in boons remain.
  const auto boons = delivered([](auto done) { UVLFeatureContainer::mergePactBoons({}, done); });
  EXPECT_EQ(boons->size(), 3u);
  const auto augments = delivered([](auto done) { UVLFeatureContainer::mergeMetamagicAugments({}, done); });
  EXPECT_EQ(augments->size(), 8u);
}

// Stored entries passed to mergeFeats keep the kind their text names. "Broken" is dropped because
// "nothing" names no kind, and "Early" comes last although its name sorts first, because its level
// 2 outranks the name order.
TEST_F(FeatureBuildersTest, StoredFeatsKeepTheKindTheirTextNamesWhenMerged) {
  CustomPFeature* sturdy = insertFeature("Sturdy", "feat");
  CustomPFeature* early = insertFeature("Early", "leveledFeature", 2);
  CustomPFeature* broken = insertFeature("Broken", "nothing");
  const auto feats = delivered([&](auto done) {
    UVLFeatureContainer::mergeFeats({sturdy, early, broken}, done);
  });
  ASSERT_TRUE(feats);
  EXPECT_EQ(labelsOf(*feats), (std::vector<std::string>{"Grappler", "Sturdy (stored)", "Early (stored)"}));
  EXPECT_EQ((*feats)[2]->type, DnDFeatureType::leveledFeature);
}

// allFeatContainers goes through UVLFeat, so a stored feat and a built-in one both come out with
// the kind feat.
TEST_F(FeatureBuildersTest, FeatContainersAreFeatsWhateverTheStoredText) {
  insertFeature("Alert", "feat");
  const UVLFeatureContainerList feats = UVLFeatureContainer::allFeatContainers();
  EXPECT_EQ(labelsOf(feats), (std::vector<std::string>{"Alert (stored)", "Grappler"}));
  for (const auto& container : feats)
    EXPECT_EQ(container->type, DnDFeatureType::feat);
  EXPECT_EQ(feats[1]->feat, quorin::DnDFeats::grappler);
}

// The input mixes one entry to keep or drop for each reason: a repeated name, level 0, another
// kind, no stored feature behind the container, a deleted feature, and built-in features with and
// without the leveled kind.
TEST_F(FeatureBuildersTest, LeveledFeaturesKeepLeveledOnesWithALevelOncePerName) {
  CustomPFeature* gone = insertFeature("Gone", "leveledFeature", 1);
  const UVLFeatureContainerList input{
      convert(insertFeature("Late Bloom", "leveledFeature", 5)),
      convert(insertFeature("late bloom ", "leveledFeature", 1)),
      convert(insertFeature("Aura", "leveledFeature", 5)),
      convert(insertFeature("Zero", "leveledFeature", 0)),
      convert(insertFeature("Trait", "noLevelFeature", 3)),
      std::make_shared<UVLFeatureContainer>(DnDFeatureType::leveledFeature, true, nullptr, std::nullopt,
                                            std::nullopt),
      convert(gone),
      convert(DnDFeatures::rage),
      convert(DnDFeatures::darkvision),
  };
  // Deleted after its container was made, so the input holds a container whose stored feature is
  // gone. "Gone" must be missing from the result.
  EXPECT_TRUE(store.context().deleteObject(gone).ok());
  const auto leveled = delivered([&](auto done) { UVLFeatureContainer::leveledFeatures(input, done); });
  ASSERT_TRUE(leveled);
  // Zero stays because level 0 is still a level. Aura and Late Bloom share level 5 and fall back
  // to name order. The second "late bloom " is a duplicate of the first, so its level 1 never
  // counts.
  EXPECT_EQ(labelsOf(*leveled),
            (std::vector<std::string>{"Zero (stored)", "Rage", "Aura (stored)", "Late Bloom (stored)"}));
}

// "rage" finds nothing because case matters, and "Darkvision" is delivered twice because it is
// asked for twice: four names give three containers.
TEST_F(FeatureBuildersTest, FeaturesNamedFollowTheNamesExactly) {
  const UVLFeatureContainerList input{convert(DnDFeatures::rage), convert(DnDFeatures::darkvision)};
  const auto named = delivered([&](auto done) {
    UVLFeatureContainer::features({"Darkvision", "rage", "Rage", "Darkvision"}, input, done);
  });
  ASSERT_TRUE(named);
  EXPECT_EQ(labelsOf(*named), (std::vector<std::string>{"Darkvision", "Rage", "Darkvision"}));
  const auto none = delivered([&](auto done) { UVLFeatureContainer::features({"Rage"}, {}, done); });
  EXPECT_TRUE(none->empty());
}

// The case with white space and mixed case finds the built-in boon, and the upper-case one finds
// the stored boon, each returned under its own spelling. Blank and missing text leave the log
// empty; "Moons" is logged once, trimmed but with its case kept.
TEST_F(FeatureBuildersTest, PactBoonLookUp) {
  insertFeature("Pact of Stars", "pactBoon");
  struct Case {
    std::optional<std::string> text;
    std::optional<std::string> expected;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases{
      {"  pact of the BLADE\n", "Pact of The Blade", {}},
      {"PACT OF STARS", "Pact of Stars", {}},
      {" Pact of Moons ", std::nullopt, {"no pact boon match for Pact of Moons"}},
      {"   ", std::nullopt, {}},
      {std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const auto found = UVLFeatureContainer::pactBoon(c.text);
    EXPECT_EQ(found ? std::optional(found->name()) : std::nullopt, c.expected) << c.text.value_or("<none>");
    EXPECT_EQ(log.lines(), c.log);
  }
}

} // namespace
