#include "framework/effects/dnd_weapon_complexity.h"

#include <array>

namespace quorin {

namespace {

struct ComplexityRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kRows = std::to_array<ComplexityRow>({
#define DND_WEAPON_COMPLEXITY_CASE(name, ...) {__VA_ARGS__},
#include "framework/effects/dnd_weapon_complexity.def"
});

} // namespace

const DnDWeaponComplexity::Index& DnDWeaponComplexity::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDWeaponComplexity::proper() const {
  return displayName();
}

} // namespace quorin
