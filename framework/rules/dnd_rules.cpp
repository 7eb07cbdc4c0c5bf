/*
 * Serves the rules glossary from a generated row table indexed by case. Name, text and keywords of
 * an entry all derive from its row, and the free-text lookup walks the cases in declaration order.
 */
#include "framework/rules/dnd_rules.h"

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct RuleRow {
  std::string_view rawValue;
  /// Empty when the display name is the readable key.
  std::string_view fixedProper;
  std::string_view content;
};

// Indexed by DnDRules::Case; written by tools/generate_glossary.py.
#include "framework/rules/dnd_rules_texts.inc"

// The last case has value 140, so 140 + 1 = 141 rows are required. A case added after it must
// replace it here.
static_assert(kRuleRows.size() == static_cast<std::size_t>(DnDRules::planesOfExistance) + 1,
              "one row per case");

} // namespace

const DnDRules::Index& DnDRules::caseIndex() {
  static const Index index(kRuleRows);
  return index;
}

std::string DnDRules::proper() const {
  return displayName();
}

std::string DnDRules::content() const {
  return std::string(caseRow(kRuleRows, *this).content);
}

std::vector<std::string> DnDRules::keywords() const {
  return keywordsFromName(proper());
}

std::vector<std::string> DnDRules::actions::names() const {
  std::vector<std::string> names = allDisplayNames();
  std::stable_sort(names.begin(), names.end(), platform::foundation::NfcLess());
  return names;
}

std::optional<DnDRules> DnDRules::actions::getRuleFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  // Both sides go through the same preparation. Key and name are both tried because "levelup" fits
  // only the key levelUp and "level up" only the name "Level Up".
  const std::string text = preparedForMatch(*string, MatchRule::caseInsensitive);
  for (DnDRules rule : allCases()) {
    if (preparedForMatch(rule.rawValue(), MatchRule::caseInsensitive) == text ||
        preparedForMatch(rule.proper(), MatchRule::caseInsensitive) == text) {
      return rule;
    }
  }
  return std::nullopt;
}

const std::vector<DnDRules>& DnDRules::constants::all() {
  return allCases();
}

} // namespace quorin
