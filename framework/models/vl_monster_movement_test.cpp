/*
 * Pins the positions in the list of speeds, which differ from the constructor's argument order.
 */
#include "framework/models/vl_monster_movement.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(VLMonsterMovementTest, ValuesPutHoverBeforeBurrowAndSwim) {
  struct Case {
    VLMonsterMovement movement;
    std::vector<std::int64_t> values;
  };
  // The last row gives each speed its own number, so a swap of two shows up: burrow 4, swim 5 and
  // hover 6 come out as 6, 4, 5.
  const std::vector<Case> cases{
      // speed, climb, fly, burrow, swim, hover
      {VLMonsterMovement(30, 0, 60, 0, 0, 0), {30, 0, 60, 0, 0, 0}},
      {VLMonsterMovement(30, 0, 60, 20, 0, 60), {30, 0, 60, 60, 20, 0}},
      {VLMonsterMovement(1, 2, 3, 4, 5, 6), {1, 2, 3, 6, 4, 5}},
  };
  for (const Case& movement : cases) {
    EXPECT_EQ(movement.movement.values(), movement.values);
  }
}

} // namespace
} // namespace quorin
