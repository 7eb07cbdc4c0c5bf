/*
 * Checks the range arithmetic of `RandomSource` and the sources behind it. Seeded sources make the
 * statistical checks repeatable, and a scripted source supplies exact bits where a single draw
 * decides the result. The last test swaps the process-wide source and must leave the secure one in
 * place, since that state outlives the test.
 */
#include "platform/foundation/random_source.h"

#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

// Gives a fixed list of draws, so tests can see which draws were taken and which thrown away.
class ScriptedRandomSource final : public RandomSource {
public:
  explicit ScriptedRandomSource(std::vector<std::uint64_t> draws) : draws_(std::move(draws)) {}
  // `at` throws once the list is used up, so a redraw too many fails the test and does not read
  // past the end.
  std::uint64_t nextBits() override { return draws_.at(used_++); }
  std::size_t used() const { return used_; }

private:
  std::vector<std::uint64_t> draws_;
  std::size_t used_ = 0;
};

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(SeededRandomSource, FollowsSplitMix64) {
  SeededRandomSource source(0);
  // Known splitmix64 outputs for seed 0; they pin the algorithm itself, where the next test only
  // compares sources with each other.
  EXPECT_EQ(source.nextBits(), 0xe220a8397b1dcdafULL);
  EXPECT_EQ(source.nextBits(), 0x6e789e6aa1b965f4ULL);
  EXPECT_EQ(source.nextBits(), 0x06c45d188009454fULL);
}

TEST(SeededRandomSource, SameSeedGivesSameDraws) {
  SeededRandomSource first(42);
  SeededRandomSource second(42);
  SeededRandomSource other(43);
  std::vector<std::int64_t> a, b, c;
  for (int draw = 0; draw < 100; ++draw) {
    a.push_back(first.uniformInRange(1, 20));
    b.push_back(second.uniformInRange(1, 20));
    c.push_back(other.uniformInRange(1, 20));
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(RandomSource, UniformInRangeStaysInBounds) {
  struct Case {
    std::int64_t lowest;
    std::int64_t highest;
    bool everyValueSeen; // small ranges must reach every value in 2000 draws
  };
  // The ranges touch both ends of the type. For kMin to kMax the span wraps to 0, and the raw bits
  // are used as the offset.
  const std::vector<Case> cases = {
      {1, 6, true},           {-5, 5, true},          {3, 3, true},        {0, 1, true},
      {kMax - 1, kMax, true}, {kMin, kMin + 2, true}, {kMin, kMax, false}, {-1000000, 1000000, false},
  };
  SeededRandomSource source(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lowest) + ".." + std::to_string(c.highest));
    std::set<std::int64_t> seen;
    for (int draw = 0; draw < 2000; ++draw) {
      const std::int64_t value = source.uniformInRange(c.lowest, c.highest);
      ASSERT_GE(value, c.lowest);
      ASSERT_LE(value, c.highest);
      seen.insert(value);
    }
    if (c.everyValueSeen) {
      // Both sides are one less than the number of values: 1..6 gives 6 - 1 and 6 - 1. The full
      // range must keep `everyValueSeen` false, as its difference would overflow here.
      EXPECT_EQ(static_cast<std::int64_t>(seen.size()) - 1, c.highest - c.lowest);
    }
  }
}

TEST(RandomSource, EmptyRangesGiveTheirLowerEnd) {
  SeededRandomSource source(1);
  EXPECT_EQ(source.uniformInRange(5, 1), 5);
  EXPECT_EQ(source.uniformInRange(kMax, kMin), kMax);
  EXPECT_EQ(source.uniform(0), 0u);
  // With a bound of 1 the threshold is 0, so the first draw is accepted and its remainder is 0.
  EXPECT_EQ(source.uniform(1), 0u);
}

TEST(RandomSource, UniformRedrawsInsteadOfFoldingTheRemainder) {
  // For 2^63 + 1 every draw below 2^63 - 1 would make some results twice as likely.
  const std::uint64_t bound = (1ULL << 63) + 1;
  // The threshold is 2^63 - 1, so 5 is thrown away. The second draw, 2^63 + 3, is accepted and
  // leaves 2 modulo 2^63 + 1.
  ScriptedRandomSource source({5, (1ULL << 63) + 3});
  EXPECT_EQ(source.uniform(bound), 2u);
  EXPECT_EQ(source.used(), 2u);
}

TEST(RandomSource, UniformUnitIsInTheHalfOpenInterval) {
  // After the shift by 11 these become 0, 2^53 - 1 and 2^52; scaled by 2^-53 they give 0, the
  // largest result below 1, and exactly 0.5.
  ScriptedRandomSource source({0, std::numeric_limits<std::uint64_t>::max(), 1ULL << 63});
  EXPECT_EQ(source.uniformUnit(), 0.0);
  const double highest = source.uniformUnit();
  EXPECT_LT(highest, 1.0);
  EXPECT_GT(highest, 0.999999);
  EXPECT_EQ(source.uniformUnit(), 0.5);
}

TEST(SecureRandomSource, GivesDifferentDraws) {
  SecureRandomSource source;
  std::set<std::uint64_t> draws;
  for (int draw = 0; draw < 16; ++draw)
    draws.insert(source.nextBits());
  // The draws are truly random, but two equal ones among 16 have a chance of only about 120 in
  // 2^64.
  EXPECT_EQ(draws.size(), 16u);
}

TEST(RandomSourceStandard, ScopesReplaceAndRestoreTheSource) {
  RandomSource* secure = &RandomSource::standard();
  EXPECT_NE(dynamic_cast<SecureRandomSource*>(secure), nullptr);
  auto outer = std::make_shared<SeededRandomSource>(1);
  auto inner = std::make_shared<SeededRandomSource>(2);
  {
    ScopedRandomSource outerScope(outer);
    EXPECT_EQ(&RandomSource::standard(), outer.get());
    {
      // Scopes must end in reverse order of creation, because each destructor restores the last
      // source saved. Here the inner one brings back `outer`.
      ScopedRandomSource innerScope(inner);
      EXPECT_EQ(&RandomSource::standard(), inner.get());
    }
    EXPECT_EQ(&RandomSource::standard(), outer.get());
  }
  EXPECT_EQ(&RandomSource::standard(), secure);

  RandomSource::replaceStandard(outer);
  EXPECT_EQ(&RandomSource::standard(), outer.get());
  // `replaceStandard` saves nothing to return to, so the secure source has to be restored by hand.
  RandomSource::replaceStandard(nullptr);
  EXPECT_EQ(&RandomSource::standard(), secure);
}

} // namespace
} // namespace platform::foundation
