#pragma once

// The eighteen skills plus the catch-all `any`, each tied to one ability, and the readable texts
// and conversions of skill grants (skills given outright and skills to pick from).

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/rules/dnd_stats.h"

namespace quorin {

class DnDSkills : public CaseTable<DnDSkills> {
public:
  enum Case : std::uint8_t {
#define DND_SKILLS_CASE(name, ...) name,
#include "framework/rules/dnd_skills.def"
  };

  constexpr DnDSkills(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDSkills, DnDSkills) = default;

  std::string proper() const;
  /// The number by which the skill is stored (its declaration position); -1 for `any`.
  std::int64_t index() const;
  /// None for `any`.
  std::optional<DnDStats> relatedStat() const;
  /// The empty text for perception and `any`.
  std::string emoji() const;

  struct actions {
    std::vector<DnDSkills> remove(DnDSkills skill, const std::vector<DnDSkills>& from) const;
    std::vector<DnDSkills> removeThese(const std::vector<DnDSkills>& these,
                                       const std::vector<DnDSkills>& from) const;
    /// Skills given outright (`free`) and `num` picks from `select`: "Perception and then pick 1
    /// from Arcana, History", "Pick 2 from …" or "None".
    std::string getReadableFrom(const std::vector<DnDSkills>& free, std::int64_t num,
                                const std::vector<DnDSkills>& select) const;
  };

  struct constants {
    /// The eighteen skills, acrobatics to survival, without `any`.
    static const std::vector<DnDSkills>& all();
    static const std::vector<std::string>& allNames();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// Display names joined by ", ", or "any skill" when all eighteen skills occur.
std::string stringFromSkillsArray(const std::vector<DnDSkills>& skills);
std::vector<std::string> skillStringArray(const std::vector<DnDSkills>& skills);
/// How often each skill occurs, by index (eighteen counts); `any` is not counted.
std::vector<std::int64_t> skillIntArray(const std::vector<DnDSkills>& skills);
/// The skill of every value by `skill(std::int64_t)`; values that name none are skipped.
std::vector<DnDSkills> skillsFromIntArray(const std::vector<std::int64_t>& values);

/// The skill whose index is the magnitude of `value` (-3 gives athletics); none outside -17…17.
std::optional<DnDSkills> skill(std::int64_t value);
/// The skill (or `any`) that a text names by its display name ("Sleight of Hand") or raw value
/// ("sleightOfHand"), trimmed and in any letter case; none otherwise.
std::optional<DnDSkills> skill(std::string_view text);
/// The skill of every text by `skill(std::string_view)`; texts that name none are skipped.
std::vector<DnDSkills> skillArray(const std::vector<std::string>& texts);

} // namespace quorin
