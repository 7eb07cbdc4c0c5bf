#pragma once

// Small text, list and number helpers shared by the rules vocabulary and the content
// models. In this file "white space" is blanks and tabs (no line breaks) and "trimmed" removes
// white space and line breaks at both ends; characters are grapheme clusters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// The line break of the rules texts and of the texts made from them.
inline constexpr std::string_view kTextLineBreak = "\r\n";

/// Display words of a camel-case key: a blank before every upper-case letter, then word
/// capitalisation ("savingThrows" → "Saving Throws", "HP" → " H P").
std::string readableFromKey(std::string_view key);
/// True when the text holds nothing but blanks and tabs.
bool isBlank(std::string_view text);
/// True when the text holds nothing but white space and line breaks.
bool isBlankOrLineBreaks(std::string_view text);
/// The text itself (untrimmed), or `fallback` when the trimmed text is empty.
std::string nonBlank(std::string_view text, std::string_view fallback);
/// The pieces between separators; a single blank piece gives the empty list.
std::vector<std::string> nonBlankComponents(std::string_view text, std::string_view separator);
/// Search words of a display name: the pieces between blanks, lower-cased, empty pieces dropped;
/// a name without a blank is its one word, as it stands ("Rage", but "danger", "sense").
std::vector<std::string> keywordsFromName(std::string_view name);
/// True when one text begins with the other after lower-casing and trimming; blank never matches.
bool fuzzyMatch(std::string_view lhs, std::string_view rhs);
/// Characters [fromOffset, toOffset); none when an offset lies beyond the end.
std::optional<std::string> substring(std::string_view text, std::int64_t fromOffset, std::int64_t toOffset);

/// A name that came from outside (a file) as a message names it: its first 60 characters and "…"
/// when it is longer, so that no name of any length fills the message.
std::string nameInMessage(std::string_view name);

/// The pieces between commas, each trimmed; empty pieces stay, a lone blank piece does not.
std::vector<std::string> commaList(std::string_view text);
/// "1. a", "2. b", ... joined by `separator`.
std::string numberedText(const std::vector<std::string>& items, std::string_view separator);
/// Items joined by `separator`; empty items at the start leave no separator behind.
std::string joinedText(const std::vector<std::string>& items, std::string_view separator);
std::string joinedWithCommas(const std::vector<std::string>& items);
/// "a", "a <conjunction> b", "a, b, <conjunction> c".
std::string listed(const std::vector<std::string>& items, std::string_view conjunction);
/// "a", "a and b", "a, b, and c".
std::string listedWithAnd(const std::vector<std::string>& items);

/// A count with its thousands set apart by commas: "2,990".
std::string countText(std::size_t count);

/// "+N" for 0 and above, "-N" below.
std::string signedText(std::int64_t value);

} // namespace quorin
