/*
 * Turns languages into display names and text back into languages, working from a row table that
 * is indexed by case. The same rows carry the positions from which the standard list is sorted.
 */
#include "framework/data/languages/dnd_languages.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct LanguageRow {
  std::string_view rawValue;
  /// Position in `constants::standard()`; -1 for the choice markers.
  int standardPosition;
  /// Empty when the display name is the capitalised raw value.
  std::string_view fixedProper;
};

// Indexed by DnDLanguages::Case.
constexpr auto kLanguageRows = std::to_array<LanguageRow>({
#include "framework/data/languages/dnd_languages_rows.inc"
});
// Relies on anyTwoChoices being the last case; a case declared after it needs this line changed
// too.
static_assert(kLanguageRows.size() == static_cast<std::size_t>(DnDLanguages::anyTwoChoices) + 1,
              "one row per case");

// Keeps the order and any duplicates of the input.
std::vector<std::string> languageNamesOf(const std::vector<DnDLanguages>& languages) {
  std::vector<std::string> names;
  for (DnDLanguages language : languages)
    names.push_back(language.proper());
  return names;
}

} // namespace

const DnDLanguages::Index& DnDLanguages::caseIndex() {
  static const Index index(kLanguageRows);
  return index;
}

std::string DnDLanguages::proper() const {
  return displayName();
}

std::vector<std::string> DnDLanguages::actions::allNames() const {
  return allDisplayNames();
}

std::string DnDLanguages::actions::stringFrom(const std::vector<DnDLanguages>& languages) const {
  return joinedText(languageNamesOf(languages), ", ");
}

std::optional<DnDLanguages>
DnDLanguages::actions::getLanguageFrom(const std::optional<std::string>& string) const {
  // Both the display name and the raw value are offered, so "Deep Speech" and "deepspeech" each
  // find deepSpeech.
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::loose, [](DnDLanguages language) { return language.proper(); },
      [](DnDLanguages language) { return language.rawValue(); });
}

const std::vector<DnDLanguages>& DnDLanguages::constants::standard() {
  static const std::vector<DnDLanguages> list = [] {
    std::vector<DnDLanguages> ordered;
    for (DnDLanguages language : allCases()) {
      // Drops the choice markers, whose position is -1.
      if (caseRow(kLanguageRows, language).standardPosition >= 0) ordered.push_back(language);
    }
    // Positions should be distinct, since std::sort leaves the order of equal ones open. Druidic
    // is declared at index 24 and reaches index 3 by its position alone.
    std::sort(ordered.begin(), ordered.end(), [](DnDLanguages lhs, DnDLanguages rhs) {
      return caseRow(kLanguageRows, lhs).standardPosition < caseRow(kLanguageRows, rhs).standardPosition;
    });
    return ordered;
  }();
  return list;
}

} // namespace quorin
