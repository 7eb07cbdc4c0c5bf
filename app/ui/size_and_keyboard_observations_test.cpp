// The size and keyboard notices an alert follows: what each handler is given, the size change a
// turn later, and silence once the alert or its observations are gone.

#include "app/ui/size_and_keyboard_observations.h"

#include "framework/kit/view_transition_singleton.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/view.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {
namespace {

// Records what the three handlers receive: counts for those without an argument, and the heights
// in order of arrival, so that a test can check both how often and with what they were called.
class SizeAndKeyboardObservationsTest : public platform::ui::testing::ScreenTest {
protected:
  SizeAndKeyboardObservations observe(platform::ui::View& owner) {
    return observeSizeAndKeyboard(
        owner, [this] { ++resized; }, [this](double height) { shown.push_back(height); },
        [this] { ++hidden; });
  }

  // Without a height the notice is posted with no frame at all, which leads to the fallback height
  // of 0.
  void postKeyboard(std::optional<double> height) {
    auto& center = platform::foundation::NotificationCenter::defaultCenter();
    if (!height) return center.post(platform::ui::KeyboardNotifications::willShowNotification);
    center.post(platform::ui::KeyboardNotifications::willShowNotification, nullptr,
                {{platform::ui::KeyboardNotifications::frameEndKey,
                  {{"x", 0}, {"y", 500}, {"width", 390}, {"height", *height}}}});
  }

  // This goes through the same shared singleton that the observer is registered with.
  void postSizeChange() { quorin::ViewTransitionSingleton::shared().post({390, 844}); }

  int resized = 0;
  std::vector<double> shown;
  int hidden = 0;
};

TEST_F(SizeAndKeyboardObservationsTest, HandlersHearTheKeyboardAtOnceAndTheSizeChangeATurnLater) {
  platform::ui::View owner;
  const SizeAndKeyboardObservations observations = observe(owner);
  postKeyboard(300);
  postKeyboard(std::nullopt);
  platform::foundation::NotificationCenter::defaultCenter().post(
      platform::ui::KeyboardNotifications::willHideNotification);
  EXPECT_EQ(shown, (std::vector<double>{300, 0}));
  EXPECT_EQ(hidden, 1);
  postSizeChange();
  // Still 0 before the queue runs: a handler called directly from the notice would already have
  // counted 1.
  EXPECT_EQ(resized, 0);
  runUntilIdle();
  EXPECT_EQ(resized, 1);
}

TEST_F(SizeAndKeyboardObservationsTest, NothingRunsOnceTheOwnerOrTheObservationsAreGone) {
  auto owner = std::make_unique<platform::ui::View>();
  SizeAndKeyboardObservations observations = observe(*owner);
  // A size change noticed while the owner lived reaches its turn after the owner is gone.
  postSizeChange();
  // The owner goes between the notice and its turn, so the queued work exists and only its test of
  // the weak pointer can stop it.
  owner.reset();
  runUntilIdle();
  // The observations are still held here, so the silence is due to the missing owner alone.
  postKeyboard(300);
  EXPECT_EQ(resized, 0);
  EXPECT_TRUE(shown.empty());

  platform::ui::View kept;
  observations = observe(kept);
  // Now the reverse case: the owner stays alive and assigning an empty object ends the
  // observations, so the notices below find no observer of this test.
  observations = SizeAndKeyboardObservations{};
  postKeyboard(300);
  platform::foundation::NotificationCenter::defaultCenter().post(
      platform::ui::KeyboardNotifications::willHideNotification);
  postSizeChange();
  runUntilIdle();
  EXPECT_EQ(resized, 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(hidden, 0);
}

} // namespace
} // namespace velmora
