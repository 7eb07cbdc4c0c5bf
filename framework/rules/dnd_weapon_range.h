#pragma once

// Whether a weapon strikes at reach or at range: the second half of a weapon group.

#include "framework/support/case_table.h"
#include "platform/graphics/image.h"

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
#include "framework/rules/dnd_weapon_range.def"
  };

  constexpr DnDWeaponRange(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDWeaponRange, DnDWeaponRange) = default;

  /// "Ranged", "Melee".
  std::string proper() const;
  /// The class emblem that stands for the range (the ranger's bow, the barbarian's axe).
  platform::graphics::Image icon() const;

  struct actions {
    /// The case whose raw value equals the text ignoring letter case (so the display name reads
    /// too); the text is not trimmed. None for no text or no match.
    std::optional<DnDWeaponRange> getWeaponRangeFrom(const std::optional<std::string>& string) const;
    /// `from` without every entry equal to `range`, the others in their order.
    std::vector<DnDWeaponRange> remove(DnDWeaponRange range, std::vector<DnDWeaponRange> from) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
