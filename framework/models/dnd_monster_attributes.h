#pragma once

// The fixed headings of a monster stat block ("Saving Throws", "Senses", "Challenge" ...), which
// the stat-block line parser recognises at the start of a line.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonsterAttributes : public CaseTable<DnDMonsterAttributes> {
public:
  // The line parser tries the headings in this order, so the two longer spellcasting headings come
  // before plain "Spellcasting".
  enum Case : std::uint8_t {
#define DND_MONSTER_ATTRIBUTES_CASE(name, ...) name,
#include "framework/models/dnd_monster_attributes.def"
  };

  constexpr DnDMonsterAttributes(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDMonsterAttributes, DnDMonsterAttributes) = default;

  /// The heading as a stat block prints it ("Saving Throws", "Spellcasting (Psionics)").
  std::string proper() const;

  struct actions {
    /// `proper` of every heading of `constants::all()`, in that order (16 entries).
    std::vector<std::string> names() const;
  };

  struct constants {
    /// The 16 headings in declaration order.
    static const std::vector<DnDMonsterAttributes>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
