/*
 * Exercises the feature cache through its public calls, with time and queue turns driven by the
 * fixture's helpers. The tests cover expiry, clearing, updating after a save, delivery on a later
 * turn and the replacement of the store. Many of them compare captured log lines, so the wording
 * of the cache's messages is part of what is checked. Container lists hold shared pointers, so
 * comparing two lists asks whether they hold the same objects, not merely equal features.
 */
#include "app/universal/features/dnd_cache.h"

#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/foundation/log.h"
#include "platform/foundation/steps.h"
#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::foundation::LogCapture;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using velmora::testing::insertFeature;

constexpr double kMinute = 60;

class FeatureCache : public velmora::testing::FeatureCacheTest {
protected:
  /// Fills both lists as a full build would.
  void fill() {
    // The two lists are built by separate calls because the cache keeps them apart and never
    // derives one from the other.
    cache.keepFeatureContainers(false, UVLFeatureContainer::allFeatures(false));
    cache.keepFeatureContainers(true, UVLFeatureContainer::allFeatures(true));
  }
  bool isEmpty() {
    // Both reads go through the cache's own access path, so asking this after the store was
    // replaced is itself what empties the lists.
    return cache.currentFeatureContainers(false).empty() && cache.currentFeatureContainers(true).empty();
  }

  // Finds containers by the address of the stored feature, not by name, so a renamed feature is
  // still found and a namesake is not. The result shares ownership, which lets a test keep a
  // container that the cache drops later.
  std::vector<std::shared_ptr<UVLFeatureContainer>> containersOf(const CustomPFeature* stored,
                                                                 bool includeFeats) {
    std::vector<std::shared_ptr<UVLFeatureContainer>> found;
    for (const auto& container : cache.currentFeatureContainers(includeFeats))
      if (container->customFeature == stored) found.push_back(container);
    return found;
  }
};

TEST_F(FeatureCache, ExpiryFollowsTheClockHourRule) {
  struct Case {
    const char* label;
    std::int64_t startHour, startMinute;
    std::vector<double> useMinutes; ///< minutes after the start at which the cache is used
    double checkMinute;             ///< how far to run; checks fall 6 minutes after each use
    bool kept;
    std::vector<std::string> lastLines;
  };
  // With a start at 10:01 and a use at minute 0, the check comes at 10:07 and finds 6 minutes, so
  // the lists go. A second use at 10:05 makes the same check find 2 and keep them, until its own
  // check at 10:11 finds 6. A start at 10:58 puts the check at 11:04, in another hour. Uses at
  // 10:09 and 10:12 leave 3 minutes at 10:15, the largest difference that still keeps the lists.
  const std::vector<Case> cases{
      {"one use, check 6 minutes later",
       10,
       1,
       {0},
       6,
       false,
       {"same hour", "now is more than 3 minutes since last usage, clear"}},
      {"a later use keeps the first check",
       10,
       1,
       {0, 4},
       6,
       true,
       {"same hour", "now is less than 3 minutes since last usage"}},
      {"the later use's own check clears",
       10,
       1,
       {0, 4},
       10,
       false,
       {"same hour", "now is more than 3 minutes since last usage, clear"}},
      {"next hour", 10, 58, {0}, 6, false, {"different hour"}},
      {"exactly three clock minutes keep it",
       10,
       9,
       {0, 3},
       6,
       true,
       {"same hour", "now is less than 3 minutes since last usage"}},
  };
  for (const Case& c : cases) {
    startAt(c.startHour, c.startMinute);
    fill();
    // Capturing starts after `fill`, so only lines logged during the uses and checks are compared.
    LogCapture log;
    double now = 0;
    for (double minute : c.useMinutes) {
      // `useMinutes` counts from the start of the case, while `advance` takes a span in seconds,
      // so only the difference from the previous use is run.
      advance((minute - now) * kMinute);
      now = minute;
      cache.scheduleExpiryCheck();
    }
    advance((c.checkMinute - now) * kMinute);
    EXPECT_EQ(!isEmpty(), c.kept) << c.label;
    // Asserted before the subtraction below, which would otherwise step in front of the first line
    // when too few were logged.
    ASSERT_GE(log.lines().size(), c.lastLines.size()) << c.label;
    // Only the tail is compared, since a case with two checks logs lines for the first one too.
    EXPECT_EQ(std::vector<std::string>(log.lines().end() - c.lastLines.size(), log.lines().end()),
              c.lastLines)
        << c.label;
    // Runs the checks still queued by this case, so that none of them fires during the next one.
    // In the second case the use at minute 4 still has a check due at minute 10.
    advance(cache.cacheDelay + 1);
  }
}

