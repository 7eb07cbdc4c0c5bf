/*
 * Runs the subscription against a real file in a temporary folder, with every delivery appended to
 * a list the tests compare. Tests that call the check directly need no event loop; the last one
 * pumps Qt events and so depends on real file notices. A reading only shows changes against the
 * one before it, which makes the order of writes and checks part of what is expected.
 */
#include "platform/services/cloud_announcement_subscription.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"

namespace platform::services {
namespace {

class CloudAnnouncementSubscriptionTest : public ::testing::Test {
protected:
  // The body runs once every member is built, so `folder_` and `defaults_` are ready. The
  // subscription holds a bare pointer to the defaults and a callback into this fixture; being
  // declared last, it is destroyed first.
  CloudAnnouncementSubscriptionTest() {
    source_ = std::filesystem::path(folder_.path().toStdString()) / "announcements.json";
    subscription_ = std::make_unique<CloudAnnouncementSubscription>(
        source_, [this](const Announcement& announcement) { delivered_.push_back(announcement); },
        defaults_.get());
  }

  // Replaces the file the way editors do: a new file renamed over the old one.
  void writeSource(const std::string& text) {
    const std::filesystem::path temporary = source_.string() + ".new";
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before the rename.
    std::ofstream(temporary) << text;
    std::filesystem::rename(temporary, source_);
  }

  QTemporaryDir folder_;
  std::filesystem::path source_;
  std::shared_ptr<foundation::UserDefaults> defaults_ = foundation::UserDefaults::inMemory();
  std::vector<Announcement> delivered_;
  std::unique_ptr<CloudAnnouncementSubscription> subscription_;
};

TEST_F(CloudAnnouncementSubscriptionTest, SubscriptionIsRecordedOnceAcrossLaunches) {
  EXPECT_EQ(subscription_->subscriptionIdentifier(), std::nullopt);
  EXPECT_EQ(subscription_->subscribe(), std::nullopt);
  const std::optional<std::string> identifier = subscription_->subscriptionIdentifier();
  ASSERT_TRUE(identifier);
  // The 4 that opens the third group is the version, and 8, 9, A or B opening the fourth is the
  // variant.
  EXPECT_TRUE(QRegularExpression(
                  QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"))
                  .match(QString::fromStdString(*identifier))
                  .hasMatch())
      << *identifier;

  // A second object over the same defaults plays the next launch: `subscribe` finds the entry and
  // leaves the identifier alone.
  CloudAnnouncementSubscription nextLaunch(source_, nullptr, defaults_.get());
  EXPECT_EQ(nextLaunch.subscribe(), std::nullopt);
  EXPECT_EQ(nextLaunch.subscriptionIdentifier(), identifier);
  EXPECT_EQ((*defaults_->object(CloudAnnouncementSubscription::kSubscriptionKey))["recordType"],
            "Notification");
}

TEST_F(CloudAnnouncementSubscriptionTest, SubscriptionThatCannotBeSavedIsNotKept) {
  // An ordinary file stands where the settings' parent folder would have to be, so saving fails.
  const std::filesystem::path blocker = std::filesystem::path(folder_.path().toStdString()) / "blocker";
  std::ofstream(blocker) << "a file where a folder should be";
  foundation::LogCapture log;
  auto unwritable = foundation::UserDefaults::atFile(blocker / "preferences.json");
  CloudAnnouncementSubscription subscription(source_, nullptr, unwritable.get());
  const std::optional<std::string> error = subscription.subscribe();
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->empty());
  EXPECT_EQ(subscription.subscriptionIdentifier(), std::nullopt);
}

TEST_F(CloudAnnouncementSubscriptionTest, OnlyUpdatedRecordsAreDelivered) {
  struct Step {
    const char* name;
    std::string file;
    std::vector<Announcement> delivered;
  };
  // The steps share one subscription and build on each other, so moving one changes what later
  // ones deliver. The two bad files leave the reading before them in place: after them record a
  // goes from 1.1 to 1.2 and is sent, while c is still c2 and is not. In the last step the title 7
  // drops record a, and the second c is ignored, which leaves c2 to c3 as the one change.
  const std::vector<Step> steps{
      {"first reading",
       R"([{"recordName":"a","title":"New Update","content":"1.0"},
                            {"recordName":"b","title":"Batch Updates","content":"x"}])",
       {}},
      {"content changed",
       R"([{"recordName":"a","title":"New Update","content":"1.1"},
                              {"recordName":"b","title":"Batch Updates","content":"x"}])",
       {{"New Update", "1.1"}}},
      {"record created",
       R"([{"recordName":"a","title":"New Update","content":"1.1"},
                             {"recordName":"b","title":"Batch Updates","content":"x"},
                             {"recordName":"c","title":"New Book Out Now","content":"c"}])",
       {}},
      {"record deleted",
       R"([{"recordName":"a","title":"New Update","content":"1.1"},
                             {"recordName":"c","title":"New Book Out Now","content":"c"}])",
       {}},
      {"two changed, file order",
       R"([{"recordName":"c","title":"New Book Out Now","content":"c2"},
                                      {"recordName":"a","title":"New Update!","content":"1.1"}])",
       {{"New Book Out Now", "c2"}, {"New Update!", "1.1"}}},
      {"half-written file", R"([{"recordName":"a","title":"New Upd)", {}},
      {"not an array", R"({"recordName":"a","title":"x","content":"y"})", {}},
      {"changed after bad files",
       R"([{"recordName":"a","title":"New Update!","content":"1.2"},
                                      {"recordName":"c","title":"New Book Out Now","content":"c2"}])",
       {{"New Update!", "1.2"}}},
      {"bad records skipped",
       R"([{"recordName":"a","title":7,"content":"1.3"}, 5, null,
                                  {"recordName":"c","title":"New Book Out Now","content":"c3"},
                                  {"recordName":"c","title":"duplicate","content":"ignored"}])",
       {{"New Book Out Now", "c3"}}},
  };
  ASSERT_EQ(subscription_->subscribe(), std::nullopt);
  for (const Step& step : steps) {
    writeSource(step.file);
    delivered_.clear();
    subscription_->checkForUpdates();
    EXPECT_EQ(delivered_, step.delivered) << step.name;
  }
}

