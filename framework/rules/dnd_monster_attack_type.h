#pragma once

// The kind of a monster's attack roll, as a stat block names it before "Attack:".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonsterAttackType {
public:
  enum Case : std::uint8_t {
    melee,
    ranged,
    magic,
    rangedSpell,
    meleeSpell,
    meleeRangedSpell,
    either,
    touch,
    error,
  };

  constexpr DnDMonsterAttackType(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The stored form, the case name ("meleeRangedSpell").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value; anything else gives none.
  static std::optional<DnDMonsterAttackType> fromRawValue(std::string_view raw);
  /// The nine kinds in declaration order.
  static const std::vector<DnDMonsterAttackType>& allCases();
  friend constexpr bool operator==(DnDMonsterAttackType, DnDMonsterAttackType) = default;

  /// Display name ("Melee or Ranged Spell").
  std::string proper() const;

  struct actions {
    /// Under the trimmed match, the first kind (in declaration order) whose display name or raw
    /// value equals the text; none otherwise.
    std::optional<DnDMonsterAttackType> getAttackTypeFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The six kinds offered for choice: melee, meleeSpell, ranged, rangedSpell, meleeRangedSpell, magic.
    static const std::vector<DnDMonsterAttackType>& standard();
  };

private:
  Case value_;
};

} // namespace quorin
