#include "framework/effects/dnd_weapon_complexity.h"

#include "framework/rules/case_table.h"

#include <array>

namespace quorin {

namespace {

struct ComplexityRow {
  std::string_view raw;
  std::string_view proper;
};

constexpr std::array<ComplexityRow, 3> kRows{{
    {"martial", "Martial"},
    {"simple", "Simple"},
    {"firearm", "Firearm"},
}};

static_assert(kRows.size() == DnDWeaponComplexity::firearm + 1, "one row per complexity");

} // namespace

std::string DnDWeaponComplexity::rawValue() const {
  return std::string(kRows[value_].raw);
}

std::optional<DnDWeaponComplexity> DnDWeaponComplexity::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDWeaponComplexity>(raw);
}

const std::vector<DnDWeaponComplexity>& DnDWeaponComplexity::allCases() {
  static const std::vector<DnDWeaponComplexity> cases =
      casesInDeclarationOrder<DnDWeaponComplexity>(kRows.size());
  return cases;
}

std::string DnDWeaponComplexity::proper() const {
  return std::string(kRows[value_].proper);
}

} // namespace quorin
