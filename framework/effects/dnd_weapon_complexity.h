#pragma once

// How demanding a weapon is to wield: the first half of a weapon group (martial ranged weapons).

#include "framework/rules/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDWeaponComplexity : public CaseTable<DnDWeaponComplexity> {
public:
  // The raw values are stored and exported: never reorder or rename. `martial` comes first.
  enum Case : std::uint8_t {
#define DND_WEAPON_COMPLEXITY_CASE(name, ...) name,
#include "framework/effects/dnd_weapon_complexity.def"
  };

  constexpr DnDWeaponComplexity(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDWeaponComplexity, DnDWeaponComplexity) = default;

  /// "Martial", "Simple", "Firearm".
  std::string proper() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
