/*
 * Runs the tile fetches through the same checks for sorting and for failure, driven by one table
 * that pairs each fetch with its console line and a way to insert a tile. Filtering is tested
 * separately, because only information tables and roll tables have an owner that excludes them. A
 * new tile kind joins the shared checks by getting a row in tileFetches().
 */
#include "app/store/fetches/dm_screen_tile_fetches.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

template <class Entity>
std::vector<std::string> tileNames(const std::vector<Entity*>& tiles) {
  std::vector<std::string> names;
  for (const Entity* tile : tiles)
    names.push_back(tile->name().value_or("<none>"));
  return names;
}

// Hides the entity type behind functions that deal in names, so that tiles of different types fit
// into one vector and one loop.
struct TileFetch {
  std::string failureLine;
  std::function<void(ScopedStore&, const std::string&)> insertNamed;
  std::function<std::vector<std::string>()> fetchNames;
};

// Leaves the tile pending in the context; a test that needs it on disk has to save.
template <class Entity>
void insertTile(ScopedStore& store, const std::string& name) {
  EXPECT_TRUE(store.context().insert<Entity>()->setName(name).ok());
}

const std::vector<TileFetch>& tileFetches() {
  static const std::vector<TileFetch> fetches{
      {"error getting cd info tables", insertTile<CDMSInformationTable>,
       [] { return tileNames(fetchInformationTables()); }},
      {"error getting cd roll tables", insertTile<CDMSRollTable>,
       [] { return tileNames(fetchRollTables()); }},
      {"error getting cd simpletext", insertTile<CDMSSimpleText>,
       [] { return tileNames(fetchSimpleTexts()); }},
      {"error getting cd dropdown glossaries", insertTile<CDMSGlossaryDropdown>,
       [] { return tileNames(fetchGlossaryDropdowns()); }},
      {"error getting cd scrollable images", insertTile<CDMSScrollableImage>,
       [] { return tileNames(getCustomScrollableImages()); }},
      {"error getting cd pdf locations", insertTile<CDMSPDFLocation>,
       [] { return tileNames(fetchPDFLocations()); }},
      {"error getting cd compendium groups", insertTile<CDMSCompendiumGroup>,
       [] { return tileNames(getCustomCompendiumGroups()); }},
  };
  return fetches;
}

TEST(DMScreenTileFetches, EachKindComesBackAToZ) {
  for (const TileFetch& fetch : tileFetches()) {
    SCOPED_TRACE(fetch.failureLine);
    ScopedStore store;
    // The names go in unsorted. The expected result puts capitals before small letters, so "B"
    // comes before "a": the sort goes by character code and not by dictionary order.
    for (const std::string name : {"b", "A", "a", "B"})
      fetch.insertNamed(store, name);
    EXPECT_EQ(fetch.fetchNames(), (std::vector<std::string>{"A", "B", "a", "b"}));
  }
}

TEST(DMScreenTileFetches, TablesThatBelongToOtherContentAreLeftOut) {
  ScopedStore store;
  auto* ownTable = store.context().insert<CDMSInformationTable>();
  EXPECT_TRUE(ownTable->setName("Own").ok());
  auto* effectTable = store.context().insert<CDMSInformationTable>();
  EXPECT_TRUE(effectTable->setName("Of an effect").ok());
  // Setting the owner is the only relevant difference from the table above, so the filter alone
  // explains why this one is missing below.
  EXPECT_TRUE(effectTable->setEffect(store.context().insert<CustomPEffects>()).ok());
  auto* ownRoll = store.context().insert<CDMSRollTable>();
  EXPECT_TRUE(ownRoll->setName("Own roll").ok());
  auto* nested = store.context().insert<CDMSRollTable>();
  EXPECT_TRUE(nested->setName("Nested").ok());
  EXPECT_TRUE(nested->setParentRow(store.context().insert<CDMSTableRow>()).ok());

  EXPECT_EQ(tileNames(fetchInformationTables()), std::vector<std::string>{"Own"});
  EXPECT_EQ(tileNames(fetchRollTables()), std::vector<std::string>{"Own roll"});
}

// Holds a write lock on the store's file to make a fetch fail, then checks both the empty result
// and the logged lines.
TEST(DMScreenTileFetches, FailedFetchWritesItsLineAndGivesEmptyList) {
  platform::store::PersistentContainer::Options options;
  // With no waiting time, the fetch gives up on the locked file at once instead of waiting for a
  // lock this test itself holds.
  options.busyTimeout = std::chrono::milliseconds(0);
  for (const TileFetch& fetch : tileFetches()) {
    SCOPED_TRACE(fetch.failureLine);
    ScopedStore store(options);
    fetch.insertNamed(store, "Stored");
    // Has to come before the lock is taken, because saving needs to write to the same file.
    ASSERT_TRUE(CoreDataStack::saveContext());
    // Leaves one tile saved and one pending, so the empty list below shows that a failed fetch
    // does not fall back to objects already in memory.
    fetch.insertNamed(store, "Pending");
    // Capturing starts after the inserts and the save, so the comparison covers just what the
    // fetch logs.
    platform::foundation::LogCapture log;
    testing::WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());
    EXPECT_TRUE(fetch.fetchNames().empty());
    EXPECT_EQ(log.lines(), testing::lockedFetchLines(fetch.failureLine));
  }
}

} // namespace
} // namespace velmora
