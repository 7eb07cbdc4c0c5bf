#pragma once

// The screen of the dice calculator: one keypad without a character, so its special pad is hidden.
// A long press on the total copies it. It goes back to the screen that opened it (`conductor`).

#include "app/ui/calculator/vl_calculator_delegate.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/screen.h"
#include "platform/ui/view_controller.h"

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

class VLCalculator;

class CalculatorVC : public ScreenController<platform::ui::ViewController>, public VLCalculatorDelegate {
public:
  CalculatorVC();

  /// Whether the keypad is shown; the opener sets it before the screen loads.
  bool isShowingCalculator = true;
  VLCalculator* calculator = nullptr;

  /// The ways back, one per place that opens the calculator.
  static const std::array<DnDSegue, 5>& unwindSegues();

  void viewDidLoad() override;

  /// Performs the way back to `conductor`; nothing for a place without one.
  void unwindToConductor();
  void backPressed();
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
};

} // namespace velmora
