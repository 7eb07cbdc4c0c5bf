#pragma once

// The outcome of rolling one term or a whole calculator expression.

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct VLCResult {
  std::int64_t value = 0;
  /// The dice as rolled: "4", "(3 + 5 + 1)", "(3 + 5) x 2 + 4".
  std::string readable;
  std::optional<std::int64_t> max;
};

} // namespace velmora
