/*
 * Backs each spell school with a constexpr table row holding its names, palette case and up to two
 * rules paragraphs, and answers queries by looking that row up. The rows and the enum are
 * generated from the same .def list, which keeps them in step. List queries start from
 * constants::all(), and text lookup goes through the shared firstMatch helper.
 */
#include "framework/rules/dnd_spell_schools.h"

#include "framework/look/du_di_vozar.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SpellSchoolRow {
  std::string_view rawValue;
  std::string_view displayName;
  DuDIvozar::Case color;
  /// Paragraphs in reading order; unused slots stay empty.
  std::array<std::string_view, 2> paragraphs;
};

// Indexed by DnDSpellSchools::Case. The paragraphs are material taken from the System Reference
// Document 5.1 by Wizards of the Coast LLC (CC-BY-4.0); evocation keeps this app's own wording.
constexpr auto kSpellSchoolRows = std::to_array<SpellSchoolRow>({
#define DND_SPELL_SCHOOLS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_spell_schools.def"
});

} // namespace

const DnDSpellSchools::Index& DnDSpellSchools::caseIndex() {
  static const Index index(kSpellSchoolRows);
  return index;
}

std::string DnDSpellSchools::proper() const {
  return displayName();
}

platform::graphics::Color DnDSpellSchools::color() const {
  return DuDIvozar(caseRow(kSpellSchoolRows, *this).color).color();
}

std::vector<std::string> DnDSpellSchools::description() const {
  std::vector<std::string> paragraphs;
  for (std::string_view paragraph : caseRow(kSpellSchoolRows, *this).paragraphs) {
    // Skips unused slots, so a school with one paragraph yields a one-element list.
    if (!paragraph.empty()) paragraphs.emplace_back(paragraph);
  }
  return paragraphs;
}

std::vector<std::string> DnDSpellSchools::actions::allNames() const {
  std::vector<std::string> names;
  for (DnDSpellSchools school : constants::all())
    names.push_back(school.proper());
  return names;
}

std::vector<std::string> DnDSpellSchools::actions::descriptions() const {
  // Works on a copy, because constants::all() hands out a shared static list. Sorting by display
  // name lines up with allNames(), which keeps declaration order, only while the two orders agree;
  // a case added out of alphabetical order would break the pairing.
  std::vector<DnDSpellSchools> byName = constants::all();
  std::stable_sort(byName.begin(), byName.end(), [](DnDSpellSchools lhs, DnDSpellSchools rhs) {
    return platform::foundation::nfcCompare(caseRow(kSpellSchoolRows, lhs).displayName,
                                            caseRow(kSpellSchoolRows, rhs).displayName) < 0;
  });
  std::vector<std::string> firstParagraphs;
  for (DnDSpellSchools school : byName)
    firstParagraphs.emplace_back(caseRow(kSpellSchoolRows, school).paragraphs.front());
  return firstParagraphs;
}

std::optional<DnDSpellSchools>
DnDSpellSchools::actions::getSpellSchoolFrom(const std::optional<std::string>& string) const {
  // Compares against proper(), ignoring case but not surrounding spaces: "TransMutation" matches,
  // "necromancy " does not.
  return firstMatch(allCases(), string, MatchRule::caseInsensitive,
                    [](DnDSpellSchools school) { return school.proper(); });
}

const std::vector<DnDSpellSchools>& DnDSpellSchools::constants::all() {
  static const std::vector<DnDSpellSchools> list = allCases();
  return list;
}

} // namespace quorin
