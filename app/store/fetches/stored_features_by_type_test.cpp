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
using velmora::testing::ScopedStore;
using velmora::testing::WriteLock;

// A store whose writes fail at once while another connection holds the lock.
platform::store::PersistentContainer::Options failingFast() {
  platform::store::PersistentContainer::Options options;
  options.busyTimeout = std::chrono::milliseconds(0);
  return options;
}

std::vector<std::string> namesOf(const std::vector<CustomPFeature*>& features) {
  std::vector<std::string> names;
  for (const CustomPFeature* feature : features)
    names.push_back(feature->name().value_or("<none>"));
  return names;
}

void insertFeature(ScopedStore& store, const std::string& name, const std::string& type) {
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName(name).ok());
  EXPECT_TRUE(feature->setType(type).ok());
}

struct KindFetch {
  DnDFeatureType type;
  std::function<std::vector<CustomPFeature*>()> fetch;
  std::string failureLine;
};

const std::vector<KindFetch>& kindFetches() {
  static const std::vector<KindFetch> fetches{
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

std::vector<std::string> viaHandler(DnDFeatureType type, int& calls) {
  std::vector<std::string> names;
  getCustomFeatures(type, [&](const std::vector<CustomPFeature*>& features) {
    ++calls;
    names = namesOf(features);
  });
  return names;
}

// Every kind stored twice (out of order, one name repeated) plus types no kind has.
void storeEveryKind(ScopedStore& store) {
  for (const KindFetch& kind : kindFetches()) {
    const std::string raw = kind.type.rawValue();
    insertFeature(store, "Zealot " + raw, raw);
    insertFeature(store, "Archer " + raw, raw);
    insertFeature(store, "Archer " + raw, raw);
  }
  insertFeature(store, "Archer classfeature", "classfeature"); // an older name, not a stored raw value
  insertFeature(store, "Archer Feat", "Feat");
  insertFeature(store, "Archer empty", "");
}

TEST(StoredFeaturesByType, EmptyStoreGivesEmptyListsAndStillCallsHandlers) {
  ScopedStore store;
  platform::foundation::LogCapture log;
  for (const KindFetch& kind : kindFetches()) {
    EXPECT_TRUE(kind.fetch().empty()) << kind.type.rawValue();
    int calls = 0;
    EXPECT_TRUE(viaHandler(kind.type, calls).empty());
    EXPECT_EQ(calls, 1);
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST(StoredFeaturesByType, EachKindFindsOnlyItsOwnFeaturesByNameAscending) {
  ScopedStore store;
  storeEveryKind(store);
  ASSERT_TRUE(CoreDataStack::saveContext());
  store.reopen();

  for (const KindFetch& kind : kindFetches()) {
    const std::string raw = kind.type.rawValue();
    SCOPED_TRACE(raw);
    const std::vector<std::string> expected{"Archer " + raw, "Archer " + raw, "Zealot " + raw};
    EXPECT_EQ(namesOf(kind.fetch()), expected);
    EXPECT_EQ(namesOf(fetchCustomFeatures(raw, "unused")), expected);
    int calls = 0;
    EXPECT_EQ(viaHandler(kind.type, calls), expected);
    EXPECT_EQ(calls, 1);
  }
  std::vector<std::string> feats;
  getCustomFeats([&](const std::vector<CustomPFeature*>& features) { feats = namesOf(features); });
  EXPECT_EQ(feats, (std::vector<std::string>{"Archer feat", "Archer feat", "Zealot feat"}));
}

TEST(StoredFeaturesByType, FailedFetchWritesTheKindLineAndGivesEmptyList) {
  for (const KindFetch& kind : kindFetches()) {
    const std::string raw = kind.type.rawValue();
    SCOPED_TRACE(raw);
    ScopedStore store(failingFast());
    insertFeature(store, "Stored", raw);
    ASSERT_TRUE(CoreDataStack::saveContext());
    insertFeature(store, "Pending", raw); // must be written before the read, which the lock prevents
    platform::foundation::LogCapture log;
    WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());

    EXPECT_TRUE(kind.fetch().empty());
    EXPECT_EQ(log.lines(), std::vector<std::string>{kind.failureLine});
    log.clear();
    // Through a handler every kind names its raw value, metamagic augments included.
    int calls = 0;
    EXPECT_TRUE(viaHandler(kind.type, calls).empty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"error getting " + raw + " features"});

    lock.release();
    EXPECT_EQ(kind.fetch().size(), 2u);
  }
}

TEST(StoredFeaturesByType, FailedFeatFetchStillCallsTheFeatHandler) {
  ScopedStore store(failingFast());
  insertFeature(store, "Alert", "feat");
  ASSERT_TRUE(CoreDataStack::saveContext());
  insertFeature(store, "Lucky", "feat");
  platform::foundation::LogCapture log;
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  std::optional<std::size_t> handed;
  getCustomFeats([&](const std::vector<CustomPFeature*>& features) { handed = features.size(); });
  EXPECT_EQ(handed, std::optional<std::size_t>(0));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"error getting feat features"});
}

TEST(StoredFeaturesByType, CustomFetchLogsTheGivenMessage) {
  ScopedStore store(failingFast());
  insertFeature(store, "Stored", "pactBoon");
  ASSERT_TRUE(CoreDataStack::saveContext());
  insertFeature(store, "Pending", "pactBoon");
  platform::foundation::LogCapture log;
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  EXPECT_TRUE(fetchCustomFeatures("pactBoon", "boons unavailable").empty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"boons unavailable"});
}

} // namespace
