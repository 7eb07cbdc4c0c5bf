/*
 * Serves the spell component kinds' names and rules texts from one table that shares the enum's
 * definition file. `names` and `descriptions` both walk the one sorted list from `byDisplayName`,
 * which is why an entry of one belongs to the entry at the same position in the other; `allCases`
 * keeps the declaration order.
 */
#include "framework/rules/dnd_spell_components.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

// A row may give fewer than four paragraphs; the rest of the array is then filled with empty
// views.
struct SpellComponentRow {
  std::string_view rawValue;
  std::string_view displayName;
  /// Paragraphs in reading order; unused slots stay empty.
  std::array<std::string_view, 4> paragraphs;
};

// Indexed by DnDSpellComponents::Case.
constexpr auto kSpellComponentRows = std::to_array<SpellComponentRow>({
#define DND_SPELL_COMPONENTS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_spell_components.def"
});

// Sorted once, on the first call, from a copy of the declared list; later calls share the result.
const std::vector<DnDSpellComponents>& byDisplayName() {
  static const std::vector<DnDSpellComponents> sorted = [] {
    std::vector<DnDSpellComponents> list = DnDSpellComponents::constants::all();
    std::stable_sort(list.begin(), list.end(), [](DnDSpellComponents lhs, DnDSpellComponents rhs) {
      return platform::foundation::nfcCompare(caseRow(kSpellComponentRows, lhs).displayName,
                                              caseRow(kSpellComponentRows, rhs).displayName) < 0;
    });
    return list;
  }();
  return sorted;
}

} // namespace

const DnDSpellComponents::Index& DnDSpellComponents::caseIndex() {
  static const Index index(kSpellComponentRows);
  return index;
}

std::string DnDSpellComponents::proper() const {
  return displayName();
}

std::vector<std::string> DnDSpellComponents::description() const {
  std::vector<std::string> paragraphs;
  for (std::string_view paragraph : caseRow(kSpellComponentRows, *this).paragraphs) {
    // Skips the unused slots, so somatic gives two paragraphs and not four.
    if (!paragraph.empty()) paragraphs.emplace_back(paragraph);
  }
  return paragraphs;
}

std::vector<std::string> DnDSpellComponents::actions::names() const {
  std::vector<std::string> names;
  for (DnDSpellComponents component : byDisplayName())
    names.push_back(component.proper());
  return names;
}

std::vector<std::string> DnDSpellComponents::actions::descriptions() const {
  std::vector<std::string> descriptions;
  for (DnDSpellComponents component : byDisplayName()) {
    // Two paragraphs become the first, a blank line, then the second, with no break at the end.
    descriptions.push_back(joinedText(component.description(), "\r\n\r\n"));
  }
  return descriptions;
}

const std::vector<DnDSpellComponents>& DnDSpellComponents::constants::all() {
  static const std::vector<DnDSpellComponents> list = allCases();
  return list;
}

} // namespace quorin
