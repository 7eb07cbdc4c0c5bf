#pragma once

// The built-in monsters: the rules' non-player characters, the dragons, the monster chapter and
// the beasts and dinosaurs. Stores and content files keep a case by its raw value. The cases and
// their order come from tools/catalogues/dnd_monster.txt. Raw values are the case names,
// misspellings included ("giantScorpian"); the order is not sorted by name.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonster : public CaseTable<DnDMonster> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint16_t {
#include "framework/data/monsters/dnd_monster_cases.inc"
  };

  constexpr DnDMonster(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDMonster, DnDMonster) = default;

  /// The display name that the monster's stat block carries: the words of the raw value
  /// ("Npc Guard", "Will O Wisp"), or a fixed text for the nine that read otherwise
  /// ("Succubus/Incubus", "Swarm of Bats").
  std::string name() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// The built-in monster that a text names by its raw value, its stat-block name or the readable
/// words of its raw value, in any letter case but otherwise exactly (no trimming).
std::optional<DnDMonster> monster(std::string_view text);

} // namespace quorin
