#pragma once

// An increase of the character's hit point maximum, given by a formula.

#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEHitpoints : public VLSEProtocol {
public:
  // The formula (see VLSEModifier).
  std::optional<std::int64_t> i1;
  std::optional<double> d1;
  bool b2 = false;
  std::optional<double> d2;
  bool b3 = false;
  std::optional<double> d3;
  std::optional<std::int64_t> i4;
  bool b5 = false;
  std::optional<double> d5;
  bool b7 = false;
  std::vector<DnDStats> stats;
  std::vector<double> m1Arr;

  explicit VLSEHitpoints(std::optional<std::int64_t> level);

  void setShouldRoundUp(bool shouldRoundUp);
  /// A negative base changes nothing; otherwise base and multiplier (none included) are stored.
  void setBase(std::int64_t base, std::optional<double> multiplier);
  void setClassLevel(bool classLevel, std::optional<double> multiplier);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  void setCharacterLevel(bool characterLevel, std::optional<double> multiplier);
  /// A negative minimum is ignored.
  void setMinimum(std::int64_t minimum);
  /// Ignored unless both lists have the same count.
  void setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers);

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