TEST_F(FeatureCache, ACheckWithoutAUseTimeOrOnAnEmptyCache) {
  LogCapture log;
  cache.scheduleExpiryCheck();
  advance(cache.cacheDelay);
  // The check returns before it logs when both lists are empty, even though a time of use is set.
  EXPECT_TRUE(log.lines().empty()) << "an empty cache is left alone";

  fill();
  log.clear();
  cache.scheduleExpiryCheck();
  // The check is already queued, so it runs with filled lists and no time to compare with, and
  // then clears instead of keeping the lists for good.
  cache.cachedTime.reset();
  advance(cache.cacheDelay);
  EXPECT_TRUE(isEmpty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"cache time is nil"});
}

TEST_F(FeatureCache, ClearingLogsTheReasonAndTheCount) {
  LogCapture log;
  cache.clearFeatureCache("");
  // The two blanks in a row are the ones on either side of the empty reason.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"======= clearing feature cache  0 ======="});
  cache.keepFeatureContainers(true, {convert(DnDFeatures::rage)});
  // One container in the list with feats and none in the other give the logged count of 1, which
  // is read before the lists are emptied.
  cache.clearFeatureCache("table1");
  EXPECT_EQ(log.lines().back(), "======= clearing feature cache table1 1 =======");
  EXPECT_TRUE(isEmpty());
}

// After a large import the lists hold a container per imported feature, which take longer than a
// frame to free: cleared in parts, the lists are empty at once and what they held goes on later
// turns, a part a turn (here each reading of the clock that sizes the parts is past a part's
// share, so that a part is one step of sixteen containers at most).
TEST_F(FeatureCache, ClearedInPartsTheListsAreEmptyAtOnceAndWhatTheyHeldGoesOverLaterTurns) {
  fill();
  // Weak pointers watch the containers without keeping them alive; shared ones would stop `alive`
  // from ever reaching zero.
  std::vector<std::weak_ptr<UVLFeatureContainer>> held;
  for (const bool includeFeats : {false, true})
    for (const auto& container : cache.currentFeatureContainers(includeFeats))
      held.emplace_back(container);
  const auto alive = [&held] {
    return static_cast<std::size_t>(
        std::ranges::count_if(held, [](const auto& one) { return !one.expired(); }));
  };
  const platform::services::SteppingClock stepping(0.01);
  LogCapture log;
  cache.clearFeatureCacheInParts("import");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"======= clearing feature cache import " +
                                                  std::to_string(held.size()) + " ======="});
  EXPECT_TRUE(isEmpty());
  // Nothing may be freed yet: the swap only moved the containers out of the cache, and the steps
  // that free them wait for later turns.
  EXPECT_EQ(alive(), held.size()) << "let go of in the turn that cleared the lists";
  std::size_t mostInATurn = 0;
  // The bound on turns ends the loop if the containers are never freed, and the check after it
  // then fails instead of the test hanging.
  for (std::size_t turn = 0; alive() > 0 && turn < held.size(); ++turn) {
    const std::size_t before = alive();
    // While containers are alive there must be a due task that goes on freeing them, so a turn
    // that runs nothing fails the test.
    ASSERT_GT(platform::services::MainQueue::main().runDueTasks(), 0u);
    mostInATurn = std::max(mostInATurn, before - alive());
  }
  EXPECT_EQ(alive(), 0u);
  EXPECT_LE(mostInATurn, static_cast<std::size_t>(platform::foundation::kSmallStepsAStep));
}

TEST_F(FeatureCache, QuickContainersBuildOnlyWhenTheListIsShort) {
  LogCapture log;
  const UVLFeatureContainerList first = cache.quickFeatureContainers(true);
  EXPECT_TRUE(DnDCache::isFull(first));
  EXPECT_TRUE(log.contains("caching quick feature containers"));
  log.clear();
  // Stored without a call to `update`, so the cache has no way to know of it and goes on serving
  // the list it has.
  insertFeature("Added Later", "leveledFeature", 2);
  const UVLFeatureContainerList second = cache.quickFeatureContainers(true);
  EXPECT_FALSE(log.contains("caching quick feature containers"));
  // Equality of the lists means that the very same containers were served again.
  EXPECT_EQ(second, first) << "a full list is served without reading the store";
  EXPECT_TRUE(cache.cachedTime);
}

