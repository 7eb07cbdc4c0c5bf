#pragma once

// The kind of a monster's attack roll, as a stat block names it before "Attack:".

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonsterAttackType : public CaseTable<DnDMonsterAttackType> {
public:
  enum Case : std::uint8_t {
#define DND_MONSTER_ATTACK_TYPE_CASE(name, ...) name,
#include "framework/rules/dnd_monster_attack_type.def"
  };

  constexpr DnDMonsterAttackType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDMonsterAttackType, DnDMonsterAttackType) = default;

  /// Display name ("Melee or Ranged Spell").
  std::string proper() const;

  struct actions {
    /// Under the trimmed match, the first kind (in declaration order) whose display name or raw
    /// value equals the text; none otherwise.
    std::optional<DnDMonsterAttackType> getAttackTypeFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The six kinds offered for choice: melee, meleeSpell, ranged, rangedSpell, meleeRangedSpell, magic.
    static const std::vector<DnDMonsterAttackType>& standard();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
