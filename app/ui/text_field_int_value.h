#pragma once

// Whole numbers typed into a text field.

#include <cstdint>
#include <optional>

namespace platform::ui {
class TextField;
}

namespace velmora {

/// The field's text, trimmed of white space and line breaks, read as a base-10 whole number with
/// an optional sign; none when it is empty, holds anything else or does not fit 64 bits.
std::optional<std::int64_t> intValue(const platform::ui::TextField& field);

} // namespace velmora
