/*
 * Turns stored effect records into typed effect models. The make functions turn a null record into
 * a null result and otherwise wrap it in a StoredEffectRecordView for the matching read function,
 * which works on any EffectRecordView. Some readers look at the record's kind first and return
 * null when it is missing or not one they handle; others build a model whatever the kind is. A
 * model is filled in passes, from slot tables, ability selections and dice, and the order counts
 * where a field such as isUnlimited decides whether later passes run.
 */
#include "app/universal/stored_effects/rule_effect_readers.h"

#include "app/universal/stored_effects/stat_selections.h"
#include "app/universal/stored_effects/stored_effect_slots.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

using quorin::DnDSpecialEffectType;
using EffectReadersKind = DnDSpecialEffectType;

namespace {

// Both vectors come from the same selections and belong together; a model should take the two from
// one result.
struct StatsWithMultipliers {
  std::vector<quorin::DnDStats> stats;
  std::vector<double> multipliers;
};

StatsWithMultipliers statsWithMultipliers(const StatSelections& selections) {
  return {selections.stats, multipliersOfSelectedStats(selections)};
}

/// The abilities of a formula and their multipliers, from `stats`.
void readFormulaStats(const EffectRecordView& record, quorin::VLSEFormula& model) {
  // The result is a local value, so moving out of its parts leaves the record untouched.
  auto [stats, multipliers] = statsWithMultipliers(record.stats());
  model.stats = std::move(stats);
  model.m1Arr = std::move(multipliers);
}

/// The modifier abilities of a bonus, from `secondaryStats` when there is one.
template <class Model>
void readModifierStats(const EffectRecordView& record, Model& model) {
  // Without secondary abilities the model keeps the modifierStats and m1Arr it was constructed
  // with. readFormulaStats fills an m1Arr as well, but no reader here runs both on one model.
  const auto secondary = record.secondaryStats();
  if (!secondary) return;
  auto [stats, multipliers] = statsWithMultipliers(*secondary);
  model.modifierStats = std::move(stats);
  model.m1Arr = std::move(multipliers);
}

/// The abilities and the shared numbers of a formula.
void readFormula(const EffectRecordView& record, quorin::VLSEFormula& model) {
  readFormulaStats(record, model);
  readSlots<quorin::VLSEFormula>(record, model, effect_slots::formula());
}

// Base is deduced from the slot table, not from the model, so one table can fill several models.
// The specialSavingThrow tables, for example, serve both concentration and death saving throws.
// The pointer passed in is the one returned.
template <class Model, class Base>
std::shared_ptr<Model> withLevelAndSlots(const EffectRecordView& record, std::shared_ptr<Model> model,
                                         EffectSlots<Base> slots) {
  // Models constructed from a kind are given their level here, as their constructor call doesn't
  // include it.
  model->level = storedLevel(record);
  readSlots<Base>(record, *model, slots);
  return model;
}

// Shared by concentration and death saving throws. The result is null when the record has no known
// kind or specialSavingThrow has no table for it. Modifier abilities and dice are read for
// flatBonus alone; other kinds ignore them even if the record has them.
template <class Model>
std::shared_ptr<Model> makeSpecialSavingThrow(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  const auto slots = kind ? effect_slots::specialSavingThrow(*kind) : std::nullopt;
  if (!slots) return nullptr;
  auto model = withLevelAndSlots(record, std::make_shared<Model>(*kind), *slots);
  if (*kind == EffectReadersKind::flatBonus) {
    readModifierStats(record, *model);
    model->dice = record.dice();
  }
  return model;
}

// Never looks at the kind, so it always returns a model. The passive score's own slots are read
// first, then the abilities and numbers of the formula.
template <class Model>
std::shared_ptr<Model> readPassiveEffect(const EffectRecordView& record) {
  auto model =
      withLevelAndSlots(record, std::make_shared<Model>(storedLevel(record)), effect_slots::passiveScore());
  readFormula(record, *model);
  return model;
}

// Works like readPassiveEffect with a different slot table, and adds the dice. It doesn't check
// the kind either, so the result is never null.
template <class Model>
std::shared_ptr<Model> readSpellBonusEffect(const EffectRecordView& record) {
  auto model =
      withLevelAndSlots(record, std::make_shared<Model>(storedLevel(record)), effect_slots::spellBonus());
  readFormula(record, *model);
  model->dice = record.dice();
  return model;
}

// The kinds readSpeedEffect accepts. A movement kind missing from this list makes that reader
// return null.
bool isMovement(EffectReadersKind kind) {
  static constexpr EffectReadersKind::Case kMovements[] = {
      EffectReadersKind::speed,  EffectReadersKind::swim,  EffectReadersKind::fly,
      EffectReadersKind::burrow, EffectReadersKind::climb, EffectReadersKind::hover};
  return std::find(std::begin(kMovements), std::end(kMovements), kind.value()) != std::end(kMovements);
}

// The number of the EffectKey enumerator is used directly as the column index, so renumbering the
// enum would make this read other columns.
std::optional<std::string> textIn(const EffectRecordView& record, EffectKey slot) {
  return platform::store::attribute_types::String::read(record.columnValue(static_cast<std::size_t>(slot)));
}

// Splits the text at "##" and keeps the pieces that parse, in order and with duplicates. For
// "a##b##c" where only b fails to parse, the result holds the values of a and c. Missing or empty
// text gives an empty list, so callers can't tell it from text in which nothing parsed.
template <class Case, class Parse>
std::vector<Case> storedList(const std::optional<std::string>& text, Parse parse) {
  std::vector<Case> cases;
  if (!text || text->empty()) return cases;
  for (const std::string& piece : platform::foundation::split(*text, "##"))
    if (const auto parsed = parse(piece)) cases.push_back(*parsed);
  return cases;
}

} // namespace

