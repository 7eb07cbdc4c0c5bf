/*
 * Tests the notification centre over in-memory user defaults, so that no permission record is
 * shared with the real ones. The tests cover the record and its survival beyond one centre, the
 * four combinations of permission and observer, and an observer that unsets itself during
 * delivery.
 */
#include "platform/services/user_notification_center.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"

namespace platform::services {
namespace {

class UserNotificationCenterTest : public ::testing::Test {
protected:
  // Declared before `center_`, which keeps the raw pointer: members are built in this order and
  // destroyed in reverse, so the defaults outlive the centre.
  std::shared_ptr<foundation::UserDefaults> defaults_ = foundation::UserDefaults::inMemory();
  UserNotificationCenter center_{defaults_.get()};
  std::vector<UserNotification> delivered_;
  UserNotification announcement_{"id-1", "New Book Out Now", "A new book", {{"kind", "book"}}};
};

TEST_F(UserNotificationCenterTest, PermissionIsGrantedAndRecorded) {
  EXPECT_EQ(center_.authorization(), std::nullopt);
  int calls = 0;
  center_.requestAuthorization({true, true, true}, [&](bool granted) {
    ++calls;
    EXPECT_TRUE(granted);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(center_.authorization(), (NotificationAuthorizationOptions{true, true, true}));
  // The record outlives the centre: the next launch sees it.
  EXPECT_EQ(UserNotificationCenter(defaults_.get()).authorization(),
            (NotificationAuthorizationOptions{true, true, true}));
}

TEST_F(UserNotificationCenterTest, DeliversOnlyWithPermissionAndAnObserver) {
  struct Case {
    const char* name;
    bool authorised;
    bool observed;
  };
  const Case cases[] = {{"neither", false, false},
                        {"observer only", false, true},
                        {"permission only", true, false},
                        {"both", true, true}};
  for (const Case& c : cases) {
    // The cases share one fixture, so the record, the observer and the delivered list are reset
    // for each and none leans on the one before.
    defaults_->removeObject(UserNotificationCenter::kAuthorizationKey);
    if (c.authorised) center_.requestAuthorization({false, false, true}, nullptr);
    center_.setObserver(c.observed ? UserNotificationCenter::Observer(
                                         [&](const UserNotification& n) { delivered_.push_back(n); })
                                   : nullptr);
    delivered_.clear();
    // A capture for each case, since a line must be logged exactly when nothing is delivered.
    foundation::LogCapture log;
    const bool expected = c.authorised && c.observed;
    EXPECT_EQ(center_.add(announcement_), expected) << c.name;
    // Asserted, because `front()` below needs an element.
    ASSERT_EQ(delivered_.size(), expected ? 1u : 0u) << c.name;
    EXPECT_EQ(log.lines().empty(), expected) << c.name;
    if (expected) {
      EXPECT_EQ(delivered_.front().title, "New Book Out Now");
      EXPECT_EQ(delivered_.front().userInfo["kind"], "book");
    }
  }
}

TEST_F(UserNotificationCenterTest, ObserverMayRemoveItselfWhileRunning) {
  center_.requestAuthorization({}, nullptr);
  int calls = 0;
  center_.setObserver([&](const UserNotification&) {
    ++calls;
    // This clears the stored function while it runs; `calls` is still reached through the copy
    // that `add` invokes.
    center_.setObserver(nullptr);
  });
  EXPECT_TRUE(center_.add(announcement_));
  // Permission is still recorded, so it is the missing observer that turns this one down.
  EXPECT_FALSE(center_.add(announcement_));
  EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace platform::services
