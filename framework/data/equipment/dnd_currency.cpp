/*
 * Converts, compares, formats and reads amounts of coins, all from one table of names and copper
 * values. Public calls first bring their input into purse form, through purseOf for separate
 * amounts or through a length check for lists, and then hand it to madeUp, madeDown or readable. A
 * purse slot, a table row and a coin case share one index, smallest coin first, and the arithmetic
 * depends on that order. Free text is split into words, each of which is tried as a count and as a
 * coin name.
 */
#include "framework/data/equipment/dnd_currency.h"

#include "framework/support/match_rule.h"
#include "framework/support/saturating_math.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

namespace quorin {

namespace {

// Rows are filled by position from the .def entries. The first three fields have the same type, so
// reordering them here alone would still compile and swap the texts.
struct CurrencyRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view shortCode;
  std::int64_t copperValue;
};

// The header expands the same .def into the enum, which keeps row i and case i together. Rows must
// run from smallest to largest coin, and each value must divide the next without remainder,
// because the code works with whole ratios: 10, 5, 2 and 10.
constexpr auto kCurrencyRows = std::to_array<CurrencyRow>({
#define DND_CURRENCY_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/equipment/dnd_currency.def"
});

// The loops below index the table by purse slot. A coin added to the .def stops the build here;
// besides kPurseSlots, purseOf and madeDown write out five entries and have to follow.
static_assert(kCurrencyRows.size() == DnDCurrency::kPurseSlots, "a purse holds one slot per coin");

// A misspelling common enough in typed and imported texts to be read as the coin.
constexpr std::string_view kPlatinumMisspelt = "platnum";

using Purse = DnDCurrency::Purse;

// The result has five entries whatever is absent, so callers need no holdsCoins check.
Purse purseOf(std::optional<std::int64_t> copper, std::optional<std::int64_t> silver,
              std::optional<std::int64_t> electrum, std::optional<std::int64_t> gold,
              std::optional<std::int64_t> platinum) {
  return {copper.value_or(0), silver.value_or(0), electrum.value_or(0), gold.value_or(0),
          platinum.value_or(0)};
}

// Longer lists pass too. This has to be checked before firstSlots or madeDown, which read five
// entries without looking at the size.
bool holdsCoins(const Purse& purse) {
  return purse.size() >= DnDCurrency::kPurseSlots;
}

Purse firstSlots(const Purse& purse) {
  return {purse.begin(), purse.begin() + DnDCurrency::kPurseSlots};
}

// Each coin into the next larger one in turn, so copper can end up as platinum.
Purse madeUp(Purse purse) {
  // Going upward lets each carry take part in the next step: 150 copper become 15 silver, those 3
  // electrum, and those 1 gold with 1 electrum left. The loop ends one slot early because it
  // writes to slot + 1.
  for (std::size_t slot = 0; slot + 1 < DnDCurrency::kPurseSlots; ++slot) {
    const std::int64_t ratio = kCurrencyRows[slot + 1].copperValue / kCurrencyRows[slot].copperValue;
    // The carry must be taken before the next line cuts the slot down to its remainder. Both round
    // toward zero, so -15 copper give -1 silver and -5 copper.
    purse[slot + 1] = saturatingAdd(purse[slot + 1], purse[slot] / ratio);
    purse[slot] %= ratio;
  }
  return purse;
}

Purse madeDown(const Purse& purse) {
  std::int64_t copper = 0;
  for (std::size_t slot = 0; slot < DnDCurrency::kPurseSlots; ++slot) {
    // Product and sum are each held at the ends of the 64-bit range. Only the first five slots are
    // read, so a longer purse needs no trimming beforehand.
    copper = saturatingAdd(copper, saturatingMultiply(purse[slot], kCurrencyRows[slot].copperValue));
  }
  return {copper, 0, 0, 0, 0};
}

std::string readable(const Purse& purse, bool includeZeroes) {
  std::vector<std::string> amounts;
  // The test runs before the decrement, so the body sees slots 4 down to 0. A condition of slot >=
  // 0 would hold forever, as the type is unsigned.
  for (std::size_t slot = DnDCurrency::kPurseSlots; slot-- > 0;) {
    // Only an exact 0 is skipped; negative amounts are shown. A purse of zeroes therefore gives no
    // entries unless they are asked for.
    if (purse[slot] == 0 && !includeZeroes) continue;
    amounts.push_back(std::to_string(purse[slot]) + " " + std::string(kCurrencyRows[slot].shortCode));
  }
  return joinedText(amounts, ", ");
}

} // namespace