// Goes through a view so that records and views share one lookup.
std::optional<DnDSpecialEffectType> storedKind(const CustomPNSpecialEffectObject& record) {
  return storedKind(StoredEffectRecordView(record));
}

// Looks up the record's type text. An empty result means there is no matching kind, which the
// readers that depend on a kind answer with null.
std::optional<DnDSpecialEffectType> storedKind(const EffectRecordView& record) {
  return DnDSpecialEffectType::actions().getSpecialEffectTypeFrom(record.type());
}

std::optional<std::int64_t> storedLevel(const CustomPNSpecialEffectObject& record) {
  return storedLevel(StoredEffectRecordView(record));
}

std::optional<std::int64_t> storedLevel(const EffectRecordView& record) {
  const std::int64_t level = record.level();
  // Levels count from 1, and anything lower means no level: 0 and -2 both give an empty result,
  // while 1 gives 1.
  return level >= 1 ? std::optional<std::int64_t>(level) : std::nullopt;
}

std::shared_ptr<quorin::VLSEAbilityScore> readAbilityScoreEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  const auto slots = kind ? effect_slots::abilityScore(*kind) : std::nullopt;
  // Covers both a missing kind and a kind without an ability score table, since slots is empty in
  // either case. After this check kind is safe to dereference.
  if (!slots) return nullptr;
  auto model = withLevelAndSlots(record, std::make_shared<quorin::VLSEAbilityScore>(*kind), *slots);
  model->stats = record.stats().stats;
  return model;
}

std::shared_ptr<quorin::VLSESavingThrow> readSavingThrowEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  const auto slots = kind ? effect_slots::savingThrow(*kind) : std::nullopt;
  if (!slots) return nullptr;
  auto model = withLevelAndSlots(record, std::make_shared<quorin::VLSESavingThrow>(*kind), *slots);
  model->stats = record.stats().stats;
  // The stats above are the abilities the saving throw applies to; the modifier abilities come
  // from the secondary selection and are read only for a flat bonus.
  if (*kind == EffectReadersKind::flatBonus) readModifierStats(record, *model);
  return model;
}

std::shared_ptr<quorin::VLSESkill> readSkillEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  const auto slots = kind ? effect_slots::skill(*kind) : std::nullopt;
  if (!slots) return nullptr;
  std::vector<quorin::DnDSkills> skills;
  // jackOfAllTrades needs no skill selection and leaves the list empty. For other kinds a missing
  // selection means no effect at all, while a selection that is present but empty still gives a
  // model.
  if (*kind != EffectReadersKind::jackOfAllTrades) {
    auto selected = record.skills();
    if (!selected) return nullptr;
    skills = std::move(*selected);
  }
  auto model = withLevelAndSlots(record, std::make_shared<quorin::VLSESkill>(*kind), *slots);
  model->skills = std::move(skills);
  if (*kind == EffectReadersKind::flatBonus) readModifierStats(record, *model);
  return model;
}

std::shared_ptr<quorin::VLSEConcentration> readConcentrationEffect(const EffectRecordView& record) {
  return makeSpecialSavingThrow<quorin::VLSEConcentration>(record);
}

std::shared_ptr<quorin::VLSEDeathSavingThrows> readDeathSavingThrowsEffect(const EffectRecordView& record) {
  return makeSpecialSavingThrow<quorin::VLSEDeathSavingThrows>(record);
}

