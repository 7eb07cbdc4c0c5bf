/*
 * Exercises registration, filtering, removal and posting on a centre, above all when handlers
 * change the observers during a post. Most checks read `heard_`, to which handlers append a label
 * as they run, so one comparison covers who was called, how often and in what order. Delivery is
 * synchronous, so the tests can compare right after `post` returns. Each test gets a fresh fixture
 * and with it an empty centre, apart from the last one, which looks at the process-wide instance.
 */
#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::foundation {
namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
  // Registers an observer that records "<label>:<notification name>".
  ObserverToken record(const std::string& label, const std::string& name, const void* sender = nullptr,
                       WeakOwner owner = {}) {
    return center_.addObserver(
        name, sender, [this, label](const Notification& n) { heard_.push_back(label + ":" + n.name); },
        std::move(owner));
  }

  NotificationCenter center_;
  std::vector<std::string> heard_;
};

TEST_F(NotificationCenterTest, DeliversByNameAndSenderInRegistrationOrder) {
  // Both senders hold the same value on purpose: only their addresses differ, so a comparison by
  // value would wrongly deliver B's posts to "from-a".
  const int senderA = 0;
  const int senderB = 0;
  record("first", "AppWillBackground");
  record("any-name", "");
  record("from-a", "AppWillBackground", &senderA);
  record("other", "NewBookRelease");
  record("last", "AppWillBackground");

  struct Case {
    const char* name;
    const void* sender;
    std::vector<std::string> expected;
  };
  // A post without a sender does not reach "from-a", because a null sender is a wildcard only on
  // the observer's side. The any-name observer keeps its second place in the order and is not
  // moved behind the exact matches.
  const std::vector<Case> cases{
      {"AppWillBackground",
       nullptr,
       {"first:AppWillBackground", "any-name:AppWillBackground", "last:AppWillBackground"}},
      {"AppWillBackground",
       &senderA,
       {"first:AppWillBackground", "any-name:AppWillBackground", "from-a:AppWillBackground",
        "last:AppWillBackground"}},
      {"AppWillBackground",
       &senderB,
       {"first:AppWillBackground", "any-name:AppWillBackground", "last:AppWillBackground"}},
      {"NewBookRelease", nullptr, {"any-name:NewBookRelease", "other:NewBookRelease"}},
      {"NobodyListens", nullptr, {"any-name:NobodyListens"}},
  };
  for (const Case& c : cases) {
    heard_.clear();
    center_.post(c.name, c.sender);
    EXPECT_EQ(heard_, c.expected) << c.name;
  }
}

TEST_F(NotificationCenterTest, CarriesUserInfoAndSender) {
  const int sender = 0;
  Notification received;
  center_.addObserver("KeyboardWillShow", nullptr, [&](const Notification& n) { received = n; });
  center_.post("KeyboardWillShow", &sender, {{"frameEnd", {{"height", 0}}}});
  EXPECT_EQ(received.object, &sender);
  EXPECT_EQ(received.userInfo["frameEnd"]["height"], 0);

  // The default `userInfo` is a JSON null, and it must replace the object that the first post left
  // in `received`.
  center_.post("KeyboardWillShow");
  EXPECT_TRUE(received.userInfo.is_null());
}

TEST_F(NotificationCenterTest, RemovedTokensStopDeliveryAndStaleTokensAreIgnored) {
  const ObserverToken first = record("first", "Name");
  record("second", "Name");
  center_.removeObserver(first);
  center_.removeObserver(first);           // twice: nothing more happens
  center_.removeObserver(ObserverToken()); // names nobody
  center_.post("Name");
  EXPECT_EQ(heard_, (std::vector<std::string>{"second:Name"}));
  EXPECT_EQ(center_.observerCount("Name"), 1u);
}

TEST_F(NotificationCenterTest, AnObserverMayRemoveItselfOrALaterOneWhileBeingCalled) {
  // The handler captures both tokens by reference because they get their values only after it is
  // created; they are set by the time of the first post.
  ObserverToken self;
  ObserverToken later;
  self = center_.addObserver("Name", nullptr, [&](const Notification&) {
    heard_.push_back("self");
    center_.removeObserver(self);
    center_.removeObserver(later);
  });
  later = record("later", "Name");
  record("kept", "Name");

  // This post has collected all three observers when "self" runs. "later" is then skipped through
  // its `removed` flag, and "kept" is called. The second post finds only "kept", hence its two
  // entries.
  center_.post("Name");
  center_.post("Name");
  EXPECT_EQ(heard_, (std::vector<std::string>{"self", "kept:Name", "kept:Name"}));
}

TEST_F(NotificationCenterTest, ObserversAddedWhilePostingHearOnlyTheNextPost) {
  center_.addObserver("Name", nullptr, [&](const Notification&) {
    heard_.push_back("adder");
    // The count is 1 only in the first post, so "added" is registered once. It misses that post,
    // whose list was collected before the handler ran, and the second post calls both.
    if (center_.observerCount("Name") == 1) record("added", "Name");
  });
  center_.post("Name");
  EXPECT_EQ(heard_, (std::vector<std::string>{"adder"}));
  center_.post("Name");
  EXPECT_EQ(heard_, (std::vector<std::string>{"adder", "adder", "added:Name"}));
}

TEST_F(NotificationCenterTest, PostingFromAHandlerDeliversTheInnerNotificationFirst) {
  center_.addObserver("Outer", nullptr, [&](const Notification&) {
    heard_.push_back("outer");
    // The inner post runs to its end inside the outer handler; it would deadlock if handlers were
    // called with the mutex held.
    center_.post("Inner");
  });
  record("inner", "Inner");
  center_.post("Outer");
  EXPECT_EQ(heard_, (std::vector<std::string>{"outer", "inner:Inner"}));
}

TEST_F(NotificationCenterTest, AnObserverEndsWithItsWeaklyHeldOwner) {
  auto owner = std::make_shared<int>(7);
  // The handler must capture this weak pointer and not `owner`: a shared capture stored in the
  // centre would keep the owner alive after the reset below.
  std::weak_ptr<int> weak = owner;
  center_.addObserver(
      "ViewTransitionedNotification", nullptr,
      [this, weak](const Notification&) {
        // The handler reaches its owner only through the weak reference.
        if (auto alive = weak.lock()) heard_.push_back("owner " + std::to_string(*alive));
      },
      owner);
  center_.post("ViewTransitionedNotification");
  EXPECT_EQ(center_.observerCount("ViewTransitionedNotification"), 1u);

  owner.reset();
  center_.post("ViewTransitionedNotification");
  EXPECT_EQ(heard_, (std::vector<std::string>{"owner 7"}));
  EXPECT_EQ(center_.observerCount("ViewTransitionedNotification"), 0u);
}

TEST_F(NotificationCenterTest, AnOwnerThatGoesAwayDuringAPostIsNotCalledAfterwards) {
  bool ownerAlive = true;
  record("first", "Name", nullptr);
  center_.addObserver("Name", nullptr, [&](const Notification&) { ownerAlive = false; });
  // The owner still lives when the post drops dead observers and collects the rest, so "owned" is
  // among the three collected. The second handler then clears the flag, and only the check just
  // before each call stops "owned".
  record("owned", "Name", nullptr, WeakOwner::whileAlive([&] { return ownerAlive; }));
  center_.post("Name");
  EXPECT_EQ(heard_, (std::vector<std::string>{"first:Name"}));
}

TEST(NotificationCenter, TheDefaultCentreIsOneInstance) {
  EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
}

} // namespace
} // namespace platform::foundation
