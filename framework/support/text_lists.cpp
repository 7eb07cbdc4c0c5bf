/*
 * Splits stored texts into lists, strips punctuation and makes small list edits. Every function
 * returns a new value and leaves its input alone, so there is no shared state and no order of
 * calls. Splitting, trimming and parsing come from the foundation library, while the wording of
 * keys and "or" lists is left to text_helpers.h.
 */
#include "framework/support/text_lists.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <initializer_list>

namespace quorin {

namespace foundation = platform::foundation;

namespace {

// The text with every occurrence of each of `removed` taken out. UTF-8 never matches a character
// inside another one, so byte-wise replacement removes whole characters only.
std::string without(std::string_view text, std::initializer_list<std::string_view> removed) {
  std::string kept(text);
  // Each pass works on the result of the one before. The callers pass single characters, so the
  // order of the targets does not change the outcome.
  for (std::string_view target : removed)
    kept = foundation::replacingOccurrences(kept, target, "");
  return kept;
}

} // namespace

// The trim removes the blank that a leading capital produces: "AC" first becomes " A C", then "A
// C".
std::string camelCaseToWords(std::string_view key) {
  return foundation::trimmingWhitespaceAndNewlines(readableFromKey(key));
}

bool isNilOrBlank(const std::optional<std::string>& text) {
  return !text || foundation::trimmingWhitespaceAndNewlines(*text).empty();
}

std::vector<std::string> storedList(std::string_view text) {
  std::vector<std::string> pieces = foundation::split(text, "##");
  // A lone empty piece means that nothing was stored. "a##" has two pieces and keeps its empty
  // one.
  if (pieces.size() == 1 && pieces.front().empty()) return {};
  return pieces;
}

std::vector<std::int64_t> intList(std::string_view text) {
  std::vector<std::int64_t> numbers;
  for (const std::string& piece : foundation::split(text, ",")) {
    // This check comes before the trim, so "1,,2" skips the gap, while the blank in "1, ,2"
    // reaches the parser, fails and empties the whole list.
    if (piece.empty()) continue;
    const std::optional<std::int64_t> number =
        foundation::parseInteger(foundation::trimmingWhitespaceAndNewlines(piece));
    // Numbers already read are dropped too: "1,x" gives no numbers, not {1}. The caller cannot
    // tell this from an empty text.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

std::string strippingPunctuation(std::string_view text) {
  return without(text, {"'", "\u2019", "(", ")", ":", "/"});
}

// Unlike `strippingPunctuation`, this keeps slashes. Marks are removed, not replaced by a blank,
// so "a-b" becomes "ab".
std::string strippingListPunctuation(std::string_view text) {
  return without(text, {"'", "\u2019", ",", "(", ")", "-", ":", "."});
}

std::string joinedWithOr(const std::vector<std::string>& items) {
  return listed(items, "or");
}

std::vector<std::string> prefixed(const std::vector<std::string>& items, std::string_view prefix) {
  std::vector<std::string> result;
  for (const std::string& item : items)
    result.push_back(std::string(prefix) + item);
  return result;
}

std::vector<std::string> suffixed(const std::vector<std::string>& items, std::string_view suffix) {
  std::vector<std::string> result;
  for (const std::string& item : items)
    result.push_back(item + std::string(suffix));
  return result;
}

// Drops every copy of an unwanted item and keeps the order of the rest. Each item searches
// `unwanted` from the start, which suits short lists.
std::vector<std::string> removing(const std::vector<std::string>& items,
                                  const std::vector<std::string>& unwanted) {
  std::vector<std::string> kept;
  for (const std::string& item : items)
    if (std::find(unwanted.begin(), unwanted.end(), item) == unwanted.end()) kept.push_back(item);
  return kept;
}

std::vector<std::string> repeated(std::string_view text, std::int64_t count) {
  // This has to come before the cast: -2 as a `size_t` would be an enormous count.
  if (count <= 0) return {};
  return std::vector<std::string>(static_cast<std::size_t>(count), std::string(text));
}

} // namespace quorin