std::shared_ptr<quorin::VLSEArmorClass> readArmorClassEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  // The armorClass table doesn't depend on the kind, so the two supported kinds have to be checked
  // here.
  if (!kind || (*kind != EffectReadersKind::unarmoredDefense && *kind != EffectReadersKind::flatBonus))
    return nullptr;
  auto model =
      withLevelAndSlots(record, std::make_shared<quorin::VLSEArmorClass>(*kind), effect_slots::armorClass());
  readFormula(record, *model);
  return model;
}

std::shared_ptr<quorin::VLSESpeed> readSpeedEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  if (!kind || !isMovement(*kind)) return nullptr;
  auto model = withLevelAndSlots(record, std::make_shared<quorin::VLSESpeed>(*kind), effect_slots::speed());
  // This slot holds the name of another effect kind, looked up the same way as the record's own
  // type. Missing or empty text leaves s1 as constructed.
  if (const auto sameAs = textIn(record, EffectKey::s1); sameAs && !sameAs->empty())
    model->s1 = DnDSpecialEffectType::actions().getSpecialEffectTypeFrom(sameAs);
  return model;
}

std::shared_ptr<quorin::VLSECharges> readChargesEffect(const EffectRecordView& record) {
  auto model = withLevelAndSlots(record, std::make_shared<quorin::VLSECharges>(storedLevel(record)),
                                 effect_slots::chargesUnlimited());
  // Read before the isUnlimited test, so unlimited charges carry their abilities and multipliers
  // too.
  readFormulaStats(record, *model);
  // Must come after the first slot pass, which runs the chargesUnlimited table. For unlimited
  // charges the formula slots are skipped and those fields keep their constructed values.
  if (model->isUnlimited) return model;
  // Only the slot half of readFormula is repeated here, because the abilities have already been
  // read.
  readSlots<quorin::VLSEFormula>(record, *model, effect_slots::formula());
  readSlots<quorin::VLSECharges>(record, *model, effect_slots::chargesFormula());
  return model;
}

std::shared_ptr<quorin::VLSEEquation> readEquationEffect(const EffectRecordView& record) {
  // The "error" text stands in only when the slot has no text; an empty string is passed on as it
  // is. The rest follows the steps of readChargesEffect.
  auto model = withLevelAndSlots(record,
                                 std::make_shared<quorin::VLSEEquation>(
                                     textIn(record, EffectKey::s1).value_or("error"), storedLevel(record)),
                                 effect_slots::equationUnlimited());
  readFormulaStats(record, *model);
  if (model->isUnlimited) return model;
  readSlots<quorin::VLSEFormula>(record, *model, effect_slots::formula());
  readSlots<quorin::VLSEEquation>(record, *model, effect_slots::equationFormula());
  // Reached only by limited equations, so an unlimited one never gets dice from the record.
  model->dice = record.dice();
  return model;
}

// Does not check the kind, so a record of any kind yields a model.
std::shared_ptr<quorin::VLSEHitpoints> readHitpointsEffect(const EffectRecordView& record) {
  auto model = withLevelAndSlots(record, std::make_shared<quorin::VLSEHitpoints>(storedLevel(record)),
                                 effect_slots::hitpoints());
  readFormula(record, *model);
  return model;
}

std::shared_ptr<quorin::VLSESpellAttackBonus> readSpellAttackBonusEffect(const EffectRecordView& record) {
  return readSpellBonusEffect<quorin::VLSESpellAttackBonus>(record);
}

std::shared_ptr<quorin::VLSESpellSaveDC> readSpellSaveDCEffect(const EffectRecordView& record) {
  return readSpellBonusEffect<quorin::VLSESpellSaveDC>(record);
}

std::shared_ptr<quorin::VLSEInitiative> readInitiativeEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  if (!kind || (*kind != EffectReadersKind::flatBonus && *kind != EffectReadersKind::advantage &&
                *kind != EffectReadersKind::disadvantage))
    return nullptr;
  // The level goes in through the constructor and withLevelAndSlots is not used, because the
  // initiative slots apply to a flat bonus only.
  auto model = std::make_shared<quorin::VLSEInitiative>(storedLevel(record));
  model->type = *kind;
  // Advantage and disadvantage are complete with level and type; the formula is left unread.
  if (*kind != EffectReadersKind::flatBonus) return model;
  readSlots<quorin::VLSEInitiative>(record, *model, effect_slots::initiative());
  readFormula(record, *model);
  return model;
}

