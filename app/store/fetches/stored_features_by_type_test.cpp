/*
 * Checks that the typed getters, the general fetch and the handler forms agree on which features
 * belong to a kind, on their order and on what is logged when the store cannot be read. One table
 * drives the tests that cover every kind. A failure is provoked by leaving a feature unsaved and
 * then holding the write lock, so the fetch cannot write it before reading.
 */
#include "app/store/fetches/stored_features_by_type.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDFeatureType;
using velmora::testing::lockedFetchLines;
using velmora::testing::ScopedStore;
using velmora::testing::WriteLock;

using velmora::testing::failingFast;

std::vector<std::string> featureNames(const std::vector<CustomPFeature*>& features) {
  std::vector<std::string> names;
  for (const CustomPFeature* feature : features)
    names.push_back(feature->name().value_or("<none>"));
  return names;
}

// Takes the type as free text rather than a DnDFeatureType, so tests can also store values that no
// kind has.
void insertTypedFeature(ScopedStore& store, const std::string& name, const std::string& type) {
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName(name).ok());
  EXPECT_TRUE(feature->setType(type).ok());
}

struct FeatureKindFetch {
  DnDFeatureType type;
  std::function<std::vector<CustomPFeature*>()> fetch;
  // Spelled out in the table rather than built from the raw value, because the metamagic line does
  // not follow the pattern and a changed raw value should show up as a failure.
  std::string failureLine;
};

// getCustomFeats sits in a lambda because it is overloaded: std::function cannot choose an
// overload from the bare name. A kind added here is covered by each test that loops over the
// table.
const std::vector<FeatureKindFetch>& featureKindFetches() {
  static const std::vector<FeatureKindFetch> fetches{
      {DnDFeatureType::leveledFeature, getCustomLeveledFeatures, "error getting leveledFeature features"},
      {DnDFeatureType::noLevelFeature, getCustomNoLevelFeatures, "error getting noLevelFeature features"},
      {DnDFeatureType::feat, [] { return getCustomFeats(); }, "error getting feat features"},
      {DnDFeatureType::fightingStyle, getCustomFightingStyles, "error getting fightingStyle features"},
      {DnDFeatureType::metamagicAugment, getCustomMetamagicAugments,
       "error getting metamagic augment features"},
      {DnDFeatureType::pactBoon, getCustomPactBoons, "error getting pactBoon features"},
  };
  return fetches;
}

// Adds to calls without resetting it, so the caller starts it at zero. The names are filled in by
// the handler and returned at once, which works only because getCustomFeatures calls the handler
// before it returns.
std::vector<std::string> viaHandler(DnDFeatureType type, int& calls) {
  std::vector<std::string> names;
  getCustomFeatures(type, [&](const std::vector<CustomPFeature*>& features) {
    ++calls;
    names = featureNames(features);
  });
  return names;
}

// Every kind stored twice (out of order, one name repeated) plus types no kind has.
void storeEveryKind(ScopedStore& store) {
  // The raw value is part of each name, so a feature found under the wrong kind is recognisable.
  // For "feat" the rows are "Zealot feat", "Archer feat" and "Archer feat" again.
  for (const FeatureKindFetch& kind : featureKindFetches()) {
    const std::string raw = kind.type.rawValue();
    insertTypedFeature(store, "Zealot " + raw, raw);
    insertTypedFeature(store, "Archer " + raw, raw);
    insertTypedFeature(store, "Archer " + raw, raw);
  }
  insertTypedFeature(store, "Archer classfeature", "classfeature"); // an older name, not a stored raw value
  // Differs from the stored value "feat" only in its capital, so it would slip in if types were
  // compared without regard to case.
  insertTypedFeature(store, "Archer Feat", "Feat");
  insertTypedFeature(store, "Archer empty", "");
}

