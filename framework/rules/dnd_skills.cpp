/*
 * Serves skill data from a row table and converts skill lists to and from names, numbers and
 * readable sentences. The list of standard skills is the common base: numeric lookup, the "any
 * skill" wording and the count array all depend on its 18 entries.
 */
#include "framework/rules/dnd_skills.h"

#include <algorithm>
#include <array>

#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"

namespace quorin {

namespace {

struct SkillRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::int64_t index;
  std::optional<DnDStats::Case> relatedStat;
  std::string_view emoji;
};

constexpr auto kSkillRows = std::to_array<SkillRow>({
#define DND_SKILLS_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_skills.def"
});

constexpr std::int64_t kSkillCount = 18;

// Order, duplicates and additional elements do not matter; each standard skill only has to occur
// once.
bool holdsEverySkill(const std::vector<DnDSkills>& skills) {
  return std::ranges::all_of(DnDSkills::constants::all(), [&](DnDSkills skill) {
    return std::ranges::find(skills, skill) != skills.end();
  });
}

} // namespace

const DnDSkills::Index& DnDSkills::caseIndex() {
  static const Index index(kSkillRows);
  return index;
}

std::string DnDSkills::proper() const {
  return displayName();
}
std::int64_t DnDSkills::index() const {
  return caseRow(kSkillRows, *this).index;
}
std::string DnDSkills::emoji() const {
  return std::string(caseRow(kSkillRows, *this).emoji);
}

std::optional<DnDStats> DnDSkills::relatedStat() const {
  // The row stores the plain enum value and may hold none, so it is wrapped in the class only when
  // present.
  const auto related = caseRow(kSkillRows, *this).relatedStat;
  if (!related) return std::nullopt;
  return DnDStats(*related);
}

std::vector<DnDSkills> DnDSkills::actions::remove(DnDSkills skill, const std::vector<DnDSkills>& from) const {
  std::vector<DnDSkills> kept;
  // Drops every occurrence of the skill and keeps the order of the rest; the input list is
  // untouched.
  std::ranges::copy_if(from, std::back_inserter(kept), [&](DnDSkills element) { return element != skill; });
  return kept;
}

std::vector<DnDSkills> DnDSkills::actions::removeThese(const std::vector<DnDSkills>& these,
                                                       const std::vector<DnDSkills>& from) const {
  std::vector<DnDSkills> kept;
  std::ranges::copy_if(from, std::back_inserter(kept),
                       [&](DnDSkills element) { return std::ranges::find(these, element) == these.end(); });
  return kept;
}

std::string DnDSkills::actions::getReadableFrom(const std::vector<DnDSkills>& free, std::int64_t num,
                                                const std::vector<DnDSkills>& select) const {
  // A choice is mentioned only with a nonempty selection and a nonzero number. With num 2 and no
  // free skills the text starts "Pick 2 from "; with free skills it is their list, then " and then
  // pick 2 from ". With neither it is "None".
  const bool picks = !select.empty() && num != 0;
  const std::string pick = std::to_string(num) + " from " + stringFromSkillsArray(select);
  if (free.empty()) return picks ? "Pick " + pick : "None";
  const std::string given = stringFromSkillsArray(free);
  return picks ? given + " and then pick " + pick : given;
}

const std::vector<DnDSkills>& DnDSkills::constants::all() {
  static const std::vector<DnDSkills> skills = [] {
    std::vector<DnDSkills> standard;
    // Turns 0 to 17 straight into cases, so the standard skills must remain the first 18
    // enumerators.
    for (std::int64_t index = 0; index < kSkillCount; ++index)
      standard.emplace_back(static_cast<Case>(index));
    return standard;
  }();
  return skills;
}

const std::vector<std::string>& DnDSkills::constants::allNames() {
  // Calling all() inside the initializer ensures that the skill list is built before the names.
  static const std::vector<std::string> names = skillStringArray(all());
  return names;
}

std::string stringFromSkillsArray(const std::vector<DnDSkills>& skills) {
  if (holdsEverySkill(skills)) return "any skill";
  return joinedWithCommas(skillStringArray(skills));
}

std::vector<std::string> skillStringArray(const std::vector<DnDSkills>& skills) {
  std::vector<std::string> names;
  for (DnDSkills skill : skills)
    names.push_back(skill.proper());
  return names;
}

std::vector<std::int64_t> skillIntArray(const std::vector<DnDSkills>& skills) {
  // One counter per standard skill, at the position of its index: a skill listed twice gives 2
  // there, an absent one 0.
  std::vector<std::int64_t> counts(kSkillCount, 0);
  for (DnDSkills skill : skills) {
    if (skill != DnDSkills::any) ++counts[static_cast<std::size_t>(skill.index())];
  }
  return counts;
}

// Reads each value as a skill index, not as a count like those from skillIntArray(). Values
// without a skill are dropped and repeated ones are kept.
std::vector<DnDSkills> skillsFromIntArray(const std::vector<std::int64_t>& values) {
  std::vector<DnDSkills> skills;
  for (std::int64_t value : values) {
    if (const auto found = skill(value)) skills.push_back(*found);
  }
  return skills;
}

std::optional<DnDSkills> skill(std::int64_t value) {
  const std::int64_t maxIndex = kSkillCount - 1;
  // The sign is ignored within the range: -3 gives the same skill as 3, while 18 and -18 give
  // none. Checking first also keeps the negation below from overflowing on the smallest integer.
  if (value > maxIndex || value < -maxIndex) return std::nullopt;
  return DnDSkills::constants::all()[static_cast<std::size_t>(value < 0 ? -value : value)];
}

std::optional<DnDSkills> skill(std::string_view text) {
  const std::string prepared = preparedForMatch(text, MatchRule::trimmed);
  // Searches allCases() rather than the 18 standard skills, so a case outside them can be found by
  // text but not by number.
  for (DnDSkills candidate : DnDSkills::allCases()) {
    if (preparedForMatch(candidate.proper(), MatchRule::trimmed) == prepared ||
        preparedForMatch(candidate.rawValue(), MatchRule::trimmed) == prepared) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::vector<DnDSkills> skillArray(const std::vector<std::string>& texts) {
  std::vector<DnDSkills> skills;
  for (const std::string& text : texts) {
    // Unrecognized texts are skipped, so the result can be shorter than the input and positions
    // need not correspond.
    if (const auto named = skill(text)) skills.push_back(*named);
  }
  return skills;
}

} // namespace quorin
