#include "framework/models/vl_table_size.h"

#include "framework/rules/case_table.h"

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
constexpr std::array<SizeRow, 16> kRows{{
    {1.0, "1/12 (8.3%)", "8.3%"},
    {1.5, "1.5/12 (12.5%)", "12.5%"},
    {2.0, "2/12 (16.6%)", "16.6%"},
    {3.0, "3/12 (25%)", "25%"},
    {4.0, "4/12 (33.3%)", "33.3%"},
    {4.5, "4.5/12 (37.5%)", "37.5%"},
    {5.0, "5/12 (41.6%)", "41.6%"},
    {6.0, "6/12 (50%)", "50%"},
    {7.0, "7/12 (58.3%)", "58.3%"},
    {7.5, "7.5/12 (62.5%)", "62.5%"},
    {8.0, "8/12 (66.6%)", "66.6%"},
    {9.0, "9/12 (75%)", "75%"},
    {10.0, "10/12 (83.3%)", "83.3%"},
    {10.5, "10.5/12 (87.5%)", "87.5%"},
    {11.0, "11/12 (91.6%)", "91.6%"},
    {12.0, "12/12 (100%)", "100%"},
}};
static_assert(kRows.size() == static_cast<std::size_t>(VLTableSize::VL12) + 1, "one row per case");

const SizeRow& rowOf(VLTableSize size) {
  return kRows[size.value()];
}

} // namespace

double VLTableSize::rawValue() const {
  return rowOf(*this).rawValue;
}

std::optional<VLTableSize> VLTableSize::fromRawValue(double raw) {
  for (VLTableSize size : allCases()) {
    if (size.rawValue() == raw) return size;
  }
  return std::nullopt;
}

const std::vector<VLTableSize>& VLTableSize::allCases() {
  static const std::vector<VLTableSize> cases = casesInDeclarationOrder<VLTableSize>(kRows.size());
  return cases;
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