TEST(StoredFeaturesByType, EmptyStoreGivesEmptyListsAndStillCallsHandlers) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  for (const FeatureKindFetch& kind : featureKindFetches()) {
    EXPECT_TRUE(kind.fetch().empty()) << kind.type.rawValue();
    int calls = 0;
    EXPECT_TRUE(viaHandler(kind.type, calls).empty());
    // The handler runs exactly once even when there is nothing to hand over.
    EXPECT_EQ(calls, 1);
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST(StoredFeaturesByType, EachKindFindsOnlyItsOwnFeaturesByNameAscending) {
  ScopedStore store;
  storeEveryKind(store);
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Reopening makes the fetches below work from what was saved.
  store.reopen();

  for (const FeatureKindFetch& kind : featureKindFetches()) {
    const std::string raw = kind.type.rawValue();
    SCOPED_TRACE(raw);
    const std::vector<std::string> expected{"Archer " + raw, "Archer " + raw, "Zealot " + raw};
    EXPECT_EQ(featureNames(kind.fetch()), expected);
    // The message plays no part here because the fetch succeeds.
    EXPECT_EQ(featureNames(fetchCustomFeatures(raw, "unused")), expected);
    int calls = 0;
    EXPECT_EQ(viaHandler(kind.type, calls), expected);
    EXPECT_EQ(calls, 1);
  }
  std::vector<std::string> feats;
  getCustomFeats([&](const std::vector<CustomPFeature*>& features) { feats = featureNames(features); });
  EXPECT_EQ(feats, (std::vector<std::string>{"Archer feat", "Archer feat", "Zealot feat"}));
}

TEST(StoredFeaturesByType, FailedFetchWritesTheKindLineAndGivesEmptyList) {
  for (const FeatureKindFetch& kind : featureKindFetches()) {
    const std::string raw = kind.type.rawValue();
    SCOPED_TRACE(raw);
    ScopedStore store(failingFast());
    insertTypedFeature(store, "Stored", raw);
    ASSERT_TRUE(CoreDataStack::saveContext());
    insertTypedFeature(store, "Pending", raw); // must be written before the read, which the lock prevents
    platform::foundation::LogCapture log;
    WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());

    EXPECT_TRUE(kind.fetch().empty());
    EXPECT_EQ(log.lines(), lockedFetchLines(kind.failureLine));
    // Cleared so that the next comparison sees only the line of the handler call.
    log.clear();
    // Through a handler every kind names its raw value, metamagic augments included.
    int calls = 0;
    EXPECT_TRUE(viaHandler(kind.type, calls).empty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.lines(), lockedFetchLines("error getting " + raw + " features"));

    lock.release();
    // Both features are found once the lock is released: the two failed attempts must have left
    // the pending one in place.
    EXPECT_EQ(kind.fetch().size(), 2u);
  }
}

TEST(StoredFeaturesByType, FailedFeatFetchStillCallsTheFeatHandler) {
  ScopedStore store(failingFast());
  insertTypedFeature(store, "Alert", "feat");
  ASSERT_TRUE(CoreDataStack::saveContext());
  insertTypedFeature(store, "Lucky", "feat");
  platform::foundation::LogCapture log;
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  // Starts without a value, which separates a handler that was never called from one that was
  // handed zero features.
  std::optional<std::size_t> handed;
  getCustomFeats([&](const std::vector<CustomPFeature*>& features) { handed = features.size(); });
  EXPECT_EQ(handed, std::optional<std::size_t>(0));
  EXPECT_EQ(log.lines(), lockedFetchLines("error getting feat features"));
}

TEST(StoredFeaturesByType, CustomFetchLogsTheGivenMessage) {
  ScopedStore store(failingFast());
  insertTypedFeature(store, "Stored", "pactBoon");
  ASSERT_TRUE(CoreDataStack::saveContext());
  insertTypedFeature(store, "Pending", "pactBoon");
  platform::foundation::LogCapture log;
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  EXPECT_TRUE(fetchCustomFeatures("pactBoon", "boons unavailable").empty());
  // The caller's message has to arrive as given, with no "error" prefix and no mention of the
  // type.
  EXPECT_EQ(log.lines(), lockedFetchLines("boons unavailable"));
}

} // namespace
