#pragma once

// The actions a creature can take in combat, with their rules texts for the glossary.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDCombatActions : public CaseTable<DnDCombatActions> {
public:
  enum Case : std::uint8_t {
#define DND_COMBAT_ACTIONS_CASE(name, ...) name,
#include "framework/rules/dnd_combat_actions.def"
  };

  constexpr DnDCombatActions(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDCombatActions, DnDCombatActions) = default;

  /// "Attack", "Cast a Spell", "Use a Magic Item", …
  std::string name() const;
  /// The rules text; paragraphs are separated by a blank line.
  std::string description() const;

  struct actions {
    /// The action whose display name equals `text` ignoring letter case; nothing is trimmed and
    /// raw values such as "castSpell" are not names.
    std::optional<DnDCombatActions> getCombatActionsFrom(const std::optional<std::string>& text) const;
    /// All display names in name order.
    std::vector<std::string> names() const;
    /// All descriptions in name order, parallel to `names()`.
    std::vector<std::string> descriptions() const;
  };

  struct constants {
    /// The 14 actions in declaration order.
    static const std::vector<DnDCombatActions>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
