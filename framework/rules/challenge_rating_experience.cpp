/*
 * Looks a challenge rating up in a fixed table by exact comparison, without rounding or
 * interpolating, so a value between two rows gives nothing.
 */
#include "framework/rules/challenge_rating_experience.h"

#include <array>
#include <utility>

namespace quorin {

namespace {

constexpr auto kExperienceByChallenge = std::to_array<std::pair<double, std::int64_t>>({
    {0, 10},      {0.125, 25},  {0.25, 50},    {0.5, 100},    {1, 200},      {2, 450},      {3, 700},
    {4, 1'100},   {5, 1'800},   {6, 2'300},    {7, 2'900},    {8, 3'900},    {9, 5'000},    {10, 5'900},
    {11, 7'200},  {12, 8'400},  {13, 10'000},  {14, 11'500},  {15, 13'000},  {16, 15'000},  {17, 18'000},
    {18, 20'000}, {19, 22'000}, {20, 25'000},  {21, 33'000},  {22, 41'000},  {23, 50'000},  {24, 62'000},
    {25, 75'000}, {26, 90'000}, {27, 105'000}, {28, 120'000}, {29, 135'000}, {30, 155'000},
});

} // namespace

std::optional<std::int64_t> experienceForChallengeRating(double challengeRating) {
  // Comparing doubles with == works here because whole numbers and 1/8, 1/4 and 1/2 are exact in
  // binary. NaN equals nothing, so it falls through to none.
  for (const auto& [challenge, experience] : kExperienceByChallenge)
    if (challenge == challengeRating) return experience;
  return std::nullopt;
}

} // namespace quorin
