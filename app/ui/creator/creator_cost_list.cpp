/*
 * Holds the behavior of a cost made of one amount and one coin, shown as a list with a row for
 * each coin. The rows all show the same amount, and the chosen coin is the highlighted one. Row
 * positions follow DnDCurrency::allCases() both when a row is built and when it is pressed, so the
 * two agree on which coin is meant. An amount of 0 stands for no cost.
 */
#include "app/ui/creator/creator_cost_list.h"

#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/screen_colors.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_controller.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::DnDCurrency;

constexpr Color kCostListDarkGrey = Color::fromRgb255(53, 65, 71);
constexpr double kDimmedCostRow = 0.4;

// Rejects negative positions and those at or past the number of coins, so row and press can take
// any index from the list.
std::optional<DnDCurrency> coinAt(std::int64_t index) {
  const auto& coins = DnDCurrency::allCases();
  if (index < 0 || index >= std::ssize(coins)) return std::nullopt;
  return coins[static_cast<std::size_t>(index)];
}

} // namespace

std::string creatorCoinName(DnDCurrency coin) {
  return platform::foundation::capitalized(coin.rawValue());
}

std::string CreatorCost::text() const {
  return std::to_string(amount) + " " + creatorCoinName(currency) + " Piece(s)";
}

// Only the amount decides: 0 reads as free whatever coin is selected.
std::string CreatorCost::reviewText() const {
  return amount != 0 ? text() : "Free/No Cost/Priceless";
}

std::optional<vlo::VLOListPaneItem> CreatorCost::row(std::int64_t index) const {
  const auto coin = coinAt(index);
  if (!coin) return std::nullopt;
  const bool dark = screen_colors::isDark();
  // With amount 5 in copper, the copper row gets the cancel icon and 1.0, and the others 0.4. With
  // amount 0 no row counts as chosen, not even that of the current coin.
  const bool chosen = *coin == currency && amount != 0;
  return vlo::VLOListPaneItem{std::to_string(amount) + " " + creatorCoinName(*coin) + " Piece(s)",
                              "cost",
                              std::nullopt,
                              chosen ? std::optional(quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_())
                                     : std::nullopt,
                              dark ? Color::white() : Color::black(),
                              dark ? kCostListDarkGrey.lightened(30) : Color::white(),
                              chosen ? 1.0 : kDimmedCostRow};
}

// Switching coins keeps the amount, without conversion. From 5 copper, pressing silver gives 5
// silver and returns false; pressing silver again returns true. With amount 0, a press on any
// valid row returns true, and an unknown row returns false and changes nothing.
bool CreatorCost::press(std::int64_t index) {
  const auto coin = coinAt(index);
  if (!coin) return false;
  if (*coin == currency) return true;
  currency = *coin;
  return amount == 0;
}

void CreatorCost::clear() {
  amount = 0;
  currency = DnDCurrency::copper;
}

// Only asks: being const, it leaves storing the answer to the callback. An amount of 0 opens an
// empty field, and the upper limit is the largest signed 32-bit number.
void CreatorCost::askAmount(platform::ui::ViewController* presenter, const std::string& kindWord,
                            std::function<void(std::optional<std::int64_t>)> answered) const {
  promptCreatorNumber(presenter, "Cost",
                      "How many " + creatorCoinName(currency) + " piece(s) does your " + kindWord + " cost?",
                      amount != 0 ? std::optional(amount) : std::nullopt,
                      {"cost", 0, std::numeric_limits<std::int32_t>::max()}, std::move(answered));
}

// An empty answer leaves the amount as it was and returns false. A typed 0 is a real answer: it is
// stored, returns true and makes the cost free.
bool CreatorCost::take(std::optional<std::int64_t> typed) {
  if (!typed) return false;
  amount = *typed;
  return true;
}

void askCreatorCostAmount(CreatorScreen& creator, CreatorCost cost) {
  cost.askAmount(creator.navigationController(), creator.kind().creationName,
                 [&creator, cost, self = creator.weak_from_this()](std::optional<std::int64_t> typed) {
                   laterWhileAlive(self, [&creator, cost, typed]() mutable {
                     if (cost.take(typed)) creator.reloadListPane("cost", true);
                   });
                 });
}

} // namespace velmora
