#pragma once

// Checks every creator applies to what it takes in: the tags a template hands over and the entries
// of lists that are stored joined by a separator.

#include "app/universal/tags/uvl_tag.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The tags of a template without the mark of built-in content: a home-made copy is never stored
/// as built-in.
std::vector<UVLTag> templateTags(const std::vector<UVLTag>& tags);

/// Why `entry` cannot join a list stored joined by `separator` ("#####", "##", ", "): it holds the
/// separator and would come back split. None when it can.
std::optional<std::string> listEntryProblem(std::string_view entry, std::string_view separator);

} // namespace velmora
