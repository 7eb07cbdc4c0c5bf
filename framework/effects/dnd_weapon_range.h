#pragma once

// Whether a weapon strikes at reach or at range: the second half of a weapon group.

#include "framework/rules/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDWeaponRange : public CaseTable<DnDWeaponRange> {
public:
  // The raw values are stored and exported: never reorder or rename. `ranged` comes first.
  enum Case : std::uint8_t {
#define DND_WEAPON_RANGE_CASE(name, ...) name,
#include "framework/effects/dnd_weapon_range.def"
  };

  constexpr DnDWeaponRange(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDWeaponRange, DnDWeaponRange) = default;

  /// "Ranged", "Melee".
  std::string proper() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
