#pragma once

// Helpers shared by the built-in catalogues. Each catalogue keeps one constant row per case, in
// declaration order and indexed by its `Case`, whose first field is the raw value; the rows and
// the enumerators are generated together from one data file (tools/generate_catalogues.py).

#include "framework/support/match_rule.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorin::catalogue {

/// The display name of a row: its fixed text, or `readableFromKey` of the raw value when the row
/// has none.
std::string displayName(std::string_view rawValue, std::string_view fixedName);

/// The first of `cases` (in order) for which any of the keys, tried in the order given, matches
/// `text` under `rule`; none for no text or no match. The keys of one case are all tried before
/// the next case.
template <typename Type, typename... KeyOf>
std::optional<Type> firstMatchOfAny(const std::vector<Type>& cases, const std::optional<std::string>& text,
                                    MatchRule rule, KeyOf... keysOf) {
  if (!text) return std::nullopt;
  const std::string prepared = preparedForMatch(*text, rule);
  for (const Type& candidate : cases) {
    if (((preparedForMatch(keysOf(candidate), rule) == prepared) || ...)) return candidate;
  }
  return std::nullopt;
}

/// Each key that `keysOf` gives a case of `Type` (an array of texts), prepared under `rule`, and the
/// position of the first case in declaration order that has it. Catalogue finders that run over
/// whole files keep this once instead of preparing hundreds of texts per name, and find a name
/// without walking every case.
template <typename Type, typename KeysOf>
std::unordered_map<std::string, std::size_t> firstCasesByPreparedKey(MatchRule rule, KeysOf keysOf) {
  std::unordered_map<std::string, std::size_t> firstCases;
  const auto& cases = Type::allCases();
  for (std::size_t position = 0; position < cases.size(); ++position)
    for (const std::string& key : keysOf(cases[position]))
      firstCases.emplace(preparedForMatch(key, rule), position); // an earlier case keeps its key
  return firstCases;
}

/// The first case whose prepared keys hold `prepared`.
template <typename Type>
std::optional<Type> firstCaseWithPreparedKey(const std::unordered_map<std::string, std::size_t>& firstCases,
                                             const std::string& prepared) {
  const auto found = firstCases.find(prepared);
  if (found == firstCases.end()) return std::nullopt;
  return Type(static_cast<typename Type::Case>(found->second));
}

} // namespace quorin::catalogue
