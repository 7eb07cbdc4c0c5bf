#pragma once

// How hard an encounter is likely to be for a party: the monsters' experience points, adjusted by
// a multiplier that grows with the number of monsters, against the party's summed thresholds.

#include "app/services/encounters/xp_thresholds.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

class CampaignCharacter;
class CustomPEncounter;

class EncounterDifficulty : public quorin::CaseTable<EncounterDifficulty> {
public:
  enum Case : std::uint8_t {
#define ENCOUNTER_DIFFICULTY_CASE(name, ...) name,
#include "app/services/encounters/encounter_difficulty.def"
#undef ENCOUNTER_DIFFICULTY_CASE
  };

  constexpr EncounterDifficulty(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(EncounterDifficulty, EncounterDifficulty) = default;

  /// The case's name in lower case ("trivial" … "deadly").
  std::string_view label() const;
  std::string_view description() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// One monster line of an encounter: a grouped line stands for `groupCount` creatures.
struct EncounterMonsterLine {
  std::int64_t experiencePoints = 0;
  std::int64_t groupCount = 1;
};

/// The multiplier of the monsters' experience points for `monsterCount` creatures (0 for none).
double encounterMultiplier(std::int64_t monsterCount);

/// The thresholds of every character added up, each separately.
XPThresholds partyThresholds(std::span<const CampaignCharacter* const> characters);

/// The difficulty of `monsters` for a party with the thresholds `party`.
EncounterDifficulty encounterDifficulty(const XPThresholds& party,
                                        std::span<const EncounterMonsterLine> monsters);

/// The difficulty of `monsters` for `characters`; none without characters.
std::optional<EncounterDifficulty> encounterDifficulty(std::span<const CampaignCharacter* const> characters,
                                                       std::span<const EncounterMonsterLine> monsters);

/// The difficulty of a stored encounter's monsters (its participants that have one) for
/// `characters`; none without characters.
std::optional<EncounterDifficulty> encounterDifficulty(std::span<const CampaignCharacter* const> characters,
                                                       const CustomPEncounter& encounter);

/// The monster lines of a stored encounter: each participant with a monster, its experience
/// points and group count.
std::vector<EncounterMonsterLine> monsterLines(const CustomPEncounter& encounter);

} // namespace velmora
