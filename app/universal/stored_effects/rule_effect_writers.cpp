/*
 * Turns rule effect models into new generic records, with one storedEffect overload for each model
 * type or shared base. Where the kind decides the layout, the layout is looked up first, so a
 * refused kind returns null before a record exists. Then the type, the level and the fields named
 * by the layout are written, and links, lists and dice that need their own conversion follow.
 * Effects built on a formula share storeFormula for that part. Setter results go to checkSucceeded
 * and are not returned, so a null result tells the caller only that the kind was refused.
 */
#include "app/universal/stored_effects/rule_effect_writers.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_dice.h"
#include "app/universal/stored_effects/stat_selections.h"
#include "app/universal/stored_effects/stored_effect_parts.h"
#include "app/universal/stored_effects/stored_effect_slots.h"
#include "platform/foundation/text.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <optional>
#include <string>

namespace velmora {

using quorin::DnDSpecialEffectType;
using RuleEffectKind = DnDSpecialEffectType;

namespace {

// The raw name is what the readers match in `type`, for example "flatBonus". Speeds also use it in
// s1 to name the speed they equal.
std::string rawType(DnDSpecialEffectType type) {
  return std::string(type.rawValue());
}

// Starts a record with type and level, then copies the fields the layout names. Callers pass ""
// for effects without a choice of kind and nullopt for an initiative whose kind is absent.
// Whatever a layout does not cover has to be added by the caller afterwards.
template <class Model>
CustomPNSpecialEffectObject* newRecord(const Model& model, std::optional<std::string> type,
                                       EffectSlots<Model> slots) {
  auto* record = newEffectRecord(model.level, std::move(type));
  writeSlots(*record, model, slots);
  return record;
}

/// The abilities and the shared numbers of a formula.
void storeFormula(CustomPNSpecialEffectObject& record, const quorin::VLSEFormula& formula) {
  storeFormulaStats(record, formula);
  writeSlots<quorin::VLSEFormula>(record, formula, effect_slots::formula());
}

/// Joins capitalised raw values with "##".
template <class Case>
std::string ruleEffectStoredList(const std::vector<Case>& cases) {
  // The separator goes in front of every entry but the first, so {fire, cold} gives "Fire##Cold"
  // with nothing trailing, and an empty list gives "". The readers split on the same "##", so the
  // two sides must change together.
  std::string text;
  for (const Case& entry : cases) {
    if (!text.empty()) text += "##";
    text += platform::foundation::capitalized(std::string(entry.rawValue()));
  }
  return text;
}

} // namespace

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEAbilityScore& abilityScore) {
  const auto slots = effect_slots::abilityScore(abilityScore.type);
  // This test has to stay ahead of newRecord, which creates the record; refusing later would leave
  // a stray one in the context.
  if (!slots) return nullptr;
  auto* record = newRecord(abilityScore, rawType(abilityScore.type), *slots);
  // These are the abilities the effect applies to, so they carry no multipliers, unlike the
  // modifier abilities of a bonus.
  platform::foundation::checkSucceeded(record->setStats(makeStatObject(abilityScore.stats, std::nullopt)),
                                       "a clamped value or link of a new effect record");
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESavingThrow& savingThrow) {
  const auto slots = effect_slots::savingThrow(savingThrow.type);
  if (!slots) return nullptr;
  auto* record = newRecord(savingThrow, rawType(savingThrow.type), *slots);
  platform::foundation::checkSucceeded(record->setStats(makeStatObject(savingThrow.stats, std::nullopt)),
                                       "a clamped value or link of a new effect record");
  // Two ability lists can exist here. `stats` holds the saving throws affected, while the
  // secondary object holds the abilities whose modifiers are added, with their multipliers. Only a
  // flat bonus stores the second list; on another kind modifierStats and m1Arr are not written.
  if (savingThrow.type == RuleEffectKind::flatBonus)
    platform::foundation::checkSucceeded(
        record->setSecondaryStats(makeStatObject(savingThrow.modifierStats, savingThrow.m1Arr)),
        "a clamped value or link of a new effect record");
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESkill& skill) {
  const auto slots = effect_slots::skill(skill.type);
  if (!slots) return nullptr;
  auto* record = newRecord(skill, rawType(skill.type), *slots);
  // jackOfAllTrades names no skills and is complete at this point. The other kinds must go on to
  // get a skill object, because the reader gives null for them without one.
  if (skill.type == RuleEffectKind::jackOfAllTrades) return record;
  platform::foundation::checkSucceeded(record->setSkills(makeSkillObject(skill.skills)),
                                       "a clamped value or link of a new effect record");
  if (skill.type == RuleEffectKind::flatBonus)
    platform::foundation::checkSucceeded(
        record->setSecondaryStats(makeStatObject(skill.modifierStats, skill.m1Arr)),
        "a clamped value or link of a new effect record");
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESpecialSavingThrow& checkBonus,
                                          const std::vector<DnDSpecialEffectType>& allowedTypes) {
  // A kind has to pass two tests: it needs a layout, and the caller must allow it. The model type
  // is a base shared by several effects, so the caller supplies the list. A flatBonus with only
  // advantage allowed returns null and makes no record.
  const auto slots = effect_slots::specialSavingThrow(checkBonus.type);
  if (!slots || std::find(allowedTypes.begin(), allowedTypes.end(), checkBonus.type) == allowedTypes.end())
    return nullptr;
  auto* record = newRecord(checkBonus, rawType(checkBonus.type), *slots);
  // Modifier abilities and dice belong to the flat bonus alone. For advantage and disadvantage,
  // dice left in the model are not stored.
  if (checkBonus.type == RuleEffectKind::flatBonus) {
    platform::foundation::checkSucceeded(
        record->setSecondaryStats(makeStatObject(checkBonus.modifierStats, checkBonus.m1Arr)),
        "a clamped value or link of a new effect record");
    storeDice(*record, checkBonus.dice);
  }
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEArmorClass& armorClass) {
  auto* record = newRecord(armorClass, rawType(armorClass.type), effect_slots::armorClass());
  storeFormula(*record, armorClass);
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSECharges& charges) {
  // Both forms start with this layout, which stores the unlimited flag that tells the reader which
  // form it has.
  auto* record = newRecord(charges, "", effect_slots::chargesUnlimited());
  // Unlimited charges stop before any formula number is written: with i1 at 4 the record still
  // holds 0 in i1. The abilities object is linked all the same.
  if (charges.isUnlimited) {
    storeFormulaStats(*record, charges);
    return record;
  }
  storeFormula(*record, charges);
  writeSlots(*record, charges, effect_slots::chargesFormula());
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEEquation& equation) {
  auto* record = newRecord(equation, "", effect_slots::equationUnlimited());
  storeFormulaStats(*record, equation);
  // The name is written before the unlimited exit, so unlimited equations keep it too; a record
  // without a name reads as "error".
  platform::foundation::checkSucceeded(record->setS1(equation.name),
                                       "a clamped value or link of a new effect record");
  // From here on only limited equations continue, so formula numbers and dice of an unlimited one
  // are not stored.
  if (equation.isUnlimited) return record;
  storeFormula(*record, equation);
  writeSlots(*record, equation, effect_slots::equationFormula());
  storeDice(*record, equation.dice);
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEHitpoints& hitpoints) {
  auto* record = newRecord(hitpoints, "", effect_slots::hitpoints());
  storeFormula(*record, hitpoints);
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEInitiative& initiative) {
  // An absent kind stays nullopt and is not turned into "", so the record names no kind at all.
  std::optional<std::string> type;
  if (initiative.type) type = rawType(*initiative.type);
  auto* record = newRecord(initiative, std::move(type), effect_slots::initiative());
  storeFormula(*record, initiative);
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEPassiveScore& passive) {
  // Every passive score gives the same kind of record, with "" as type, so the record does not say
  // which score it was. Whoever reads it must pick the matching reader.
  auto* record = newRecord(passive, "", effect_slots::passiveScore());
  storeFormula(*record, passive);
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESpellBonus& spellBonus) {
  auto* record = newRecord(spellBonus, "", effect_slots::spellBonus());
  storeFormula(*record, spellBonus);
  // Written outright, so the slot holds false whatever a new record starts with. Charges use the
  // same slot for their unlimited flag.
  platform::foundation::checkSucceeded(record->setB1(false),
                                       "a clamped value or link of a new effect record");
  storeDice(*record, spellBonus.dice);
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESpeed& speed) {
  auto* record = newRecord(speed, rawType(speed.type), effect_slots::speed());
  // s1 stays unset for a speed with its own numbers. A name in it makes the reader ignore i1 and
  // i2, so it may be written only when the model really equals another speed.
  if (speed.s1)
    platform::foundation::checkSucceeded(record->setS1(rawType(*speed.s1)),
                                         "a clamped value or link of a new effect record");
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEConditions& conditions) {
  // There is no layout here, since the model has just two lists: damage types go to s1 and
  // conditions to s2. Both are written each time, so an empty list is stored as "" and not left
  // unset.
  auto* record = newEffectRecord(conditions.level, rawType(conditions.type));
  platform::foundation::checkSucceeded(record->setS1(ruleEffectStoredList(conditions.damageTypes)),
                                       "a clamped value or link of a new effect record");
  platform::foundation::checkSucceeded(record->setS2(ruleEffectStoredList(conditions.conditions)),
                                       "a clamped value or link of a new effect record");
  return record;
}

} // namespace velmora
