#pragma once

// The screen of the dice calculator: one keypad without a character, so its special pad is hidden.
// A long press on the total copies it. It goes back to the screen that opened it (`conductor`).
// Its toggle switches to the second tool, the quick-roll modal, which it hosts without a character.

#include "app/dice/vl_calculator_delegate.h"
#include "app/ui/calculator_receiver.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/quick_rolls/vl_quick_roll_protocols.h"
#include "app/ui/screen.h"
#include "platform/ui/view_controller.h"

#include <array>
#include <cstdint>
#include <optional>

#include <QPointer>

namespace velmora {

class VLCalculator;
class VLQuickRollAlert;

class CalculatorVC : public ScreenController<platform::ui::ViewController>,
                     public CalculatorReceiver,
                     public VLCalculatorDelegate,
                     public VLQuickRollAlertDelegate,
                     public VLQuickRollAlertDataSource {
public:
  CalculatorVC();
  ~CalculatorVC() override;

  void openFrom(DnDLocation place) override;

  /// Whether the keypad is shown; the opener sets it before the screen loads.
  bool isShowingCalculator = true;
  /// Whether the toggle to the quick rolls is offered.
  bool canSwitchTools = true;
  VLCalculator* calculator = nullptr;
  /// The open quick-roll modal; null once it has gone.
  QPointer<VLQuickRollAlert> quickRoll;

  /// The ways back, one per place that opens the calculator.
  static const std::array<DnDSegue, 5>& unwindSegues();

  void viewDidLoad() override;

  /// Performs the way back to `conductor`; nothing for a place without one.
  void unwindToConductor();
  void backPressed();
  /// Hides the keypad and opens the quick rolls; closing them shows the keypad again.
  void toggleDiceCalculatorState();
  void updateColors();
  /// Shows or hides the keypad; the title reads "Calculator" or "Dice".
  void showCalculator(bool showing);
  void setUpCalculator();

  void copy(std::int64_t result) override;
  std::optional<std::int64_t> characterHitpoints() override { return std::nullopt; }
  std::optional<std::int64_t> characterModifier(quorin::DnDStats) override { return std::nullopt; }
  std::optional<std::int64_t> characterProficiencyBonus() override { return std::nullopt; }
  std::optional<std::int64_t> characterLevel() override { return std::nullopt; }
  std::optional<std::int64_t> characterSpellAttackBonus() override { return std::nullopt; }

  /// The keypad comes back as the quick rolls close. Their data source answers stay absent: this
  /// screen has no character.
  void quickRollWillDismiss() override;
};

} // namespace velmora
