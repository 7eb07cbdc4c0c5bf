#pragma once

// A quick reading of a content file's JSON, for the files that are plainly well formed: the
// general reader checks a file event by event and builds its tree again on a second reading, one
// character at a time, which is most of what reading a large batch costs. This one first runs
// through the bytes counting what the tree would cost and how deep it nests, then builds it; it
// gives up on anything it does not take as the general reader would (a syntax error, a key twice,
// a number it cannot read exactly, a bound met), and the general reader then reads the file and
// tells why, so that what a file reads as or why it is refused does not depend on which reading ran.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora::record {

/// The tree the general reader would build from `bytes`, values and kinds of number alike; none
/// when the bytes are not JSON it takes here: their tree would cost more than `mostTreeBytes`, or
/// nest deeper than the nesting bounds, or they hold a key twice in one object, anything but JSON
/// text, a byte-order mark, or a number it cannot read exactly. Nothing is built for a file that is
/// too deep or too large.
std::optional<nlohmann::json> quickJsonTree(std::string_view bytes, std::size_t mostTreeBytes);

} // namespace velmora::record
