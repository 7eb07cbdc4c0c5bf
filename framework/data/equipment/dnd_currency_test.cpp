/*
 * Checks the coin table, the purse arithmetic and the reading and writing of amounts, mostly
 * through tables of inputs with their expected results. The loops attach the row's input to
 * failure messages, since the line number alone would not tell rows apart. Purses are written
 * smallest coin first, copper to platinum, while readable texts run the other way.
 * DnDCurrency::actions has no data of its own, so a fresh one is made for each call.
 */
#include "framework/data/equipment/dnd_currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {
namespace {

using Coin = DnDCurrency;
using Purse = DnDCurrency::Purse;
// The ends of the 64-bit range, used where sums and products must stop instead of wrapping.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();

TEST(DnDCurrencyTest, CoinsCarryTheirNamesCodesAndValues) {
  struct Row {
    Coin coin;
    const char* proper;
    const char* shortCode;
    std::int64_t copperValue;
  };
  const std::vector<Row> rows{{Coin::copper, "Copper", "cp", 1},
                              {Coin::silver, "Silver", "sp", 10},
                              {Coin::electrum, "Electrum", "ep", 50},
                              {Coin::gold, "Gold", "gp", 100},
                              {Coin::platinum, "Platinum", "pp", 1000}};
  // An ASSERT, because the loop below indexes allCases() by the rows and must not run if the
  // lengths differ.
  ASSERT_EQ(Coin::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    SCOPED_TRACE(row.proper);
    // The order is checked as well as the content: purse slots and picker positions both rely on
    // it.
    EXPECT_EQ(Coin::allCases()[position], row.coin);
    EXPECT_EQ(row.coin.proper(), row.proper);
    EXPECT_EQ(row.coin.short_(), row.shortCode);
    EXPECT_EQ(row.coin.copperValue(), row.copperValue);
  }
}

TEST(DnDCurrencyTest, ConvertChangesDownWholeAndUpWithARemainder) {
  struct Case {
    Coin from;
    std::int64_t amount;
    Coin to;
    // Whole coins first, then what is left in the coin converted from; nullopt when both coins are
    // the same.
    std::optional<std::pair<std::int64_t, std::int64_t>> expected;
  };
  // Electrum to platinum has a ratio of 1000 / 50 = 20, so 41 electrum give 2 platinum and 1
  // electrum. The products near the range ends are about ten times too large and stop there, while
  // the smallest amount of copper is only divided and keeps its exact quotient and remainder.
  const std::vector<Case> cases{
      {Coin::copper, 25, Coin::silver, std::pair<std::int64_t, std::int64_t>{2, 5}},
      {Coin::gold, 3, Coin::electrum, std::pair<std::int64_t, std::int64_t>{6, 0}},
      {Coin::electrum, 7, Coin::gold, std::pair<std::int64_t, std::int64_t>{3, 1}},
      {Coin::platinum, 3, Coin::electrum, std::pair<std::int64_t, std::int64_t>{60, 0}},
      {Coin::silver, 1234, Coin::platinum, std::pair<std::int64_t, std::int64_t>{12, 34}},
      {Coin::electrum, 41, Coin::platinum, std::pair<std::int64_t, std::int64_t>{2, 1}},
      // Truncation toward zero: both parts 0 or negative.
      {Coin::copper, -25, Coin::silver, std::pair<std::int64_t, std::int64_t>{-2, -5}},
      {Coin::copper, -7, Coin::gold, std::pair<std::int64_t, std::int64_t>{0, -7}},
      {Coin::silver, 5, Coin::silver, std::nullopt},
      // A product beyond the 64-bit range stops at its end.
      {Coin::platinum, kLargest / 100, Coin::copper, std::pair<std::int64_t, std::int64_t>{kLargest, 0}},
      {Coin::platinum, kSmallest / 100, Coin::copper, std::pair<std::int64_t, std::int64_t>{kSmallest, 0}},
      {Coin::copper, kSmallest, Coin::platinum,
       std::pair<std::int64_t, std::int64_t>{kSmallest / 1000, kSmallest % 1000}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.from.rawValue() + " " + std::to_string(test.amount) + " to " + test.to.rawValue());
    EXPECT_EQ(Coin::actions().convert({test.from, test.amount}, test.to), test.expected);
  }
}

TEST(DnDCurrencyTest, ChangeUpCarriesEachCoinIntoTheNextInTurn) {
  struct Case {
    Purse purse;
    Purse expected;
  };
  // The row starting with 9999 carries through each slot: 999 silver join the 4 and leave 3, 200
  // electrum join the 1 and leave 1, 100 gold join the 9 and leave 9, and 10 platinum result. In
  // the last row 100 gold would add 10 platinum to a slot that is already full.
  const std::vector<Case> cases{
      {{0, 9, 0, 0, 0}, {0, 4, 1, 0, 0}},
      {{150, 0, 0, 0, 0}, {0, 0, 1, 1, 0}},
      {{100, 0, 0, 0, 0}, {0, 0, 0, 1, 0}},
      {{5, 0, 0, 12, 1}, {5, 0, 0, 2, 2}},
      {{9999, 4, 1, 9, 0}, {9, 3, 1, 9, 10}},
      {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {{-15, 0, 0, 0, 0}, {-5, -1, 0, 0, 0}},
      // Only the first five entries are coins; the result holds exactly five.
      {{10, 0, 0, 0, 0, 77}, {0, 1, 0, 0, 0}},
      // A shorter list is no purse and comes back as it is.
      {{10, 20, 30, 40}, {10, 20, 30, 40}},
      {{}, {}},
      // The largest slot stops at the end of the range instead of wrapping.
      {{0, 0, 0, 100, kLargest}, {0, 0, 0, 0, kLargest}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::PrintToString(test.purse));
    EXPECT_EQ(Coin::actions().changeUp(test.purse), test.expected);
  }
  // The overload with separate amounts must agree with the first row of the table, absent amounts
  // counting as 0.
  EXPECT_EQ(Coin::actions().changeUp(std::nullopt, 9, std::nullopt, std::nullopt, std::nullopt),
            (Purse{0, 4, 1, 0, 0}));
}

TEST(DnDCurrencyTest, ChangeDownGivesEverythingInCopper) {
  // One of each coin: 1 + 10 + 50 + 100 + 1000.
  EXPECT_EQ(Coin::actions().changeDown(1, 1, 1, 1, 1), (Purse{1161, 0, 0, 0, 0}));
  EXPECT_EQ(Coin::actions().changeDown(std::nullopt, std::nullopt, 2, std::nullopt, std::nullopt),
            (Purse{100, 0, 0, 0, 0}));
  // 3 copper and 2 platinum make 2003; the sixth entry, 99, is not a coin and is not counted.
  EXPECT_EQ(Coin::actions().changeDown(Purse{3, 0, 0, 0, 2, 99}), (Purse{2003, 0, 0, 0, 0}));
  // Two entries are too few for a purse, so nothing is added up.
  EXPECT_EQ(Coin::actions().changeDown(Purse{3, 4}), (Purse{3, 4}));
  // Here the product for platinum alone passes the upper end.
  EXPECT_EQ(Coin::actions().changeDown(Purse{0, 0, 0, 0, kLargest / 1000 + 1}),
            (Purse{kLargest, 0, 0, 0, 0}));
  // Each product fits here, and it is the sum that stops at the upper end; the next check does the
  // same at the lower end, where -1 electrum would take off another 50.
  EXPECT_EQ(Coin::actions().changeDown(Purse{kLargest, 1, 0, 0, 0}), (Purse{kLargest, 0, 0, 0, 0}));
  EXPECT_EQ(Coin::actions().changeDown(Purse{kSmallest, 0, -1, 0, 0}), (Purse{kSmallest, 0, 0, 0, 0}));
}

TEST(DnDCurrencyTest, ScaleComparesWorthLargestCoinFirst) {
  struct Case {
    Purse first;
    Purse second;
    // True when the first purse is worth more, false when the second is, nullopt for equal worth
    // or a list of the wrong length.
    std::optional<bool> expected;
  };
  // More coins do not mean more worth: 99 copper make up to 1 electrum, 4 silver and 9 copper,
  // below the 1 gold that 2 electrum become. The last two rows have four and six entries; changeUp
  // would take six, scale does not.
  const std::vector<Case> cases{
      {{10, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, std::nullopt}, {{0, 0, 0, 0, 1}, {0, 0, 0, 9, 0}, true},
      {{0, 0, 0, 9, 0}, {0, 0, 0, 0, 1}, false},         {{0, 0, 0, 0, 1}, {0, 0, 0, 10, 0}, std::nullopt},
      {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, true},          {{99, 0, 0, 0, 0}, {0, 0, 2, 0, 0}, false},
      {{0, 0, 0, 0}, {0, 0, 0, 0, 0}, std::nullopt},     {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::PrintToString(test.first) + " vs " + ::testing::PrintToString(test.second));
    EXPECT_EQ(Coin::actions().scale(test.first, test.second), test.expected);
  }
}

TEST(DnDCurrencyTest, ReadablePurseListsLargestCoinFirst) {
  struct Case {
    Purse purse;
    bool includeZeroes;
    bool changeUp;
    const char* expected;
  };
  // With change made up, 12 gold turn into 1 platinum and 2 gold, which gives 2 pp with the one
  // already there. A negative amount is not a zero and stays, a sixth entry is not printed, and a
  // list of three gives the empty text even when zeroes are asked for.
  const std::vector<Case> cases{
      {{5, 0, 0, 12, 1}, false, false, "1 pp, 12 gp, 5 cp"},
      {{5, 0, 0, 12, 1}, false, true, "2 pp, 2 gp, 5 cp"},
      {{5, 0, 0, 12, 1}, true, false, "1 pp, 12 gp, 0 ep, 0 sp, 5 cp"},
      {{0, 0, 0, 0, 0}, false, false, ""},
      {{0, 0, 0, 0, 0}, true, false, "0 pp, 0 gp, 0 ep, 0 sp, 0 cp"},
      {{0, -3, 0, 0, 0}, false, false, "-3 sp"},
      {{0, 0, 7, 0, 0, 42}, false, false, "7 ep"},
      {{1, 2, 3}, true, false, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::PrintToString(test.purse));
    EXPECT_EQ(Coin::actions().getReadableCurrencyFrom(test.purse, test.includeZeroes, test.changeUp),
              test.expected);
  }
  // Absent silver and electrum count as 0 and are left out like any other zero.
  EXPECT_EQ(Coin::actions().getReadableCurrencyFrom(5, std::nullopt, std::nullopt, 12, 1, false, true),
            "2 pp, 2 gp, 5 cp");
}

TEST(DnDCurrencyTest, CoinsAreReadFromNamesCodesAndIndexes) {
  struct Case {
    std::optional<std::string> text;
    bool useShort;
    std::optional<DnDCurrency> expected;
  };
  // Case and surrounding blanks do not matter, but the rest must match in full: "gp." and "gold
  // piece" name no coin. Codes are read only when useShort is set, whereas full names and the
  // misspelling are read either way.
  const std::vector<Case> cases{
      {"  ELECTRUM \n", false, Coin::electrum},
      {"  ELECTRUM \n", true, Coin::electrum},
      {"sp", true, Coin::silver},
      {"sp", false, std::nullopt},
      {"GP", true, Coin::gold},
      {"gp.", true, std::nullopt},
      {"platnum", false, Coin::platinum},
      {" Platnum", true, Coin::platinum},
      {"gold piece", true, std::nullopt},
      {"", true, std::nullopt},
      {std::nullopt, true, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("(none)") + (test.useShort ? " with codes" : ""));
    EXPECT_EQ(Coin::actions().getCurrencyFrom(test.text, test.useShort), test.expected);
  }

  EXPECT_EQ(Coin::actions().getCurrencyFromIndex(0), Coin::copper);
  EXPECT_EQ(Coin::actions().getCurrencyFromIndex(4), Coin::platinum);
  // Positions run from 0 to 4, so 5 is the first one past the end.
  EXPECT_EQ(Coin::actions().getCurrencyFromIndex(5), std::nullopt);
  EXPECT_EQ(Coin::actions().getCurrencyFromIndex(-1), std::nullopt);
  EXPECT_EQ(Coin::actions().getCurrencyFromIndex(std::nullopt), std::nullopt);
}

} // namespace
} // namespace quorin

namespace quorin {
namespace {

using Amounts = std::vector<std::pair<std::int64_t, DnDCurrency>>;

TEST(DnDCurrencyFluffTest, PairsNumbersWithCoinsInOrder) {
  struct Case {
    std::optional<std::string> text;
    Amounts expected;
  };
  // Words without a coin still supply numbers: the daggers' 2 is paired with gold, and 10 and 25
  // stay unpaired. The twenty-digit number does not fit 64 bits and is no count, which leaves its
  // gold without a partner. In the last row "()" is no count either, so the 4 pairs with gold
  // although it comes after it.
  const Case cases[] = {
      {"15 Gold", {{15, DnDCurrency::gold}}},
      {"(10) silver", {{10, DnDCurrency::silver}}},
      {"a pouch with 10 gold and 5 silver", {{10, DnDCurrency::gold}, {5, DnDCurrency::silver}}},
      {"x2 torches, 2x rations and 7 copper", {{2, DnDCurrency::copper}}},
      {"3 PLATNUM", {{3, DnDCurrency::platinum}}},
      {"-4 electrum", {{-4, DnDCurrency::electrum}}},
      // Counts and coins pair by order, not by standing side by side.
      {"2 daggers, 10 arrows, gold 25", {{2, DnDCurrency::gold}}},
      // Short codes and coins with punctuation attached are no coins.
      {"15 gp", {}},
      {"15 gold.", {}},
      {"gold", {}},
      {"15", {}},
      {std::nullopt, {}},
      {"", {}},
      // Only the space separates words.
      {"15\tgold", {}},
      {"99999999999999999999 gold", {}},
      {"() gold 4", {{4, DnDCurrency::gold}}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DnDCurrency::actions().getCurrencyFromFluff(test.text), test.expected)
        << test.text.value_or("(none)");
  }
}

} // namespace
} // namespace quorin
