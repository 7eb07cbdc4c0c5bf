#pragma once

// Uses of a feature (charges): a formula or unlimited, with the rest after which they come back.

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

class VLSECharges : public VLSEProtocol, public VLSEFormula {
public:
  // What this formula adds to the shared one: the base multiplier and the proficiency term.
  std::optional<double> d1;
  /// When the charges come back: 0 after a short or long rest, 1 after a long rest, 2 not at all
  /// or under special circumstances, 3 at the next dawn; any other value says nothing.
  std::optional<std::int64_t> i5;
  bool b6 = false;
  std::optional<double> d6;
  bool isUnlimited = false;

  explicit VLSECharges(std::optional<std::int64_t> level);

  /// A negative base changes nothing; a multiplier of 0 or none keeps the old one.
  void setBase(std::int64_t base, std::optional<double> multiplier);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  /// Stored without a check.
  void setRestingIndex(std::int64_t restingIndex);
  void unlimited();

  /// "This special effect grants you 2 charge(s) @ level 1" and the reset sentence.
  std::string readable() const override;
  /// One charges effect per feature, or one per level when levelled.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSECharges>>& others) const;

  /// The number of charges; none when unlimited.
  std::optional<std::int64_t>
  getMaximumChargesFrom(std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
                        const std::optional<std::vector<std::int64_t>>& statModifiers,
                        std::optional<std::int64_t> proficiencyBonus) const;

private:
  VLSEModifier modifier() const;
};

} // namespace quorin
