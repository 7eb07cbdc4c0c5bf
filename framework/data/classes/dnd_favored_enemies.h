#pragma once

// The kinds of favoured enemy a ranger can choose: creature types, then humanoid races. Stores
// keep a kind by its display name, content files by display name or raw value. The cases and
// their order come from tools/catalogues/dnd_favored_enemies.txt.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDFavoredEnemies : public CaseTable<DnDFavoredEnemies> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/classes/dnd_favored_enemies_cases.inc"
  };

  constexpr DnDFavoredEnemies(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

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
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
