#include "framework/effects/dnd_armor_type.h"

#include <array>

namespace quorin {

namespace {

struct ArmorTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kRows = std::to_array<ArmorTypeRow>({
#define DND_ARMOR_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/effects/dnd_armor_type.def"
});

} // namespace

const DnDArmorType::Index& DnDArmorType::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDArmorType::proper() const {
  return displayName();
}

} // namespace quorin
