/*
 * Runs the fetches and `createSession` of CoreDataManager against a store file, and the texts of
 * VLPlayTime on plain values. The manager's calls take no store and reach the program's shared
 * one, so a test that needs records makes a ScopedStore first, inserts through its context and
 * then asks the manager. Records go in out of order, so that an answer in insertion order fails.
 * Where a result must come from the file and not from pending inserts, the store is reopened
 * before the manager is asked again.
 */
#include "app/store/core_data_manager.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using velmora::Campaign;
using velmora::CoreDataManager;
using velmora::testing::ScopedStore;
using velmora::testing::WriteLock;

// Keeps the optional, so that a campaign without a name stays distinct from one whose name is the
// empty text.
std::vector<std::optional<std::string>> campaignNames(const std::vector<Campaign*>& campaigns) {
  std::vector<std::optional<std::string>> names;
  for (const Campaign* campaign : campaigns)
    names.push_back(campaign->userDefinedName());
  return names;
}

TEST(CoreDataManager, FetchesCampaignsByNameInCodePointOrder) {
  ScopedStore store;
  // The mixed cases tell code-point order from one that ignores case: "B" (0x42) must come before
  // "a" (0x61), where the other order would give A, A, a, B, b.
  const std::vector<std::optional<std::string>> stored{"b", "A", std::nullopt, "a", "Á", "B", "A"};
  for (const auto& name : stored)
    EXPECT_TRUE(store.context().insert<Campaign>()->setUserDefinedName(name).ok());
  // Unnamed first, then code-point order ("Á" after every ASCII letter); both "A" are listed.
  const std::vector<std::optional<std::string>> expected{std::nullopt, "A", "A", "B", "a", "b", "Á"};

  EXPECT_EQ(campaignNames(CoreDataManager::fetchCampaigns()), expected); // unsaved inserts are seen
  ASSERT_TRUE(velmora::CoreDataStack::saveContext());
  store.reopen();
  EXPECT_EQ(campaignNames(CoreDataManager::fetchCampaigns()), expected);
}

TEST(CoreDataManager, FailedFetchLogsAndGivesNoCampaigns) {
  ScopedStore store;
  // One campaign is stored before the failure, so the empty result below cannot come from an empty
  // store.
  EXPECT_TRUE(store.context().insert<Campaign>()->setUserDefinedName("Tides").ok());
  ASSERT_TRUE(velmora::CoreDataStack::saveContext());
  EXPECT_TRUE(store.context().insert<Campaign>()->setUserDefinedName("Embers").ok()); // must be written
                                                                                      // before the read
  platform::foundation::LogCapture log;
  // Taken only after the save above, which has to write the file itself.
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  EXPECT_TRUE(CoreDataManager::fetchCampaigns().empty());
  EXPECT_TRUE(log.contains("error in fetchCampaigns()"));

  // The pending "Embers" must outlive the failed fetch: with the lock gone, one stored campaign
  // and one pending make 2.
  lock.release();
  EXPECT_EQ(CoreDataManager::fetchCampaigns().size(), 2u);
}

TEST(CoreDataManager, SessionsAreNumberedOnePastTheHighest) {
  ScopedStore store;
  using velmora::Session;
  struct Case {
    std::vector<std::int16_t> numbers;
    std::int16_t next;
  };
  // The gap in 1, 2, 5 tells the rule apart from others: counting the sessions would give 4 and
  // filling the gap 3, while one past the highest gives 6. The last case shows that insertion
  // order has no part in it.
  const std::vector<Case> cases{{{}, 1}, {{1, 2, 5}, 6}, {{5, 1, 2}, 6}};
  for (const Case& c : cases) {
    // Campaigns of earlier cases stay in the store. In the third case a list not limited to its
    // campaign would hold 6 sessions instead of 3, which the size check below catches.
    auto* campaign = store.context().insert<Campaign>();
    for (const std::int16_t number : c.numbers) {
      auto* session = store.context().insert<Session>();
      EXPECT_TRUE(session->setNum(number).ok());
      EXPECT_TRUE(session->setCampaign(campaign).ok());
    }
    EXPECT_EQ(CoreDataManager::getNextSessionNumber(*campaign), c.next);
    std::vector<std::int16_t> listed;
    for (const Session* session : CoreDataManager::getSessions(*campaign))
      listed.push_back(session->num());
    // An empty list also counts as sorted, so this check means something only together with the
    // size below.
    EXPECT_TRUE(std::ranges::is_sorted(listed));
    EXPECT_EQ(listed.size(), c.numbers.size());
  }
}

