#pragma once

// Whether a monster's attack aims at one target or at several.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonsterAttackShape : public CaseTable<DnDMonsterAttackShape> {
public:
  enum Case : std::uint8_t {
#define DND_MONSTER_ATTACK_SHAPE_CASE(name, ...) name,
#include "framework/rules/dnd_monster_attack_shape.def"
  };

  constexpr DnDMonsterAttackShape(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDMonsterAttackShape, DnDMonsterAttackShape) = default;

  /// Display name in lower case, placed mid-sentence by an attack's readable text ("single target").
  std::string proper() const;
  /// One-word label ("Single").
  std::string short_() const;

  struct actions {
    /// Ignoring letter case but not surrounding blanks, the first shape whose display name, raw
    /// value or label equals the text; none otherwise.
    std::optional<DnDMonsterAttackShape> getTargetTypeFrom(const std::optional<std::string>& string) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
