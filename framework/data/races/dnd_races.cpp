/*
 * Ties each race to its raw value and display name through a table with one row per case, which
 * caseIndex turns into an index once, on first use. Subraces are found by asking the subrace
 * catalogue, so races hold no list of their own.
 */
#include "framework/data/races/dnd_races.h"

#include "framework/data/catalogue_table.h"
#include "framework/data/races/dnd_subraces.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct RaceRow {
  std::string_view rawValue;
  /// Empty when the display name is the capitalised raw value.
  std::string_view fixedProper;
};

// Indexed by DnDRaces::Case.
constexpr auto kRaceRows = std::to_array<RaceRow>({
#include "framework/data/races/dnd_races_rows.inc"
});
static_assert(kRaceRows.size() == static_cast<std::size_t>(DnDRaces::tiefling) + 1, "one row per case");

} // namespace

const DnDRaces::Index& DnDRaces::caseIndex() {
  static const Index index(kRaceRows);
  return index;
}

std::string DnDRaces::proper() const {
  return displayName();
}

std::vector<DnDSubraces> DnDRaces::subraces() const {
  return DnDSubraces::actions().getSubracesFor(*this);
}

// Both names are tried because they can differ by more than letter case: "half-elf" matches the
// display name Half-Elf, while "HALFELF" matches the raw value halfElf.
std::optional<DnDRaces> DnDRaces::actions::getRaceFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::caseInsensitive, [](DnDRaces race) { return race.proper(); },
      [](DnDRaces race) { return race.rawValue(); });
}

} // namespace quorin