TEST(CoreDataManager, ANewSessionTakesTheNextNumberAndEveryCharacter) {
  ScopedStore store;
  auto* campaign = store.context().insert<Campaign>();
  for (const char* name : {"Mira", "Bram"}) {
    auto* character = store.context().insert<velmora::CampaignCharacter>();
    EXPECT_TRUE(character->setName(std::string(name)).ok());
    EXPECT_TRUE(campaign->addToCharacters(character).ok());
  }
  platform::foundation::LogCapture log;
  ASSERT_TRUE(CoreDataManager::createSession(*campaign, "Into the Mire", 2, 5, std::nullopt));
  ASSERT_TRUE(CoreDataManager::createSession(*campaign, "Out Again", 0, 1, std::int16_t{7}));
  // With sessions 1 and 7 present the next number is 8; a count of sessions would give 3.
  ASSERT_TRUE(CoreDataManager::createSession(*campaign, "Later", 0, 1, std::nullopt));
  // No save is called here, so sessions found after the reopening were saved by `createSession`
  // itself. The campaign is fetched again because `campaign` belongs to the context used before.
  store.reopen();
  const auto campaigns = CoreDataManager::fetchCampaigns();
  ASSERT_EQ(campaigns.size(), 1U);
  const auto sessions = CoreDataManager::getSessions(*campaigns.front());
  ASSERT_EQ(sessions.size(), 3U);
  EXPECT_EQ(sessions[0]->name(), "Into the Mire");
  EXPECT_EQ(sessions[0]->num(), 1);
  EXPECT_EQ(sessions[0]->color1(), 2);
  EXPECT_EQ(sessions[0]->color2(), 5);
  EXPECT_EQ(sessions[0]->characters().size(), 2U);
  EXPECT_EQ(sessions[1]->num(), 7);
  EXPECT_EQ(sessions[2]->num(), 8);
  // Whole lines are compared, and each of the three new sessions logs the character once as it is
  // added.
  EXPECT_EQ(std::ranges::count(log.lines(), "adding character : Mira"), 3);
}

TEST(CoreDataManager, TheHighestSessionNumberHasNoNext) {
  ScopedStore store;
  auto* campaign = store.context().insert<Campaign>();
  auto* session = store.context().insert<velmora::Session>();
  // At 32767 one more does not fit the 16-bit number, so the answer must be none and not a wrapped
  // negative value.
  EXPECT_TRUE(session->setNum(std::numeric_limits<std::int16_t>::max()).ok());
  EXPECT_TRUE(session->setCampaign(campaign).ok());
  const platform::foundation::LogCapture log;
  EXPECT_EQ(CoreDataManager::getNextSessionNumber(*campaign), std::nullopt);
  EXPECT_FALSE(CoreDataManager::createSession(*campaign, "One Too Many", 0, 0, std::nullopt));
  // The refused creation must leave no half-made session behind: the one inserted above is still
  // the only one.
  EXPECT_EQ(CoreDataManager::getSessions(*campaign).size(), 1U);
}

