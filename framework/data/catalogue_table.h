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

/// For each case of `Type` in declaration order, the keys that `keysOf` gives (an array of
/// texts), each prepared under `rule`. Catalogue finders that run over whole files keep these
/// once instead of preparing hundreds of texts per name.
template <typename Type, typename KeysOf>
auto preparedKeysInOrder(MatchRule rule, KeysOf keysOf) {
  using Keys = decltype(keysOf(Type::allCases().front()));
  std::vector<Keys> prepared;
  prepared.reserve(Type::allCases().size());
  for (const Type& candidate : Type::allCases()) {
    Keys keys = keysOf(candidate);
    for (std::string& key : keys)
      key = preparedForMatch(key, rule);
    prepared.push_back(std::move(keys));
  }
  return prepared;
}

/// The first case whose prepared keys hold `prepared`; the keys of one case are all tried before
/// the next case.
template <typename Type, typename Keys>
std::optional<Type> firstCaseWithPreparedKey(const std::vector<Keys>& keysInOrder,
                                             const std::string& prepared) {
  for (std::size_t position = 0; position < keysInOrder.size(); ++position) {
    for (const std::string& key : keysInOrder[position]) {
      if (key == prepared) return Type(static_cast<typename Type::Case>(position));
    }
  }
  return std::nullopt;
}

} // namespace quorin::catalogue
