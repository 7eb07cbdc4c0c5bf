#pragma once

// Base64 with the standard alphabet and "=" padding, as stored files carry bytes in text.

#include "platform/foundation/data.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::foundation {

std::string encodeBase64(const Data& bytes);
/// Reads padded standard Base64 only: a length that is not a multiple of four, a character outside
/// the alphabet (line breaks and blanks included), misplaced padding or stray bits in the last
/// character give nothing.
std::optional<Data> decodeBase64(std::string_view text);

} // namespace platform::foundation
