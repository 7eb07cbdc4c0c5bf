/*
 * Translates between lists of rule values and stored records that keep one yes-or-no flag per
 * value. Constant tables pair each value with the record's member functions, so reading walks a
 * table and the row order becomes the order of the result. Writing first inserts a record into the
 * shared view context and then sets its flags; ability flags go through abilityFlags and
 * setAbilityFlags instead of a table here. Saving is left to the caller.
 */
#include "app/universal/stored/content_flag_records.h"

#include "app/store/core_data_stack.h"
#include "app/store/view_context.h"
#include "platform/store/object_context.h"

#include <algorithm>

namespace velmora {

using quorin::DnDSkills;
using quorin::DnDSpellCastingClasses;
using quorin::DnDStats;

namespace {

using Skills = CustomPSpecialEffectSkills;
using SpellClasses = CustomPSpecialEffectSpellClasses;

// One table row: a skill with the member pointers that read and write its flag. The template
// serves both record types, as long as each has accessors of exactly these signatures.
template <class Record>
struct SkillFlag {
  DnDSkills::Case skill;
  bool (Record::*get)() const;
  platform::foundation::Status (Record::*set)(const bool&);
};

// Both skill records name their flags alike. The effect records' reading order: athletics comes
// before arcana, unlike the skills' own order.
template <class Record>
constexpr SkillFlag<Record> kSkillFlags[] = {
    {DnDSkills::acrobatics, &Record::acrobatics, &Record::setAcrobatics},
    {DnDSkills::animalHandling, &Record::animalHandling, &Record::setAnimalHandling},
    {DnDSkills::athletics, &Record::athletics, &Record::setAthletics},
    {DnDSkills::arcana, &Record::arcana, &Record::setArcana},
    {DnDSkills::deception, &Record::deception, &Record::setDeception},
    {DnDSkills::history, &Record::history, &Record::setHistory},
    {DnDSkills::insight, &Record::insight, &Record::setInsight},
    {DnDSkills::intimidation, &Record::intimidation, &Record::setIntimidation},
    {DnDSkills::investigation, &Record::investigation, &Record::setInvestigation},
    {DnDSkills::medicine, &Record::medicine, &Record::setMedicine},
    {DnDSkills::nature, &Record::nature, &Record::setNature},
    {DnDSkills::perception, &Record::perception, &Record::setPerception},
    {DnDSkills::performance, &Record::performance, &Record::setPerformance},
    {DnDSkills::persuasion, &Record::persuasion, &Record::setPersuasion},
    {DnDSkills::religion, &Record::religion, &Record::setReligion},
    {DnDSkills::sleightOfHand, &Record::sleightOfHand, &Record::setSleightOfHand},
    {DnDSkills::stealth, &Record::stealth, &Record::setStealth},
    {DnDSkills::survival, &Record::survival, &Record::setSurvival}};

struct SpellClassFlag {
  DnDSpellCastingClasses::Case spellList;
  bool (SpellClasses::*get)() const;
};

constexpr SpellClassFlag kSpellClassFlags[] = {{DnDSpellCastingClasses::bard, &SpellClasses::bard},
                                               {DnDSpellCastingClasses::cleric, &SpellClasses::cleric},
                                               {DnDSpellCastingClasses::druid, &SpellClasses::druid},
                                               {DnDSpellCastingClasses::paladin, &SpellClasses::paladin},
                                               {DnDSpellCastingClasses::ranger, &SpellClasses::ranger},
                                               {DnDSpellCastingClasses::sorcerer, &SpellClasses::sorcerer},
                                               {DnDSpellCastingClasses::warlock, &SpellClasses::warlock},
                                               {DnDSpellCastingClasses::wizard, &SpellClasses::wizard}};

struct ArmorFlag {
  quorin::DnDArmorType::Case type;
  bool (CustomPSpecialEffectArmor::*get)() const;
  platform::foundation::Status (CustomPSpecialEffectArmor::*set)(const bool&);
};

// The row order decides the order armorTypes returns, whatever order the list was written in. A
// kind without a row here would be neither read nor written.
constexpr ArmorFlag kArmorFlags[] = {
    {quorin::DnDArmorType::light, &CustomPSpecialEffectArmor::light, &CustomPSpecialEffectArmor::setLight},
    {quorin::DnDArmorType::medium, &CustomPSpecialEffectArmor::medium, &CustomPSpecialEffectArmor::setMedium},
    {quorin::DnDArmorType::heavy, &CustomPSpecialEffectArmor::heavy, &CustomPSpecialEffectArmor::setHeavy},
    {quorin::DnDArmorType::shield, &CustomPSpecialEffectArmor::shield,
     &CustomPSpecialEffectArmor::setShield}};

// Shared reader for both skill records. Skills come out in table order, each at most once because
// no skill has two rows; toSkills sorts the result afterwards, getSkillsFrom passes it on
// unchanged.
template <class Record>
std::vector<DnDSkills> flaggedSkills(const Record* record) {
  std::vector<DnDSkills> skills;
  if (record == nullptr) return skills;
  for (const auto& flag : kSkillFlags<Record>)
    if ((record->*flag.get)()) skills.push_back(flag.skill);
  return skills;
}

// Inserts even for an empty list, so a caller that wants no record in that case must test for it
// beforehand, as createCDSkillsEffect does. Flags are only turned on here; the others stay as the
// insert left them.
template <class Record>
Record* newSkillsRecord(const std::vector<DnDSkills>& skills) {
  auto* record = viewContext().insert<Record>();
  for (const DnDSkills skill : skills) {
    // The value any has no row in the table, so it must be caught before the lookup below. In
    // history, any, history the loop stops at the second entry with all eighteen flags set.
    if (skill == DnDSkills::any) {
      for (const auto& flag : kSkillFlags<Record>)
        platform::foundation::checkSucceeded((record->*flag.set)(true), "a yes-or-no flag");
      break;
    }
    // The result is used without comparing it to the end of the table, so every skill except any
    // needs a row in kSkillFlags. A repeated skill just sets the same flag to true again.
    const auto* flag = std::ranges::find(kSkillFlags<Record>, skill.value(), &SkillFlag<Record>::skill);
    platform::foundation::checkSucceeded((record->*flag->set)(true), "a yes-or-no flag");
  }
  return record;
}

} // namespace

std::vector<DnDSkills> getSkillsFrom(const Skills* skillsEffect) {
  return flaggedSkills(skillsEffect);
}

Skills* createCDSkillsEffect(const std::vector<DnDSkills>& skills) {
  return skills.empty() ? nullptr : newSkillsRecord<Skills>(skills);
}

std::vector<DnDSkills> toSkills(const VLCDSkills* skills) {
  // If both are flagged, athletics arrives here ahead of arcana, and the sort by value puts arcana
  // first.
  std::vector<DnDSkills> flagged = flaggedSkills(skills);
  // A comparison rather than a member-pointer projection: GCC 12 at -O2 misreads the projection
  // as an out-of-bounds access.
  std::ranges::sort(flagged, [](DnDSkills lhs, DnDSkills rhs) { return lhs.value() < rhs.value(); });
  return flagged;
}

VLCDSkills* createVLCDSkills(const std::vector<DnDSkills>& skills) {
  return newSkillsRecord<VLCDSkills>(skills);
}

CustomPSpecialEffectStats* createCDStatsEffect(const std::vector<DnDStats>& stats) {
  auto* record = viewContext().insert<CustomPSpecialEffectStats>();
  // An empty list names no flag to set, so all of them are written as false explicitly instead of
  // keeping what the insert gave them. A non-empty list skips this step.
  if (stats.empty())
    for (const auto& flag : abilityFlags())
      platform::foundation::checkSucceeded((record->*flag.set)(false), "a yes-or-no flag");
  setAbilityFlags(*record, stats);
  return record;
}

std::vector<DnDSpellCastingClasses> getSpellCastingClasses(const SpellClasses* casterLists) {
  std::vector<DnDSpellCastingClasses> spellLists;
  if (casterLists == nullptr) return spellLists;
  for (const auto& flag : kSpellClassFlags)
    if ((casterLists->*flag.get)()) spellLists.push_back(flag.spellList);
  return spellLists;
}

std::vector<quorin::DnDArmorType> armorTypes(const CustomPSpecialEffectArmor* record) {
  std::vector<quorin::DnDArmorType> types;
  if (record == nullptr) return types;
  for (const ArmorFlag& flag : kArmorFlags)
    if ((record->*flag.get)()) types.push_back(flag.type);
  return types;
}

CustomPSpecialEffectArmor* makeArmorProficiencyRecord(const std::vector<quorin::DnDArmorType>& types) {
  if (types.empty()) return nullptr;
  auto* record = viewContext().insert<CustomPSpecialEffectArmor>();
  // The loop runs over the table and searches the list, the reverse of newSkillsRecord. A list of
  // heavy, heavy therefore matches the heavy row once and calls one setter.
  for (const ArmorFlag& flag : kArmorFlags)
    if (std::ranges::find(types, quorin::DnDArmorType(flag.type)) != types.end())
      platform::foundation::checkSucceeded((record->*flag.set)(true), "a yes-or-no flag");
  return record;
}

} // namespace velmora
