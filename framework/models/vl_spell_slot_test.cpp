/*
 * Pins down how one slot record answers in its different forms. A table of cases feeds the same
 * nine counts to `states`, `array`, `readable` and `countAt`, so the differing treatment of
 * absent, zero and negative counts shows side by side. A separate test covers the bounds of the
 * two lookups and writing through the returned field pointer.
 */
#include "framework/models/vl_spell_slot.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quorin {
namespace {

using SlotCount = VLSpellSlot::Count;
constexpr SlotCount noSlotCount = std::nullopt;

TEST(VLSpellSlotTest, EmptyRecordHasNoSlots) {
  const VLSpellSlot slots;
  EXPECT_EQ(slots.states(), (std::array<bool, 9>{}));
  EXPECT_EQ(slots.array(), (std::array<std::int64_t, 9>{}));
  EXPECT_EQ(slots.readable(), "");
}

TEST(VLSpellSlotTest, CountsGiveStatesArrayAndText) {
  struct Case {
    std::array<SlotCount, 9> counts;
    std::array<bool, 9> states;
    std::array<std::int64_t, 9> array;
    std::string readable;
  };
  // Short lists rely on aggregate initialisation: `{true, true, true}` leaves the other six
  // entries false, and `{4, 3, 2}` leaves six zeros.
  const std::vector<Case> cases{
      {{4, 3, 2, noSlotCount, noSlotCount, noSlotCount, noSlotCount, noSlotCount, noSlotCount},
       {true, true, true},
       {4, 3, 2},
       "L1 (4), L2 (3), L3 (2)"},
      // 0 is shown but grants nothing.
      {{0, noSlotCount, noSlotCount, noSlotCount, noSlotCount, noSlotCount, noSlotCount, noSlotCount,
        noSlotCount},
       {},
       {},
       "L1 (0)"},
      {{noSlotCount, 2, noSlotCount, 1, noSlotCount, noSlotCount, noSlotCount, noSlotCount, 1},
       {false, true, false, true, false, false, false, false, true},
       {0, 2, 0, 1, 0, 0, 0, 0, 1},
       "L2 (2), L4 (1), L9 (1)"},
      {{-1, noSlotCount, noSlotCount, noSlotCount, noSlotCount, noSlotCount, noSlotCount, noSlotCount,
        noSlotCount},
       {true},
       {-1},
       "L1 (-1)"},
      {{4, 3, 3, 3, 3, 2, 1, 1, 1},
       {true, true, true, true, true, true, true, true, true},
       {4, 3, 3, 3, 3, 2, 1, 1, 1},
       "L1 (4), L2 (3), L3 (3), L4 (3), L5 (3), L6 (2), L7 (1), L8 (1), L9 (1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readable);
    const auto& n = c.counts;
    const VLSpellSlot slots(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
    EXPECT_EQ(slots.states(), c.states);
    EXPECT_EQ(slots.array(), c.array);
    EXPECT_EQ(slots.readable(), c.readable);
    // `countAt` must hand back the original optional, so an absent count stays absent here
    // although `array` reports it as 0.
    for (std::int64_t slotLevel = 1; slotLevel <= 9; ++slotLevel)
      EXPECT_EQ(slots.countAt(slotLevel), n[static_cast<std::size_t>(slotLevel - 1)]);
  }
}

TEST(VLSpellSlotTest, SpellLevelsOutsideOneToNineHaveNoCount) {
  // Every field holds 1, so an absent answer below can only come from the range check. The record
  // is not const because `countFieldAt` needs a mutable object.
  VLSpellSlot slots(1, 1, 1, 1, 1, 1, 1, 1, 1);
  for (std::int64_t slotLevel : {-1, 0, 10, 100}) {
    EXPECT_EQ(slots.countAt(slotLevel), std::nullopt);
    EXPECT_EQ(slots.countFieldAt(slotLevel), nullptr);
  }
  *slots.countFieldAt(9) = 5;
  EXPECT_EQ(slots.nine, 5);
  // Comparing addresses proves that the pointer leads to the field itself and not to a copy.
  EXPECT_EQ(slots.countFieldAt(1), &slots.one);
}

} // namespace
} // namespace quorin
