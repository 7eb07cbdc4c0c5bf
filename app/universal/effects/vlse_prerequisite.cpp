/*
 * Turns a prerequisite into a sentence and tells whether it is filled in. Both readable() and
 * isValid() first map the effect type to a prerequisite kind and then switch on it; a type that
 * maps to no kind reads "error" and is invalid. The level and race/subrace kinds depend on further
 * fields, and for each the text and the validity test the same condition.
 */
#include "app/universal/effects/vlse_prerequisite.h"

#include "app/store/velmora_model.h"
#include "app/universal/effects/stored_name.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "framework/effects/prerequisite_kind.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"

namespace velmora {

using quorin::DnDSpecialEffectType;

namespace {

std::string prerequisiteNameOf(const std::shared_ptr<UVLRace>& race) {
  if (!race) return "error";
  // isCustom picks the source: the stored race's name when set, otherwise the built-in race's.
  // Either one missing gives "error", so the entry still shows in the list.
  if (race->isCustom) return storedNameOr(race->customRace, "error");
  return race->race ? race->race->proper() : "error";
}

std::string prerequisiteNameOf(const std::shared_ptr<UVLSubrace>& subrace) {
  if (!subrace) return "error";
  if (subrace->isCustom) return storedNameOr(subrace->customSubrace, "error");
  return subrace->subrace ? subrace->subrace->proper() : "error";
}

} // namespace

VLSEPrerequisite::VLSEPrerequisite(DnDSpecialEffectType type, std::optional<std::int64_t> level)
    : VLSEProtocol(level), type(type) {}

bool VLSEPrerequisite::hasValidLevel() const {
  // The unset case is ruled out before the optional is dereferenced. Both ends count: 1 and 20
  // pass, 0 and 21 fail.
  return prerequisiteLevel && *prerequisiteLevel >= 1 && *prerequisiteLevel <= kHighestLevel;
}

std::string VLSEPrerequisite::raceSubraceText() const {
  if (races.empty() && subraces.empty()) return "❌ Please select some prerequisite races/subraces";
  std::vector<std::string> names;
  // Races come before subraces whatever order they were chosen in, and each entry adds exactly one
  // name.
  for (const auto& race : races)
    names.push_back(prerequisiteNameOf(race));
  for (const auto& subrace : subraces)
    names.push_back(prerequisiteNameOf(subrace));
  return "This special effect requires that you be one of the following races/subraces : " +
         quorin::joinedText(names, ", ");
}

std::string VLSEPrerequisite::readable() const {
  const auto kind = quorin::prerequisiteKind(type);
  if (!kind) return "error";
  switch (*kind) {
  case quorin::PrerequisiteKind::raceSubrace:
    return raceSubraceText();
  case quorin::PrerequisiteKind::unarmored:
    return "This special effect requires that you're completely unarmored, meaning no shield or armor, to "
           "gain "
           "its effects.";
  case quorin::PrerequisiteKind::unarmoredBesidesShield:
    return "This special effect requires that you're unarmored, with the exception of a shield, to gain its "
           "effects.";
  case quorin::PrerequisiteKind::unarmed:
    return "This special effect requires that you're unarmed to gain its effects.";
  case quorin::PrerequisiteKind::level:
    // The text accepts exactly the levels that validity accepts, so no text promises a level 21.
    if (!hasValidLevel()) return "❌ Please select a valid character level.";
    // Dereferencing is fine here because hasValidLevel() has already ruled out an unset level.
    return "This special effect requires that the parent of this feature is at least level " +
           std::to_string(*prerequisiteLevel) + " to gain its effects.";
  }
  // Every case above returns. The switch has no default, so a compiler that warns about unhandled
  // enumerators can point to a newly added kind.
  platform::foundation::unreachable("a prerequisite kind without a case");
}

bool VLSEPrerequisite::isValid() const {
  const auto kind = quorin::prerequisiteKind(type);
  if (!kind) return false;
  switch (*kind) {
  case quorin::PrerequisiteKind::unarmored:
  case quorin::PrerequisiteKind::unarmoredBesidesShield:
  case quorin::PrerequisiteKind::unarmed:
    return true;
  case quorin::PrerequisiteKind::level:
    return hasValidLevel();
  case quorin::PrerequisiteKind::raceSubrace:
    // One entry in either list is enough, matching the check at the top of raceSubraceText(); the
    // entries themselves are not examined.
    return !races.empty() || !subraces.empty();
  }
  platform::foundation::unreachable("a prerequisite kind without a case");
}

} // namespace velmora
