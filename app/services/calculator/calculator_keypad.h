#pragma once

// What the keys of the dice calculator do to its expression, apart from the view that shows them:
// digits, dice and operators edit the expression, the roll key evaluates it. Every refusal the user
// must hear (dice beyond the program's bounds, a division by zero) comes back as a message.

#include "app/services/calculator/vlc_calculation.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

/// Which pad the ten keys show.
enum class VLCalculatorPadState : std::uint8_t { numbers, dice, special };

class CalculatorKeypad {
public:
  /// None until the first digit or die.
  std::optional<VLCCalculation> current;
  VLCalculatorPadState numberpadState = VLCalculatorPadState::numbers;

  struct KeyOutcome {
    /// Whether the equation shown should be written again.
    bool refreshEquation = true;
    /// Set when the key was refused for a reason the user must hear.
    std::optional<std::string> refusal;
  };

  /// A key of the numbers pad: the digit `tag`.
  KeyOutcome numberPressed(std::int64_t tag);
  /// A key of the dice pad: `dx` for tag 0, d2 to d100 for 1 to 9.
  KeyOutcome dicePressed(std::int64_t tag);
  KeyOutcome operatorPressed(VLCOperator op);
  /// A value of the character (special pad) enters as a plain number, after an addition when the
  /// expression ends in a term.
  KeyOutcome valueEntered(std::int64_t value);
  /// Drops the last operator or term; one item left clears everything.
  void backspace();
  void clear() { current.reset(); }

  struct RollOutcome {
    std::optional<VLCResult> result;
    std::optional<std::string> refusal;
  };
  /// Evaluates the expression; an expression that cannot be evaluated loses its last item until it
  /// can. A refused one stays as it is.
  RollOutcome
  roll(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard());

  /// The dice-pad kind of a key: dx, d2, d3, d4, d6, d8, d10, d12, d20, d100.
  static VLCDice diceKind(std::int64_t tag);

private:
  KeyOutcome digitOnNumber(VLCRoll& roll, std::int64_t digit);
  KeyOutcome digitOnDie(VLCRoll& roll, std::int64_t digit);
  KeyOutcome fixedDiePressed(VLCDice kind);
  KeyOutcome dxPressed();
};

} // namespace velmora
