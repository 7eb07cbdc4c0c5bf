#pragma once

// The built-in subraces of the open rules. Stores and content files keep a subrace by its raw
// value. The cases and their order come from tools/catalogues/dnd_subraces.txt.

#include "framework/rules/case_table.h"

#include "framework/data/races/dnd_races.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSubraces : public CaseTable<DnDSubraces> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/races/dnd_subraces_cases.inc"
  };

  constexpr DnDSubraces(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDSubraces, DnDSubraces) = default;

  /// Display name, the words of the raw value ("High Elf", "Lightfoot"); also the name by which
  /// the subrace owns features.
  std::string proper() const;
  /// The race the subrace refines; present for every built-in subrace.
  std::optional<DnDRaces> race() const;

  struct actions {
    /// The first subrace whose display name or raw value equals the text once both are
    /// lower-cased; nothing is trimmed.
    std::optional<DnDSubraces> getSubraceFrom(const std::optional<std::string>& string) const;
    /// The display names in the order given, joined by ", "; "None" for no subraces.
    std::string getStringFrom(const std::vector<DnDSubraces>& subraces) const;
    /// The subraces of `race`, in declaration order.
    std::vector<DnDSubraces> getSubracesFor(DnDRaces race) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
