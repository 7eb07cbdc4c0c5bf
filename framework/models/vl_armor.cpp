/*
 * Composes the two card texts of an armour record from its flags and optional numbers. Both are
 * worked out afresh on each call, and a flag whose number is absent is passed over.
 */
#include "framework/models/vl_armor.h"

#include "framework/support/text_helpers.h"

namespace quorin {

std::string VLArmor::readableProperties() const {
  std::string text;
  if (hasStealthDisadvantage)
    text = "Stealth Disadvantage : This armor has disadvantage on stealth skill checks.";
  if (hasStrengthRequirement && strengthRequirement) {
    if (!text.empty()) text += "\r\n\r\n";
    text += "Strength Requirement : This armor requires " + std::to_string(*strengthRequirement) +
            " Strength to wield";
  }
  return text.empty() ? "No properties" : text;
}

std::string VLArmor::armorClassString() const {
  if (baseAC) {
    const std::string base = std::to_string(*baseAC);
    if (!hasDexModBonus) return base;
    // The limit is looked at only once the bonus is known to apply.
    return base + (hasDexModLimit ? " + Dex Mod (Max +2)" : " + Dex Mod");
  }
  if (bonusAC) return signedText(*bonusAC);
  return "None";
}

} // namespace quorin
