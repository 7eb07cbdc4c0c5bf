#pragma once

// The twenty character levels and the experience totals at which they begin. Every list of levels
// in the system (a class's ability-score-improvement levels among them) is a list of these; a list
// is stored as its level numbers joined with ", ".

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

struct VLRow;

class DnDLevels : public CaseTable<DnDLevels> {
public:
  enum Case : std::uint8_t {
#define DND_LEVELS_CASE(name, ...) name,
#include "framework/data/classes/dnd_levels.def"
  };

  constexpr DnDLevels(Case value) : value_(value) {}
  constexpr Case caseValue() const {
    return value_;
  }

  friend constexpr bool operator==(DnDLevels, DnDLevels) = default;

  /// The level number, 1 to 20.
  std::int64_t value() const;
  std::int64_t expThreshold() const;

  struct actions {
    /// None for any number outside 1 to 20.
    std::optional<DnDLevels> getLevelFrom(std::int64_t value) const;
    /// The level whose range holds the total; none for a negative total.
    std::optional<DnDLevels> getLevelFromExperience(std::int64_t experience) const;
    /// The threshold of the next level; the level's own threshold for `twenty`.
    std::int64_t getNextLevelExpFrom(DnDLevels currentLevel) const;
    /// Whole percent of the way from the level's threshold to the next: 0 for a negative total,
    /// 100 at level 20 or when the total belongs to another level than `currentLevel`.
    std::int64_t getPercentToNextLevelFrom(std::int64_t experience, std::int64_t currentLevel) const;
    /// A "Level" / "Experience Points" header and one row per level.
    std::vector<VLRow> getTableRows() const;
    /// The level numbers in the given order, joined with ", ".
    std::string readableFrom(const std::vector<DnDLevels>& levels) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
