#pragma once

// The creature types of monster stat blocks ("Beast", "Devil", "Swarm of Tiny Beasts").

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDMonsterRaces : public CaseTable<DnDMonsterRaces> {
public:
  // The position is stored by the monster creator, so the order is fixed.
  enum Case : std::uint8_t {
#define DND_MONSTER_RACES_CASE(name, ...) name,
#include "framework/models/dnd_monster_races.def"
  };

  constexpr DnDMonsterRaces(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDMonsterRaces, DnDMonsterRaces) = default;

  /// Display name ("Devil", "Swarm of Tiny Aberrations").
  std::string proper() const;
  /// The position in `allCases()` (0 to 23); always present.
  std::optional<std::int64_t> index() const;

  struct actions {
    /// `proper` of every case, in declaration order (24 entries).
    std::vector<std::string> allNames() const;
    /// Under the trimmed match, the first case (in declaration order) whose display name or raw
    /// value equals the text; none otherwise ("fienddevil" and " Devil " give `fiendDevil`).
    std::optional<DnDMonsterRaces> getMonsterRaceFrom(const std::optional<std::string>& string) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