TEST_F(FeatureCache, UpdateReportsWhatItCannotUse) {
  LogCapture log;
  cache.update(nullptr);
  // An unknown kind makes the conversion fail with a line of its own, after which `update` adds a
  // second; a missing name shows as ERR in both.
  cache.update(insertFeature("Oddity", "no such kind"));
  cache.update(insertFeature(std::nullopt, "no such kind"));
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"update(with: CustomPFeature) broke",
                                      "FAILED convert(customFeature:) type : no such kind for Oddity",
                                      "couldn't update cache (Oddity)",
                                      "FAILED convert(customFeature:) type : no such kind for ERR",
                                      "couldn't update cache (ERR)"}));
  EXPECT_TRUE(isEmpty());
}

TEST_F(FeatureCache, UpdateAddsANewFeatureOnceAndLeavesAnotherOfTheSameNameAlone) {
  CustomPFeature* first = insertFeature("Storm Call", "leveledFeature", 3);
  LogCapture log;
  cache.update(first);
  // The logged number is the count before the update, so it is 0 here although the feature has
  // been added to both lists.
  EXPECT_EQ(log.lines().back(), "updated cache (Storm Call 0)");
  EXPECT_EQ(cache.currentFeatureContainers(true).size(), 1u) << "a short list stays short";
  EXPECT_EQ(cache.currentFeatureContainers(false).size(), 1u);
  EXPECT_FALSE(DnDCache::isFull(cache.currentFeatureContainers(true)));

  // The leading blank and lower case vanish in the matching name, so this counts as the same name
  // although it is another stored feature. The log shows the name as written, hence the two
  // blanks, and the count 2 is one container in each list.
  cache.update(insertFeature(" storm call", "noLevelFeature"));
  EXPECT_EQ(log.lines().back(), "updated CustomPFeature DnDCache contains  storm call already (2)");
  EXPECT_EQ(cache.currentFeatureContainers(true).size(), 1u);
  EXPECT_EQ(cache.currentFeatureContainers(true).front()->customFeature, first);

  log.clear();
  // A list of one is shorter than the built-in features, so it is rebuilt rather than served.
  EXPECT_TRUE(DnDCache::isFull(cache.quickFeatureContainers(true)));
  EXPECT_TRUE(log.contains("caching quick feature containers"));
}

TEST_F(FeatureCache, UpdateRefreshesTheContainerOfTheSameStoredFeatureInPlace) {
  // Inserted before `fill`, so that the build itself lists the feature and the update has a
  // container to refresh.
  CustomPFeature* stored = insertFeature("Old Name", "leveledFeature", 3);
  fill();
  const auto before = containersOf(stored, false);
  ASSERT_EQ(before.size(), 1u);
  const std::shared_ptr<UVLFeatureContainer> held = before.front();
  // Set by hand as a mark: the refresh assigns a freshly converted container over this one, which
  // must reset it.
  held->isCached = true;
  const std::size_t count = cache.currentFeatureContainers(false).size();

  EXPECT_TRUE(stored->setName("New Name").ok());
  EXPECT_TRUE(stored->setType("noLevelFeature").ok());
  cache.update(stored);
  // The comparison is by pointer, so replacing the container with a new one of equal content would
  // fail here.
  EXPECT_EQ(containersOf(stored, false), before) << "the renamed feature is listed once, as the same object";
  EXPECT_EQ(cache.currentFeatureContainers(false).size(), count);
  EXPECT_EQ(held->name(), "New Name");
  EXPECT_EQ(held->type, DnDFeatureType::noLevelFeature) << "the kind follows the stored text";
  EXPECT_FALSE(held->isCached) << "stale effects are dropped";

  // A change of kind to feat takes the other path: the container is refreshed first, then taken
  // out of the list without feats and left in the one with them.
  EXPECT_TRUE(stored->setType("feat").ok());
  cache.update(stored);
  EXPECT_TRUE(containersOf(stored, false).empty()) << "a feat leaves the list without feats";
  ASSERT_EQ(containersOf(stored, true).size(), 1u);
  EXPECT_EQ(containersOf(stored, true).front()->type, DnDFeatureType::feat);
  EXPECT_EQ(held->type, DnDFeatureType::feat) << "holders of the dropped container see the change too";
}

