#pragma once

// The dice calculator: ten keys that serve three pads (digits, dice, the character's values), four
// operators, roll, backspace and trash, and the displays of the equation, the breakdown of the last
// roll, its total, half the total and the maximum. The expression itself is `CalculatorKeypad`'s.
// A long press on the total hands it to the delegate. Nothing is stored.

#include "app/dice/vl_calculator_delegate.h"
#include "app/services/calculator/calculator_keypad.h"
#include "platform/ui/view.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform::ui {
class Button;
class Label;
class NibOwner;
} // namespace platform::ui

namespace quorin {
class QuorinButton;
class QuorinShadowView;
} // namespace quorin

namespace velmora {

class VLCalculator : public platform::ui::View {
public:
  explicit VLCalculator(platform::graphics::Rect frame = {});

  /// The expression and the pad shown.
  CalculatorKeypad keypad;
  /// Held weakly; set by the host.
  VLCalculatorDelegate* delegate = nullptr;
  bool isDebugging = false;
  /// The host clears it when it hides the special key; the keys do not consult it.
  bool shouldShowSpecial = true;

  platform::ui::View* contentView = nullptr;
  platform::ui::Button* roll = nullptr;
  quorin::QuorinButton* switchButton = nullptr;
  quorin::QuorinButton* specialButton = nullptr;
  quorin::QuorinShadowView* lowerBox = nullptr;
  quorin::QuorinShadowView* middleBox = nullptr;
  quorin::QuorinShadowView* upperBox = nullptr;
  quorin::QuorinButton* divide = nullptr;
  quorin::QuorinButton* subtract = nullptr;
  quorin::QuorinButton* multiply = nullptr;
  quorin::QuorinButton* addition = nullptr;
  /// `zero` to `nine`, each tagged with its position.
  std::array<quorin::QuorinButton*, 10> digitKeys{};
  platform::ui::Label* equation = nullptr;
  platform::ui::Label* calculatedEquation = nullptr;
  platform::ui::Label* resultTotal = nullptr;
  platform::ui::Label* maxTotal = nullptr;
  platform::ui::Label* halfTotal = nullptr;
  quorin::QuorinButton* backspaceButton = nullptr;
  quorin::QuorinButton* trashButton = nullptr;

  VLCalculatorPadState numberpadState() const { return keypad.numberpadState; }
  void set(VLCalculatorPadState pad);
  void updateColors();

  // Key actions.
  void copyResult();
  void diceTogglePressed();
  void rollPressed();
  void statTogglePressed();
  void numPressed(std::int64_t tag);
  void operatorPressed(VLCOperator op);
  void backspace();
  void trash();

  void clearCalculation();
  void updateEquation();

private:
  void setUp();
  void setUpFonts();
  void nameTotals();
  void showNumberPad();
  void showDicePad();
  void showSpecialPad();
  void specialPressed(std::int64_t tag);
  void answer(const CalculatorKeypad::KeyOutcome& outcome);
  void showMessage(const std::string& title, const std::string& subtitle);
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);
};

} // namespace velmora
