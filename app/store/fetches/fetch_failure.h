#pragma once

// A failed fetch writes the program's own line and then what the store said, so that the console
// tells a locked file from a damaged one.

#include "platform/foundation/expected.h"
#include "platform/foundation/log.h"

#include <string>
#include <string_view>

namespace velmora {

inline void logFetchFailure(std::string_view line, const platform::foundation::Error& error) {
  platform::foundation::log(line);
  platform::foundation::log("  " + error.message);
}

} // namespace velmora
