/*
 * Turns the .def rows into the table behind names and lookups of weapon complexity, and filters
 * lists of complexities. The enum is expanded from the same rows, which keeps its values equal to
 * the row positions.
 */
#include "framework/rules/dnd_weapon_complexity.h"

#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct ComplexityRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kComplexityRows = std::to_array<ComplexityRow>({
#define DND_WEAPON_COMPLEXITY_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_weapon_complexity.def"
});

} // namespace

const DnDWeaponComplexity::Index& DnDWeaponComplexity::caseIndex() {
  static const Index index(kComplexityRows);
  return index;
}

std::string DnDWeaponComplexity::proper() const {
  return displayName();
}

std::optional<DnDWeaponComplexity>
DnDWeaponComplexity::actions::getWeaponComplexityFrom(const std::optional<std::string>& string) const {
  // Reading raw values accepts "Firearm" too, as long as a display name differs from its raw value
  // only in letter case.
  return firstMatch(allCases(), string, MatchRule::caseInsensitive,
                    [](DnDWeaponComplexity item) { return item.rawValue(); });
}

std::vector<DnDWeaponComplexity>
DnDWeaponComplexity::actions::remove(DnDWeaponComplexity complexity,
                                     std::vector<DnDWeaponComplexity> from) const {
  // `from` is taken by value, so a list the caller passes as an lvalue stays unchanged.
  std::erase(from, complexity);
  return from;
}

} // namespace quorin