// The index is built on the first call and shared by later ones. It is private, and CaseTable
// reaches it as a friend.
const DnDCurrency::Index& DnDCurrency::caseIndex() {
  static const Index index(kCurrencyRows);
  return index;
}

std::string DnDCurrency::proper() const {
  return displayName();
}

// The underscore is there because short is a keyword.
std::string DnDCurrency::short_() const {
  return std::string(caseRow(kCurrencyRows, *this).shortCode);
}

std::int64_t DnDCurrency::copperValue() const {
  return caseRow(kCurrencyRows, *this).copperValue;
}

std::optional<std::pair<std::int64_t, std::int64_t>>
DnDCurrency::actions::convert(std::pair<DnDCurrency, std::int64_t> amount, DnDCurrency to) const {
  const auto [from, count] = amount;
  if (from == to) return std::nullopt;
  // Changing down multiplies by a whole ratio and leaves no remainder: 3 gold at 100 / 50 become 6
  // electrum.
  if (to.copperValue() < from.copperValue()) {
    return std::pair{saturatingMultiply(count, from.copperValue() / to.copperValue()), std::int64_t{0}};
  }
  // Changing up divides: 1234 silver at 1000 / 10 give 12 platinum and 34 silver. The ratio is at
  // least 2 here, so the division can neither hit zero nor overflow.
  const std::int64_t ratio = to.copperValue() / from.copperValue();
  return std::pair{count / ratio, count % ratio};
}

std::optional<DnDCurrency>
DnDCurrency::actions::getCurrencyFromIndex(std::optional<std::int64_t> index) const {
  // The range is checked while the index is still signed; a negative one cast to size_t would turn
  // into a huge position.
  if (!index || *index < 0 || *index >= static_cast<std::int64_t>(allCases().size())) return std::nullopt;
  return allCases()[static_cast<std::size_t>(*index)];
}

std::optional<DnDCurrency> DnDCurrency::actions::getCurrencyFrom(const std::optional<std::string>& string,
                                                                 bool useShort) const {
  // With useShort the full name is still accepted beside the code.
  const auto coin =
      useShort ? firstMatch(allCases(), string, MatchRule::trimmed, std::mem_fn(&DnDCurrency::short_),
                            std::mem_fn(&DnDCurrency::proper))
               : firstMatch(allCases(), string, MatchRule::trimmed, std::mem_fn(&DnDCurrency::proper));
  if (coin || !string) return coin;
  // Tried only after the regular names have failed, and in both modes.
  if (matchesKey(kPlatinumMisspelt, *string, MatchRule::trimmed)) return platinum;
  return std::nullopt;
}

Purse DnDCurrency::actions::changeUp(std::optional<std::int64_t> copper, std::optional<std::int64_t> silver,
                                     std::optional<std::int64_t> electrum, std::optional<std::int64_t> gold,
                                     std::optional<std::int64_t> platinum) const {
  return madeUp(purseOf(copper, silver, electrum, gold, platinum));
}

Purse DnDCurrency::actions::changeUp(const Purse& currencyArray) const {
  if (!holdsCoins(currencyArray)) return currencyArray;
  // Trimming first makes the result exactly five entries, whatever followed them in the input.
  return madeUp(firstSlots(currencyArray));
}

Purse DnDCurrency::actions::changeDown(std::optional<std::int64_t> copper, std::optional<std::int64_t> silver,
                                       std::optional<std::int64_t> electrum, std::optional<std::int64_t> gold,
                                       std::optional<std::int64_t> platinum) const {
  return madeDown(purseOf(copper, silver, electrum, gold, platinum));
}

Purse DnDCurrency::actions::changeDown(const Purse& currencyArray) const {
  if (!holdsCoins(currencyArray)) return currencyArray;
  return madeDown(currencyArray);
}

