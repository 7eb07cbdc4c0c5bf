/*
 * Checks how the list of features and feats is put together: raw order, one entry per name,
 * sorting, caching and delivery on a later turn. The tests insert stored features through the
 * fixture's store, build lists directly or through the fetching calls, and compare names, counts
 * and captured log lines. Calls that deliver later follow one pattern: the result must still be
 * unset right after the call, then drain() lets the queued work run, then the result is read.
 * Expected sizes are mostly worked out from the built-in table, so they follow it when it changes.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/stored_features_by_type.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/custom_feature_fetches.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/testing/stored_features.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

namespace {

using namespace velmora;
using platform::foundation::LogCapture;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using velmora::testing::insertFeature;
using velmora::testing::namesOf;

// Counts normalized names, the key the lists are made unique by, so the result can be compared
// with the size of a list without feats.
std::size_t distinctBuiltInNames() {
  std::unordered_set<std::string> names;
  for (DnDFeatures feature : DnDFeatures::allCases())
    names.insert(convert(feature)->normalizedName());
  return names.size();
}

// Matches the exact name, not the normalized one, and gives null when there is none, so the result
// can be used directly as a condition.
std::shared_ptr<UVLFeatureContainer> containerNamed(const UVLFeatureContainerList& list,
                                                    const std::string& name) {
  const auto found =
      std::ranges::find_if(list, [&](const auto& container) { return container->name() == name; });
  return found == list.end() ? nullptr : *found;
}

class AllFeatures : public velmora::testing::FeatureCacheTest {
protected:
  // The callback writes to a local by reference, so drain() has to run before this returns. The
  // result stays empty if nothing was delivered.
  std::optional<UVLFeatureContainerList> fetched(bool includeFeats) {
    std::optional<UVLFeatureContainerList> result;
    UVLFeatureContainer::getAllFeatures(includeFeats,
                                        [&](const UVLFeatureContainerList& list) { result = list; });
    EXPECT_FALSE(result) << "the completion ran within the call";
    drain();
    return result;
  }

  /// Still in the store, where a fetch of its kind finds it.
  static bool isStored(CustomPFeature* feature) {
    if (feature->isDeleted()) return false;
    // The feature must have a known type: an unknown raw value would leave nothing to dereference
    // below.
    const auto type = DnDFeatureType::fromRawValue(feature->type().value_or(""));
    std::vector<CustomPFeature*> found;
    // found is read right after the call, so this counts on getCustomFeatures calling back before
    // it returns.
    getCustomFeatures(*type, [&](const std::vector<CustomPFeature*>& features) { found = features; });
    // Compares pointers, so another stored feature with the same name would not count.
    return std::ranges::count(found, feature) == 1;
  }
};

TEST_F(AllFeatures, WithoutStoredFeaturesEveryBuiltInNameIsListedOnceInNameOrder) {
  const UVLFeatureContainerList list = UVLFeatureContainer::allFeatures(false);
  EXPECT_EQ(list.size(), distinctBuiltInNames());
  EXPECT_TRUE(std::ranges::is_sorted(namesOf(list)));
  EXPECT_TRUE(duplicateFeatures(list).empty());

  const UVLFeatureContainerList withFeats = UVLFeatureContainer::allFeatures(true);
  // With an empty store the single addition is the built-in feat.
  EXPECT_EQ(withFeats.size(), list.size() + 1);
  EXPECT_EQ(std::ranges::count_if(withFeats, [](const auto& c) { return c->type == DnDFeatureType::feat; }),
            1);
}

TEST_F(AllFeatures, TheRawListPutsStoredKindsFirstThenBuiltInsThenFeats) {
  // Inserted in a different order from the one expected below, so the result can only come from
  // the order of the kinds.
  insertFeature("Pact of Ash", "pactBoon");
  insertFeature("Zeal", "leveledFeature", 2);
  insertFeature("Brawler", "feat");
  insertFeature("Bold Style", "fightingStyle");
  insertFeature("Amber Eyes", "noLevelFeature");
  insertFeature("Careful Hands", "metamagicAugment");
  // Its type belongs to none of the fetched kinds, so it appears in no list and is missing from
  // the total below.
  insertFeature("Lost", "unknownKind");
  const UVLFeatureContainerList raw = UVLFeatureContainer::collectAllFeatures(true);
  // Five stored features, the built-in ones, then two feats: the stored Brawler and the built-in
  // Grappler.
  ASSERT_EQ(raw.size(), 5 + DnDFeatures::allCases().size() + 2);
  EXPECT_EQ(namesOf({raw.begin(), raw.begin() + 5}),
            (std::vector<std::string>{"Zeal", "Amber Eyes", "Bold Style", "Careful Hands", "Pact of Ash"}));
  // Index 5 is the first place after the five stored features.
  EXPECT_EQ(raw[5]->feature, DnDFeatures::allCases().front());
  EXPECT_EQ(namesOf({raw.end() - 2, raw.end()}), (std::vector<std::string>{"Brawler", "Grappler"}));
  EXPECT_EQ(raw.end()[-2]->type, DnDFeatureType::feat);
  EXPECT_EQ(UVLFeatureContainer::collectAllFeatures(false).size(), 5 + DnDFeatures::allCases().size());
}

// Listing used to delete a stored feature that repeated a built-in name exactly; the user's
// feature stays stored now and is the one listed.
TEST_F(AllFeatures, AStoredFeatureNamedLikeABuiltInOneIsListedAndNeverDeleted) {
  struct Case {
    std::string name;
    std::string type;
    std::string duplicateName; ///< the later of the two in the raw list
  };
  const std::size_t builtIns = distinctBuiltInNames() + 1; // with the feat
  // An exact repeat, one that differs in case and by a trailing space, and a stored feat that
  // repeats a built-in feature. In the first two the built-in entry is the one dropped, in the
  // third the stored feat.
  for (const Case& c : std::vector<Case>{{"Archery", "fightingStyle", "Archery"},
                                         {"archery ", "fightingStyle", "Archery"},
                                         {"Rage", "feat", "Rage"}}) {
    CustomPFeature* stored = insertFeature(c.name, c.type);
    // Built twice so that a side effect of the first listing on the store would show in the
    // second.
    for (int build = 0; build < 2; ++build) {
      // A new capture for each build, so that lines() holds just the line of that build.
      LogCapture log;
      const UVLFeatureContainerList list = UVLFeatureContainer::allFeatures(true);
      EXPECT_TRUE(isStored(stored)) << c.name;
      EXPECT_EQ(list.size(), builtIns) << c.name;
      // The raw list is one longer than the unique one, since one stored feature repeats one name.
      EXPECT_EQ(log.lines(), std::vector<std::string>{
                                 "=====featureContainer1 quick " + std::to_string(builtIns + 1) + " vs " +
                                 std::to_string(builtIns) + ", dup : " + c.duplicateName + " ====="});
    }
    const UVLFeatureContainerList list = UVLFeatureContainer::allFeatures(true);
    // Looked up by normalized name, because "archery " is listed with its own spelling.
    const auto shown = std::ranges::find_if(list, [&](const auto& container) {
      return container->normalizedName() == convert(stored)->normalizedName();
    });
    ASSERT_NE(shown, list.end());
    // Stored features come before the built-in ones; stored feats after them.
    EXPECT_EQ((*shown)->isCustom, c.type != "feat") << c.name;
    // Removed before the next case: the expected counts hold for one stored feature at a time.
    EXPECT_TRUE(store.context().deleteObject(stored).ok());
  }
}

TEST_F(AllFeatures, TheListArrivesLaterAndIsCachedPerKind) {
  LogCapture log;
  const auto withoutFeats = fetched(false);
  ASSERT_TRUE(withoutFeats);
  // allFeatures builds its list without the cache, so it serves as an independent yardstick and
  // does not add to the log lines counted below.
  EXPECT_EQ(namesOf(*withoutFeats), namesOf(UVLFeatureContainer::allFeatures(false)));
  EXPECT_FALSE(containerNamed(*withoutFeats, "Grappler"));

  // A list cached without feats used to be handed to a caller asking for feats.
  const auto withFeats = fetched(true);
  ASSERT_TRUE(withFeats);
  EXPECT_TRUE(containerNamed(*withFeats, "Grappler"));
  EXPECT_EQ(
      std::ranges::count(log.lines(), std::string("DnDCache.current: caching feature containers (false)")),
      1);
  EXPECT_EQ(
      std::ranges::count(log.lines(), std::string("DnDCache.current: caching feature containers (true)")), 1);

  // Served from the cache from now on, without reading the store, still on a later turn.
  insertFeature("Fresh", "leveledFeature", 1);
  log.clear();
  const auto again = fetched(true);
  // Compares shared pointers, so the second answer must hold the very same containers, not just
  // equal names.
  EXPECT_EQ(again, withFeats);
  EXPECT_FALSE(log.contains("DnDCache.current: caching feature containers (true)"));
}

TEST_F(AllFeatures, TwoCallsWithAnEmptyCacheBuildTwice) {
  LogCapture log;
  int delivered = 0;
  UVLFeatureContainer::getAllFeatures(true, [&](const UVLFeatureContainerList&) { ++delivered; });
  // Called before drain(), while the first build has not yet filled the cache, so this call starts
  // its own build and both completions are served.
  UVLFeatureContainer::getAllFeatures(true, [&](const UVLFeatureContainerList&) { ++delivered; });
  drain();
  EXPECT_EQ(delivered, 2);
  EXPECT_EQ(
      std::ranges::count(log.lines(), std::string("DnDCache.current: caching feature containers (true)")), 2);
}

TEST_F(AllFeatures, TheFetchChainHandsFeatsOnlyWhenAsked) {
  insertFeature("Brawler", "feat");
  insertFeature("Zeal", "leveledFeature", 2);
  for (bool includeFeats : {false, true}) {
    std::optional<UVLFeatureContainerList> raw;
    getAllCustomFeatures(includeFeats, [&](const UVLFeatureContainerList& list) { raw = list; });
    EXPECT_FALSE(raw);
    drain();
    ASSERT_TRUE(raw);
    // The fetch chain must give the raw list in the same order as the direct build, repeats and
    // all.
    EXPECT_EQ(namesOf(*raw), namesOf(UVLFeatureContainer::collectAllFeatures(includeFeats)));
  }
}

TEST_F(AllFeatures, KindFetchesDeliverTheMergedListsLater) {
  insertFeature("Bold Style", "fightingStyle");
  insertFeature("Brawler", "feat");
  struct Case {
    // A plain function pointer, so the four fetches can share one loop.
    void (*fetch)(UVLFeatureContainer::Completion);
    std::size_t expected;
  };
  // The expected sizes take in the stored features inserted above: 7 fighting styles include Bold
  // Style, and the 2 feats are Brawler and Grappler. The other two kinds have nothing stored here.
  for (const Case& c : std::vector<Case>{
           {getFightingStyles, 7}, {getMetamagicAugments, 8}, {getPactBoons, 3}, {getFeats, 2}}) {
    std::optional<UVLFeatureContainerList> list;
    c.fetch([&](const UVLFeatureContainerList& got) { list = got; });
    EXPECT_FALSE(list);
    drain();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), c.expected);
  }
}

} // namespace
