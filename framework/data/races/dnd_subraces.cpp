/*
 * Ties each subrace to its raw value and parent race through a row table indexed by case, and
 * finds subraces by text or by race. The parent is stored only on the subrace's side, so the list
 * for a race comes from a walk over all cases.
 */
#include "framework/data/races/dnd_subraces.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SubraceRow {
  std::string_view rawValue;
  DnDRaces::Case race;
};

// Indexed by DnDSubraces::Case.
constexpr auto kSubraceRows = std::to_array<SubraceRow>({
#include "framework/data/races/dnd_subraces_rows.inc"
});
// Counts rows up to lightfoot, the last case; a case added after it must be named here instead.
static_assert(kSubraceRows.size() == static_cast<std::size_t>(DnDSubraces::lightfoot) + 1,
              "one row per case");

} // namespace

const DnDSubraces::Index& DnDSubraces::caseIndex() {
  static const Index index(kSubraceRows);
  return index;
}

std::string DnDSubraces::proper() const {
  return displayName();
}

std::optional<DnDRaces> DnDSubraces::race() const {
  return DnDRaces(caseRow(kSubraceRows, *this).race);
}

std::optional<DnDSubraces>
DnDSubraces::actions::getSubraceFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::caseInsensitive, [](DnDSubraces subrace) { return subrace.proper(); },
      [](DnDSubraces subrace) { return subrace.rawValue(); });
}

std::string DnDSubraces::actions::getStringFrom(const std::vector<DnDSubraces>& subraces) const {
  // Without this test an empty list would be joined to an empty text instead of "None".
  if (subraces.empty()) return "None";
  std::vector<std::string> names;
  for (DnDSubraces subrace : subraces)
    names.push_back(subrace.proper());
  return joinedText(names, ", ");
}

std::vector<DnDSubraces> DnDSubraces::actions::getSubracesFor(DnDRaces race) const {
  std::vector<DnDSubraces> found;
  for (DnDSubraces subrace : allCases()) {
    // Compares an optional with a plain race, which is true only when the optional holds that
    // race. A race without subraces simply leaves the list empty.
    if (subrace.race() == race) found.push_back(subrace);
  }
  return found;
}

} // namespace quorin
