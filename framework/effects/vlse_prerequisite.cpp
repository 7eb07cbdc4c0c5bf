/*
 * Turns a prerequisite into the one sentence shown to the user. readable() narrows the
 * special-effect type to a prerequisite kind and picks the text by it, reading the race lists or
 * the level only for the kind that uses them. Missing or out-of-range data gives a ❌ prompt in
 * place of the sentence, and a type that is no prerequisite gives "error".
 */
#include "framework/effects/vlse_prerequisite.h"

#include "framework/effects/prerequisite_kind.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"

namespace quorin {

namespace {

constexpr std::int64_t kLowestLevel = 1;
constexpr std::int64_t kHighestLevel = 20;

// One non-empty list is enough. Names keep list order, with races ahead of subraces.
std::string raceSubraceText(const std::vector<DnDRaces>& races, const std::vector<DnDSubraces>& subraces) {
  if (races.empty() && subraces.empty()) return "❌ Please select some prerequisite races/subraces";
  std::vector<std::string> names;
  for (const DnDRaces& race : races)
    names.push_back(race.proper());
  for (const DnDSubraces& subrace : subraces)
    names.push_back(subrace.proper());
  return "This special effect requires that you be one of the following races/subraces : " +
         joinedText(names, ", ");
}

std::string prerequisiteLevelText(std::optional<std::int64_t> prerequisiteLevel) {
  // The empty optional is tested first, so it is never dereferenced. Both limits are inclusive: 1
  // and 20 give the sentence, 0 and 21 the prompt.
  if (!prerequisiteLevel || *prerequisiteLevel < kLowestLevel || *prerequisiteLevel > kHighestLevel)
    return "❌ Please select a valid character level.";
  return "This special effect requires that the parent of this feature is at least level " +
         std::to_string(*prerequisiteLevel) + " to gain its effects.";
}

} // namespace

VLSEPrerequisite::VLSEPrerequisite(DnDSpecialEffectType type) : type(type) {}

std::string VLSEPrerequisite::readable() const {
  const auto kind = prerequisiteKind(type);
  if (!kind) return "error";
  switch (*kind) {
  case PrerequisiteKind::raceSubrace:
    // Written for this kind alone, even when both lists are empty; a test expects exactly this
    // line.
    platform::foundation::log("race/subrace");
    return raceSubraceText(races, subraces);
  case PrerequisiteKind::unarmored:
    return "This special effect requires that you're completely unarmored, meaning no shield or armor, to "
           "gain "
           "its effects.";
  case PrerequisiteKind::unarmoredBesidesShield:
    return "This special effect requires that you're unarmored, with the exception of a shield, to gain its "
           "effects.";
  case PrerequisiteKind::unarmed:
    return "This special effect requires that you're unarmed to gain its effects.";
  case PrerequisiteKind::level:
    return prerequisiteLevelText(prerequisiteLevel);
  }
  // The switch has no default, so a new PrerequisiteKind needs its own case above.
  platform::foundation::unreachable("a prerequisite kind without a case");
}

} // namespace quorin
