#include "framework/models/dnd_monster_attributes.h"

#include <array>

namespace quorin {

namespace {

struct AttributeRow {
  std::string_view rawValue;
  /// Empty when the display name is the raw value's words (`readableFromKey`).
  std::string_view fixedProper;
};

// Indexed by DnDMonsterAttributes::Case.
constexpr auto kAttributeRows = std::to_array<AttributeRow>({
#define DND_MONSTER_ATTRIBUTES_CASE(name, ...) {__VA_ARGS__},
#include "framework/models/dnd_monster_attributes.def"
});

} // namespace

const DnDMonsterAttributes::Index& DnDMonsterAttributes::caseIndex() {
  static const Index index(kAttributeRows);
  return index;
}

std::string DnDMonsterAttributes::proper() const {
  return displayName();
}

std::vector<std::string> DnDMonsterAttributes::actions::names() const {
  // Every stat-block line runs through the parser that reads these, so they are built once.
  static const std::vector<std::string> headings = [] {
    std::vector<std::string> built;
    for (DnDMonsterAttributes attribute : constants::all())
      built.push_back(attribute.proper());
    return built;
  }();
  return headings;
}

const std::vector<DnDMonsterAttributes>& DnDMonsterAttributes::constants::all() {
  return allCases();
}

} // namespace quorin
