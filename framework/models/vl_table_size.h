#pragma once

// The widths a table cell may have, in twelfths of its row. Stored tables and content files keep a
// width as its number and read it back with `getTableSizeFrom`, which accepts only these sixteen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLTableSize {
public:
  // The only half steps are 1.5, 4.5, 7.5 and 10.5.
  enum Case : std::uint8_t {
    VL1,
    VL1_5,
    VL2,
    VL3,
    VL4,
    VL4_5,
    VL5,
    VL6,
    VL7,
    VL7_5,
    VL8,
    VL9,
    VL10,
    VL10_5,
    VL11,
    VL12,
  };

  constexpr VLTableSize(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The width in twelfths (1.0 … 12.0).
  double rawValue() const;
  /// The case whose width equals `raw` exactly; no rounding, no tolerance.
  static std::optional<VLTableSize> fromRawValue(double raw);
  /// The sixteen widths, narrowest first.
  static const std::vector<VLTableSize>& allCases();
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
  Case value_;
};

} // namespace quorin
