/*
 * Ties each spell list to its raw value, short code and class through a row table indexed by case.
 * The index over the rows is built once, on first use, and the name and lookup calls read from the
 * catalogue it describes. Colours are kept elsewhere but follow the same case order, so a
 * reordered case affects both.
 */
#include "framework/data/spells/dnd_spell_casting_classes.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct CastingClassRow {
  std::string_view rawValue;
  std::string_view short_;
  DnDClasses::Case correspondingClass;
};

// Indexed by DnDSpellCastingClasses::Case.
constexpr auto kCastingClassRows = std::to_array<CastingClassRow>({
#include "framework/data/spells/dnd_spell_casting_classes_rows.inc"
});
// ranger must remain the last case named here, or the count no longer covers the enum.
static_assert(kCastingClassRows.size() == static_cast<std::size_t>(DnDSpellCastingClasses::ranger) + 1,
              "one row per case");

} // namespace

const DnDSpellCastingClasses::Index& DnDSpellCastingClasses::caseIndex() {
  static const Index index(kCastingClassRows);
  return index;
}

std::string DnDSpellCastingClasses::proper() const {
  return displayName();
}

std::string DnDSpellCastingClasses::short_() const {
  return std::string(caseRow(kCastingClassRows, *this).short_);
}

DnDClasses DnDSpellCastingClasses::correspondingClass() const {
  return caseRow(kCastingClassRows, *this).correspondingClass;
}

std::vector<std::string> DnDSpellCastingClasses::actions::allNames() const {
  return allDisplayNames();
}

// Only the display name is tried. It is the capitalised raw value, so ignoring letter case already
// accepts the raw value too.
std::optional<DnDSpellCastingClasses>
DnDSpellCastingClasses::actions::getCasterFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(allCases(), string, MatchRule::caseInsensitive,
                                    [](DnDSpellCastingClasses list) { return list.proper(); });
}

// Repeats and order are kept as given. Unlike the subrace text, an empty list gives an empty
// string rather than "None".
std::string
DnDSpellCastingClasses::actions::readableShorts(const std::vector<DnDSpellCastingClasses>& classes) const {
  std::vector<std::string> shorts;
  for (DnDSpellCastingClasses list : classes)
    shorts.push_back(list.short_());
  return joinedText(shorts, ", ");
}

const std::vector<DnDSpellCastingClasses>& DnDSpellCastingClasses::constants::all() {
  return allCases();
}

} // namespace quorin
