#pragma once

// More text and list helpers that screens across the program share: stored list texts, number
// lists, punctuation stripping before names are compared, and small list edits. "Trimmed" removes
// white space and line breaks at both ends, as in text_helpers.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// `readableFromKey` trimmed: "hitDice" → "Hit Dice", "AC" → "A C".
std::string camelCaseToWords(std::string_view key);
/// True for no text, or one that is empty once trimmed.
bool isNilOrBlank(const std::optional<std::string>& text);

/// A stored list: the pieces between "##"; a single piece is dropped only when it is empty.
std::vector<std::string> storedList(std::string_view text);
/// Whole numbers between commas, each piece trimmed, empty pieces skipped; the empty list as soon
/// as one piece is blank or not a base-10 number that fits 64 bits.
std::vector<std::int64_t> intList(std::string_view text);

/// Without apostrophes (' and ’), parentheses, colons and slashes: how names are compared. Not a
/// file-name cleaner: a name that becomes a file goes through `safeFileName` too.
std::string strippingPunctuation(std::string_view text);
/// Without apostrophes (' and ’), commas, parentheses, hyphens, colons and full stops.
std::string strippingListPunctuation(std::string_view text);

/// "a", "a or b", "a, b, or c".
std::string joinedWithOr(const std::vector<std::string>& items);
std::vector<std::string> prefixed(const std::vector<std::string>& items, std::string_view prefix);
std::vector<std::string> suffixed(const std::vector<std::string>& items, std::string_view suffix);
/// The items equal to none of `unwanted`.
std::vector<std::string> removing(const std::vector<std::string>& items,
                                  const std::vector<std::string>& unwanted);
/// `count` copies of the text; none for a count of 0 or less.
std::vector<std::string> repeated(std::string_view text, std::int64_t count);

} // namespace quorin
