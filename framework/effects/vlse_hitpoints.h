#pragma once

// An increase of the character's hit point maximum, given by a formula.

#include "framework/effects/vlse_formula.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEHitpoints : public VLSEProtocol, public VLSEFormula {
public:
  // What this formula adds to the shared one.
  std::optional<double> d1;
  bool b5 = false;
  std::optional<double> d5;

  explicit VLSEHitpoints(std::optional<std::int64_t> level);

  /// A negative base changes nothing; otherwise base and multiplier (none included) are stored.
  void setBase(std::int64_t base, std::optional<double> multiplier);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);

  /// "This special effect increases your total hitpoints by CHARACTER LEVEL @ level 3".
  std::string readable() const override;
  /// One hit point effect per feature, or one per level when levelled.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEHitpoints>>& others) const;

  std::optional<std::int64_t>
  getBonusHitpointsFrom(std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
                        const std::optional<std::vector<std::int64_t>>& statModifiers,
                        std::optional<std::int64_t> proficiencyBonus) const;

private:
  VLSEModifier modifier() const;
};

} // namespace quorin
