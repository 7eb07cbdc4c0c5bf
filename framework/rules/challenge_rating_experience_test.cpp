/*
 * Checks the lookup against sample rows of the table and against values that must give no result:
 * between rows, out of range, negative, NaN and infinite.
 */
#include "framework/rules/challenge_rating_experience.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorin {
namespace {

TEST(ChallengeRatingExperience, TheTableAndNothingBesideIt) {
  const struct {
    double challenge;
    std::optional<std::int64_t> experience;
  } rows[] = {
      {0, 10},
      {0.125, 25},
      {0.25, 50},
      {0.5, 100},
      {1, 200},
      {2, 450},
      {21, 33'000},
      {25, 75'000},
      {30, 155'000},
      {1.5, std::nullopt},
      {31, std::nullopt},
      {-1, std::nullopt},
      {0.1, std::nullopt},
      {std::nan(""), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  // The challenge is streamed into the message because the rows share one expectation, and a
  // failure wouldn't otherwise tell which row it was.
  for (const auto& row : rows)
    EXPECT_EQ(experienceForChallengeRating(row.challenge), row.experience) << row.challenge;
}

} // namespace
} // namespace quorin