std::shared_ptr<quorin::VLSEConditions> readConditionsEffect(const EffectRecordView& record) {
  const auto kind = storedKind(record);
  if (!kind) return nullptr;
  auto model = std::make_shared<quorin::VLSEConditions>(*kind);
  model->level = storedLevel(record);
  // The kind picks both the slot and the list: condition immunity reads conditions from s2, while
  // the three damage kinds read damage types from s1. The other list stays as constructed.
  if (*kind == EffectReadersKind::conditionImmunity) {
    model->conditions =
        storedList<quorin::DnDConditions>(textIn(record, EffectKey::s2), [](const std::string& piece) {
          return quorin::DnDConditions::actions().getConditionFrom(piece);
        });
    return model;
  }
  // Any remaining kind is rejected here and the model built above is dropped. An accepted kind
  // whose list turns out empty still returns a model.
  if (*kind != EffectReadersKind::resistance && *kind != EffectReadersKind::vulnerability &&
      *kind != EffectReadersKind::immunity)
    return nullptr;
  model->damageTypes =
      storedList<quorin::DnDDamageTypes>(textIn(record, EffectKey::s1), [](const std::string& piece) {
        return quorin::DnDDamageTypes::actions().getDamageTypeFrom(piece);
      });
  return model;
}

std::shared_ptr<quorin::VLSEPassiveInsight> readPassiveInsightEffect(const EffectRecordView& record) {
  return readPassiveEffect<quorin::VLSEPassiveInsight>(record);
}

std::shared_ptr<quorin::VLSEPassiveInvestigation>
readPassiveInvestigationEffect(const EffectRecordView& record) {
  return readPassiveEffect<quorin::VLSEPassiveInvestigation>(record);
}

std::shared_ptr<quorin::VLSEPassivePerception> readPassivePerceptionEffect(const EffectRecordView& record) {
  return readPassiveEffect<quorin::VLSEPassivePerception>(record);
}

// Stored records, read through their view.

std::shared_ptr<quorin::VLSEAbilityScore> makeAbilityScoreEffect(StoredEffect record) {
  // The view is a temporary that lives until the read function has returned, so a reader must not
  // keep a reference to it. The make functions below follow the same pattern.
  return record ? readAbilityScoreEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSESavingThrow> makeSavingThrowEffect(StoredEffect record) {
  return record ? readSavingThrowEffect(StoredEffectRecordView(*record)) : nullptr;
}

// Null can mean no record, an unsupported kind or a missing skill selection; the caller can't tell
// which.
std::shared_ptr<quorin::VLSESkill> makeSkillEffect(StoredEffect record) {
  return record ? readSkillEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSEConcentration> makeConcentrationEffect(StoredEffect record) {
  return record ? readConcentrationEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSEDeathSavingThrows> makeDeathSavingThrowsEffect(StoredEffect record) {
  return record ? readDeathSavingThrowsEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSEArmorClass> makeArmorClassEffect(StoredEffect record) {
  return record ? readArmorClassEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSESpeed> makeSpeedEffect(StoredEffect record) {
  return record ? readSpeedEffect(StoredEffectRecordView(*record)) : nullptr;
}

// readChargesEffect always returns a model, so null here means there was no record. The same holds
// for equations, hit points, spell bonuses and the passive scores.
std::shared_ptr<quorin::VLSECharges> makeChargesEffect(StoredEffect record) {
  return record ? readChargesEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSEEquation> makeEquationEffect(StoredEffect record) {
  return record ? readEquationEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSEHitpoints> makeHitpointsEffect(StoredEffect record) {
  return record ? readHitpointsEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSESpellAttackBonus> makeSpellAttackBonusEffect(StoredEffect record) {
  return record ? readSpellAttackBonusEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSESpellSaveDC> makeSpellSaveDCEffect(StoredEffect record) {
  return record ? readSpellSaveDCEffect(StoredEffectRecordView(*record)) : nullptr;
}

// Unlike the spell bonuses above, this also gives null for a record whose kind is not flat bonus,
// advantage or disadvantage.
std::shared_ptr<quorin::VLSEInitiative> makeInitiativeEffect(StoredEffect record) {
  return record ? readInitiativeEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSEConditions> makeConditionsEffect(StoredEffect record) {
  return record ? readConditionsEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSEPassiveInsight> makePassiveInsightEffect(StoredEffect record) {
  return record ? readPassiveInsightEffect(StoredEffectRecordView(*record)) : nullptr;
}

std::shared_ptr<quorin::VLSEPassiveInvestigation> makePassiveInvestigationEffect(StoredEffect record) {
  return record ? readPassiveInvestigationEffect(StoredEffectRecordView(*record)) : nullptr;
}

// Null only for a null record, since the passive readers accept any kind.
std::shared_ptr<quorin::VLSEPassivePerception> makePassivePerceptionEffect(StoredEffect record) {
  return record ? readPassivePerceptionEffect(StoredEffectRecordView(*record)) : nullptr;
}

} // namespace velmora