TEST_F(CloudAnnouncementSubscriptionTest, NothingIsDeliveredWithoutASubscription) {
  writeSource(R"([{"recordName":"a","title":"New Update","content":"1.0"}])");
  subscription_->checkForUpdates();
  writeSource(R"([{"recordName":"a","title":"New Update","content":"2.0"}])");
  subscription_->checkForUpdates();
  EXPECT_TRUE(delivered_.empty());
}

TEST_F(CloudAnnouncementSubscriptionTest, WatchingSeesReplacedAndRewrittenFiles) {
  ASSERT_EQ(subscription_->subscribe(), std::nullopt);
  writeSource(R"([{"recordName":"a","title":"New Update","content":"1.0"}])");
  subscription_->startWatching();

  // Returns as soon as the count is reached and gives up after about five seconds, so the checks
  // after it decide the outcome.
  auto waitForDeliveries = [&](std::size_t count) {
    QElapsedTimer timer;
    timer.start();
    while (delivered_.size() < count && timer.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
  };
  writeSource(R"([{"recordName":"a","title":"New Update","content":"1.1"}])");
  waitForDeliveries(1);
  ASSERT_EQ(delivered_, (std::vector<Announcement>{{"New Update", "1.1"}}));

  // This rewrites the same file in place. A reading that falls between truncation and the finished
  // text is refused as broken JSON and leaves 1.1 remembered, so 1.2 still counts as one change.
  std::ofstream(source_, std::ios::trunc) << R"([{"recordName":"a","title":"New Update","content":"1.2"}])";
  waitForDeliveries(2);
  ASSERT_EQ(delivered_.size(), 2u);
  EXPECT_EQ(delivered_.back(), (Announcement{"New Update", "1.2"}));
}

} // namespace
} // namespace platform::services
