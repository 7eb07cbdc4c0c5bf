/*
 * Turns skill and ability lists into stored flag records and reads skills and spell lists back
 * from theirs. Tables of member pointers drive the work: reading walks a table and collects the
 * values whose flag is set, while writing looks up the row of each listed value and calls its
 * setter. New records are inserted into the persistent container's view context before their flags
 * are set, and are returned unsaved.
 */
#include "app/universal/stored/stored_flags.h"

#include "app/store/core_data_stack.h"
#include "platform/store/object_context.h"

#include <algorithm>

namespace velmora {

using quorin::DnDSkills;
using quorin::DnDSpellCastingClasses;
using quorin::DnDStats;

namespace {

using Skills = CustomPSpecialEffectSkills;
using SpellClasses = CustomPSpecialEffectSpellClasses;

// The same row serves both directions: getSkillsFrom walks the whole table through get, and
// createCDSkillsEffect searches it by skill to reach set.
struct SkillFlag {
  DnDSkills::Case skill;
  bool (Skills::*get)() const;
  platform::foundation::Status (Skills::*set)(const bool&);
};

// Reading order: athletics comes before arcana, unlike the skills' own order.
constexpr SkillFlag kSkillFlags[] = {
    {DnDSkills::acrobatics, &Skills::acrobatics, &Skills::setAcrobatics},
    {DnDSkills::animalHandling, &Skills::animalHandling, &Skills::setAnimalHandling},
    {DnDSkills::athletics, &Skills::athletics, &Skills::setAthletics},
    {DnDSkills::arcana, &Skills::arcana, &Skills::setArcana},
    {DnDSkills::deception, &Skills::deception, &Skills::setDeception},
    {DnDSkills::history, &Skills::history, &Skills::setHistory},
    {DnDSkills::insight, &Skills::insight, &Skills::setInsight},
    {DnDSkills::intimidation, &Skills::intimidation, &Skills::setIntimidation},
    {DnDSkills::investigation, &Skills::investigation, &Skills::setInvestigation},
    {DnDSkills::medicine, &Skills::medicine, &Skills::setMedicine},
    {DnDSkills::nature, &Skills::nature, &Skills::setNature},
    {DnDSkills::perception, &Skills::perception, &Skills::setPerception},
    {DnDSkills::performance, &Skills::performance, &Skills::setPerformance},
    {DnDSkills::persuasion, &Skills::persuasion, &Skills::setPersuasion},
    {DnDSkills::religion, &Skills::religion, &Skills::setReligion},
    {DnDSkills::sleightOfHand, &Skills::sleightOfHand, &Skills::setSleightOfHand},
    {DnDSkills::stealth, &Skills::stealth, &Skills::setStealth},
    {DnDSkills::survival, &Skills::survival, &Skills::setSurvival}};

struct SpellClassFlag {
  DnDSpellCastingClasses::Case spellList;
  bool (SpellClasses::*get)() const;
};

// Rows carry no setter, as the spell list flags are only read here. Their order is the order of
// the returned list.
constexpr SpellClassFlag kSpellClassFlags[] = {{DnDSpellCastingClasses::bard, &SpellClasses::bard},
                                               {DnDSpellCastingClasses::cleric, &SpellClasses::cleric},
                                               {DnDSpellCastingClasses::druid, &SpellClasses::druid},
                                               {DnDSpellCastingClasses::paladin, &SpellClasses::paladin},
                                               {DnDSpellCastingClasses::ranger, &SpellClasses::ranger},
                                               {DnDSpellCastingClasses::sorcerer, &SpellClasses::sorcerer},
                                               {DnDSpellCastingClasses::warlock, &SpellClasses::warlock},
                                               {DnDSpellCastingClasses::wizard, &SpellClasses::wizard}};

platform::store::ObjectContext& viewContext() {
  return CoreDataStack::persistentContainer().viewContext();
}

} // namespace

std::vector<DnDSkills> getSkillsFrom(const Skills* skillsEffect) {
  std::vector<DnDSkills> skills;
  if (skillsEffect == nullptr) return skills;
  for (const auto& flag : kSkillFlags)
    if ((skillsEffect->*flag.get)()) skills.push_back(flag.skill);
  return skills;
}

Skills* createCDSkillsEffect(const std::vector<DnDSkills>& skills) {
  // Checked before the insert, so an empty list leaves the context untouched.
  if (skills.empty()) return nullptr;
  auto* record = viewContext().insert<Skills>();
  for (const DnDSkills skill : skills) {
    // The value any has no row in kSkillFlags and has to be handled before the lookup. With
    // history, any, stealth the loop ends at any with every flag set, and stealth is never looked
    // up.
    if (skill == DnDSkills::any) {
      for (const auto& flag : kSkillFlags)
        (void)(record->*flag.set)(true);
      break;
    }
    // The found row is used directly, so kSkillFlags must have one for every skill other than any.
    const auto* flag = std::ranges::find(kSkillFlags, skill.value(), &SkillFlag::skill);
    (void)(record->*flag->set)(true);
  }
  return record;
}

CustomPSpecialEffectStats* createCDStatsEffect(const std::vector<DnDStats>& stats) {
  auto* record = viewContext().insert<CustomPSpecialEffectStats>();
  // For an empty list the flags are written as false and the loop over stats does not run. For any
  // other list, unlisted flags keep the value the insert gave them.
  if (stats.empty())
    for (const auto& flag : abilityFlags())
      (void)(record->*flag.set)(false);
  for (const DnDStats stat : stats) {
    if (stat == DnDStats::any) {
      for (const auto& flag : abilityFlags())
        (void)(record->*flag.set)(true);
      break;
    }
    // Searching the returned range directly works only if it is an lvalue or a borrowed range such
    // as a span; with a container returned by value, find would give no usable iterator and this
    // would not compile.
    const auto flag = std::ranges::find(abilityFlags(), stat.value(), &AbilityFlag::stat);
    (void)(record->*flag->set)(true);
  }
  return record;
}

std::vector<DnDSpellCastingClasses> getSpellCastingClasses(const SpellClasses* casterLists) {
  std::vector<DnDSpellCastingClasses> spellLists;
  if (casterLists == nullptr) return spellLists;
  for (const auto& flag : kSpellClassFlags)
    if ((casterLists->*flag.get)()) spellLists.push_back(flag.spellList);
  return spellLists;
}

} // namespace velmora
