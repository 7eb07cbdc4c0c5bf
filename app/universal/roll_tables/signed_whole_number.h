#pragma once

// Whole numbers typed into roll tables: an optional "+" or "-" and ASCII digits, nothing else.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

/// None for anything but a sign and digits within the signed 64-bit range ("+-5", "5 ", "0x5").
std::optional<std::int64_t> signedWholeNumber(std::string_view text);

} // namespace velmora
