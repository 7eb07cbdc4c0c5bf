/*
 * Answers questions about the built-in subclasses from a table indexed by case, and finds a
 * subclass by name. Titles and parent classes come from the row, while the unlock level is passed
 * on to the parent class. Name lookup goes through the same short and full names that callers see.
 */
#include "framework/data/classes/dnd_subclasses.h"

#include "framework/data/catalogue_table.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SubclassRow {
  std::string_view rawValue;
  DnDClasses::Case parent;
  std::string_view fullName;
  /// Empty when the short name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDSubclasses::Case.
constexpr auto kSubclassRows = std::to_array<SubclassRow>({
#include "framework/data/classes/dnd_subclasses_rows.inc"
});
// Names the last case, so appending a subclass means updating this line together with the rows.
static_assert(kSubclassRows.size() == static_cast<std::size_t>(DnDSubclasses::evocation) + 1,
              "one row per case");

} // namespace

const DnDSubclasses::Index& DnDSubclasses::caseIndex() {
  static const Index index(kSubclassRows);
  return index;
}

std::string DnDSubclasses::proper() const {
  return displayName();
}

std::string DnDSubclasses::fullName() const {
  return std::string(caseRow(kSubclassRows, *this).fullName);
}

DnDClasses DnDSubclasses::parent() const {
  return caseRow(kSubclassRows, *this).parent;
}

std::int64_t DnDSubclasses::unlockLevel() const {
  // No level is stored per subclass, so a change to the parent class applies here at once.
  return parent().subclassUnlockLevel();
}

std::vector<DnDTags> DnDSubclasses::tags() const {
  return {};
}

std::optional<DnDSubclasses>
DnDSubclasses::actions::getSubclassFrom(const std::optional<std::string>& string) const {
  // Both names are tried because text may hold either "Lore" or "College of Lore".
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::trimmed, [](DnDSubclasses item) { return item.proper(); },
      [](DnDSubclasses item) { return item.fullName(); });
}

} // namespace quorin
