#pragma once

// The coins of the rules, smallest first, and the arithmetic of a purse: a list whose first five
// entries are the amounts of copper, silver, electrum, gold and platinum pieces. Amounts are
// signed 64-bit; a sum or product that would leave that range stops at its end instead.

#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {

class DnDCurrency : public CaseTable<DnDCurrency> {
public:
  enum Case : std::uint8_t {
#define DND_CURRENCY_CASE(name, ...) name,
#include "framework/data/equipment/dnd_currency.def"
  };

  constexpr DnDCurrency(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDCurrency, DnDCurrency) = default;

  /// "Copper" … "Platinum".
  std::string proper() const;
  /// "cp", "sp", "ep", "gp", "pp".
  std::string short_() const;
  /// What one coin is worth in copper pieces: 1, 10, 50, 100, 1000.
  std::int64_t copperValue() const;

  using Purse = std::vector<std::int64_t>;
  /// How many leading entries of a purse hold coins, one slot per case in declaration order.
  static constexpr std::size_t kPurseSlots = 5;

  struct actions {
    /// `amount` of one coin in `to`: (whole coins, remainder in the first coin). Changing down
    /// leaves no remainder; changing up truncates toward zero, so a negative amount gives a whole
    /// part and a remainder that are both 0 or negative. None when both coins are the same.
    std::optional<std::pair<std::int64_t, std::int64_t>> convert(std::pair<DnDCurrency, std::int64_t> amount,
                                                                 DnDCurrency to) const;
    /// The coin at that picker position (0 copper … 4 platinum); none for no index or another one.
    std::optional<DnDCurrency> getCurrencyFromIndex(std::optional<std::int64_t> index) const;
    /// The coin whose display name (or, with `useShort`, short code) equals the text once both are
    /// lower-cased and trimmed; "platnum" reads as platinum. None for no text or no match.
    std::optional<DnDCurrency> getCurrencyFrom(const std::optional<std::string>& string, bool useShort) const;
    /// Amounts of coins in free text ("a pouch with 10 gold and 5 silver"): the numbers among the
    /// blank-separated words ("10", "(10)", "x2") are paired in order with the full coin names
    /// among them; unpaired entries are dropped. No text or fewer than two words give nothing.
    std::vector<std::pair<std::int64_t, DnDCurrency>>
    getCurrencyFromFluff(const std::optional<std::string>& fluff) const;

    /// Change made up into the fewest larger coins: copper into silver, silver into electrum,
    /// electrum into gold, gold into platinum, in that order. Absent amounts count as 0.
    Purse changeUp(std::optional<std::int64_t> copper, std::optional<std::int64_t> silver,
                   std::optional<std::int64_t> electrum, std::optional<std::int64_t> gold,
                   std::optional<std::int64_t> platinum) const;
    /// `changeUp` of the first five entries; a shorter list comes back unchanged.
    Purse changeUp(const Purse& currencyArray) const;
    /// Everything changed down into copper: (total in copper, 0, 0, 0, 0).
    Purse changeDown(std::optional<std::int64_t> copper, std::optional<std::int64_t> silver,
                     std::optional<std::int64_t> electrum, std::optional<std::int64_t> gold,
                     std::optional<std::int64_t> platinum) const;
    /// `changeDown` of the first five entries; a shorter list comes back unchanged.
    Purse changeDown(const Purse& currencyArray) const;

    /// "1 pp, 12 gp, 5 cp": the amounts largest coin first, zeroes left out unless asked for,
    /// change made up first when asked for.
    std::string
    getReadableCurrencyFrom(std::optional<std::int64_t> copper, std::optional<std::int64_t> silver,
                            std::optional<std::int64_t> electrum, std::optional<std::int64_t> gold,
                            std::optional<std::int64_t> platinum, bool includeZeroes, bool changeUp) const;
    /// The same for a purse; a list of fewer than five entries gives the empty text.
    std::string getReadableCurrencyFrom(const Purse& currencyArray, bool includeZeroes, bool changeUp) const;

    /// Whether the first purse is worth more (true) or the second (false), comparing both with the
    /// change made up, platinum first; none when they are worth the same or either list does not
    /// hold exactly five entries.
    std::optional<bool> scale(const Purse& pouch1, const Purse& pouch2) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
