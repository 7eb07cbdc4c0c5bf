/*
 * Feeds texts to `hitDice` and compares the five counts it gives, in the order d4, d6, d8, d10,
 * d12. `countsOf` flattens the shared dice into plain numbers, so that a whole result compares in
 * one step and an unreadable text stays distinct from five zeros. Faces, the absent base and the
 * upper limit of a count have checks of their own.
 */
#include "framework/models/hit_dice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

using Counts = std::array<std::int64_t, 5>;

// The slots are dereferenced without a null check because `hitDice` fills all five whenever it
// gives a result, with zero counts too.
std::optional<Counts> countsOf(const std::optional<HitDice>& dice) {
  if (!dice) return std::nullopt;
  Counts counts{};
  for (std::size_t slot = 0; slot < counts.size(); ++slot)
    counts[slot] = (*dice)[slot]->num;
  return counts;
}

TEST(HitDiceTest, ReadsCountsOfEachHitDie) {
  struct Parsed {
    std::string what;
    std::string text;
    std::optional<Counts> counts;
  };
  // Five items make the first place the d4. In "1d4 d6 3d8 4d10 5d12" the second item has no count
  // before its "d", so its 6 is taken as the count for the second place, the d6. In "2d10 0d6 0d8
  // 0d10 0d12" the first item names a d10, so its 2 goes to slot 3 and not to the d4. Six items
  // have no places, so "swords" and "1d20" are skipped instead of spoiling the text.
  const std::vector<Parsed> cases{
      {"five items", "1d4 2d6 3d8 4d10 5d12", Counts{1, 2, 3, 4, 5}},
      {"four items start at the d6", "2d6 3d8 4d10 5d12", Counts{0, 2, 3, 4, 5}},
      {"a lone item counts its own die", "1d8", Counts{0, 0, 1, 0, 0}},
      {"the written die wins over the place", "2d10 0d6 0d8 0d10 0d12", Counts{0, 0, 0, 2, 0}},
      {"items of one size add up", "1d8 2d8", Counts{0, 0, 3, 0, 0}},
      {"no die size: the place decides", "1d4 d6 3d8 4d10 5d12", Counts{1, 6, 3, 4, 5}},
      {"an odd die size counts at its place", "1d4 2d7 3d8 4d10 5d12", Counts{1, 2, 3, 4, 5}},
      {"an item without a d spoils five items", "1d4 2d6 3d8 4d10 5", std::nullopt},
      {"no whole number on either side", "1d4 xdy 3d8 4d10 5d12", std::nullopt},
      {"signs are whole numbers", "+1d4 -2d6 3d8 4d10 5d12", Counts{1, -2, 3, 4, 5}},
      {"blanks in a row make an empty item", "1d4  3d8 4d10 5d12", std::nullopt},
      {"empty text", "", Counts{}},
      {"tabs only", "\t\t", Counts{}},
      {"other counts ignore unreadable items", "3d8 swords 2d12 1d20 1d6 1d4", Counts{1, 1, 3, 0, 2}},
      {"upper-case D is not read", "1D8", Counts{}},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.what);
    EXPECT_EQ(countsOf(hitDice(parsed.text)), parsed.counts);
  }
}

TEST(HitDiceTest, DiceHaveTheHitDieFacesAndNoBase) {
  const auto dice = hitDice("1d4 2d6 3d8 4d10 5d12");
  ASSERT_TRUE(dice.has_value());
  const Counts faces{4, 6, 8, 10, 12};
  for (std::size_t slot = 0; slot < faces.size(); ++slot) {
    EXPECT_EQ((*dice)[slot]->type, faces[slot]);
    EXPECT_FALSE((*dice)[slot]->base.has_value());
  }
}

TEST(HitDiceTest, HugeCountsStopAtTheEndOfTheRange) {
  // The first item already fills the 64-bit range, so adding 1 must leave it at the maximum
  // instead of overflowing.
  const auto dice = hitDice("9223372036854775807d8 1d8");
  ASSERT_TRUE(dice.has_value());
  EXPECT_EQ((*dice)[2]->num, std::numeric_limits<std::int64_t>::max());
  // Twenty nines don't parse as a whole number. A lone item has no place to fall back on, so it is
  // skipped and the counts stay zero.
  EXPECT_EQ(countsOf(hitDice("99999999999999999999d8")), Counts{});
}

} // namespace
} // namespace quorin
