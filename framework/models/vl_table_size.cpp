/*
 * Keeps one constant row per table width, from which the texts and the lookup by number are
 * answered.
 */
#include "framework/models/vl_table_size.h"

#include <array>
#include <string_view>

namespace quorin {

namespace {

// Each VL_TABLE_SIZE_CASE entry fills these members by position, so their order must match its
// arguments.
struct TableSizeRow {
  double rawValue;
  std::string_view readable;
  std::string_view percentage;
};

// Indexed by VLTableSize::Case.
constexpr auto kTableSizeRows = std::to_array<TableSizeRow>({
#define VL_TABLE_SIZE_CASE(name, ...) {__VA_ARGS__},
#include "framework/models/vl_table_size.def"
});

} // namespace

const VLTableSize::Index& VLTableSize::caseIndex() {
  // Built on the first call, then shared by later ones.
  static const Index index(kTableSizeRows);
  return index;
}

std::string VLTableSize::readable() const {
  return std::string(caseRow(kTableSizeRows, *this).readable);
}

std::string VLTableSize::readablePercentage() const {
  return std::string(caseRow(kTableSizeRows, *this).percentage);
}

std::optional<VLTableSize> VLTableSize::actions::getTableSizeFrom(double size) const {
  return fromRawValue(size);
}

} // namespace quorin
