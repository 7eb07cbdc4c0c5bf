#pragma once

// The widths a table cell may have, in twelfths of its row. Stored tables and content files keep a
// width as its number and read it back with `getTableSizeFrom`, which accepts only these sixteen.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLTableSize : public CaseTable<VLTableSize, double> {
public:
  // The only half steps are 1.5, 4.5, 7.5 and 10.5.
  enum Case : std::uint8_t {
#define VL_TABLE_SIZE_CASE(name, ...) name,
#include "framework/models/vl_table_size.def"
  };

  constexpr VLTableSize(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(VLTableSize, VLTableSize) = default;

  /// "5/12 (41.6%)": the share is cut after one decimal, not rounded.
  std::string readable() const;
  /// "41.6%".
  std::string readablePercentage() const;

  struct actions {
    /// The first case, in case order, whose width equals `size` exactly; none for any other width.
    std::optional<VLTableSize> getTableSizeFrom(double size) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
