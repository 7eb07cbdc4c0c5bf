/*
 * Answers questions about a cell width from one constant table, whose row order matches the enum,
 * so a case's number is also its index. The list of cases and the search by twelfths are both
 * derived from that table.
 */
#include "sheets/vle_table_size.h"

#include <array>
#include <cstddef>

namespace vle {

namespace {

struct SizeRow {
  double twelfths;
  std::string_view readable;
  std::string_view percentage;
};

// Indexed by VLETableSize::Case.
constexpr std::array<SizeRow, 16> kRows{{
    {1, "1/12 (8.3%)", "8.3%"},
    {1.5, "1.5/12 (12.5%)", "12.5%"},
    {2, "2/12 (16.6%)", "16.6%"},
    {3, "3/12 (25%)", "25%"},
    {4, "4/12 (33.3%)", "33.3%"},
    {4.5, "4.5/12 (37.5%)", "37.5%"},
    {5, "5/12 (41.6%)", "41.6%"},
    {6, "6/12 (50%)", "50%"},
    {7, "7/12 (58.3%)", "58.3%"},
    {7.5, "7.5/12 (62.5%)", "62.5%"},
    {8, "8/12 (66.6%)", "66.6%"},
    {9, "9/12 (75%)", "75%"},
    {10, "10/12 (83.3%)", "83.3%"},
    {10.5, "10.5/12 (87.5%)", "87.5%"},
    {11, "11/12 (91.6%)", "91.6%"},
    {12, "12/12 (100%)", "100%"},
}};

// The value is used as an index without a range check, so it must be a declared case. VL4_5 has
// the value 5 and selects the row with 4.5 twelfths.
const SizeRow& sizeRowOf(VLETableSize size) {
  return kRows[static_cast<std::size_t>(size.value())];
}

} // namespace

double VLETableSize::rawValue() const {
  return sizeRowOf(*this).twelfths;
}

std::string_view VLETableSize::readable() const {
  return sizeRowOf(*this).readable;
}

std::string_view VLETableSize::readablePercentage() const {
  return sizeRowOf(*this).percentage;
}

// Built on the first call and then shared, so the returned reference stays valid.
const std::vector<VLETableSize>& VLETableSize::allCases() {
  static const std::vector<VLETableSize> cases = [] {
    std::vector<VLETableSize> all;
    for (std::size_t index = 0; index < kRows.size(); ++index)
      all.emplace_back(static_cast<Case>(index));
    return all;
  }();
  return cases;
}

std::optional<VLETableSize> VLETableSize::actions::getTableSizeFrom(double twelfths) const {
  for (VLETableSize size : allCases()) {
    // Exact comparison works because whole and half numbers have exact doubles: 4.5 finds VL4_5,
    // while 4.4 finds nothing.
    if (size.rawValue() == twelfths) return size;
  }
  return std::nullopt;
}

} // namespace vle
