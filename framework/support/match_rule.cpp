#include "framework/support/match_rule.h"

#include "platform/foundation/text.h"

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

} // namespace

// Names compare after NFC, so a name typed with a combining accent finds the precomposed one.
std::string preparedForMatch(std::string_view text, MatchRule rule) {
  return preparedComposed(foundation::nfc(text), rule);
}

bool matchesKey(std::string_view key, std::string_view text, MatchRule rule) {
  return preparedForMatch(key, rule) == preparedForMatch(text, rule);
}

} // namespace quorin
