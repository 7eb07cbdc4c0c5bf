#pragma once

// The pieces of a text between its separators, as views into it: a text of many lines (a large
// batch's summary holds one per record) is read without a copy of each line.

#include <string_view>
#include <vector>

namespace platform::foundation {

/// The pieces of `split(text, separator)`, as views into `text`: empty pieces are kept; an empty
/// separator gives the whole text.
std::vector<std::string_view> splitViews(std::string_view text, std::string_view separator);

} // namespace platform::foundation
