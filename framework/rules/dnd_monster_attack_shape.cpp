/*
 * Holds the texts of the attack shapes in one constant table and parses a shape from text. The
 * parser searches a key list derived from that table, so a shape added to the .def becomes
 * parseable without further code here.
 */
#include "framework/rules/dnd_monster_attack_shape.h"

#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

// Rows are filled by position, so the fields must keep the order of the arguments in the .def.
struct AttackShapeRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view short_;
};

// Indexed by DnDMonsterAttackShape::Case.
constexpr auto kAttackShapeRows = std::to_array<AttackShapeRow>({
#define DND_MONSTER_ATTACK_SHAPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_monster_attack_shape.def"
});

// The key only views text in the constant table, which lives as long as the program, so keeping
// these views in a static list is sound.
struct ShapeParseKey {
  std::string_view key;
  DnDMonsterAttackShape shape;
};

// Each shape's display name, raw value and label, shape by shape in declaration order.
const std::vector<ShapeParseKey>& shapeParseKeys() {
  // Built once, on the first call, and shared by later ones.
  static const std::vector<ShapeParseKey> keys = [] {
    std::vector<ShapeParseKey> built;
    for (DnDMonsterAttackShape shape : DnDMonsterAttackShape::allCases()) {
      built.push_back({caseRow(kAttackShapeRows, shape).displayName, shape});
      built.push_back({caseRow(kAttackShapeRows, shape).rawValue, shape});
      built.push_back({caseRow(kAttackShapeRows, shape).short_, shape});
    }
    return built;
  }();
  return keys;
}

} // namespace

const DnDMonsterAttackShape::Index& DnDMonsterAttackShape::caseIndex() {
  static const Index index(kAttackShapeRows);
  return index;
}

std::string DnDMonsterAttackShape::proper() const {
  return displayName();
}

std::string DnDMonsterAttackShape::short_() const {
  return std::string(caseRow(kAttackShapeRows, *this).short_);
}

std::optional<DnDMonsterAttackShape>
DnDMonsterAttackShape::actions::getTargetTypeFrom(const std::optional<std::string>& string) const {
  // Not trimmed: a blank around the word is no match.
  const auto match = firstMatch(shapeParseKeys(), string, MatchRule::caseInsensitive,
                                [](const ShapeParseKey& key) { return key.key; });
  // Missing text, empty text and unknown words all end here.
  if (!match) return std::nullopt;
  return match->shape;
}

} // namespace quorin
