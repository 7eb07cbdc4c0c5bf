#include "framework/rules/dnd_monster_attack_type.h"

#include "framework/rules/case_table.h"

#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct AttackTypeRow {
  std::string_view rawValue;
  std::string_view proper;
};

// Indexed by DnDMonsterAttackType::Case.
constexpr std::array<AttackTypeRow, 9> kRows{{
    {"melee", "Melee"},
    {"ranged", "Ranged"},
    {"magic", "Magic"},
    {"rangedSpell", "Ranged Spell"},
    {"meleeSpell", "Melee Spell"},
    {"meleeRangedSpell", "Melee or Ranged Spell"},
    {"either", "Melee or Ranged"},
    {"touch", "Touch"},
    {"error", "Error"},
}};

static_assert(kRows.size() == DnDMonsterAttackType::error + 1, "one row per attack kind");

// The order of the attack-kind picker, not the declaration order.
constexpr std::array<DnDMonsterAttackType::Case, 6> kStandard{
    DnDMonsterAttackType::melee,       DnDMonsterAttackType::meleeSpell,       DnDMonsterAttackType::ranged,
    DnDMonsterAttackType::rangedSpell, DnDMonsterAttackType::meleeRangedSpell, DnDMonsterAttackType::magic};

const AttackTypeRow& rowOf(DnDMonsterAttackType kind) {
  return kRows[static_cast<std::size_t>(kind.value())];
}

struct ParseKey {
  std::string_view key;
  DnDMonsterAttackType kind;
};

// Each kind's display name, then its raw value, kind by kind in declaration order.
const std::vector<ParseKey>& parseKeys() {
  static const std::vector<ParseKey> keys = [] {
    std::vector<ParseKey> built;
    for (DnDMonsterAttackType kind : DnDMonsterAttackType::allCases()) {
      built.push_back({rowOf(kind).proper, kind});
      built.push_back({rowOf(kind).rawValue, kind});
    }
    return built;
  }();
  return keys;
}

} // namespace

std::string DnDMonsterAttackType::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDMonsterAttackType> DnDMonsterAttackType::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDMonsterAttackType>(raw);
}

const std::vector<DnDMonsterAttackType>& DnDMonsterAttackType::allCases() {
  static const std::vector<DnDMonsterAttackType> cases =
      casesInDeclarationOrder<DnDMonsterAttackType>(kRows.size());
  return cases;
}

std::string DnDMonsterAttackType::proper() const {
  return std::string(rowOf(*this).proper);
}

std::optional<DnDMonsterAttackType>
DnDMonsterAttackType::actions::getAttackTypeFrom(const std::optional<std::string>& string) const {
  const auto match =
      firstMatch(parseKeys(), string, MatchRule::trimmed, [](const ParseKey& key) { return key.key; });
  if (!match) return std::nullopt;
  return match->kind;
}

const std::vector<DnDMonsterAttackType>& DnDMonsterAttackType::constants::standard() {
  static const std::vector<DnDMonsterAttackType> list(kStandard.begin(), kStandard.end());
  return list;
}

} // namespace quorin
