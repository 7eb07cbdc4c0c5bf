/*
 * Holds the texts of the attack kinds in one constant table, parses a kind from text and supplies
 * the list offered for choice. Parsing searches keys taken from the table, while the choice list
 * is kept by hand in its own order. A kind added to the .def is therefore parsed at once but
 * offered only after it is added to that list.
 */
#include "framework/rules/dnd_monster_attack_type.h"

#include "framework/support/match_rule.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct AttackTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
};

// Indexed by DnDMonsterAttackType::Case.
constexpr auto kAttackTypeRows = std::to_array<AttackTypeRow>({
#define DND_MONSTER_ATTACK_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_monster_attack_type.def"
});

// The order of the attack-kind picker, not the declaration order.
constexpr std::array<DnDMonsterAttackType::Case, 6> kStandard{
    DnDMonsterAttackType::melee,       DnDMonsterAttackType::meleeSpell,       DnDMonsterAttackType::ranged,
    DnDMonsterAttackType::rangedSpell, DnDMonsterAttackType::meleeRangedSpell, DnDMonsterAttackType::magic};

// Pairs one accepted text with its kind, so each kind appears twice in the key list.
struct AttackTypeParseKey {
  std::string_view key;
  DnDMonsterAttackType kind;
};

// Each kind's display name, then its raw value, kind by kind in declaration order.
const std::vector<AttackTypeParseKey>& attackTypeParseKeys() {
  static const std::vector<AttackTypeParseKey> keys = [] {
    std::vector<AttackTypeParseKey> built;
    for (DnDMonsterAttackType kind : DnDMonsterAttackType::allCases()) {
      // Both texts are needed because one cannot always be derived from the other: "Melee or
      // Ranged" has the raw value "either".
      built.push_back({caseRow(kAttackTypeRows, kind).displayName, kind});
      built.push_back({caseRow(kAttackTypeRows, kind).rawValue, kind});
    }
    return built;
  }();
  return keys;
}

} // namespace

const DnDMonsterAttackType::Index& DnDMonsterAttackType::caseIndex() {
  static const Index index(kAttackTypeRows);
  return index;
}

std::string DnDMonsterAttackType::proper() const {
  return displayName();
}

std::optional<DnDMonsterAttackType>
DnDMonsterAttackType::actions::getAttackTypeFrom(const std::optional<std::string>& string) const {
  // The trimmed rule ignores letter case as well as blanks around the text, but not a doubled
  // blank inside it.
  const auto match = firstMatch(attackTypeParseKeys(), string, MatchRule::trimmed,
                                [](const AttackTypeParseKey& key) { return key.key; });
  if (!match) return std::nullopt;
  return match->kind;
}

const std::vector<DnDMonsterAttackType>& DnDMonsterAttackType::constants::standard() {
  // The array holds bare enumerators; building the vector turns each into a DnDMonsterAttackType
  // through its implicit constructor.
  static const std::vector<DnDMonsterAttackType> list(kStandard.begin(), kStandard.end());
  return list;
}

} // namespace quorin
