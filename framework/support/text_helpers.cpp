#include "framework/support/text_helpers.h"

#include <algorithm>

#include "platform/foundation/text.h"

namespace quorin {

namespace foundation = platform::foundation;

namespace {

// A character that lower-casing changes and upper-casing leaves as it is.
bool isUppercaseLetter(const std::string& character) {
  return foundation::lowercased(character) != character && foundation::uppercased(character) == character;
}

// A character that is never white space: a text holding one is not blank, and trimming a long
// text that is not plain ASCII would read all of it to say so.
bool holdsPrintableAscii(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c > ' ' && c < '\x7f'; });
}

} // namespace

std::string readableFromKey(std::string_view key) {
  std::string spaced;
  // Keys are plain ASCII nearly always, and there a character is a byte and only A to Z are
  // upper-case letters; names of every list are made this way, so that case skips the splitting.
  if (std::ranges::all_of(key, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    for (const char c : key) {
      if (c >= 'A' && c <= 'Z') spaced += ' ';
      spaced += c;
    }
    return foundation::capitalized(spaced);
  }
  for (const std::string& character : foundation::characters(key)) {
    if (isUppercaseLetter(character)) spaced += ' ';
    spaced += character;
  }
  return foundation::capitalized(spaced);
}

bool isBlank(std::string_view text) {
  return !holdsPrintableAscii(text) && foundation::trimmingWhitespace(text).empty();
}

bool isBlankOrLineBreaks(std::string_view text) {
  return !holdsPrintableAscii(text) && foundation::trimmingWhitespaceAndNewlines(text).empty();
}

std::string nonBlank(std::string_view text, std::string_view fallback) {
  return std::string(isBlankOrLineBreaks(text) ? fallback : text);
}

std::vector<std::string> nonBlankComponents(std::string_view text, std::string_view separator) {
  // An empty separator splits nothing: the whole text is the one piece.
  std::vector<std::string> pieces =
      separator.empty() ? std::vector<std::string>{std::string(text)} : foundation::split(text, separator);
  if (pieces.size() == 1 && isBlank(pieces.front())) return {};
  return pieces;
}

std::vector<std::string> keywordsFromName(std::string_view name) {
  if (name.find(' ') == std::string_view::npos) return {std::string(name)};
  std::vector<std::string> words;
  for (const std::string& piece : foundation::split(name, " ")) {
    if (!piece.empty()) words.push_back(foundation::lowercased(piece));
  }
  return words;
}

bool fuzzyMatch(std::string_view lhs, std::string_view rhs) {
  const auto left =
      foundation::characters(foundation::trimmingWhitespaceAndNewlines(foundation::lowercased(lhs)));
  const auto right =
      foundation::characters(foundation::trimmingWhitespaceAndNewlines(foundation::lowercased(rhs)));
  const std::size_t shorter = std::min(left.size(), right.size());
  if (shorter == 0) return false;
  return std::equal(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(shorter), right.begin());
}

std::optional<std::string> substring(std::string_view text, std::int64_t fromOffset, std::int64_t toOffset) {
  const auto characters = foundation::characters(text);
  const auto count = static_cast<std::int64_t>(characters.size());
  // Offsets before the start or an end before the start name no characters either.
  if (fromOffset < 0 || toOffset < fromOffset || toOffset > count) return std::nullopt;
  std::string result;
  for (std::int64_t i = fromOffset; i < toOffset; ++i)
    result += characters[static_cast<std::size_t>(i)];
  return result;
}

std::string nameInMessage(std::string_view name) {
  constexpr std::size_t kShownCharacters = 60;
  return foundation::abbreviated(name, kShownCharacters);
}

std::vector<std::string> commaList(std::string_view text) {
  std::vector<std::string> items;
  for (const std::string& piece : nonBlankComponents(text, ","))
    items.push_back(foundation::trimmingWhitespaceAndNewlines(piece));
  return items;
}

std::string numberedText(const std::vector<std::string>& items, std::string_view separator) {
  std::vector<std::string> numbered;
  for (std::size_t position = 0; position < items.size(); ++position)
    numbered.push_back(std::to_string(position + 1) + ". " + items[position]);
  return joinedText(numbered, separator);
}

std::string joinedText(const std::vector<std::string>& items, std::string_view separator) {
  std::string joined;
  for (const std::string& item : items) {
    if (!joined.empty()) joined += separator;
    joined += item;
  }
  return joined;
}

std::string joinedWithCommas(const std::vector<std::string>& items) {
  return joinedText(items, ", ");
}

std::string listed(const std::vector<std::string>& items, std::string_view conjunction) {
  if (items.empty()) return {};
  const std::string spaced = " " + std::string(conjunction) + " ";
  if (items.size() <= 2) return joinedText(items, spaced);
  const std::vector<std::string> allButLast(items.begin(), items.end() - 1);
  return joinedText(allButLast, ", ") + "," + spaced + items.back();
}

std::string listedWithAnd(const std::vector<std::string>& items) {
  return listed(items, "and");
}

std::string countText(std::size_t count) {
  std::string digits = std::to_string(count);
  for (auto position = static_cast<std::ptrdiff_t>(digits.size()) - 3; position > 0; position -= 3)
    digits.insert(static_cast<std::size_t>(position), ",");
  return digits;
}

std::string signedText(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return value >= 0 ? "+" + digits : digits;
}

} // namespace quorin
