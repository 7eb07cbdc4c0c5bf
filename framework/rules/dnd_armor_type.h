#pragma once

// The armor categories a proficiency can name: light, medium and heavy armor, and shields.

#include "framework/support/case_table.h"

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
#include "framework/rules/dnd_armor_type.def"
  };

  constexpr DnDArmorType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDArmorType, DnDArmorType) = default;

  /// "Light Armor", "Medium Armor", "Heavy Armor", "Shield".
  std::string proper() const;

  struct actions {
    /// "Light", "Medium", "Heavy", "Shield": short names of their own, not the display names.
    std::vector<std::string> allNames() const;
    /// The type whose display name, then raw value, equals the text ignoring letter case; the text
    /// is not trimmed. None for no text or no match.
    std::optional<DnDArmorType> getArmorTypeFrom(const std::optional<std::string>& string) const;
    /// `from` without every entry equal to `type`, the others in their order.
    std::vector<DnDArmorType> remove(DnDArmorType type, std::vector<DnDArmorType> from) const;
    /// The display names joined by ", " in list order; duplicates stay.
    std::string getStringFrom(const std::vector<DnDArmorType>& armor) const;
  };

  struct constants {
    /// Every type in declaration order.
    static const std::vector<DnDArmorType>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
