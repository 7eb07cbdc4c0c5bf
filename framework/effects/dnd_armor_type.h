#pragma once

// The armor categories a proficiency can name: light, medium and heavy armor, and shields.

#include "framework/rules/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDArmorType : public CaseTable<DnDArmorType> {
public:
  // The raw values are stored and exported: never reorder or rename.
  enum Case : std::uint8_t {
#define DND_ARMOR_TYPE_CASE(name, ...) name,
#include "framework/effects/dnd_armor_type.def"
  };

  constexpr DnDArmorType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDArmorType, DnDArmorType) = default;

  /// "Light Armor", "Medium Armor", "Heavy Armor", "Shield".
  std::string proper() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
