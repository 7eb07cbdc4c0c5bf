#pragma once

// The four parts of a player's turn.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDPlayerTurn : public CaseTable<DnDPlayerTurn> {
public:
  enum Case : std::uint8_t {
#define DND_PLAYER_TURN_CASE(name, ...) name,
#include "framework/rules/dnd_player_turn.def"
  };

  constexpr DnDPlayerTurn(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDPlayerTurn, DnDPlayerTurn) = default;

  /// "Move", "Action", "Communicate", "Interact".
  std::string name() const;
  /// A one- or two-sentence summary.
  std::string description() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