std::string DnDCurrency::actions::getReadableCurrencyFrom(std::optional<std::int64_t> copper,
                                                          std::optional<std::int64_t> silver,
                                                          std::optional<std::int64_t> electrum,
                                                          std::optional<std::int64_t> gold,
                                                          std::optional<std::int64_t> platinum,
                                                          bool includeZeroes, bool changeUp) const {
  const Purse purse = purseOf(copper, silver, electrum, gold, platinum);
  // Here changeUp is the bool parameter, which hides the member functions of that name; madeUp
  // does the work.
  return readable(changeUp ? madeUp(purse) : purse, includeZeroes);
}

std::string DnDCurrency::actions::getReadableCurrencyFrom(const Purse& currencyArray, bool includeZeroes,
                                                          bool changeUp) const {
  if (!holdsCoins(currencyArray)) return {};
  const Purse purse = firstSlots(currencyArray);
  return readable(changeUp ? madeUp(purse) : purse, includeZeroes);
}

std::optional<bool> DnDCurrency::actions::scale(const Purse& pouch1, const Purse& pouch2) const {
  // Unlike holdsCoins, this refuses longer lists too.
  if (pouch1.size() != kPurseSlots || pouch2.size() != kPurseSlots) return std::nullopt;
  // Making up gives equal worth one form: 10 copper and 1 silver both become 0, 1, 0, 0, 0. With
  // no negative amounts, each smaller slot then holds less than one of the next coin, so the
  // highest slot that differs decides.
  const Purse first = madeUp(pouch1);
  const Purse second = madeUp(pouch2);
  for (std::size_t slot = kPurseSlots; slot-- > 0;) {
    if (first[slot] != second[slot]) return first[slot] > second[slot];
  }
  return std::nullopt;
}

namespace {

// Removes the characters wherever they stand in the word, not just at its ends.
std::string withoutCharacters(std::string_view word, std::string_view characters) {
  std::string kept;
  for (char character : word) {
    if (characters.find(character) == std::string_view::npos) kept += character;
  }
  return kept;
}

// A count as the text writes it: "10", "(10)" or "x2"/"2x".
std::optional<std::int64_t> countIn(std::string_view word) {
  using platform::foundation::parseInteger;
  if (auto number = parseInteger(word)) return number;
  // Both brackets must be present; "()" leaves nothing to parse and is no count.
  if (word.find('(') != std::string_view::npos && word.find(')') != std::string_view::npos) {
    const std::string bare = withoutCharacters(word, "()");
    if (!bare.empty()) return parseInteger(bare);
    return std::nullopt;
  }
  if (word.find_first_of("xX") != std::string_view::npos) return parseInteger(withoutCharacters(word, "xX"));
  return std::nullopt;
}

// The views point into the text passed in, which must outlive them.
std::vector<std::string_view> wordViewsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    // Blanks in a row, or at either end, produce empty stretches that are skipped. After the last
    // word end equals the size, so start moves past it and the loop stops.
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

} // namespace

std::vector<std::pair<std::int64_t, DnDCurrency>>
DnDCurrency::actions::getCurrencyFromFluff(const std::optional<std::string>& fluff) const {
  if (!fluff) return {};
  const std::vector<std::string_view> words = wordViewsOf(*fluff);
  // A count and a coin have to be separate words, so a single word cannot form an amount.
  if (words.size() < 2) return {};
  std::vector<std::int64_t> numbers;
  std::vector<DnDCurrency> coins;
  for (std::string_view word : words) {
    // Counts and coins are gathered independently. "x2 torches, 2x rations and 7 copper" gives the
    // numbers 2, 2, 7 and one coin, hence the single amount of 2 copper.
    if (auto number = countIn(word)) numbers.push_back(*number);
    if (auto coin = getCurrencyFrom(std::string(word), false)) coins.push_back(*coin);
  }
  std::vector<std::pair<std::int64_t, DnDCurrency>> amounts;
  for (std::size_t position = 0; position < std::min(numbers.size(), coins.size()); ++position)
    amounts.emplace_back(numbers[position], coins[position]);
  return amounts;
}

} // namespace quorin
