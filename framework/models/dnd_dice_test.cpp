/*
 * Checks the die sizes, their lists, icons and rolls, and then the parser that turns dice text
 * into a count, a number of faces and a base. The parser tests are tables of text and expected
 * fields, where a base of none differs from a base of 0: a text that goes through the sum path
 * gets a number even if nothing was added. Some parser tests also capture the log, because a
 * refused text and a dropped minus sign are each reported there.
 */
#include "framework/models/dnd_dice.h"

#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::SeededRandomSource;
using Base = std::optional<std::int64_t>;

TEST(DnDDiceTest, CasesRawValuesAndFaces) {
  const std::vector<DnDDice> expected{DnDDice::d2,  DnDDice::d3,  DnDDice::d4,  DnDDice::d6,  DnDDice::d8,
                                      DnDDice::d10, DnDDice::d12, DnDDice::d20, DnDDice::d100};
  EXPECT_EQ(DnDDice::allCases(), expected);
  EXPECT_EQ(DnDDice::constants::standard(), expected);
  for (DnDDice dice : DnDDice::allCases()) {
    // The number of faces is the number after the letter d.
    EXPECT_EQ("d" + std::to_string(dice.value()), dice.rawValue());
    EXPECT_EQ(DnDDice::fromRawValue(dice.rawValue()), dice);
  }
  EXPECT_EQ(DnDDice::fromRawValue("d10"), DnDDice::d10);
  // The raw value lookup is exact in case, unlike the dice text parser, which lower-cases its
  // input.
  EXPECT_EQ(DnDDice::fromRawValue("D10"), std::nullopt);
  EXPECT_EQ(DnDDice::fromRawValue("d7"), std::nullopt);
  EXPECT_EQ(DnDDice::fromRawValue(""), std::nullopt);
}

TEST(DnDDiceTest, StandardListsForThePickers) {
  const DnDDice::actions actions;
  EXPECT_EQ(actions.standardDiceValues(), (std::vector<std::int64_t>{2, 3, 4, 6, 8, 10, 12, 20, 100}));
  EXPECT_EQ(actions.standardDiceNames(),
            (std::vector<std::string>{"d2", "d3", "d4", "d6", "d8", "d10", "d12", "d20", "d100"}));
  EXPECT_EQ(actions.hitDiceNames(), (std::vector<std::string>{"d6", "d8", "d10", "d12"}));
  EXPECT_EQ(DnDDice::constants::hitDice(),
            (std::vector<DnDDice>{DnDDice::d6, DnDDice::d8, DnDDice::d10, DnDDice::d12}));
}

