#pragma once

// The dice picker: a picker alert in which the user builds dice from a count, a die, a flat
// modifier and, in some forms, a damage type. Three forms: plain dice, damage dice, and the form a
// screen opens over itself, optionally with an average-damage entry. Each answers through its
// completion when the cancel icon closes it.

#include "alert/quorin_alert.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class ViewController;
}

namespace velmora {

class QuorinDicePickerAlert : public quorin_alert::QuorinAlert {
public:
  using DiceCompletion = std::function<void(std::shared_ptr<quorin::VLDice>)>;
  using RollCompletion = std::function<void(std::shared_ptr<quorin::VLDiceRoll>)>;

  /// Width shares of count, die, modifier and damage type in the four-column forms.
  std::vector<double> diceWidthBreakdown{0.14, 0.17, 0.14, 0.45};
  bool isEditingDice = true;
  /// The roll the damage form edits.
  std::shared_ptr<quorin::VLDiceRoll> roll;
  /// The average damage entered through "AVG. DMG"; without one the answer states the dice's own.
  std::optional<std::int64_t> avgDamage;
  bool allowZeroDice = true;

  /// Three columns, preselecting `dice`; answers dice, none for nothing usable.
  static std::unique_ptr<QuorinDicePickerAlert> make(std::shared_ptr<quorin::VLDice> dice,
                                                     DiceCompletion completion);
  /// Four columns, preselecting the count and die of `damageDice` (not its base) and `damageType`;
  /// answers a roll of the picked damage type.
  static std::unique_ptr<QuorinDicePickerAlert> make(std::shared_ptr<quorin::VLDice> damageDice,
                                                     std::optional<quorin::DnDDamageTypes> damageType,
                                                     RollCompletion completion);
  /// Over `parent`: three columns, or four with `damageType`; with `options` the "AVG. DMG" and
  /// "Reset" buttons, and the answer carries the average damage (the one entered, else the dice's
  /// own). Answers on a later turn of the main queue.
  static std::unique_ptr<QuorinDicePickerAlert> make(platform::ui::ViewController* parent,
                                                     std::shared_ptr<quorin::VLDiceRoll> dice,
                                                     bool damageType, bool options,
                                                     RollCompletion completion);

  QuorinDicePickerAlert();

  /// Every column back to "-", the damage column to "None".
  void resetRows();
  /// Hands the selected rows to the answer and closes.
  void close();
  /// The average-damage prompt over the parent.
  void askAverageDamage();

private:
  void setUpColumns(bool withDamage, const std::vector<std::int64_t>& rows);
  void setIconButtons();
  bool withDamage() const { return stringComponents.size() == 4; }

  platform::ui::ViewController* parent_ = nullptr;
};

} // namespace velmora
