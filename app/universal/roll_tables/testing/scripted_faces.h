#pragma once

// A random source that gives the listed faces in order on any die of up to 1000 faces that
// divides 27,720,000 (d2 to d12, d20, d100, d1000 …), then 1s.

#include "platform/foundation/random_source.h"

#include <cstdint>
#include <deque>

namespace velmora::testing {

class ScriptedFaces final : public platform::foundation::RandomSource {
public:
  explicit ScriptedFaces(std::deque<std::int64_t> faces) : faces_(std::move(faces)) {}

  std::uint64_t nextBits() override {
    ++draws;
    std::int64_t face = 1;
    if (!faces_.empty()) {
      face = faces_.front();
      faces_.pop_front();
    }
    return kMultiple + static_cast<std::uint64_t>(face - 1);
  }
  std::int64_t draws = 0;

private:
  // A multiple of every face count named above, far above what the unbiased draw throws away.
  static constexpr std::uint64_t kMultiple = 27'720'000;
  std::deque<std::int64_t> faces_;
};

} // namespace velmora::testing
