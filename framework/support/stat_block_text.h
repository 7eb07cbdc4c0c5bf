#pragma once

// Literal text steps shared by the stat-block parsers of monsters: every match is exact in letter
// case and byte for byte, as the stat-block wording is.

#include <string>
#include <string_view>

namespace quorin::stat_block_text {

bool contains(std::string_view text, std::string_view part);
/// `text` without any occurrence of `target`.
std::string removingAll(std::string_view text, std::string_view target);
/// `text` without the first occurrence of `target`; unchanged when it does not occur or is empty.
std::string removingFirst(std::string_view text, std::string_view target);
/// What stands before the first `separator`; the whole text when there is none.
std::string textBefore(std::string_view text, std::string_view separator);
/// Without white space and line breaks at both ends.
std::string trimmed(std::string_view text);

} // namespace quorin::stat_block_text
