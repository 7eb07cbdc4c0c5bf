/*
 * Expands the shared .def list into a constexpr row table and reads names and descriptions from
 * it. The header expands the same list into the enum, so a case's value equals its row position.
 */
#include "framework/rules/dnd_player_turn.h"

#include <array>

namespace quorin {

namespace {

struct PlayerTurnRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view description;
};

constexpr auto kPlayerTurnRows = std::to_array<PlayerTurnRow>({
#define DND_PLAYER_TURN_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_player_turn.def"
});

} // namespace

const DnDPlayerTurn::Index& DnDPlayerTurn::caseIndex() {
  static const Index index(kPlayerTurnRows);
  return index;
}

std::string DnDPlayerTurn::name() const {
  return displayName();
}

std::string DnDPlayerTurn::description() const {
  return std::string(caseRow(kPlayerTurnRows, *this).description);
}

} // namespace quorin
