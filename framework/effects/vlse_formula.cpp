/*
 * Hands the shared formula's fields by reference to the functions in namespace formula, which
 * decide whether they change.
 */
#include "framework/effects/vlse_formula.h"

#include "framework/effects/vlse_formula_setters.h"

namespace quorin {

void VLSEFormula::setShouldRoundUp(bool shouldRoundUp) {
  b7 = shouldRoundUp;
}

void VLSEFormula::setClassLevel(bool classLevel, std::optional<double> multiplier) {
  // Switching the term off also clears d3, so a later call that switches it on must pass the
  // multiplier again.
  formula::setTerm(b3, d3, classLevel, multiplier);
}

void VLSEFormula::setCharacterLevel(bool characterLevel, std::optional<double> multiplier) {
  formula::setTerm(b2, d2, characterLevel, multiplier);
}

void VLSEFormula::setMinimum(std::int64_t minimum) {
  formula::setMinimumIfNotNegative(i4, minimum);
}

void VLSEFormula::setModifiers(const std::vector<DnDStats>& modifiers,
                               const std::vector<double>& multipliers) {
  formula::setModifiers(stats, m1Arr, modifiers, multipliers);
}

} // namespace quorin
