/*
 * Keeps one constant row per background and answers lookups and name lists from it. The index over
 * the rows and the list of names are each built on first use and then shared by reference, while
 * text lookup walks the cases in order and compares display names.
 */
#include "framework/data/backgrounds/dnd_backgrounds.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct BackgroundRow {
  std::string_view rawValue;
};

// Indexed by DnDBackgrounds::Case.
constexpr auto kBackgroundRows = std::to_array<BackgroundRow>({
#include "framework/data/backgrounds/dnd_backgrounds_rows.inc"
});
// Holds only while acolyte is the last enumerator: its value plus one is then the number of cases.
// A case added after it must take its place here.
static_assert(kBackgroundRows.size() == static_cast<std::size_t>(DnDBackgrounds::acolyte) + 1,
              "one row per case");

} // namespace

const DnDBackgrounds::Index& DnDBackgrounds::caseIndex() {
  static const Index index(kBackgroundRows);
  return index;
}

std::string DnDBackgrounds::proper() const {
  return displayName();
}

std::optional<DnDBackgrounds>
DnDBackgrounds::actions::getBackgroundFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(allCases(), string, MatchRule::caseInsensitive,
                                    [](DnDBackgrounds background) { return background.proper(); });
}

const std::vector<DnDBackgrounds>& DnDBackgrounds::constants::all() {
  return allCases();
}

const std::vector<std::string>& DnDBackgrounds::constants::allNames() {
  // The lambda runs once, on the first call; later calls return the same vector.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> built;
    for (DnDBackgrounds background : all())
      built.push_back(background.proper());
    return built;
  }();
  return names;
}

} // namespace quorin
