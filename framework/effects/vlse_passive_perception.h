#pragma once

// A flat bonus to passive perception, given by a formula.

#include "framework/effects/vlse_passive_score.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorin {

class VLSEPassivePerception : public VLSEPassiveScore {
public:
  explicit VLSEPassivePerception(std::optional<std::int64_t> level)
      : VLSEPassiveScore(
            level,
            {"This special effect gives a flat passive perception bonus of ",
             "You already have a special effect that gives you a flat bonus to your passive perception. "
             "Please try adjusting the special effects that you already have",
             "You already have a special effect that gives you a flat bonus to your passive perception at "
             "that level. Please try adjusting the special effects that you already have"}) {}

  /// One effect per feature, or one per level when levelled.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEPassivePerception>>& others) const {
    return isValidBeside({others.begin(), others.end()});
  }
};

} // namespace quorin
