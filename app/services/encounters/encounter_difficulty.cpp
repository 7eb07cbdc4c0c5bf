/*
 * Rates an encounter by turning its monsters into lines, adding up their creature count and
 * experience, scaling the experience by a multiplier for that count and comparing the result with
 * the party's summed thresholds. The overloads that take characters turn away an empty party, then
 * hand over to the one that takes thresholds. A rating's label and description come from a table
 * indexed by the case's value.
 */
#include "app/services/encounters/encounter_difficulty.h"

#include "app/services/encounters/encounter_monster_values.h"
#include "app/services/initiative/participant_store.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace velmora {

namespace {

struct DifficultyRow {
  std::string_view rawValue;
  std::string_view description;
};

// Built from the same .def file as the enum, so a case's value is its row index here; both must
// keep expanding the same list in the same order.
constexpr auto kEncounterDifficultyRows = std::to_array<DifficultyRow>({
#define ENCOUNTER_DIFFICULTY_CASE(name, label, description) {label, description},
#include "app/services/encounters/encounter_difficulty.def"
#undef ENCOUNTER_DIFFICULTY_CASE
});

const DifficultyRow& encounterDifficultyRowOf(EncounterDifficulty difficulty) {
  return kEncounterDifficultyRows[static_cast<std::size_t>(difficulty.value())];
}

// The first row whose monster count is at least `from` holds the multiplier.
struct MultiplierRow {
  std::int64_t from;
  double multiplier;
};
// Must stay in descending order, because the first match wins: 7 creatures fail 15 and 11 and take
// 2.5 from the third row.
constexpr std::array<MultiplierRow, 7> kMultipliers{{
    {15, 4},
    {11, 3},
    {7, 2.5},
    {3, 2},
    {2, 1.5},
    {1, 1},
    {0, 0},
}};

// The sum of two counts that cannot wrap: a party or an encounter of absurd size saturates.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which end
  // to stop at.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}

std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  // An overflowing product has no zero factor, so differing signs mean it fell below the range and
  // equal signs that it rose above.
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  return product;
}

} // namespace

const EncounterDifficulty::Index& EncounterDifficulty::caseIndex() {
  static const Index index(kEncounterDifficultyRows,
                           [](const DifficultyRow& row) { return std::string(row.rawValue); });
  return index;
}

std::string_view EncounterDifficulty::label() const {
  return encounterDifficultyRowOf(*this).rawValue;
}

std::string_view EncounterDifficulty::description() const {
  return encounterDifficultyRowOf(*this).description;
}

double encounterMultiplier(std::int64_t monsterCount) {
  for (const MultiplierRow& row : kMultipliers)
    if (monsterCount >= row.from) return row.multiplier;
  return 0;
}

XPThresholds partyThresholds(std::span<const CampaignCharacter* const> characters) {
  XPThresholds party;
  for (const CampaignCharacter* character : characters) {
    const XPThresholds own = xpThresholds(character);
    party.easy += own.easy;
    party.medium += own.medium;
    party.hard += own.hard;
    party.deadly += own.deadly;
  }
  return party;
}

EncounterDifficulty encounterDifficulty(const XPThresholds& party,
                                        std::span<const EncounterMonsterLine> monsters) {
  std::int64_t count = 0;
  std::int64_t experience = 0;
  for (const EncounterMonsterLine& line : monsters) {
    // A grouped line counts with its creatures, not as one: {50, 4} gives 4 creatures and 200
    // points, doubled to 400.
    count = saturatingAdd(count, line.groupCount);
    experience = saturatingAdd(experience, saturatingMultiply(line.experiencePoints, line.groupCount));
  }
  // The fraction is dropped, as the rules' worked examples do.
  const double adjusted = encounterMultiplier(count) * static_cast<double>(experience);
  // Clamped before the cast, since converting a double outside the 64-bit range is undefined;
  // 9.0e18 lies just inside it.
  const auto adjustedXP = static_cast<std::int64_t>(std::clamp(adjusted, -9.0e18, 9.0e18));
  // Checked from the highest down, and reaching a threshold is enough: with thresholds 100, 200,
  // 300 and 400, exactly 300 is hard.
  if (adjustedXP >= party.deadly) return EncounterDifficulty::deadly;
  if (adjustedXP >= party.hard) return EncounterDifficulty::hard;
  if (adjustedXP >= party.medium) return EncounterDifficulty::medium;
  if (adjustedXP >= party.easy) return EncounterDifficulty::easy;
  return EncounterDifficulty::trivial;
}

std::optional<EncounterDifficulty> encounterDifficulty(std::span<const CampaignCharacter* const> characters,
                                                       std::span<const EncounterMonsterLine> monsters) {
  // Without characters the summed thresholds would be zero, and even an encounter with no monsters
  // would come out deadly.
  if (characters.empty()) return std::nullopt;
  return encounterDifficulty(partyThresholds(characters), monsters);
}

std::vector<EncounterMonsterLine> monsterLines(const CustomPEncounter& encounter) {
  std::vector<EncounterMonsterLine> lines;
  for (const InitiativeParticipantPtr& participant : getParticipants(&encounter))
    if (participant->npc())
      lines.push_back({encounterValues(*participant->npc()).experiencePoints, participant->groupCount()});
  return lines;
}

std::optional<EncounterDifficulty> encounterDifficulty(std::span<const CampaignCharacter* const> characters,
                                                       const CustomPEncounter& encounter) {
  if (characters.empty()) return std::nullopt;
  return encounterDifficulty(partyThresholds(characters), monsterLines(encounter));
}

} // namespace velmora
