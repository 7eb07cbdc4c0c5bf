#pragma once

// A bonus to the spell save DC, given by a formula.

#include "framework/effects/vlse_spell_bonus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorin {

class VLSESpellSaveDC : public VLSESpellBonus {
public:
  explicit VLSESpellSaveDC(std::optional<std::int64_t> level)
      : VLSESpellBonus(level, {"This special effect gives you the following bonus to your spell save DC : ",
                               "Spell Save DC"}) {}

  /// Any number of these effects may stand together.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSESpellSaveDC>>& /*others*/) const {
    return {true, std::nullopt};
  }

  /// The labelled evaluation, captioned "Spell Save DC".
  VLSEModifier::Calculation
  spellSaveDCConstantsUsing(std::optional<std::int64_t> characterLevel,
                            std::optional<std::int64_t> parentLevel,
                            const std::optional<std::vector<std::int64_t>>& statModifiers,
                            std::optional<std::int64_t> profBonus, bool shouldRoll) const {
    return constantsUsing(characterLevel, parentLevel, statModifiers, profBonus, shouldRoll);
  }
};

} // namespace quorin