// Icons are compared by their pixels with the image of the expected icon; dice are drawn as shapes
// in the tint of their view.
TEST(DnDDiceTest, IconsAreTemplateImagesOfTheirDie) {
  const std::vector<std::pair<DnDDice, ZiVUzeri>> rows{
      {DnDDice::d2, ZiVUzeri::d2},   {DnDDice::d3, ZiVUzeri::d3},   {DnDDice::d4, ZiVUzeri::d4},
      {DnDDice::d6, ZiVUzeri::d6},   {DnDDice::d8, ZiVUzeri::d8},   {DnDDice::d10, ZiVUzeri::d10},
      {DnDDice::d12, ZiVUzeri::d12}, {DnDDice::d20, ZiVUzeri::d20}, {DnDDice::d100, ZiVUzeri::d100},
  };
  // Stops the test when a die is added without a row here, which would otherwise go unchecked.
  ASSERT_EQ(rows.size(), DnDDice::allCases().size());
  LogCapture log;
  std::vector<QImage> seen;
  for (const auto& [die, symbol] : rows) {
    const platform::graphics::Image icon = die.icon();
    EXPECT_EQ(icon.renderingMode(), platform::graphics::RenderingMode::alwaysTemplate) << die.rawValue();
    EXPECT_FALSE(icon.isEmpty()) << die.rawValue();
    EXPECT_TRUE(icon.pixels() == symbol.icon().pixels()) << die.rawValue() << " shows " << symbol.rawValue();
    // No earlier die may have the same pixels, so two dice that share one picture by mistake are
    // caught.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), icon.pixels()), 0) << die.rawValue();
    seen.push_back(icon.pixels());
  }

  const std::vector<platform::graphics::Image> set = DnDDice::actions().standardSet();
  const std::vector<ZiVUzeri> setSymbols{ZiVUzeri::d4,  ZiVUzeri::d6,  ZiVUzeri::d8,
                                         ZiVUzeri::d10, ZiVUzeri::d12, ZiVUzeri::d20};
  ASSERT_EQ(set.size(), setSymbols.size());
  for (std::size_t position = 0; position < set.size(); ++position) {
    EXPECT_EQ(set[position].renderingMode(), platform::graphics::RenderingMode::alwaysTemplate) << position;
    EXPECT_TRUE(set[position].pixels() == setSymbols[position].icon().pixels()) << position;
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST(DnDDiceTest, DiceFromNumberOfFaces) {
  struct Case {
    std::optional<std::int64_t> index;
    std::optional<DnDDice> expected;
  };
  // The number is matched against the faces, not the position in the list: 2 gives d2, although
  // the case at position 2 is d4.
  const std::vector<Case> cases{
      {100, DnDDice::d100}, {20, DnDDice::d20}, {2, DnDDice::d2},   {5, std::nullopt},
      {7, std::nullopt},    {0, std::nullopt},  {-6, std::nullopt}, {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DnDDice::actions().getDiceFromIndex(c.index), c.expected) << c.index.value_or(-999);
}

TEST(DnDDiceTest, RollCoversOneToTheFaces) {
  SeededRandomSource source(3);
  for (DnDDice dice : DnDDice::allCases()) {
    // Both bounds start at the opposite end, so only real rolls can bring them to the expected
    // values. For a d6, `lowest` starts at 6 and must come down to 1, while `highest` starts at 1
    // and must reach 6.
    std::int64_t lowest = dice.value();
    std::int64_t highest = 1;
    // Enough rolls for the widest die: the chance that 2000 fair rolls of a d100 miss one given
    // face is about two in a billion.
    for (int attempt = 0; attempt < 2000; ++attempt) {
      const auto roll = dice.roll(source);
      ASSERT_TRUE(roll.has_value());
      lowest = std::min(lowest, *roll);
      highest = std::max(highest, *roll);
    }
    EXPECT_EQ(lowest, 1) << dice.rawValue();
    EXPECT_EQ(highest, dice.value()) << dice.rawValue();
  }
}

TEST(DnDDiceTest, ParsesDiceText) {
  struct Case {
    std::string text;
    std::int64_t num;
    std::int64_t type;
    Base base;
  };
  // "2D6+1D4" passes the one-die check because its letters are upper-case. It is then lower-cased
  // and split into "2d6" and "1d4", and the last dice piece wins, with base 0. "2D6D8" has no
  // sign, so it is split at the d into 2, 6 and 8, and the 8 is ignored. "d20" has a count of 0,
  // not 1, as nothing stands before the d. Adding 5 to the largest number stays at that number,
  // while a number too long to parse is skipped and leaves the base at 0.
  const std::vector<Case> cases{
      {"2d6", 2, 6, std::nullopt},
      {"2D6 + 3", 2, 6, 3},
      {"1d20 - 2", 1, 20, -2},
      {"1d8 + 2 + 1", 1, 8, 3},
      {"d20", 0, 20, std::nullopt},
      {"7", 0, 0, 7},
      {"+3", 0, 0, 3},
      {"-3", 0, 0, -3},
      {"2d6+x", 2, 6, 0},
      {"abc", 0, 0, std::nullopt},
      {"", 0, 0, std::nullopt},
      {"2 d 6", 2, 6, std::nullopt},
      {"2d6'", 2, 6, std::nullopt},
      {"2d6\u2019", 2, 6, std::nullopt},
      {"  2d6\r\n", 2, 6, std::nullopt},
      {"2D6+1D4", 1, 4, 0},
      {"2d", 2, 0, std::nullopt},
      {"xd6", 0, 6, std::nullopt},
      {"2D6D8", 2, 6, std::nullopt},
      {"1d4 - 1 + 2", 1, 4, 1},
      {"+", 0, 0, 0},
      {"2d6 + 9223372036854775807 + 5", 2, 6, std::numeric_limits<std::int64_t>::max()},
      {"2d6 + 99999999999999999999", 2, 6, 0},
  };
  for (const Case& c : cases) {
    const auto dice = DnDDice::actions().getDiceFrom(c.text);
    ASSERT_NE(dice, nullptr) << c.text;
    EXPECT_EQ(dice->num, c.num) << c.text;
    EXPECT_EQ(dice->type, c.type) << c.text;
    EXPECT_EQ(dice->base, c.base) << c.text;
  }
}

// A dice term after a minus once sent the parser into endless recursion; the dice are now read
// without the sign, whatever comes after them.
TEST(DnDDiceTest, DiceAfterAMinusAreReadWithoutTheSign) {
  struct Case {
    std::string text;
    std::int64_t num;
    std::int64_t type;
    Base base;
  };
  // "1-2D6-3" becomes the pieces "1", "-2d6" and "-3": the dice lose their minus, and the base is
  // 1 - 3 = -2. In "-3d-6" no part is a lone "d", so the 6 keeps its sign and the base is -6.
  const std::vector<Case> cases{
      {"5-2d6", 2, 6, 5},   {"-1d4", 1, 4, 0},     {"-3d-6", 3, 0, -6},
      {"2D6-1D4", 1, 4, 0}, {"1-2D6-3", 2, 6, -2}, {"-d6", 0, 6, 0},
  };
  for (const Case& c : cases) {
    const auto dice = DnDDice::actions().getDiceFrom(c.text);
    ASSERT_NE(dice, nullptr) << c.text;
    EXPECT_EQ(dice->num, c.num) << c.text;
    EXPECT_EQ(dice->type, c.type) << c.text;
    EXPECT_EQ(dice->base, c.base) << c.text;
  }
}

TEST(DnDDiceTest, TwoLowerCaseLettersDAreRefused) {
  // The letters are counted over the whole text before any cleaning, so a word such as "dex" or
  // "dmg" counts as a second die.
  for (const std::string text : {"2d6+1d4", "dd", "1d6 (dex)", "d d", "2d6 dmg"}) {
    LogCapture capture;
    EXPECT_EQ(DnDDice::actions().getDiceFrom(text), nullptr) << text;
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"more than one dice, invalid"}) << text;
  }
}

TEST(DnDDiceTest, SubtractingADieIsReadWithoutTheSign) {
  LogCapture capture;
  // Split at the minus, this gives "5" and a lone "d". The "d" is read as dice with no count and
  // no faces, hence 0 and 0, and the 5 stays as the base.
  const auto dice = DnDDice::actions().getDiceFrom("5-d");
  ASSERT_NE(dice, nullptr);
  EXPECT_EQ(dice->num, 0);
  EXPECT_EQ(dice->type, 0);
  EXPECT_EQ(dice->base, 5);
  EXPECT_TRUE(capture.contains("subtracting a dice???"));
}

TEST(DnDDiceTest, EachPartThatLosesItsSignIsReportedOnce) {
  // The upper-case D passes the one-die check, which reads the text as given.
  struct Case {
    std::string text;
    std::size_t reports;
  };
  // A lone "d" takes the sign from every part after a minus in the same term, so "5-d-2-3" reports
  // d, 2 and 3. "5-d+1-D" is split at the plus first, and each of its two terms reports one part.
  const std::vector<Case> cases{{"5-d", 1}, {"5-d-D", 2}, {"5-d-2-3", 3}, {"5-d+1-D", 2}, {"5-2", 0}};
  for (const Case& c : cases) {
    LogCapture capture;
    (void)DnDDice::actions().getDiceFrom(c.text);
    EXPECT_EQ(std::ranges::count(capture.lines(), std::string("subtracting a dice???")), c.reports) << c.text;
  }
}

TEST(DnDDiceTest, ParsedTextReadsBack) {
  // These texts already have the spacing that `readable()` writes. "2d6+3" parses to the same
  // fields, so it would come back as "2d6 + 3" and not as typed.
  for (const std::string text : {"2d6 + 3", "2d6 - 3", "1d20", "4d8 + 10"}) {
    const auto dice = DnDDice::actions().getDiceFrom(text);
    ASSERT_NE(dice, nullptr) << text;
    EXPECT_EQ(dice->readable(), text);
  }
}

} // namespace
} // namespace quorin
