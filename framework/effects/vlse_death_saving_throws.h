#pragma once

// A bonus, advantage or disadvantage on death saving throws.

#include "framework/effects/vlse_special_saving_throw.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorin {

class VLSEDeathSavingThrows : public VLSESpecialSavingThrow {
public:
  explicit VLSEDeathSavingThrows(DnDSpecialEffectType type)
      : VLSESpecialSavingThrow(type,
                               {" on death saving throw dice checks", " to death saving throws",
                                " on your death saving throw checks", " to your death saving throw checks",
                                "error - death saving throw special effect"}) {}

  static std::shared_ptr<VLSEDeathSavingThrows> bonus(std::int64_t bonus, std::optional<std::int64_t> level) {
    return madeWithBonus<VLSEDeathSavingThrows>(bonus, level);
  }
  /// `advantage` when true, `disadvantage` when false.
  static std::shared_ptr<VLSEDeathSavingThrows> isAdvantage(bool isAdvantage,
                                                            std::optional<std::int64_t> level) {
    return madeWithRoll<VLSEDeathSavingThrows>(isAdvantage, level);
  }

  /// One flat bonus per level, and one advantage or disadvantage in all.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEDeathSavingThrows>>& others) const {
    return isValidBeside({others.begin(), others.end()});
  }
};

} // namespace quorin
