#pragma once

// Whether a monster's attack aims at one target or at several.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonsterAttackShape {
public:
  enum Case : std::uint8_t {
    singleTarget,
    multiTarget,
  };

  constexpr DnDMonsterAttackShape(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The stored form, the case name ("singleTarget").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value; anything else gives none.
  static std::optional<DnDMonsterAttackShape> fromRawValue(std::string_view raw);
  /// Both shapes in declaration order.
  static const std::vector<DnDMonsterAttackShape>& allCases();
  friend constexpr bool operator==(DnDMonsterAttackShape, DnDMonsterAttackShape) = default;

  /// Display name in lower case, placed mid-sentence by an attack's readable text ("single target").
  std::string proper() const;
  /// One-word label ("Single").
  std::string short_() const;

  struct actions {
    /// Ignoring letter case but not surrounding blanks, the first shape whose display name, raw
    /// value or label equals the text; none otherwise.
    std::optional<DnDMonsterAttackShape> getTargetTypeFrom(const std::optional<std::string>& string) const;
  };

private:
  Case value_;
};

} // namespace quorin
