#include "framework/effects/dnd_weapon_range.h"

#include "framework/rules/case_table.h"

#include <array>

namespace quorin {

namespace {

struct RangeRow {
  std::string_view raw;
  std::string_view proper;
};

constexpr std::array<RangeRow, 2> kRows{{
    {"ranged", "Ranged"},
    {"melee", "Melee"},
}};

static_assert(kRows.size() == DnDWeaponRange::melee + 1, "one row per range");

} // namespace

std::string DnDWeaponRange::rawValue() const {
  return std::string(kRows[value_].raw);
}

std::optional<DnDWeaponRange> DnDWeaponRange::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDWeaponRange>(raw);
}

const std::vector<DnDWeaponRange>& DnDWeaponRange::allCases() {
  static const std::vector<DnDWeaponRange> cases = casesInDeclarationOrder<DnDWeaponRange>(kRows.size());
  return cases;
}

std::string DnDWeaponRange::proper() const {
  return std::string(kRows[value_].proper);
}

} // namespace quorin
