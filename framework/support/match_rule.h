#pragma once

// The three ways the rules enumerations compare a key with a text when parsing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

enum class MatchRule {
  /// Both lower-cased.
  caseInsensitive,
  /// White space and line breaks removed at both ends, then lower-cased.
  trimmed,
  /// Apostrophes (U+0027, U+2019) removed, lower-cased, then trimmed.
  loose,
};

/// `text` prepared for an exact comparison under `rule`.
std::string preparedForMatch(std::string_view text, MatchRule rule);

namespace testing {
/// Called with each text `preparedForMatch` prepares, for tests that count the work of a look-up;
/// an empty watch unwatches. Main thread only.
void setPreparationWatch(std::function<void(std::string_view text)> watch);
} // namespace testing

/// True when `key` and `text` are equal once both are prepared under `rule`.
bool matchesKey(std::string_view key, std::string_view text, MatchRule rule);

/// The first of `cases` (in order) one of whose keys, given by `keysOf` and tried in that order
/// for each case before the next case, matches `text`; none for no text or no match.
template <typename Case, typename... KeysOf>
std::optional<Case> firstMatch(const std::vector<Case>& cases, const std::optional<std::string>& text,
                               MatchRule rule, KeysOf... keysOf) {
  if (!text) return std::nullopt;
  const std::string prepared = preparedForMatch(*text, rule);
  for (const Case& candidate : cases) {
    if (((preparedForMatch(keysOf(candidate), rule) == prepared) || ...)) return candidate;
  }
  return std::nullopt;
}

} // namespace quorin
