#pragma once

// The six ability scores plus the catch-all `any`, and the conversions between abilities, their
// names and six-value score lists (exactly six integers in index order, strength first).

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin {

class DnDSkills; // framework/rules/dnd_skills.h, needed by callers of `skills()`

class DnDStats : public CaseTable<DnDStats> {
public:
  enum Case : std::uint8_t {
#define DND_STATS_CASE(name, ...) name,
#include "framework/rules/dnd_stats.def"
  };

  constexpr DnDStats(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDStats, DnDStats) = default;

  std::string proper() const;
  /// Abbreviation: "STR" … "CHR" (not "CHA"), and "Any" in mixed case.
  std::string short_() const;
  /// Position in a six-value score list; -1 for `any`.
  std::int64_t index() const;
  std::string emoji() const;
  /// The skills that go with this ability, in skill declaration order.
  std::vector<DnDSkills> skills() const;

  struct actions {
    std::vector<std::string> allNames() const;
    std::vector<DnDStats> remove(DnDStats stat, const std::vector<DnDStats>& from) const;
    std::vector<DnDStats> removeThese(const std::vector<DnDStats>& these,
                                      const std::vector<DnDStats>& from) const;
    /// Fixed bonuses `free` (a six-value score list, or empty) and `num` points to spread over
    /// `selection`: "+2 STR, +1 CON and then distribute 1 point(s) to WIS", "None" or "Error".
    std::string getReadableStatsFrom(const std::vector<std::int64_t>& free, std::int64_t num,
                                     const std::vector<DnDStats>& selection) const;
    /// Signed bonuses with abbreviations ("+3 DEX, -1 CHR"); `with` pairs with `stats` by
    /// position or, with six values, is a six-value score list.
    std::string readableShort(const std::vector<DnDStats>& stats,
                              const std::vector<std::int64_t>& with) const;
  };

  struct constants {
    /// The six abilities, strength to charisma, without `any`.
    static const std::vector<DnDStats>& all();
    static const std::vector<std::string>& allNames();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// Upper-cased abbreviations joined by ", ", or "any stat" when all six abilities occur.
std::string shortStringFromStatsArray(const std::vector<DnDStats>& stats);
/// Display names joined by ", ", or "any stat" when all six abilities occur.
std::string stringFromStatsArray(const std::vector<DnDStats>& stats);
/// How often each ability occurs, as a six-value list; `any` is not counted.
std::vector<std::int64_t> intArrayFromStatsArray(const std::vector<DnDStats>& stats);
std::vector<std::string> statStringArray(const std::vector<DnDStats>& stats);

/// floor((score − 10) ÷ 2): 9 gives -1, 10 and 11 give 0.
std::int64_t abilityModifier(std::int64_t score);
/// Two-line score block "STR 15 (+2)  DEX 14 (+2)  CON 13 (+1)\r\nINT …"; empty unless six scores.
std::string statString(const std::vector<std::int64_t>& scores);
/// The first non-zero entry of a six-value score list with its ability.
std::optional<std::pair<DnDStats, std::int64_t>> singleStatBonus(const std::vector<std::int64_t>& values);
/// "+2 Strength", or the empty text when there is no single bonus.
std::string readableSingleStatBonus(const std::vector<std::int64_t>& values);
/// The ability of every position 0 to 5 whose value is above 0.
std::vector<DnDStats> statsFromIntArray(const std::vector<std::int64_t>& values);
/// As `statsFromIntArray`, each ability repeated as often as its value.
std::vector<DnDStats> multiStatsFromIntArray(const std::vector<std::int64_t>& values);

/// The ability whose index is the magnitude of `value` (-3 gives intelligence); none outside -5…5.
std::optional<DnDStats> stat(std::int64_t value);
/// The ability (never `any`) whose full name the text is, trimmed and in any letter case.
std::optional<DnDStats> stat(std::string_view text);
/// The ability of every text by `stat(std::string_view)`; texts that name none are skipped.
std::vector<DnDStats> statArray(const std::vector<std::string>& texts);

} // namespace quorin