// A name counts as taken while a listed feature has it now: renaming or deleting the feature frees it.
TEST_F(FeatureCache, UpdateMeetsNamesAsTheStoredFeaturesHaveThemNow) {
  fill();
  // Inserted after `fill`, so the two features enter the lists only through the updates below.
  CustomPFeature* renamed = insertFeature("Old Name", "leveledFeature", 3);
  CustomPFeature* deleted = insertFeature("Gone Soon", "leveledFeature", 3);
  cache.update(renamed);
  cache.update(deleted);
  EXPECT_TRUE(renamed->setName("New Name").ok());
  cache.update(renamed);
  // The cache is not told of the deletion; it has to notice when the name is looked up again.
  EXPECT_TRUE(store.context().deleteObject(deleted).ok());

  struct Case {
    const char* name;
    bool added;
  };
  // The first name was given up by the renaming and the third by the deletion, so both can be
  // added. The second matches the feature's new name once case and blanks are ignored, and the
  // last is taken by a built-in feature.
  const Case cases[] = {{"old name", true}, {" NEW NAME", false}, {"Gone Soon", true}, {"Rage", false}};
  for (const Case& c : cases) {
    const std::size_t before = cache.currentFeatureContainers(false).size();
    CustomPFeature* written = insertFeature(c.name, "noLevelFeature");
    cache.update(written);
    EXPECT_EQ(containersOf(written, false).size(), c.added ? 1u : 0u) << c.name;
    // The size is compared as well, so an update that added one container but dropped another
    // would not pass.
    EXPECT_EQ(cache.currentFeatureContainers(false).size(), before + (c.added ? 1 : 0)) << c.name;
  }
  EXPECT_EQ(containersOf(renamed, false).size(), 1u) << "the renamed feature is listed once";
}

TEST_F(FeatureCache, DeliveredListsAreKeptPerKind) {
  const UVLFeatureContainerList list{convert(DnDFeatures::rage)};
  std::optional<UVLFeatureContainerList> delivered;
  cache.deliverFeatureContainers(list, false, [&](const UVLFeatureContainerList& got) { delivered = got; });
  // Neither the hand-over nor the keeping may happen within the call itself; both wait for the
  // queue to be drained.
  EXPECT_FALSE(delivered);
  EXPECT_TRUE(isEmpty());
  drain();
  EXPECT_EQ(delivered, list);
  EXPECT_EQ(cache.currentFeatureContainers(false), list);
  // Delivering the list without feats must leave the one with feats untouched.
  EXPECT_TRUE(cache.currentFeatureContainers(true).empty());
}

TEST_F(FeatureCache, AReplacedStoreTakesItsFeaturesOutOfTheLists) {
  insertFeature("Storm Call", "leveledFeature", 3);
  fill();
  ASSERT_FALSE(isEmpty());
  const UVLFeatureContainerList builtBefore = cache.currentFeatureContainers(true);
  std::optional<UVLFeatureContainerList> delivered;
  // Queued while the old store is open and run after the reopening, so the generation noted at the
  // call no longer matches on the later turn.
  cache.deliverFeatureContainers(builtBefore, true,
                                 [&](const UVLFeatureContainerList& got) { delivered = got; });

  // What a relaunch or another test does: the old store's objects are gone with it.
  store.reopen();
  EXPECT_TRUE(isEmpty()) << "no container may point into the store that was closed";
  drain();
  EXPECT_EQ(delivered, builtBefore) << "the caller still gets its list";
  EXPECT_TRUE(isEmpty()) << "a list built from the closed store is not kept";

  CustomPFeature* reread = insertFeature("Tide Call", "leveledFeature", 2);
  cache.update(reread);
  ASSERT_EQ(containersOf(reread, true).size(), 1u) << "the cache fills again from the open store";
  // A size of 1 shows that nothing of the earlier build came back with the first update.
  EXPECT_EQ(cache.currentFeatureContainers(true).size(), 1u);
}

} // namespace
