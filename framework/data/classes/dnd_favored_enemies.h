#pragma once

// The kinds of favoured enemy a ranger can choose: creature types, then humanoid races. Stores
// keep a kind by its display name, content files by display name or raw value. The cases and
// their order come from tools/catalogues/dnd_favored_enemies.txt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDFavoredEnemies {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/classes/dnd_favored_enemies_cases.inc"
  };

  constexpr DnDFavoredEnemies(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  /// The case name ("halfOrc").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value; anything else gives none.
  static std::optional<DnDFavoredEnemies> fromRawValue(std::string_view raw);
  /// All 58 kinds in case order: the creature types, then the humanoids.
  static const std::vector<DnDFavoredEnemies>& allCases();
  friend constexpr bool operator==(DnDFavoredEnemies, DnDFavoredEnemies) = default;

  /// Display name ("Undead", "Dark One", "Half-Elf").
  std::string proper() const;

  struct actions {
    /// Display names of `constants::all()` (the creature types).
    std::vector<std::string> stdNames() const;
    /// Display names of all 58 kinds.
    std::vector<std::string> names() const;
    /// The first kind whose display name or raw value equals the text once both are lower-cased;
    /// nothing is trimmed.
    std::optional<DnDFavoredEnemies> getFavoredEnemyFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The 13 creature types only, despite the name; `allCases()` has every kind.
    static const std::vector<DnDFavoredEnemies>& all();
    /// The 45 humanoid races.
    static const std::vector<DnDFavoredEnemies>& humanoids();
  };

private:
  Case value_;
};

} // namespace quorin
