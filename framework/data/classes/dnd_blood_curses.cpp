/*
 * Builds a table of the four texts of each curse and serves the list of short names and the lookup
 * from text out of it. Both walk the cases in order and fetch each curse's row, so the order of
 * the definition file decides the order of names and which curse wins if two share a name.
 */
#include "framework/data/classes/dnd_blood_curses.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct CurseRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view shortProper;
  std::string_view recoveryName;
};

// Each entry of the definition file expands to one row; the trailing "..." swallows the columns
// this table doesn't use.
constexpr auto kCurseRows = std::to_array<CurseRow>({
#define DND_BLOOD_CURSES_CASE(name, raw, shown, shortName, recovery, ...) {raw, shown, shortName, recovery},
#include "framework/data/classes/dnd_blood_curses.def"
});

} // namespace

const DnDBloodCurses::Index& DnDBloodCurses::caseIndex() {
  static const Index index(kCurseRows);
  return index;
}

std::vector<std::string> DnDBloodCurses::actions::allNames() const {
  std::vector<std::string> names;
  for (DnDBloodCurses curse : constants::all())
    names.emplace_back(caseRow(kCurseRows, curse).shortProper);
  return names;
}

std::optional<DnDBloodCurses>
DnDBloodCurses::actions::getBloodCurseFrom(const std::optional<std::string>& string) const {
  // "Marked" fails against the full name and then matches the short one, before the next curse is
  // tried.
  return catalogue::firstMatchOfAny(
      constants::all(), string, MatchRule::caseInsensitive,
      [](DnDBloodCurses curse) { return std::string(caseRow(kCurseRows, curse).displayName); },
      [](DnDBloodCurses curse) { return std::string(caseRow(kCurseRows, curse).shortProper); },
      [](DnDBloodCurses curse) { return std::string(caseRow(kCurseRows, curse).recoveryName); });
}

const std::vector<DnDBloodCurses>& DnDBloodCurses::constants::all() {
  return allCases();
}

} // namespace quorin
