#include "framework/effects/dnd_armor_type.h"

#include "framework/rules/case_table.h"

#include <array>

namespace quorin {

namespace {

struct ArmorTypeRow {
  std::string_view raw;
  std::string_view proper;
};

constexpr std::array<ArmorTypeRow, 4> kRows{{
    {"light", "Light Armor"},
    {"medium", "Medium Armor"},
    {"heavy", "Heavy Armor"},
    {"shield", "Shield"},
}};

static_assert(kRows.size() == DnDArmorType::shield + 1, "one row per armor type");

} // namespace

std::string DnDArmorType::rawValue() const {
  return std::string(kRows[value_].raw);
}

std::optional<DnDArmorType> DnDArmorType::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDArmorType>(raw);
}

const std::vector<DnDArmorType>& DnDArmorType::allCases() {
  static const std::vector<DnDArmorType> cases = casesInDeclarationOrder<DnDArmorType>(kRows.size());
  return cases;
}

std::string DnDArmorType::proper() const {
  return std::string(kRows[value_].proper);
}

} // namespace quorin
