#pragma once

// A random source for quick-roll tests: hands out the given die faces in order on the standard
// dice (d2 to d20 and d100), then ones.

#include "platform/foundation/random_source.h"

#include <cstdint>
#include <deque>

namespace velmora::testing {

class ScriptedFaces final : public platform::foundation::RandomSource {
public:
  explicit ScriptedFaces(std::deque<std::uint64_t> faces) : faces_(std::move(faces)) {}

  std::uint64_t nextBits() override {
    ++draws;
    if (faces_.empty()) return kSpan;
    const std::uint64_t face = faces_.front();
    faces_.pop_front();
    return kSpan + face - 1;
  }

  std::int64_t draws = 0;

private:
  // A multiple of every standard face count, far above the draws the unbiased reduction refuses.
  static constexpr std::uint64_t kSpan = 600'000'000;
  std::deque<std::uint64_t> faces_;
};

} // namespace velmora::testing
