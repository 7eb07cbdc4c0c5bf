#include "framework/rules/dnd_monster_attack_shape.h"

#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct AttackShapeRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view short_;
};

// Indexed by DnDMonsterAttackShape::Case.
constexpr auto kRows = std::to_array<AttackShapeRow>({
#define DND_MONSTER_ATTACK_SHAPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_monster_attack_shape.def"
});

const AttackShapeRow& rowOf(DnDMonsterAttackShape shape) {
  return kRows[static_cast<std::size_t>(shape.value())];
}

struct ParseKey {
  std::string_view key;
  DnDMonsterAttackShape shape;
};

// Each shape's display name, raw value and label, shape by shape in declaration order.
const std::vector<ParseKey>& parseKeys() {
  static const std::vector<ParseKey> keys = [] {
    std::vector<ParseKey> built;
    for (DnDMonsterAttackShape shape : DnDMonsterAttackShape::allCases()) {
      built.push_back({rowOf(shape).displayName, shape});
      built.push_back({rowOf(shape).rawValue, shape});
      built.push_back({rowOf(shape).short_, shape});
    }
    return built;
  }();
  return keys;
}

} // namespace

const DnDMonsterAttackShape::Index& DnDMonsterAttackShape::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDMonsterAttackShape::proper() const {
  return displayName();
}

std::string DnDMonsterAttackShape::short_() const {
  return std::string(rowOf(*this).short_);
}

std::optional<DnDMonsterAttackShape>
DnDMonsterAttackShape::actions::getTargetTypeFrom(const std::optional<std::string>& string) const {
  // Not trimmed: a blank around the word is no match.
  const auto match = firstMatch(parseKeys(), string, MatchRule::caseInsensitive,
                                [](const ParseKey& key) { return key.key; });
  if (!match) return std::nullopt;
  return match->shape;
}

} // namespace quorin
