#pragma once

// Uses of a feature (charges): a formula or unlimited, with the rest after which they come back.

#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSECharges : public VLSEProtocol {
public:
  // The formula (see VLSEModifier): base with multiplier, character level, class level, minimum,
  // proficiency bonus, round up, ability modifiers.
  std::optional<std::int64_t> i1;
  std::optional<double> d1;
  bool b2 = false;
  std::optional<double> d2;
  bool b3 = false;
  std::optional<double> d3;
  std::optional<std::int64_t> i4;
  /// When the charges come back: 0 after a short or long rest, 1 after a long rest, 2 not at all
  /// or under special circumstances, 3 at the next dawn; any other value says nothing.
  std::optional<std::int64_t> i5;
  bool b6 = false;
  std::optional<double> d6;
  bool b7 = false;
  std::vector<DnDStats> stats;
  std::vector<double> m1Arr;
  bool isUnlimited = false;

  explicit VLSECharges(std::optional<std::int64_t> level);

  /// A negative base changes nothing; a multiplier of 0 or none keeps the old one.
  void setBase(std::int64_t base, std::optional<double> multiplier);
  void setClassLevel(bool classLevel, std::optional<double> multiplier);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  void setCharacterLevel(bool characterLevel, std::optional<double> multiplier);
  /// A negative minimum is ignored.
  void setMinimum(std::int64_t minimum);
  void setShouldRoundUp(bool shouldRoundUp);
  /// Ignored unless both lists have the same count.
  void setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers);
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
