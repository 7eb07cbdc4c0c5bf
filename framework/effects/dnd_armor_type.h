#pragma once

// The armor categories a proficiency can name: light, medium and heavy armor, and shields.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDArmorType {
public:
  // The raw values are stored and exported: never reorder or rename.
  enum Case : std::uint8_t { light, medium, heavy, shield };

  constexpr DnDArmorType(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The case name ("light").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value only.
  static std::optional<DnDArmorType> fromRawValue(std::string_view raw);
  /// The four categories in declaration order.
  static const std::vector<DnDArmorType>& allCases();
  friend constexpr bool operator==(DnDArmorType, DnDArmorType) = default;

  /// "Light Armor", "Medium Armor", "Heavy Armor", "Shield".
  std::string proper() const;

private:
  Case value_;
};

} // namespace quorin
