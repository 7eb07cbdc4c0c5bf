/*
 * Adds up a character's class levels and looks the total up in a table of 20 rows. Both entry
 * points end in the same clamped lookup, so no total can index outside the table.
 */
#include "app/services/encounters/xp_thresholds.h"

#include "app/store/velmora_model.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// Row i holds the thresholds of level i + 1.
constexpr std::array<XPThresholds, 20> kThresholdsByLevel{{
    {25, 50, 75, 100},        {50, 100, 150, 200},      {75, 150, 225, 400},       {125, 250, 375, 500},
    {250, 500, 750, 1100},    {300, 600, 900, 1400},    {350, 750, 1100, 1700},    {450, 900, 1400, 2100},
    {550, 1100, 1600, 2400},  {600, 1200, 1900, 2800},  {800, 1600, 2400, 3600},   {1000, 2000, 3000, 4500},
    {1100, 2200, 3400, 5100}, {1250, 2500, 3800, 5700}, {1400, 2800, 4300, 6400},  {1600, 3200, 4800, 7200},
    {2000, 3900, 5900, 8800}, {2100, 4200, 6300, 9500}, {2400, 4900, 7300, 10900}, {2800, 5700, 8500, 12700},
}};

} // namespace

XPThresholds xpThresholdsForLevel(std::int64_t totalLevel) {
  // Clamping comes before the subtraction, so 0 reads index 0, 25 reads index 19, and the smallest
  // integer cannot overflow.
  const std::int64_t level = std::clamp<std::int64_t>(totalLevel, 1, kThresholdsByLevel.size());
  return kThresholdsByLevel[static_cast<std::size_t>(level - 1)];
}

XPThresholds xpThresholds(const CampaignCharacter* character) {
  if (character == nullptr) return xpThresholdsForLevel(1);
  // Without classes the total stays 0, which the lookup raises to 1.
  std::int64_t totalLevel = 0;
  for (const CampaignCharacterClass* entry : character->multiclasses()) {
    // One null entry discards the levels added so far; it is not skipped.
    if (entry == nullptr) return xpThresholdsForLevel(1);
    // Levels 0 and 4 add up as 1 + 4 = 5.
    totalLevel += std::max<std::int64_t>(entry->level(), 1);
  }
  return xpThresholdsForLevel(totalLevel);
}

} // namespace velmora
