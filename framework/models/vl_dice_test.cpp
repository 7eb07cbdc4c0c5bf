/*
 * Checks VLDice through its public calls: building, text, extremes, average, rolling, mutation and
 * the two dictionary forms. Many tests walk a table whose DiceFields row builds a dice and whose
 * other columns hold the expected results. Rolling tests pass the random source in: ScriptedSource
 * fixes the faces so exact sums can be asserted, while SeededRandomSource gives repeatable draws
 * for range checks. Two rules recur: an absent base differs from a base of zero, and results past
 * the 64-bit range stop at its ends.
 */
#include "framework/models/vl_dice.h"

#include "framework/models/decoding_error.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>

namespace quorin {
namespace {

using platform::foundation::RandomSource;
using platform::foundation::SeededRandomSource;
using Json = nlohmann::json;
using Base = std::optional<std::int64_t>;

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

/// Hands out the given die faces in order (for dice of up to 600 faces), then counts draws.
class ScriptedSource final : public RandomSource {
public:
  explicit ScriptedSource(std::deque<std::uint64_t> faces) : faces_(std::move(faces)) {}
  std::uint64_t nextBits() override {
    ++draws;
    // An empty script leaves remainder 0, which is face 1, so n six-sided dice then total n.
    if (faces_.empty()) return kSpan;
    const std::uint64_t face = faces_.front();
    faces_.pop_front();
    // A multiple of every face count up to 600, large enough to pass the bias check.
    return kSpan + face - 1;
  }
  std::int64_t draws = 0;

private:
  // Divides evenly by 6 and by 20 because 600 does, so for those dice only face - 1 is left as the
  // remainder: face 4 on a d6 leaves 3.
  static constexpr std::uint64_t kSpan = 600ull * 599 * 598 * 597;
  std::deque<std::uint64_t> faces_;
};

// The expected state of a dice; an empty base means absent, which the tests keep apart from 0.
struct DiceFields {
  std::int64_t num;
  std::int64_t type;
  Base base;
};

void expectFields(const std::shared_ptr<VLDice>& dice, const DiceFields& expected) {
  // Stops before the dereferences on a null pointer, but returns from this helper only: the
  // calling test carries on.
  ASSERT_NE(dice, nullptr);
  EXPECT_EQ(dice->num, expected.num);
  EXPECT_EQ(dice->type, expected.type);
  EXPECT_EQ(dice->base, expected.base);
}

TEST(VLDiceTest, InitialisersFillTheFields) {
  expectFields(std::make_shared<VLDice>(), {0, 0, std::nullopt});
  expectFields(std::make_shared<VLDice>(2, 6), {2, 6, std::nullopt});
  expectFields(std::make_shared<VLDice>(2, 6, 3), {2, 6, 3});
  expectFields(std::make_shared<VLDice>(20), {1, 20, std::nullopt});
  const auto original = std::make_shared<VLDice>(3, 8, -1);
  expectFields(std::make_shared<VLDice>(original), {3, 8, -1});
  // Copying from a null pointer gives a base of 0, whereas the default constructor leaves the base
  // absent.
  expectFields(std::make_shared<VLDice>(std::shared_ptr<const VLDice>()), {0, 0, 0});
}

TEST(VLDiceTest, ReadableTexts) {
  struct Case {
    DiceFields dice;
    std::string readable;
    std::string zeroReadable;
    std::string readableCritical;
  };
  // An absent base is treated differently from 0: {2, -3, 0} gives an empty text but {2, -3,
  // nullopt} gives 2d-3. A critical doubles the count, not the base, and the doubled count stops
  // at kMost. In these rows the zero form differs only where the count is zero or less, a face
  // count is set and the base is absent. The kLeast row prints the magnitude 2^63, which no
  // positive signed 64-bit value can hold.
  const std::vector<Case> cases{
      {{2, 6, 3}, "2d6 + 3", "2d6 + 3", "4d6 + 3"},
      {{2, 6, -3}, "2d6 - 3", "2d6 - 3", "4d6 - 3"},
      {{2, 6, 0}, "2d6", "2d6", "4d6"},
      {{2, 6, std::nullopt}, "2d6", "2d6", "4d6"},
      {{0, 6, std::nullopt}, "", "0d6", ""},
      {{0, 0, 5}, "5", "5", "5"},
      {{0, 0, -5}, "-5", "-5", "-5"},
      {{1, 0, std::nullopt}, "", "", ""},
      {{-2, 6, std::nullopt}, "", "0d6", ""},
      {{-2, 6, 4}, "4", "4", "4"},
      {{-2, 0, 0}, "", "", ""},
      {{2, 0, 4}, "4", "4", "4"},
      {{2, -3, 4}, "4", "4", "4"},
      {{2, -3, 0}, "", "", ""},
      {{2, -3, std::nullopt}, "2d-3", "2d-3", "4d-3"},
      {{1, 20, 0}, "1d20", "1d20", "2d20"},
      {{2, 6, kLeast}, "2d6 - 9223372036854775808", "2d6 - 9223372036854775808", "4d6 - 9223372036854775808"},
      {{kMost, 6, std::nullopt}, "9223372036854775807d6", "9223372036854775807d6", "9223372036854775807d6"},
  };
  for (const Case& c : cases) {
    const VLDice dice(c.dice.num, c.dice.type, c.dice.base);
    EXPECT_EQ(dice.readable(), c.readable) << dice.description();
    EXPECT_EQ(dice.zeroReadable(), c.zeroReadable) << dice.description();
    EXPECT_EQ(dice.readableCritical(), c.readableCritical) << dice.description();
  }
}

TEST(VLDiceTest, MaxAndValidity) {
  struct Case {
    DiceFields dice;
    std::int64_t max;
    bool valid;
  };
  // The maximum is count times faces plus base, with signs kept: -2 * 6 + 1 = -11. In these rows a
  // dice is valid exactly when that maximum is not 0, so a negative one still counts as valid.
  const std::vector<Case> cases{
      {{2, 6, 3}, 15, true},
      {{2, 6, std::nullopt}, 12, true},
      {{0, 0, 4}, 4, true},
      {{0, 6, std::nullopt}, 0, false},
      {{0, 0, 2}, 2, true},
      {{1, 6, std::nullopt}, 6, true},
      {{2, 0, 0}, 0, false},
      {{-2, 6, 1}, -11, true},
      // Beyond the 64-bit range the maximum stops at its ends instead of wrapping.
      {{kMost, 2, std::nullopt}, kMost, true},
      {{kMost, -2, std::nullopt}, kLeast, true},
      {{1, 6, kMost}, kMost, true},
      {{-1, 6, kLeast}, kLeast, true},
  };
  for (const Case& c : cases) {
    const VLDice dice(c.dice.num, c.dice.type, c.dice.base);
    EXPECT_EQ(dice.max(), c.max) << dice.description();
    EXPECT_EQ(dice.isValid(), c.valid) << dice.description();
  }
}

// The average a stat block prints before its dice: the dice's mean, rounded down, and the base.
TEST(VLDiceTest, AverageIsTheMeanRoundedDown) {
  struct Case {
    DiceFields dice;
    std::int64_t average;
  };
  // The mean is count * (faces + 1) / 2: 3d8 + 2 gives 13.5 + 2 = 15.5, hence 15. Rounding goes
  // down and not toward zero, so -0.5 becomes -1. A negative count or a face count of 0 leaves the
  // base alone. The capped row is 10^4 * (10^6 + 1) / 2 = 5,000,005,000.
  const std::vector<Case> cases{
      {{2, 6, 3}, 10},
      {{1, 6, std::nullopt}, 3},
      {{1, 4, -1}, 1},
      {{3, 8, 2}, 15},
      {{1, 4, -3}, -1}, // 2.5 - 3, rounded down
      {{0, 0, 5}, 5},
      {{0, 6, std::nullopt}, 0},
      {{2, 0, 4}, 4},
      {{-2, 6, 1}, 1},
      {{300, 100, 999}, 16149},
      // As a roll, at most 10^4 dice of 10^6 faces count; the base stops at the 64-bit ends.
      {{kMost, kMost, std::nullopt}, 5'000'005'000},
      {{1, 6, kMost}, kMost},
  };
  for (const Case& c : cases) {
    const VLDice dice(c.dice.num, c.dice.type, c.dice.base);
    EXPECT_EQ(dice.average(), c.average) << dice.description();
  }
}

TEST(VLDiceTest, RollsStayWithinTheirRange) {
  struct Case {
    DiceFields dice;
    std::int64_t lowest;
    std::int64_t highest;
    std::int64_t criticalLowest;
    std::int64_t criticalHighest;
  };
  // The critical columns double the dice but not the base: 2d6 + 3 spans 2 + 3 to 12 + 3, and as a
  // critical 4 + 3 to 24 + 3. Unlike in max(), a negative count adds nothing.
  const std::vector<Case> cases{
      {{0, 0, 4}, 4, 4, 4, 4},
      {{0, 6, std::nullopt}, 0, 0, 0, 0},
      {{3, 0, 0}, 0, 0, 0, 0},
      {{2, 6, 3}, 5, 15, 7, 27},
      {{1, 20, std::nullopt}, 1, 20, 2, 40},
      {{1, 1, -1}, 0, 0, 1, 1},
      // Outside the rolling limit nothing is rolled: the flat number alone.
      {{-3, 6, 2}, 2, 2, 2, 2},
      {{2, -6, 1}, 1, 1, 1, 1},
      {{2, 0, 5}, 5, 5, 5, 5},
  };
  SeededRandomSource source(42);
  for (const Case& c : cases) {
    const VLDice dice(c.dice.num, c.dice.type, c.dice.base);
    for (int attempt = 0; attempt < 200; ++attempt) {
      const std::int64_t roll = dice.roll(source);
      EXPECT_GE(roll, c.lowest) << dice.description();
      EXPECT_LE(roll, c.highest) << dice.description();
      const std::int64_t critical = dice.critical(source);
      EXPECT_GE(critical, c.criticalLowest) << dice.description();
      EXPECT_LE(critical, c.criticalHighest) << dice.description();
    }
  }
}

TEST(VLDiceTest, RollsEveryFaceOfADie) {
  SeededRandomSource source(7);
  const VLDice dice(1, 6, std::nullopt);
  // Seven slots let faces 1 to 6 index directly; at() throws on a roll above 6.
  std::vector<int> seen(7, 0);
  for (int attempt = 0; attempt < 600; ++attempt)
    ++seen.at(static_cast<std::size_t>(dice.roll(source)));
  for (int face = 1; face <= 6; ++face)
    EXPECT_GT(seen[static_cast<std::size_t>(face)], 0) << face;
}

TEST(VLDiceTest, SameSeedGivesSameRolls) {
  const VLDice dice(4, 12, 2);
  // Each roll advances its source, so the two sequences need separate sources started from the
  // same seed.
  SeededRandomSource first(99);
  SeededRandomSource second(99);
  for (int attempt = 0; attempt < 20; ++attempt)
    EXPECT_EQ(dice.roll(first), dice.roll(second));
}

TEST(VLDiceTest, RollAddsTheDrawnFacesAndTheBaseOnce) {
  // The roll uses up 4 and 2, then the critical takes the next four faces, so the two calls must
  // stay in this order. The sums are 9 and 18, and 2 + 4 draws make 6.
  ScriptedSource source({4, 2, 6, 1, 3, 5});
  const VLDice dice(2, 6, 3);
  EXPECT_EQ(dice.roll(source), 4 + 2 + 3);
  EXPECT_EQ(dice.critical(source), 6 + 1 + 3 + 5 + 3);
  EXPECT_EQ(source.draws, 6);
}

TEST(VLDiceTest, AdvantageAndDisadvantageOrderTheTwoRolls) {
  struct Case {
    std::deque<std::uint64_t> faces;
    // The kept roll comes first, so advantage lists the higher total first and disadvantage the
    // lower.
    std::pair<std::int64_t, std::int64_t> advantage;
    std::pair<std::int64_t, std::int64_t> disadvantage;
  };
  // One d20 plus 1: each pair of faces is one roll of each of the two calls.
  const std::vector<Case> cases{
      {{3, 17, 3, 17}, {18, 4}, {4, 18}},
      {{17, 3, 17, 3}, {18, 4}, {4, 18}},
      {{9, 9, 9, 9}, {10, 10}, {10, 10}},
  };
  const VLDice dice(1, 20, 1);
  for (const Case& c : cases) {
    // A fresh source per row starts the script anew: advantage uses the first two faces,
    // disadvantage the last two. Faces 3 and 17 total 4 and 18.
    ScriptedSource source(c.faces);
    EXPECT_EQ(dice.advantageRoll(source), c.advantage);
    EXPECT_EQ(dice.disadvantageRoll(source), c.disadvantage);
  }
  SeededRandomSource source(5);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto [kept, dropped] = dice.advantageRoll(source);
    EXPECT_GE(kept, dropped);
    const auto [low, high] = dice.disadvantageRoll(source);
    EXPECT_LE(low, high);
  }
}

TEST(VLDiceTest, HugeCountsAndFacesAreClampedWhenRolled) {
  {
    // With no script each die shows 1, so the total equals the number of dice rolled, and both
    // must stop at the cap though 2^40 were asked for.
    ScriptedSource source({});
    const VLDice dice(std::int64_t{1} << 40, 6, std::nullopt);
    const std::int64_t roll = dice.roll(source);
    EXPECT_EQ(source.draws, VLDice::kMostDiceRolled);
    EXPECT_EQ(roll, VLDice::kMostDiceRolled);
  }
  {
    // The doubled count of a critical is clamped too, and so is a count that doubles past 2^63.
    ScriptedSource source({});
    EXPECT_EQ(VLDice(6000, 1, std::nullopt).critical(source), VLDice::kMostDiceRolled);
    EXPECT_EQ(VLDice(kMost, 1, 2).critical(source), VLDice::kMostDiceRolled + 2);
  }
  SeededRandomSource source(11);
  const VLDice hugeDie(1, kMost, std::nullopt);
  for (int attempt = 0; attempt < 200; ++attempt) {
    const std::int64_t roll = hugeDie.roll(source);
    EXPECT_GE(roll, 1);
    EXPECT_LE(roll, VLDice::kMostFaces);
  }
  // The sum with the flat number stops at the 64-bit ends.
  EXPECT_EQ(VLDice(3, 6, kMost).roll(source), kMost);
  EXPECT_EQ(VLDice(0, 0, kLeast).roll(source), kLeast);
}

TEST(VLDiceTest, SettersChangeTheSharedObject) {
  const auto dice = std::make_shared<VLDice>(2, 6);
  const std::shared_ptr<VLDice> otherHolder = dice;
  // Adding to an absent base starts from 0, giving 2; the next step then makes 2 - 5 = -3.
  dice->add(2);
  EXPECT_EQ(otherHolder->base, 2);
  dice->add(-5);
  EXPECT_EQ(otherHolder->base, -3);
  EXPECT_EQ(otherHolder->readable(), "2d6 - 3");
  dice->setNum(4);
  dice->setType(8);
  dice->setBase(0);
  EXPECT_EQ(otherHolder->readable(), "4d8");
  // One more than the highest value would overflow, so add() stops there.
  dice->setBase(kMost);
  dice->add(1);
  EXPECT_EQ(dice->base, kMost);
}

TEST(VLDiceTest, CloneIsIndependent) {
  const auto dice = std::make_shared<VLDice>(2, 6, 3);
  const auto copy = dice->clone();
  ASSERT_NE(copy, dice);
  expectFields(copy, {2, 6, 3});
  copy->add(1);
  copy->setNum(9);
  expectFields(dice, {2, 6, 3});
}

TEST(VLDiceTest, DescriptionListsThePresentFields) {
  EXPECT_EQ(VLDice(2, 6, 3).description(), "{num: 2, type: 6, base: 3}");
  EXPECT_EQ(VLDice(2, 6).description(), "{num: 2, type: 6}");
  EXPECT_EQ(VLDice(0, 0, 0).description(), "{num: 0, type: 0, base: 0}");
}

TEST(VLDiceTest, DictionaryFormLeavesAnAbsentBaseOut) {
  EXPECT_EQ(VLDice(2, 6).dict(), Json({{"num", 2}, {"type", 6}}));
  EXPECT_EQ(VLDice(2, 6, -1).dict(), Json({{"num", 2}, {"type", 6}, {"base", -1}}));
  EXPECT_TRUE(VLDice().dict().contains("num"));
  EXPECT_FALSE(VLDice().dict().contains("base"));
  // A dice built from null carries a base of 0, which is present and therefore written out.
  EXPECT_TRUE(VLDice(std::shared_ptr<const VLDice>()).dict().contains("base"));
}

TEST(VLDiceTest, DictionaryFormIsReadBack) {
  struct Case {
    Json dictionary;
    std::optional<DiceFields> expected;
  };
  // Both num and type must be integers that fit 64 signed bits, otherwise the result is null: 2^64
  // - 1, 6.5, true and text are refused rather than converted. A base of the wrong type is merely
  // dropped, where decode() throws for it.
  const std::vector<Case> cases{
      {{{"num", 2}, {"type", 6}, {"base", 3}}, DiceFields{2, 6, 3}},
      {{{"num", 2}, {"type", 6}}, DiceFields{2, 6, std::nullopt}},
      {{{"num", 2}, {"type", 6}, {"base", "3"}}, DiceFields{2, 6, std::nullopt}},
      {{{"num", 2}, {"type", 6}, {"base", 3.5}}, DiceFields{2, 6, std::nullopt}},
      {{{"num", -1}, {"type", 0}, {"base", 0}}, DiceFields{-1, 0, 0}},
      {Json::object(), std::nullopt},
      {{{"type", 6}}, std::nullopt},
      {{{"num", 2}}, std::nullopt},
      {{{"num", "2"}, {"type", 6}}, std::nullopt},
      {{{"num", 2}, {"type", 6.5}}, std::nullopt},
      {{{"num", true}, {"type", 6}}, std::nullopt},
      {{{"num", 2}, {"type", nullptr}}, std::nullopt},
      {{{"num", 18446744073709551615ull}, {"type", 6}}, std::nullopt},
      {Json::array({2, 6}), std::nullopt},
      {Json(7), std::nullopt},
  };
  for (const Case& c : cases) {
    const auto dice = VLDice::fromDictionary(c.dictionary);
    if (!c.expected) {
      EXPECT_EQ(dice, nullptr) << c.dictionary.dump();
      continue;
    }
    // Names the dictionary in failures reported from inside expectFields.
    SCOPED_TRACE(c.dictionary.dump());
    expectFields(dice, *c.expected);
  }
}

TEST(VLDiceTest, KeyedRecordRoundTrips) {
  // The 64-bit ends must survive the trip through text exactly, so they may not pass through a
  // floating-point value.
  const std::vector<DiceFields> cases{{2, 6, 3}, {2, 6, std::nullopt}, {0, 0, 0}, {kLeast, kMost, -7}};
  for (const DiceFields& fields : cases) {
    const VLDice dice(fields.num, fields.type, fields.base);
    const Json record = dice.encode();
    // A record crosses files as text.
    SCOPED_TRACE(record.dump());
    expectFields(VLDice::decode(Json::parse(record.dump())), fields);
  }
  EXPECT_EQ(VLDice(2, 6).encode(), Json({{"num", 2}, {"type", 6}}));
}

TEST(VLDiceTest, MalformedKeyedRecordsFailWithTheirKey) {
  using Kind = DecodingError::Kind;
  struct Case {
    std::string record;
    Kind kind;
    std::string key;
  };
  // An empty object reports num, so a missing num takes precedence over a missing type. The number
  // 99999999999999999999 is past even unsigned 64 bits, so the parser delivers it as floating
  // point and it fails as a type mismatch.
  const std::vector<Case> cases{
      {R"({"type": 6})", Kind::keyNotFound, "num"},
      {R"({"num": 2})", Kind::keyNotFound, "type"},
      {R"({})", Kind::keyNotFound, "num"},
      {R"({"num": "2", "type": 6})", Kind::typeMismatch, "num"},
      {R"({"num": 2, "type": 6.5})", Kind::typeMismatch, "type"},
      {R"({"num": 2, "type": null})", Kind::typeMismatch, "type"},
      {R"({"num": 2, "type": 6, "base": "x"})", Kind::typeMismatch, "base"},
      {R"({"num": 99999999999999999999, "type": 6})", Kind::typeMismatch, "num"},
      {R"([2, 6])", Kind::typeMismatch, ""},
  };
  for (const Case& c : cases) {
    try {
      VLDice::decode(Json::parse(c.record));
      ADD_FAILURE() << "decoded " << c.record;
    } catch (const DecodingError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.record;
      EXPECT_EQ(error.key(), c.key) << c.record;
    }
  }
  // A null base is read as no base.
  expectFields(VLDice::decode(Json::parse(R"({"num": 1, "type": 4, "base": null})")), {1, 4, std::nullopt});
}

} // namespace
} // namespace quorin
