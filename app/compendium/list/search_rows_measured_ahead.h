#pragma once

// The texts of the rows each first letter would show, measured ahead on the event loop's idle turns.

#include "app/universal/forward.h"
#include "platform/graphics/geometry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The rows a search for `letter` shows first, at most `count` of them, once a search looked a part
/// further at a time has found them.
using FirstRowsOf = std::function<std::optional<UVLObjectList>(const std::string& letter, std::size_t count)>;

/// On the turns in which the event loop is idle, a slice of about a millisecond a turn: for each of `letters`
/// in turn (the likeliest first letters first), the `rows` rows `firstRows` gives, each set up in a spare
/// search row of `rowSize` and laid out there, so that their texts are broken into lines (and kept) before
/// that letter's frame needs them. Ends once `wanted` says no (the user typed or left), every
/// letter is done, or the kept lines fill half of what their cache holds. A row measured before (its
/// texts, at that width, in those fonts) is passed over while the lines it measured are still kept.
void measureSearchRowsAhead(std::vector<std::string> letters, std::size_t rows,
                            platform::graphics::Size rowSize, FirstRowsOf firstRows,
                            std::function<bool()> wanted);

/// How many rows these turns have set up and laid out so far.
std::size_t searchRowsMeasuredAhead();

} // namespace velmora
