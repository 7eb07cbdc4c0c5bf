#pragma once

// A character's share of an encounter's difficulty: the experience points that make an encounter
// easy, medium, hard or deadly for one character of the character's total level. The encounter
// builder adds these up over the party.

#include <cstdint>

namespace velmora {

class CampaignCharacter;

struct XPThresholds {
  std::int64_t easy = 0;
  std::int64_t medium = 0;
  std::int64_t hard = 0;
  std::int64_t deadly = 0;

  friend bool operator==(const XPThresholds&, const XPThresholds&) = default;
};

/// The thresholds of a total character level. The table ends at level 20: a lower level reads the
/// level-1 row and a higher one the level-20 row, since a party can add levels past 20 by mistake.
XPThresholds xpThresholdsForLevel(std::int64_t totalLevel);

/// The thresholds of the character's classes added up, each class counting at least level 1; a
/// character without classes (or without a character) is level 1.
XPThresholds xpThresholds(const CampaignCharacter* character);

} // namespace velmora
