/*
 * Pins the four turn parts: their order, exact keys, display names and that each has a
 * description.
 */
#include "framework/rules/dnd_player_turn.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDPlayerTurnTest, CasesKeepTheirOrderRawValuesAndNames) {
  struct Row {
    DnDPlayerTurn part;
    std::string raw;
    std::string name;
  };
  const std::vector<Row> rows{
      {DnDPlayerTurn::move, "move", "Move"},
      {DnDPlayerTurn::action, "action", "Action"},
      {DnDPlayerTurn::communicate, "communicate", "Communicate"},
      {DnDPlayerTurn::interact, "interact", "Interact"},
  };
  // Fatal on a mismatch, because the loop indexes both lists up to rows.size().
  ASSERT_EQ(DnDPlayerTurn::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    EXPECT_EQ(DnDPlayerTurn::allCases()[position], row.part);
    EXPECT_EQ(row.part.rawValue(), row.raw);
    EXPECT_EQ(row.part.name(), row.name);
    EXPECT_FALSE(row.part.description().empty());
  }
  // A bare enumerator has no member functions, so it is wrapped in the class before description()
  // is called.
  EXPECT_EQ(DnDPlayerTurn(DnDPlayerTurn::action).description(), "Take one action.");
}

TEST(DnDPlayerTurnTest, RawValuesAreExactAndCaseSensitive) {
  EXPECT_EQ(DnDPlayerTurn::fromRawValue("move"), DnDPlayerTurn::move);
  EXPECT_EQ(DnDPlayerTurn::fromRawValue("Move"), std::nullopt);
  // One trailing blank is enough to miss: keys are compared without trimming.
  EXPECT_EQ(DnDPlayerTurn::fromRawValue("interact "), std::nullopt);
}

} // namespace
} // namespace quorin
