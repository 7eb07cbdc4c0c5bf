#include "framework/rules/dnd_player_turn.h"

#include "framework/rules/case_table.h"

#include <array>

namespace quorin {

namespace {

struct PlayerTurnRow {
  std::string_view raw;
  std::string_view name;
  std::string_view description;
};

constexpr std::array<PlayerTurnRow, 4> kRows{{
    {"move", "Move", "Move a distance up to your speed."},
    {"action", "Action", "Take one action."},
    {"communicate", "Communicate",
     "Communicate however you are able, through brief words, gestures or both."},
    {"interact", "Interact",
     "Interact with one object or feature of the environment for free, during your move or your action. "
     "Interacting with a second object takes your action (Use an Object)."},
}};

static_assert(kRows.size() == DnDPlayerTurn::interact + 1, "one row per part of a turn");

const PlayerTurnRow& rowOf(DnDPlayerTurn part) {
  return kRows[part.value()];
}

} // namespace

std::string DnDPlayerTurn::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDPlayerTurn> DnDPlayerTurn::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDPlayerTurn>(raw);
}

const std::vector<DnDPlayerTurn>& DnDPlayerTurn::allCases() {
  static const std::vector<DnDPlayerTurn> cases = casesInDeclarationOrder<DnDPlayerTurn>(kRows.size());
  return cases;
}

std::string DnDPlayerTurn::name() const {
  return std::string(rowOf(*this).name);
}

std::string DnDPlayerTurn::description() const {
  return std::string(rowOf(*this).description);
}

} // namespace quorin
