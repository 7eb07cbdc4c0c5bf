#include "platform/services/review_prompt.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace platform::services {
namespace {

TEST(ReviewPromptTest, OneRequestIsRecordedPerRun) {
  auto defaults = foundation::UserDefaults::inMemory();
  const QDateTime first(QDate(2026, 3, 7), QTime(9, 5, 2), QTimeZone::utc());

  ReviewPrompt launch(defaults.get());
  EXPECT_TRUE(launch.requestReview(first));
  // A second home screen in the same launch asks again: nothing more is recorded.
  EXPECT_FALSE(launch.requestReview(first.addSecs(60)));
  EXPECT_EQ(launch.requestCount(), 1);
  EXPECT_EQ(launch.lastRequestDate(), "2026-03-07T09:05:02Z");

  ReviewPrompt nextLaunch(defaults.get());
  EXPECT_TRUE(nextLaunch.requestReview(first.addDays(3)));
  EXPECT_EQ(nextLaunch.requestCount(), 2);
  EXPECT_EQ(nextLaunch.lastRequestDate(), "2026-03-10T09:05:02Z");
}

TEST(ReviewPromptTest, APromptWithoutDefaultsWritesToTheStandardDefaultsOfTheMoment) {
  // The shared prompt is made this way, once per process, long before a test swaps the defaults.
  foundation::ScopedUserDefaults whenMade;
  ReviewPrompt prompt;
  foundation::ScopedUserDefaults whenAsked;
  EXPECT_TRUE(prompt.requestReview());
  EXPECT_EQ(whenAsked.defaults().integerForKey(ReviewPrompt::kRequestCountKey), 1);
  EXPECT_EQ(whenMade.defaults().integerForKey(ReviewPrompt::kRequestCountKey), 0);
}

} // namespace
} // namespace platform::services
