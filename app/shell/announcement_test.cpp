/*
 * Sends payloads through handlePushNotification and records which names reach the default
 * notification centre. The fixture listens for each announcement kind during a test and stops
 * listening afterwards. Well-formed payloads come from announcementPayload, so building and
 * reading are checked together, while malformed ones are written out by hand.
 */
#include "app/shell/announcement.h"

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using platform::foundation::LogCapture;
using platform::foundation::NotificationCenter;

// Every name an announcement can post, as the home screen hears them.
class AnnouncementRouting : public ::testing::Test {
protected:
  void SetUp() override {
    // The kind is captured by value because the loop variable is gone when a post arrives.
    for (const velmora::Announcement kind : velmora::Announcement::allCases())
      tokens.push_back(NotificationCenter::defaultCenter().addObserver(
          std::string(kind.rawValue()), nullptr,
          [this, kind](const auto&) { posted.push_back(std::string(kind.rawValue())); }));
  }
  // The observers hold a pointer to this fixture while the default centre lives on, so a later
  // post would reach a destroyed object if they stayed.
  void TearDown() override {
    for (const auto& token : tokens)
      NotificationCenter::defaultCenter().removeObserver(token);
  }

  std::vector<platform::foundation::ObserverToken> tokens;
  std::vector<std::string> posted;
};

TEST_F(AnnouncementRouting, TheFirstMarkerTheTitleContainsDecides) {
  struct Case {
    std::string title;
    std::vector<std::string> posted;
  };
  // The second title holds two markers and shows that the earlier kind wins; the last differs from
  // a marker only in letter case.
  const std::vector<Case> cases{
      {"Weekly Batch Updates are here", {"NewBatchUpdateAvailable"}},
      {"New Update and New Book Out Now", {"NewUpdateAvailable"}},
      {"New Book Coming Soon", {"PreOrderNewBook"}},
      {"New Book Out Now", {"NewBookRelease"}},
      {"new update", {}},
  };
  for (const Case& c : cases) {
    // The fixture lasts for the whole table, so the names of the previous row must be cleared.
    posted.clear();
    LogCapture capture;
    velmora::handlePushNotification("id-1", velmora::announcementPayload(c.title, "content"));
    EXPECT_EQ(posted, c.posted) << c.title;
    // The no-match line must appear exactly when nothing was posted.
    EXPECT_EQ(capture.contains("no notification match"), c.posted.empty()) << c.title;
    EXPECT_TRUE(capture.contains("id : id-1"));
  }
}

TEST_F(AnnouncementRouting, MalformedPayloadsPostNothing) {
  struct Case {
    json payload;
    bool logsFailed;
  };
  // The first three lack a needed dictionary and log "failed". The other three get past that
  // check: the empty array gives an empty title that matches nothing, and the last two give no
  // title at all.
  const std::vector<Case> cases{
      {json::object(), true},
      {{{"aps", json::object()}}, true},
      {{{"aps", {{"alert", "text"}}}}, true},
      {{{"aps", {{"alert", {{"title-loc-args", json::array()}}}}}}, false},
      {{{"aps", {{"alert", {{"title-loc-args", {1, "New Update"}}}}}}}, false},
      {{{"aps", {{"alert", {{"title-loc-args", "New Update"}}}}}}, false},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    velmora::handlePushNotification("id", c.payload);
    EXPECT_EQ(capture.contains("failed"), c.logsFailed) << c.payload.dump();
  }
  // The list is not cleared between rows, so this one check covers them all.
  EXPECT_TRUE(posted.empty());
}

} // namespace
