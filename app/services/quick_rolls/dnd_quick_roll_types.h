#pragma once

// The kinds of quick-roll component: the rolls themselves (a d20 to hit or check, dice), what
// modifies them (advantage, disadvantage, a critical), the numbers summed into them (modifiers,
// levels, flat numbers) and a few kinds kept only for stored rolls.

#include "framework/support/case_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class DnDQuickRollTypes : public quorin::CaseTable<DnDQuickRollTypes> {
public:
  enum Case : std::uint8_t {
#define DND_QUICK_ROLL_TYPES_CASE(name, ...) name,
#include "app/services/quick_rolls/dnd_quick_roll_types.def"
  };

  constexpr DnDQuickRollTypes(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDQuickRollTypes, DnDQuickRollTypes) = default;

  /// "To-Hit", "Critical Strike", "Flat Number", "Spell Save DC", else the readable raw value.
  std::string displayName() const {
    return CaseTable::displayName();
  }

  struct actions {
    /// The display names of `kinds`, in the same order.
    static std::vector<std::string> displayNames(const std::vector<DnDQuickRollTypes>& kinds);
  };

  struct constants {
    /// The fourteen kinds of the composer's add menu, in menu order.
    static const std::vector<DnDQuickRollTypes>& addable();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
