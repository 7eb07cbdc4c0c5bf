#pragma once

// The width of one cell of a sheet table row, in twelfths of the row.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vle {

class VLETableSize {
public:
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
    VL12
  };

  constexpr VLETableSize(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The width in twelfths (4.5 for `VL4_5`).
  double rawValue() const;
  /// "4.5/12 (37.5%)".
  std::string_view readable() const;
  /// "37.5%"; percentages are cut after one decimal (16.6%, not 16.7%).
  std::string_view readablePercentage() const;
  /// The 16 widths, narrowest first.
  static const std::vector<VLETableSize>& allCases();

  struct actions {
    /// The first width whose raw value equals `twelfths` exactly.
    std::optional<VLETableSize> getTableSizeFrom(double twelfths) const;
  };

  friend constexpr bool operator==(VLETableSize, VLETableSize) = default;

private:
  Case value_;
};

} // namespace vle
