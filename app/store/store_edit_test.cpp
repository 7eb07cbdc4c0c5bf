/*
 * Drives `StoreEdit` against a scoped store and checks what `commit` returns, what the failure
 * reporter is told and how many saves stored changes. The fixture's reporter and save observer
 * feed the lists and the counter that the tests compare. What really reached the store is counted
 * after reopening it, which loses unsaved changes, so checks on pending changes come before that
 * count.
 */
#include "app/store/store_edit.h"

#include "app/store/core_data_stack.h"
#include "app/store/save_observer.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::Error;
using platform::foundation::Status;

/// What the failure reporter is told, and how many saves stored changes.
class StoreEditTest : public ::testing::Test {
protected:
  // Both callbacks capture `this`, so they must not outlive the fixture; the destructor takes them
  // out again.
  StoreEditTest() {
    CoreDataStack::setFailureReporter([this](CoreDataStack::Failure failure, const std::string& error) {
      failures.push_back(failure);
      errors.push_back(error);
    });
    setSaveObserver([this] { ++saves; });
  }
  ~StoreEditTest() override {
    CoreDataStack::setFailureReporter(nullptr);
    setSaveObserver(nullptr);
  }

  Campaign* newCampaign(const std::string& name, StoreEdit& edit) {
    auto* campaign = store.context().insert<Campaign>();
    edit.change(campaign->setUserDefinedName(name));
    return campaign;
  }
  // Reopening comes first so that the fetch sees only what was saved; a pending insert is gone
  // afterwards. A fetch that fails counts as 0.
  std::size_t storedCampaigns() {
    store.reopen();
    auto campaigns = store.context().fetch<Campaign>(platform::store::FetchRequest("Campaign"));
    return campaigns ? campaigns->size() : 0;
  }

  testing::ScopedStore store{testing::failingFast()};
  std::vector<CoreDataStack::Failure> failures;
  std::vector<std::string> errors;
  int saves = 0;
};

TEST_F(StoreEditTest, EveryChangeOfTheEditIsSavedInOneSave) {
  StoreEdit edit("adding campaigns");
  newCampaign("Tides", edit);
  newCampaign("Storm Coast", edit);
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(edit.ok());
  EXPECT_TRUE(edit.commit());
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(storedCampaigns(), 2u);
}

TEST_F(StoreEditTest, ARefusedChangeIsCollectedAndNothingIsSaved) {
  platform::foundation::LogCapture log;
  StoreEdit edit("adding a campaign");
  newCampaign("Tides", edit);
  edit.change(Status(Error{"the set could not be read"}));
  newCampaign("Storm Coast", edit); // a later change does not hide the refusal
  EXPECT_FALSE(edit.ok());
  EXPECT_FALSE(edit.commit());
  EXPECT_EQ(saves, 0);
  // The refused commit leaves both campaigns pending in memory, as the default `keepChanges` asks.
  // This has to be checked before `storedCampaigns` reopens the store.
  EXPECT_TRUE(store.context().hasChanges());
  ASSERT_EQ(failures, std::vector<CoreDataStack::Failure>{CoreDataStack::Failure::changeRefused});
  EXPECT_EQ(errors[0], "the set could not be read");
  EXPECT_TRUE(log.contains("Refused change while adding a campaign: the set could not be read"));
  EXPECT_EQ(storedCampaigns(), 0u);
}

TEST_F(StoreEditTest, AFailedSaveReachesTheReporterAndKeepsTheChangesForTheNextSave) {
  testing::WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());
  platform::foundation::LogCapture log; // "Unresolved error ..."
  {
    // The block ends this edit before `next` begins; `next` is then an outermost edit, whose
    // commit saves by itself.
    StoreEdit edit("adding a campaign");
    newCampaign("Tides", edit);
    EXPECT_FALSE(edit.commit());
  }
  ASSERT_EQ(failures, std::vector<CoreDataStack::Failure>{CoreDataStack::Failure::saveFailed});
  EXPECT_TRUE(store.context().hasChanges());
  lock.release();
  StoreEdit next("adding another campaign");
  newCampaign("Storm Coast", next);
  EXPECT_TRUE(next.commit());
  // Tides, kept from the failed save, and Storm Coast are stored together: 1 + 1 = 2.
  EXPECT_EQ(storedCampaigns(), 2u);
}

TEST_F(StoreEditTest, AnEditInsideAnOpenOneSavesWithItAndHandsOnItsRefusal) {
  struct Case {
    bool innerRefused;
    int saves;
    std::size_t stored; // over both cases
  };
  // Both cases share one store. The first stores Outer and Inner in one save, giving 2; the second
  // saves nothing and its two pending campaigns are lost at the reopen, so the count stays 2.
  for (const Case& c : {Case{false, 1, 2u}, Case{true, 0, 2u}}) {
    failures.clear();
    saves = 0;
    platform::foundation::LogCapture log;
    StoreEdit action("starting a round");
    newCampaign("Outer", action);
    {
      StoreEdit inner("changing a participant");
      newCampaign("Inner", inner);
      if (c.innerRefused) inner.change(Status(Error{"refused"}));
      // True here says only that nothing was refused; the records stay unsaved until `action`
      // commits.
      EXPECT_EQ(inner.commit(), !c.innerRefused);
    }
    EXPECT_EQ(saves, 0) << "the inner edit saved on its own";
    EXPECT_EQ(action.commit(), !c.innerRefused);
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(failures.size(), c.innerRefused ? 1u : 0u) << "told once, by the open edit";
    EXPECT_EQ(storedCampaigns(), c.stored);
  }
}

TEST_F(StoreEditTest, AChangeThatGivesAValueHandsItOnOrNothing) {
  StoreEdit edit("reading a value");
  EXPECT_EQ(edit.change(platform::foundation::Expected<int>(3)), 3);
  EXPECT_TRUE(edit.ok());
  EXPECT_EQ(edit.change(platform::foundation::Expected<int>(Error{"no value"})), std::nullopt);
  EXPECT_FALSE(edit.ok());
  platform::foundation::LogCapture log;
  EXPECT_FALSE(edit.commit());
}

} // namespace
} // namespace velmora
