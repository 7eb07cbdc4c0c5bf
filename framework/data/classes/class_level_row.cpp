/*
 * Finds a class's numbers at a level by arithmetic on one flat constant table instead of a search.
 * That works only if the rows are complete and sorted, so both are proved at compile time.
 */
#include "framework/data/classes/class_level_row.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

constexpr std::int64_t kLevels = 20;

// Twenty rows per class, in case order.
constexpr auto kClassLevelRows = std::to_array<ClassLevelRow>({
#include "framework/data/classes/dnd_class_levels.inc"
});
static_assert(kClassLevelRows.size() == (static_cast<std::size_t>(DnDClasses::monk) + 1) * kLevels,
              "twenty rows per class");

// Row 25, for example, must belong to the class with case value 1 (25 / 20) and hold level 6 (25 %
// 20 + 1).
constexpr bool rowsAreInOrder() {
  for (std::size_t index = 0; index < kClassLevelRows.size(); ++index) {
    if (static_cast<std::size_t>(kClassLevelRows[index].owner) != index / kLevels) return false;
    if (kClassLevelRows[index].level != static_cast<std::int64_t>(index % kLevels) + 1) return false;
  }
  return true;
}
static_assert(rowsAreInOrder(), "rows by class in case order, then by level");

} // namespace

const ClassLevelRow* ClassLevelRow::of(DnDClasses item, std::int64_t level) {
  // Must come before the cast below, where level 0 would wrap to a huge index.
  if (level < 1 || level > kLevels) return nullptr;
  return &kClassLevelRows[static_cast<std::size_t>(item.value()) * kLevels +
                          static_cast<std::size_t>(level - 1)];
}

} // namespace quorin
