#pragma once

// A bonus to the spell attack bonus, given by a formula.

#include "framework/effects/vlse_spell_bonus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorin {

class VLSESpellAttackBonus : public VLSESpellBonus {
public:
  explicit VLSESpellAttackBonus(std::optional<std::int64_t> level)
      : VLSESpellBonus(level,
                       {"This special effect gives you the following bonus to your spell attack rolls: ",
                        "Spell Attack Bonus"}) {}

  /// Any number of these effects may stand together.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSESpellAttackBonus>>& /*others*/) const {
    return {true, std::nullopt};
  }

  /// The labelled evaluation, captioned "Spell Attack Bonus".
  VLSEModifier::Calculation
  spellAttackConstantsUsing(std::optional<std::int64_t> characterLevel,
                            std::optional<std::int64_t> parentLevel,
                            const std::optional<std::vector<std::int64_t>>& statModifiers,
                            std::optional<std::int64_t> profBonus, bool shouldRoll) const {
    return constantsUsing(characterLevel, parentLevel, statModifiers, profBonus, shouldRoll);
  }
};

} // namespace quorin
