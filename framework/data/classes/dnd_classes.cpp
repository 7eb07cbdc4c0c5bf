#include "framework/data/classes/dnd_classes.h"

#include "framework/data/catalogue_table.h"
#include "framework/data/classes/dnd_subclasses.h"
#include "framework/support/match_rule.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct ClassRow {
  std::string_view rawValue;
  std::string_view short_;
};

// Indexed by DnDClasses::Case.
constexpr auto kRows = std::to_array<ClassRow>({
#include "framework/data/classes/dnd_classes_rows.inc"
});
static_assert(kRows.size() == static_cast<std::size_t>(DnDClasses::monk) + 1, "one row per case");

const ClassRow& rowOf(DnDClasses item) {
  return kRows[static_cast<std::size_t>(item.value())];
}

} // namespace

const DnDClasses::Index& DnDClasses::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDClasses::proper() const {
  return displayName();
}

std::string DnDClasses::short_() const {
  return std::string(rowOf(*this).short_);
}

std::vector<DnDSubclasses> DnDClasses::subclasses() const {
  std::vector<DnDSubclasses> owned;
  for (DnDSubclasses subclass : DnDSubclasses::allCases()) {
    if (subclass.parent() == *this) owned.push_back(subclass);
  }
  return owned;
}

std::optional<DnDClasses> DnDClasses::actions::getClassFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::caseInsensitive, [](DnDClasses item) { return item.proper(); },
      [](DnDClasses item) { return item.rawValue(); });
}

std::vector<std::string> DnDClasses::actions::allNames() const {
  std::vector<std::string> names;
  for (DnDClasses item : constants::ogl())
    names.push_back(item.proper());
  return names;
}

const std::vector<DnDClasses>& DnDClasses::constants::all() {
  return allCases();
}

const std::vector<DnDClasses>& DnDClasses::constants::ogl() {
  static const std::vector<DnDClasses> list = [] {
    std::vector<DnDClasses> sorted = allCases();
    std::sort(sorted.begin(), sorted.end(),
              [](DnDClasses lhs, DnDClasses rhs) { return rowOf(lhs).rawValue < rowOf(rhs).rawValue; });
    return sorted;
  }();
  return list;
}

} // namespace quorin