TEST(CoreDataManager, CharactersFoldersAndFilesComeInTheirOrder) {
  ScopedStore store;
  auto* campaign = store.context().insert<Campaign>();
  // The character without a name goes in between the other two, so neither insertion order nor
  // putting unnamed ones last gives the expected list.
  for (const std::optional<std::string>& name :
       {std::optional<std::string>("Zed"), std::optional<std::string>(), std::optional<std::string>("Ann")}) {
    auto* character = store.context().insert<velmora::CampaignCharacter>();
    EXPECT_TRUE(character->setName(name).ok());
    EXPECT_TRUE(campaign->addToCharacters(character).ok());
  }
  std::vector<std::string> names;
  for (const auto* character : CoreDataManager::getCharacters(campaign))
    names.push_back(character->name().value_or(""));
  EXPECT_EQ(names, (std::vector<std::string>{"", "Ann", "Zed"}));
  EXPECT_TRUE(CoreDataManager::getCharacters(nullptr).empty());

  for (const std::int16_t order : {3, 1, 2})
    EXPECT_TRUE(store.context().insert<velmora::ScreenFolder>()->setOrder(order).ok());
  std::vector<std::int16_t> orders;
  for (const auto* folder : CoreDataManager::getFolders())
    orders.push_back(folder->order());
  EXPECT_EQ(orders, (std::vector<std::int16_t>{1, 2, 3}));
  // The next index is the number of folders, 3; one past the highest `order` would be 4.
  EXPECT_EQ(CoreDataManager::getNextFolderIndex(), 3);

  for (const char* name : {"Maps", "Atlas"})
    EXPECT_TRUE(store.context().insert<velmora::VLCDFile>()->setName(std::string(name)).ok());
  std::vector<std::string> files;
  for (const auto* file : CoreDataManager::getLibraryFiles())
    files.push_back(file->name().value_or(""));
  EXPECT_EQ(files, (std::vector<std::string>{"Atlas", "Maps"}));
}

TEST(CoreDataManager, PlayTimesComeAsCopiedValuesByWeekday) {
  ScopedStore store;
  auto* campaign = store.context().insert<Campaign>();
  EXPECT_TRUE(CoreDataManager::getPlayTimes(*campaign).empty());
  struct Row {
    std::int16_t day, hour, minute;
    bool isPM, shouldRemind;
  };
  // The two rows of day 5 stand on either side of day 1, so sorting has to move a row, and
  // dropping equal days would leave 2 values instead of 3.
  for (const Row& row : {Row{5, 8, 0, true, false}, Row{1, 7, 30, true, true}, Row{5, 2, 15, false, false}}) {
    auto* stored = store.context().insert<velmora::PlayTime>();
    EXPECT_TRUE(stored->setDayOfWeek(row.day).ok());
    EXPECT_TRUE(stored->setHour(row.hour).ok());
    EXPECT_TRUE(stored->setMinute(row.minute).ok());
    EXPECT_TRUE(stored->setIsPM(row.isPM).ok());
    EXPECT_TRUE(stored->setShouldRemind(row.shouldRemind).ok());
    EXPECT_TRUE(campaign->addToPlayTimes(stored).ok());
  }
  const auto times = CoreDataManager::getPlayTimes(*campaign);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_EQ(times[0]->text(), "Monday at 7:30 PM");
  EXPECT_TRUE(times[0]->shouldRemind);
  EXPECT_EQ(times[1]->dayOfWeek, 5);
  EXPECT_EQ(times[2]->dayOfWeek, 5); // both Fridays are given, the editor picks one
  // New values each time: changing one leaves the store alone.
  times[0]->hour = 9;
  EXPECT_EQ(CoreDataManager::getPlayTimes(*campaign)[0]->hour, 7);
}

TEST(CoreDataManager, PlayTimeTextsPadOnlyAZeroMinute) {
  struct Case {
    std::int64_t day, hour, minute;
    bool isPM;
    const char* text;
  };
  // No store is needed, as the text comes from the value's own fields. Minute 0 is written "00"
  // and minute 5 stays "5"; midnight is hour 12 with `isPM` false; day 9, outside the week's 0
  // (Sunday) to 6 (Saturday), falls back to its number.
  for (const Case& c :
       {Case{1, 7, 30, true, "Monday at 7:30 PM"}, Case{0, 12, 0, false, "Sunday at 12:00 AM"},
        Case{6, 1, 5, false, "Saturday at 1:5 AM"}, Case{9, 3, 45, true, "Day 9 at 3:45 PM"}}) {
    velmora::VLPlayTime time;
    time.dayOfWeek = c.day;
    time.hour = c.hour;
    time.minute = c.minute;
    time.isPM = c.isPM;
    EXPECT_EQ(time.text(), c.text);
  }
}

} // namespace
