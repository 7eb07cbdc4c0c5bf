#pragma once

// A random source that rolls the given faces, in order, on dice of `faces` sides.

#include <cstdint>
#include <vector>

#include "platform/foundation/random_source.h"

namespace vlo::testing {

class ScriptedDice final : public platform::foundation::RandomSource {
public:
  ScriptedDice(std::int64_t faces, std::vector<std::int64_t> rolls)
      : faces_(faces), rolls_(std::move(rolls)) {}

  // Far above the draws the unbiased reduction throws away, and `face - 1` modulo `faces`.
  std::uint64_t nextBits() override {
    const std::int64_t face = next_ < rolls_.size() ? rolls_[next_++] : 1;
    return static_cast<std::uint64_t>(faces_ * 1000 + face - 1);
  }
  std::size_t drawn() const { return next_; }

private:
  std::int64_t faces_;
  std::vector<std::int64_t> rolls_;
  std::size_t next_ = 0;
};

} // namespace vlo::testing
