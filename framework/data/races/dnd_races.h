#pragma once

// The built-in player races of the open rules. Stores and content files keep a race by its raw
// value. The cases and their order come from tools/catalogues/dnd_races.txt.

#include "framework/rules/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSubraces;

class DnDRaces : public CaseTable<DnDRaces> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/races/dnd_races_cases.inc"
  };

  constexpr DnDRaces(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDRaces, DnDRaces) = default;

  /// Display name, also the name by which the race owns features ("Dwarf", "Half-Elf").
  std::string proper() const;
  /// The subraces of this race, in declaration order (include dnd_subraces.h to use the result).
  std::vector<DnDSubraces> subraces() const;

  struct actions {
    /// The first race whose display name or raw value equals the text once both are lower-cased;
    /// nothing is trimmed.
    std::optional<DnDRaces> getRaceFrom(const std::optional<std::string>& string) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
