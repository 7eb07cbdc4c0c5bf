#include "framework/support/match_rule.h"

#include "platform/foundation/text.h"

#include <algorithm>
#include <utility>

namespace quorin {

namespace foundation = platform::foundation;

namespace {

std::string preparedComposed(std::string_view text, MatchRule rule) {
  switch (rule) {
  case MatchRule::caseInsensitive:
    return foundation::lowercased(text);
  case MatchRule::trimmed:
    return foundation::lowercased(foundation::trimmingWhitespaceAndNewlines(text));
  case MatchRule::loose: {
    std::string withoutApostrophes = foundation::replacingOccurrences(text, "'", "");
    withoutApostrophes = foundation::replacingOccurrences(withoutApostrophes, "\u2019", "");
    return foundation::trimmingWhitespaceAndNewlines(foundation::lowercased(withoutApostrophes));
  }
  }
  return std::string(text); // unreachable: every rule is handled above
}

// The same preparation for plain ASCII text, which needs no normalising and maps case byte by
// byte; most names are such text, and look-ups prepare thousands of them. The trimmed rule trims
// the text before it is copied: the blanks are the same either case.
std::string preparedAscii(std::string_view text, MatchRule rule) {
  const auto lowered = [](char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
  };
  const auto isSpace = [](char character) {
    return foundation::isWhitespaceOrNewline(static_cast<char32_t>(character));
  };
  if (rule == MatchRule::loose) {
    std::string prepared;
    prepared.reserve(text.size());
    for (const char character : text)
      if (character != '\'') prepared.push_back(lowered(character));
    const auto first = std::ranges::find_if_not(prepared, isSpace);
    const auto last = std::find_if_not(prepared.rbegin(), prepared.rend(), isSpace).base();
    return first < last ? std::string(first, last) : std::string();
  }
  if (rule == MatchRule::trimmed) {
    const auto first = std::ranges::find_if_not(text, isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    text = first < last ? std::string_view(first, last) : std::string_view();
  }
  std::string prepared(text);
  std::ranges::transform(prepared, prepared.begin(), lowered);
  return prepared;
}

std::function<void(std::string_view)>& preparationWatch() {
  static std::function<void(std::string_view)> watch;
  return watch;
}

} // namespace

void testing::setPreparationWatch(std::function<void(std::string_view text)> watch) {
  preparationWatch() = std::move(watch);
}

// Names compare after NFC, so a name typed with a combining accent finds the precomposed one.
std::string preparedForMatch(std::string_view text, MatchRule rule) {
  if (preparationWatch()) preparationWatch()(text);
  if (foundation::isAscii(text)) return preparedAscii(text, rule);
  return preparedComposed(foundation::nfc(text), rule);
}

bool matchesKey(std::string_view key, std::string_view text, MatchRule rule) {
  return preparedForMatch(key, rule) == preparedForMatch(text, rule);
}

} // namespace quorin
