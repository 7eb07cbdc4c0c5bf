#pragma once

// A calculator expression as the keypad builds it: roll 0, operator 0, roll 1, … . Either there is
// one roll more than operators, or it ends in an operator.

#include "app/services/calculator/vlc_operator.h"
#include "app/services/calculator/vlc_result.h"
#include "app/services/calculator/vlc_roll.h"
#include "platform/foundation/random_source.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

/// The last item of an expression: nothing, an operator or a roll.
using VLCItem = std::variant<std::monostate, VLCOperator, VLCRoll>;

struct VLCCalculation {
  std::vector<VLCOperator> operators;
  std::vector<VLCRoll> rolls;

  VLCItem lastItem() const;
  bool endsInOperator() const { return !operators.empty() && operators.size() == rolls.size(); }
  /// The last operator, else the last roll, goes.
  void removeLast();
  /// The last roll, a plain number n, becomes n dice of the kind.
  void updateBaseTo(VLCDice dice);

  /// "2d6 + 3"; "2d6 +" while it ends in an operator.
  std::string equationText() const;
  /// Why the expression must not be rolled, in words for the user: a division by a term that can
  /// be 0 (a typed die without faces, a zero, no dice), or dice beyond the program's bounds. None
  /// when it may be rolled.
  std::optional<std::string> refusal() const;
  /// Rolls every term once; multiplication and division first, then left to right. None when
  /// there are no rolls, when it ends in an operator, or when it is refused.
  std::optional<VLCResult>
  evaluate(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
};

} // namespace velmora
