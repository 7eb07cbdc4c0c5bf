#include "framework/data/classes/dnd_selection_group.h"

#include "framework/data/catalogue_table.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SelectionGroupRow {
  std::string_view rawValue;
  DnDFeatureGroupType::Case type;
};

// Indexed by DnDSelectionGroup::Case.
constexpr auto kRows = std::to_array<SelectionGroupRow>({
#include "framework/data/classes/dnd_selection_group_rows.inc"
});
static_assert(kRows.size() == static_cast<std::size_t>(DnDSelectionGroup::damageTypes) + 1,
              "one row per case");

const SelectionGroupRow& rowOf(DnDSelectionGroup group) {
  return kRows[static_cast<std::size_t>(group.value())];
}

} // namespace

const DnDSelectionGroup::Index& DnDSelectionGroup::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDSelectionGroup::proper() const {
  return displayName();
}

DnDFeatureGroupType DnDSelectionGroup::type() const {
  return rowOf(*this).type;
}

} // namespace quorin
