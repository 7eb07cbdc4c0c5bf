#pragma once

// The cost page of the equipment creators (items, weapons, armor, magic items): one row per coin,
// each showing the same amount, the chosen coin's row at full strength with a cancel icon while the
// amount is not 0; a press chooses a coin (asking for the amount where there is none yet), the icon
// clears the cost, and the amount prompt names the kind and refuses a number below zero.

#include "framework/data/equipment/dnd_currency.h"
#include "pages/vlo_list_pane.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform::ui {
class ViewController;
}

namespace velmora {

class CreatorScreen;

struct CreatorCost {
  std::int64_t& amount;
  quorin::DnDCurrency& currency;

  /// "12 Gold Piece(s)".
  std::string text() const;
  /// The text, or "Free/No Cost/Priceless" for no cost.
  std::string reviewText() const;
  /// The row of the coin at `index`; none past the five coins.
  std::optional<vlo::VLOListPaneItem> row(std::int64_t index) const;
  /// The coin at `index` becomes the chosen one; true when the amount is to be asked for (the coin
  /// was chosen already, or there is no amount yet).
  bool press(std::int64_t index);
  /// No cost, in copper.
  void clear();
  /// "How many <Coin> piece(s) does your <kind> cost?"; `answered` hears what was typed (none for
  /// nothing), once, when the prompt closes by anything but its cancel icon.
  void askAmount(platform::ui::ViewController* presenter, const std::string& kindWord,
                 std::function<void(std::optional<std::int64_t>)> answered) const;
  /// Takes a typed amount (the prompt refused one outside the stored range): nothing typed changes
  /// nothing; true when the amount was taken.
  bool take(std::optional<std::int64_t> typed);
};

/// The amount prompt of `creator`'s cost page, naming its kind: a taken amount reloads the page.
/// The answer is taken on a later turn and only while the creator exists, whose working values
/// `cost` refers to.
void askCreatorCostAmount(CreatorScreen& creator, CreatorCost cost);

/// The capitalised coin name ("Gold"), as the writers store it.
std::string creatorCoinName(quorin::DnDCurrency coin);

} // namespace velmora
