#pragma once

#include <cstdint>

namespace vlo {

/// Which area of its page a pane fills: the padded area or the full-size one.
enum class VLOPaneConstraintOptions : std::uint8_t { padded, full };

} // namespace vlo
