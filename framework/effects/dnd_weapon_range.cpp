#include "framework/effects/dnd_weapon_range.h"

#include <array>

namespace quorin {

namespace {

struct RangeRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kRows = std::to_array<RangeRow>({
#define DND_WEAPON_RANGE_CASE(name, ...) {__VA_ARGS__},
#include "framework/effects/dnd_weapon_range.def"
});

} // namespace

const DnDWeaponRange::Index& DnDWeaponRange::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDWeaponRange::proper() const {
  return displayName();
}

} // namespace quorin
