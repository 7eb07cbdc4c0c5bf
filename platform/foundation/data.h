#pragma once

#include <cstdint>
#include <vector>

namespace platform::foundation {

/// Bytes: images, documents, stored blobs.
using Data = std::vector<std::uint8_t>;

} // namespace platform::foundation
