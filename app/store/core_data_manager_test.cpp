#include "app/store/core_data_manager.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using velmora::Campaign;
using velmora::CoreDataManager;
using velmora::testing::ScopedStore;
using velmora::testing::WriteLock;

std::vector<std::optional<std::string>> namesOf(const std::vector<Campaign*>& campaigns) {
  std::vector<std::optional<std::string>> names;
  for (const Campaign* campaign : campaigns)
    names.push_back(campaign->userDefinedName());
  return names;
}

TEST(CoreDataManager, FetchesCampaignsByNameInCodePointOrder) {
  ScopedStore store;
  const std::vector<std::optional<std::string>> stored{"b", "A", std::nullopt, "a", "Á", "B", "A"};
  for (const auto& name : stored)
    EXPECT_TRUE(store.context().insert<Campaign>()->setUserDefinedName(name).ok());
  // Unnamed first, then code-point order ("Á" after every ASCII letter); both "A" are listed.
  const std::vector<std::optional<std::string>> expected{std::nullopt, "A", "A", "B", "a", "b", "Á"};

  EXPECT_EQ(namesOf(CoreDataManager::fetchCampaigns()), expected); // unsaved inserts are seen
  ASSERT_TRUE(velmora::CoreDataStack::saveContext());
  store.reopen();
  EXPECT_EQ(namesOf(CoreDataManager::fetchCampaigns()), expected);
}

TEST(CoreDataManager, FailedFetchLogsAndGivesNoCampaigns) {
  ScopedStore store;
  EXPECT_TRUE(store.context().insert<Campaign>()->setUserDefinedName("Tides").ok());
  ASSERT_TRUE(velmora::CoreDataStack::saveContext());
  EXPECT_TRUE(store.context().insert<Campaign>()->setUserDefinedName("Embers").ok()); // must be written
                                                                                      // before the read
  platform::foundation::LogCapture log;
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  EXPECT_TRUE(CoreDataManager::fetchCampaigns().empty());
  EXPECT_TRUE(log.contains("error in fetchCampaigns()"));

  lock.release();
  EXPECT_EQ(CoreDataManager::fetchCampaigns().size(), 2u);
}

} // namespace
