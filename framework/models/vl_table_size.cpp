#include "framework/models/vl_table_size.h"

#include <array>
#include <string_view>

namespace quorin {

namespace {

struct SizeRow {
  double rawValue;
  std::string_view readable;
  std::string_view percentage;
};

// Indexed by VLTableSize::Case.
constexpr auto kRows = std::to_array<SizeRow>({
#define VL_TABLE_SIZE_CASE(name, ...) {__VA_ARGS__},
#include "framework/models/vl_table_size.def"
});

const SizeRow& rowOf(VLTableSize size) {
  return kRows[size.value()];
}

} // namespace

const VLTableSize::Index& VLTableSize::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string VLTableSize::readable() const {
  return std::string(rowOf(*this).readable);
}

std::string VLTableSize::readablePercentage() const {
  return std::string(rowOf(*this).percentage);
}

std::optional<VLTableSize> VLTableSize::actions::getTableSizeFrom(double size) const {
  return fromRawValue(size);
}

} // namespace quorin
