/*
 * Checks that an `Observation` handle and its observer in the centre end together, whether the
 * handle is destroyed, moved, reset or outlived by a weak owner. The tests post one name and
 * compare the number of calls in `heard_` with the centre's own observer count. Handles are locals
 * of the test body, so they go before the fixture's centre that they point to.
 */
#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform::foundation {
namespace {

constexpr const char* kName = "ViewTransitionedNotification";

class ObservationTest : public ::testing::Test {
protected:
  Observation counting() {
    return center_.observe(kName, nullptr, [this](const Notification&) { ++heard_; });
  }

  NotificationCenter center_;
  int heard_ = 0;
};

TEST_F(ObservationTest, EndsWhenItsOwnerGoes) {
  {
    struct Owner {
      Observation observation;
    } owner{counting()};
    center_.post(kName);
    EXPECT_EQ(heard_, 1);
    EXPECT_EQ(center_.observerCount(kName), 1U);
  }
  center_.post(kName);
  EXPECT_EQ(heard_, 1) << "the owner went, and its observer with it";
  EXPECT_EQ(center_.observerCount(kName), 0U);
}

TEST_F(ObservationTest, MovesKeepOneObserverAndAssignmentEndsTheOldOne) {
  Observation first = counting();
  Observation moved = std::move(first);
  EXPECT_FALSE(first.isActive());
  EXPECT_TRUE(moved.isActive());
  first.reset(); // ends nothing: it gave its observer away
  center_.post(kName);
  EXPECT_EQ(heard_, 1);

  // Two observers exist for a moment: `counting()` registers the new one before the assignment
  // resets the old one.
  moved = counting(); // the observer it held ends; the new one takes its place
  EXPECT_EQ(center_.observerCount(kName), 1U);
  std::vector<Observation> list;
  list.push_back(std::move(moved));
  // Growing the vector may move the first handle, which must carry its observer along. Both then
  // hear the next post, taking `heard_` from 1 to 3.
  list.push_back(counting());
  center_.post(kName);
  EXPECT_EQ(heard_, 3);
  list.clear();
  EXPECT_EQ(center_.observerCount(kName), 0U);
}

TEST_F(ObservationTest, ResetEndsAtOnceAndTwiceIsHarmless) {
  Observation observation = counting();
  observation.reset();
  observation.reset();
  EXPECT_FALSE(observation.isActive());
  center_.post(kName);
  EXPECT_EQ(heard_, 0);
}

TEST_F(ObservationTest, AHandlerMayEndItsOwnObservation) {
  // Declared before the observer is registered, so that the handler can capture the variable that
  // will hold its own handle.
  std::optional<Observation> observation;
  observation = center_.observe(kName, nullptr, [&](const Notification&) {
    ++heard_;
    // This empties the optional, and the handle's destructor removes the observer in mid-call. The
    // post still holds the observer, so the running handler stays valid.
    observation.reset();
  });
  center_.post(kName);
  center_.post(kName);
  EXPECT_EQ(heard_, 1);
}

TEST_F(ObservationTest, AGoneWeakOwnerStopsItBeforeTheHandleGoes) {
  auto owner = std::make_shared<int>(0);
  Observation observation = center_.observe(
      kName, nullptr, [this](const Notification&) { ++heard_; }, WeakOwner(owner));
  owner.reset();
  // The post drops observers with a dead owner before it looks for matches, so the handler is not
  // reached though the handle is still active.
  center_.post(kName);
  EXPECT_EQ(heard_, 0);
  observation.reset(); // its observer was dropped already: nothing to remove
}

} // namespace
} // namespace platform::foundation
