#pragma once

// How demanding a weapon is to wield: the first half of a weapon group (martial ranged weapons).

#include "framework/support/case_table.h"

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
#include "framework/rules/dnd_weapon_complexity.def"
  };

  constexpr DnDWeaponComplexity(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDWeaponComplexity, DnDWeaponComplexity) = default;

  /// "Martial", "Simple", "Firearm".
  std::string proper() const;

  struct actions {
    /// The case whose raw value equals the text ignoring letter case (so the display name reads
    /// too); the text is not trimmed. None for no text or no match.
    std::optional<DnDWeaponComplexity>
    getWeaponComplexityFrom(const std::optional<std::string>& string) const;
    /// `from` without every entry equal to `complexity`, the others in their order.
    std::vector<DnDWeaponComplexity> remove(DnDWeaponComplexity complexity,
                                            std::vector<DnDWeaponComplexity> from) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
