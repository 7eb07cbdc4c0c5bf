// The bonuses, proficiencies, resistances, speeds, hit points, armour class and attack effects
// that the built-in features grant.

#include "framework/data/classes/dnd_features.h"

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_attack_std.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/effects/vlse_hitpoints.h"
#include "framework/effects/vlse_initiative.h"
#include "framework/effects/vlse_language_std.h"
#include "framework/effects/vlse_saving_throw.h"
#include "framework/effects/vlse_skill.h"
#include "framework/effects/vlse_speed.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/records/features/feature_effect_rows.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorin {

namespace {

using feature_effects::recordsOf;
using F = DnDFeatures;
using Level = std::optional<std::int64_t>;
using S = DnDStats;
using T = DnDSpecialEffectType;

// Marks a row whose effect is tied to no level; the level of the effect made from it stays empty.
constexpr Level kNoEffectLevel = std::nullopt;

// The order in which the effects list every ability: wisdom before intelligence.
const std::vector<DnDStats>& allSix() {
  // Built on the first call, so the tables below can copy it while they are being built
  // themselves, whatever the order in which static objects are set up.
  static const std::vector<DnDStats> abilities{S::strength, S::dexterity,    S::constitution,
                                               S::wisdom,   S::intelligence, S::charisma};
  return abilities;
}

// One row makes one effect. A feature that grants several effects of a kind has several rows in
// the table, which holds for the other row types below as well.
struct SavingThrowRow {
  DnDFeatures feature;
  DnDSpecialEffectType type;
  Level level;
  std::vector<DnDStats> stats;
  // Zero and empty differ: auraOfProtection has a fixed part of 0 to which charisma is added,
  // while a proficiency row has no bonus at all.
  std::optional<std::int64_t> bonus;
  /// Adds the charisma modifier, with this minimum for the whole bonus.
  std::optional<std::int64_t> charismaMinimum;
};

// A feature's benefits are spread over the tables by kind. stoneOfGoodLuckProperties has a row
// here and in the tables for initiative, ability scores and skills, so a change to it may touch
// all four.
const std::vector<SavingThrowRow>& savingThrowRows() {
  static const std::vector<SavingThrowRow> rows{
      {F::auraOfProtection, T::flatBonus, 6, allSix(), 0, 1},
      {F::slipperyMind, T::proficiency, 15, {S::wisdom}, std::nullopt, std::nullopt},
      {F::diamondSoul, T::proficiency, 14, allSix(), std::nullopt, std::nullopt},
      {F::cloakOfProtectionProperties, T::flatBonus, kNoEffectLevel, allSix(), 1, std::nullopt},
      {F::ringOfProtectionProperties, T::flatBonus, kNoEffectLevel, allSix(), 1, std::nullopt},
      {F::stoneOfGoodLuckProperties, T::flatBonus, kNoEffectLevel, allSix(), 1, std::nullopt},
      {F::robeOfStarsProperties, T::flatBonus, kNoEffectLevel, allSix(), 1, std::nullopt},
  };
  return rows;
}

// Makes a new effect on every call and copies the list of abilities into it, so a caller may
// change what it gets without touching the table or another caller's records.
std::shared_ptr<VLSESavingThrow> savingThrowOf(const SavingThrowRow& row) {
  auto effect = std::make_shared<VLSESavingThrow>(row.type);
  effect->level = row.level;
  effect->stats = row.stats;
  effect->i1 = row.bonus;
  // Asks whether a minimum is present, not what it is: a minimum of 0 would still bring in the
  // charisma modifier.
  if (row.charismaMinimum) {
    // A table by ability: only charisma's place is set.
    effect->setModifiers({S::charisma}, {0, 0, 0, 0, 0, 1});
    // The minimum holds for the whole sum. With a charisma modifier of -1 the bonus is 0 - 1 = -1
    // and counts as 1; with a modifier of 3 it stays 3.
    effect->setMinimum(*row.charismaMinimum);
  }
  return effect;
}

struct InitiativeRow {
  DnDFeatures feature;
  Level level;
  DnDSpecialEffectType type;
  // Empty for advantage, which has no amount.
  std::optional<std::int64_t> bonus;
};

const std::vector<InitiativeRow>& initiativeRows() {
  static const std::vector<InitiativeRow> rows{
      {F::feralInstinct, 7, T::advantage, std::nullopt},
      {F::stoneOfGoodLuckProperties, kNoEffectLevel, T::flatBonus, 1},
  };
  return rows;
}

// The constructor takes the level alone, so the kind and the amount have to be set before the
// effect is complete.
std::shared_ptr<VLSEInitiative> initiativeOf(const InitiativeRow& row) {
  auto effect = std::make_shared<VLSEInitiative>(row.level);
  effect->type = row.type;
  effect->i1 = row.bonus;
  return effect;
}

using AbilityScoreMaker = std::shared_ptr<VLSEAbilityScore> (*)(std::int64_t, const std::vector<DnDStats>&,
                                                                std::optional<std::int64_t>);

// There is no type column here: the factory in make decides the kind of effect.
struct AbilityScoreRow {
  DnDFeatures feature;
  AbilityScoreMaker make;
  // Read according to make: a ceiling for maximumScore, a floor for minimumScore, an amount to add
  // for bonus and checkBonus.
  std::int64_t value;
  std::vector<DnDStats> stats;
  Level level;
};

const std::vector<AbilityScoreRow>& abilityScoreRows() {
  // These four pointers let a row name its factory in one word. A factory whose signature no
  // longer fits AbilityScoreMaker stops the table from compiling.
  constexpr AbilityScoreMaker bonus = &VLSEAbilityScore::bonus;
  constexpr AbilityScoreMaker checkBonus = &VLSEAbilityScore::checkBonus;
  constexpr AbilityScoreMaker minimum = &VLSEAbilityScore::minimumScore;
  constexpr AbilityScoreMaker maximum = &VLSEAbilityScore::maximumScore;
  // The lambda runs once, on the first call. It yields 31 rows for 24 features: 2 for
  // primalChampion, 12 for the six books, 12 for giant strength and 5 single ones.
  static const std::vector<AbilityScoreRow> rows = [&] {
    // The maximum stands before the bonus, as with the books below: a strength of 20 plus 4 gives
    // 24, which is just what the raised maximum allows.
    std::vector<AbilityScoreRow> table{
        {F::primalChampion, maximum, 24, {S::strength, S::constitution}, 20},
        {F::primalChampion, bonus, 4, {S::strength, S::constitution}, 20},
    };
    // The tomes and manuals raise the maximum before they add to the score.
    const std::pair<DnDFeatures, DnDStats> books[] = {
        {F::tomeOfClearThoughtProperties, S::intelligence},
        {F::tomeOfLeadershipAndInfluenceProperties, S::charisma},
        {F::tomeOfUnderstandingProperties, S::wisdom},
        {F::manualOfBodilyHealthProperties, S::constitution},
        {F::manualOfGainfulExerciseProperties, S::strength},
        {F::manualOfQuicknessOfActionProperties, S::dexterity},
    };
    // Two rows for each book, and the order of the two pushes is the order in which the records
    // come back.
    for (const auto& [feature, ability] : books) {
      table.push_back({feature, maximum, 22, {ability}, kNoEffectLevel});
      table.push_back({feature, bonus, 2, {ability}, kNoEffectLevel});
    }
    // The potion and the belt of one kind of giant carry the same score, and stone and frost
    // giants share 23.
    const std::pair<DnDFeatures, std::int64_t> giantStrength[] = {
        {F::potionOfHillGiantStrengthProperties, 21},  {F::beltOfHillGiantStrengthProperties, 21},
        {F::potionOfFrostGiantStrengthProperties, 23}, {F::potionOfStoneGiantStrengthProperties, 23},
        {F::beltOfStoneGiantStrengthProperties, 23},   {F::beltOfFrostGiantStrengthProperties, 23},
        {F::potionOfFireGiantStrengthProperties, 25},  {F::beltOfFireGiantStrengthProperties, 25},
        {F::potionOfCloudGiantStrengthProperties, 27}, {F::beltOfCloudGiantStrengthProperties, 27},
        {F::potionOfStormGiantStrengthProperties, 29}, {F::beltOfStormGiantStrengthProperties, 29},
    };
    // A minimum lifts lower scores only: 21 turns a strength of 16 into 21 and does nothing for
    // one of 22.
    for (const auto& [feature, score] : giantStrength)
      table.push_back({feature, minimum, score, {S::strength}, kNoEffectLevel});
    // checkBonus and bonus make different kinds of effect: the stone adds 1 to checks with all six
    // abilities, while the belt adds 2 to the constitution score itself.
    table.insert(table.end(),
                 {
                     {F::amuletOfHeathProperties, minimum, 19, {S::constitution}, kNoEffectLevel},
                     {F::gauntletsOfOgrePowerProperties, minimum, 19, {S::strength}, kNoEffectLevel},
                     {F::headbandOfIntellectProperties, minimum, 19, {S::intelligence}, kNoEffectLevel},
                     {F::stoneOfGoodLuckProperties, checkBonus, 1, allSix(), kNoEffectLevel},
                     {F::beltOfDwarvenkindProperties, bonus, 2, {S::constitution}, kNoEffectLevel},
                 });
    return table;
  }();
  return rows;
}

struct FeatureSkillRow {
  DnDFeatures feature;
  DnDSpecialEffectType type;
  Level level;
  // Takes kProficiency or kExpertise, and is empty where the row names neither, as for
  // jackOfAllTrades and the stone.
  std::optional<std::int64_t> proficiencyIndex;
  /// The bonus, or how many skills to choose.
  std::optional<std::int64_t> count;
  // When false, the effect's list of skills stays empty. That does not mean there is nothing to
  // choose: bardExpertise has no list and still asks for 2 skills.
  bool coversAllSkills;
  /// Which of the feature's skill records this is, from 0.
  std::int64_t index;
};

// This value and the next end up in VLSESkill::proficiencyIndex as plain numbers, and the tests
// compare them as 1 and 2, so renumbering them changes the records.
constexpr std::int64_t kProficiency = 1;
constexpr std::int64_t kExpertise = 2;

// rogueExpertise picks 2 skills at level 1 and 2 at level 6; rogueExpertise1 picks 1 and 2,
// rogueExpertise2 picks 2 and 1. The place left over is taken by the thieves' tools that these two
// features offer through selectionOptions(), without a level for the first and at level 6 for the
// second.
const std::vector<FeatureSkillRow>& skillRows() {
  static const std::vector<FeatureSkillRow> rows{
      {F::bonusProficiencies, T::select, 3, kProficiency, 3, true, 0},
      {F::jackOfAllTrades, T::jackOfAllTrades, 2, std::nullopt, std::nullopt, false, 0},
      {F::bardExpertise, T::select, 3, kExpertise, 2, false, 0},
      {F::bardExpertise, T::select, 10, kExpertise, 2, false, 1},
      {F::rogueExpertise, T::select, 1, kExpertise, 2, false, 0},
      {F::rogueExpertise, T::select, 6, kExpertise, 2, false, 1},
      {F::rogueExpertise1, T::select, 1, kExpertise, 1, false, 0},
      {F::rogueExpertise1, T::select, 6, kExpertise, 2, false, 1},
      {F::rogueExpertise2, T::select, 1, kExpertise, 2, false, 0},
      {F::rogueExpertise2, T::select, 6, kExpertise, 1, false, 1},
      {F::stoneOfGoodLuckProperties, T::flatBonus, kNoEffectLevel, std::nullopt, 1, true, 0},
  };
  return rows;
}

std::shared_ptr<VLSESkill> skillOf(const FeatureSkillRow& row) {
  auto effect = std::make_shared<VLSESkill>(row.type);
  effect->level = row.level;
  effect->proficiencyIndex = row.proficiencyIndex;
  effect->i1 = row.count;
  if (row.coversAllSkills) effect->skills = DnDSkills::constants::all();
  // Keeps apart records of one feature that are otherwise alike but for the level, such as the two
  // choices of bardExpertise at levels 3 and 10.
  effect->i2 = row.index;
  return effect;
}

struct ResistanceRow {
  DnDFeatures feature;
  DnDSpecialEffectType type;
  Level level;
  // Damage types and conditions are separate lists. Each row fills one and leaves the other empty,
  // in step with its type.
  std::vector<DnDDamageTypes> damageTypes;
  std::vector<DnDConditions> conditions;
};

const std::vector<ResistanceRow>& resistanceRows() {
  using D = DnDDamageTypes;
  // Twelve features with one resistance each, then two rows for purityOfBody: 14 rows for 13
  // features.
  static const std::vector<ResistanceRow> rows = [] {
    const std::pair<DnDFeatures, DnDDamageTypes> resistances[] = {
        {F::acidDamageResistance, D::acid},          {F::lightningDamageResistance, D::lightning},
        {F::fireDamageResistance, D::fire},          {F::hellishResistance, D::fire},
        {F::poisonDamageResistance, D::poison},      {F::dwarvenResilience, D::poison},
        {F::beltOfDwarvenkindProperties, D::poison}, {F::coldDamageResistance, D::cold},
        {F::necroticDamageResistance, D::necrotic},  {F::psychicDamageResistance, D::psychic},
        {F::radiantDamageResistance, D::radiant},    {F::thunderDamageResistance, D::thunder},
    };
    std::vector<ResistanceRow> table;
    for (const auto& [feature, damageType] : resistances)
      table.push_back({feature, T::resistance, kNoEffectLevel, {damageType}, {}});
    // An effect has one type, so the immunity to poison damage and the immunity to disease need a
    // row each.
    table.push_back({F::purityOfBody, T::immunity, 10, {D::poison}, {}});
    table.push_back({F::purityOfBody, T::conditionImmunity, 10, {}, {DnDConditions::diseased}});
    return table;
  }();
  return rows;
}

// Both lists are copied whatever the type, so resistance and the two sorts of immunity need no
// cases of their own.
std::shared_ptr<VLSEConditions> resistanceOf(const ResistanceRow& row) {
  auto effect = std::make_shared<VLSEConditions>(row.type);
  effect->level = row.level;
  effect->damageTypes = row.damageTypes;
  effect->conditions = row.conditions;
  return effect;
}

struct FeatureLanguageRow {
  DnDFeatures feature;
  DnDLanguages language;
};

const std::vector<FeatureLanguageRow>& languageRows() {
  static const std::vector<FeatureLanguageRow> rows{
      {F::dragonAncestor, DnDLanguages::draconic},
      {F::druidic, DnDLanguages::druidic},
      {F::thievesCant, DnDLanguages::thievesCant},
  };
  return rows;
}

std::shared_ptr<VLSELanguageSTD> languageOf(const FeatureLanguageRow& row) {
  auto effect = std::make_shared<VLSELanguageSTD>();
  // The level is fixed here and not in the table, so a language gained at another level would need
  // a new column.
  effect->level = 1;
  effect->languages = {row.language};
  return effect;
}

struct FeatureSpeedRow {
  DnDFeatures feature;
  DnDSpecialEffectType type;
  // A speed in its own right, such as the 30 of dragonWings, whereas bonus is added to a speed
  // that is already there, such as the 10 of fastMovement. Each row sets just one of the two.
  std::optional<std::int64_t> speed;
  std::optional<std::int64_t> bonus;
  Level level;
  bool hasSpecialCircumstances;
};

const std::vector<FeatureSpeedRow>& speedRows() {
  // The bonuses of unarmoredMovement are running totals, not steps: the loop gives 10, 15, 20, 25
  // and 30 at levels 2, 6, 10, 14 and 18. At level 6 the bonus is therefore 15, and not 10 + 15 =
  // 25.
  static const std::vector<FeatureSpeedRow> rows = [] {
    std::vector<FeatureSpeedRow> table{
        {F::dragonWings, T::fly, 30, std::nullopt, 14, true},
        {F::fastMovement, T::speed, std::nullopt, 10, 5, false},
    };
    // Ten more feet of speed at level 2 and five more every four levels after.
    for (std::int64_t step = 0; step < 5; ++step)
      table.push_back({F::unarmoredMovement, T::speed, std::nullopt, 10 + 5 * step, 2 + 4 * step, true});
    return table;
  }();
  return rows;
}

std::shared_ptr<VLSESpeed> speedOf(const FeatureSpeedRow& row) {
  // Every type but fly goes to VLSESpeed::speed, and the type itself is not passed on, so a new
  // kind of movement needs its own case here.
  const auto make = row.type == T::fly ? &VLSESpeed::fly : &VLSESpeed::speed;
  // The last argument, the note on the special circumstances, stays empty even where the flag is
  // set.
  return make(row.speed, row.bonus, row.level, row.hasSpecialCircumstances, std::nullopt);
}

// Holds no amount, since hitpointsOf gives 1 for every row.
struct HitpointRow {
  DnDFeatures feature;
  std::int64_t level;
};

// One row for every level from 1 to 20 and for each of the two features, 40 in all.
const std::vector<HitpointRow>& hitpointRows() {
  static const std::vector<HitpointRow> rows = [] {
    std::vector<HitpointRow> table;
    for (DnDFeatures feature : {F(F::dwarvenToughness), F(F::draconicResilience)}) {
      for (std::int64_t level = 1; level <= 20; ++level)
        table.push_back({feature, level});
    }
    return table;
  }();
  return rows;
}

std::shared_ptr<VLSEHitpoints> hitpointsOf(const HitpointRow& row) {
  // One more hit point for every level.
  auto effect = std::make_shared<VLSEHitpoints>(row.level);
  // Unlike the speeds of unarmoredMovement, these amounts add up: at level 5 five rows have been
  // reached, which makes 5 hit points.
  effect->i1 = 1;
  return effect;
}

// Shared by two tables that read it differently: value is a whole base in unarmoredRows and an
// addition in armorClassBonusRows.
struct ArmorClassRow {
  DnDFeatures feature;
  std::int64_t value;
  std::vector<DnDStats> modifiers;
  Level level;
  bool hasSpecialCircumstances;
};

// The listed modifiers are added to the base: a barbarian with dexterity +2 and constitution +3
// comes to 10 + 2 + 3 = 15.
const std::vector<ArmorClassRow>& unarmoredRows() {
  static const std::vector<ArmorClassRow> rows{
      {F::draconicResilience, 13, {S::dexterity}, 1, false},
      {F::barbarianUnarmoredDefense, 10, {S::dexterity, S::constitution}, 1, false},
      {F::monkUnarmoredDefense, 10, {S::dexterity, S::wisdom}, 1, false},
  };
  return rows;
}

// The two calls to level() run once, when the table is first built, and their results are kept in
// the rows.
const std::vector<ArmorClassRow>& armorClassBonusRows() {
  // The cloak and the ring apply from the feature's own level, which neither has.
  static const std::vector<ArmorClassRow> rows{
      {F::defensiveTactics, 4, {}, 7, true},
      {F::bracersOfDefenseProperties, 2, {}, kNoEffectLevel, true},
      {F::cloakOfProtectionProperties, 1, {}, F(F::cloakOfProtectionProperties).level(), false},
      {F::ringOfProtectionProperties, 1, {}, F(F::ringOfProtectionProperties).level(), false},
      {F::defense, 1, {}, kNoEffectLevel, false},
  };
  return rows;
}

std::shared_ptr<VLSEArmorClass> unarmoredOf(const ArmorClassRow& row) {
  // One factor for each modifier, so that both lists have the same length; two modifiers give
  // {1.0, 1.0}. The parentheses matter, as braces would take the two arguments for the elements
  // themselves.
  const std::vector<double> eachOnce(row.modifiers.size(), 1.0);
  return VLSEArmorClass::base(row.value, row.modifiers, eachOnce, row.level, row.hasSpecialCircumstances,
                              std::nullopt);
}

// Passes empty lists and not the row's modifiers, so an ability entered in armorClassBonusRows
// would have no effect.
std::shared_ptr<VLSEArmorClass> armorClassBonusOf(const ArmorClassRow& row) {
  return VLSEArmorClass::bonus(row.value, {}, {}, row.level, row.hasSpecialCircumstances, std::nullopt);
}

// Serves weapons and armour alike: the weapon rows list single items and leave armorTypes empty,
// the armour row does the reverse.
struct ProficiencyRow {
  DnDFeatures feature;
  DnDSpecialEffectType type;
  Level level;
  std::vector<DnDEquipment> equipment;
  std::vector<DnDArmorType> armorTypes;
};

// bracersOfArcheryProperties names the two bows here and again in damageRows, so a change to the
// bows it covers has to be made in both.
const std::vector<ProficiencyRow>& weaponProficiencyRows() {
  using E = DnDEquipment;
  static const std::vector<ProficiencyRow> rows{
      {F::elfWeaponTraining,
       T::weapon,
       kNoEffectLevel,
       {E::longsword, E::shortsword, E::shortbow, E::longbow},
       {}},
      {F::dwarvenCombatTraining,
       T::weapon,
       kNoEffectLevel,
       {E::battleaxe, E::handaxe, E::lightHammer, E::warhammer},
       {}},
      {F::bracersOfArcheryProperties, T::weapon, kNoEffectLevel, {E::longbow, E::shortbow}, {}},
  };
  return rows;
}

// This table feeds armorProficiencyOptions() alone. A row's type does not decide which property
// returns it, so armour rows have to stand here and weapon rows in the table above.
const std::vector<ProficiencyRow>& armorProficiencyRows() {
  static const std::vector<ProficiencyRow> rows{
      {F::heavyArmorProficiency, T::armor, 1, {}, {DnDArmorType::heavy}},
  };
  return rows;
}

std::shared_ptr<VLSEEquipmentProficiencySTD> proficiencyOf(const ProficiencyRow& row) {
  auto effect = std::make_shared<VLSEEquipmentProficiencySTD>(row.type);
  effect->level = row.level;
  effect->equipment = row.equipment;
  effect->armorTypeFlags = row.armorTypes;
  return effect;
}

struct DamageRow {
  DnDFeatures feature;
  Level level;
  // True puts the dice in place of the weapon's usual damage, false adds them to it.
  bool doesReplaceDamage;
  std::vector<DnDEquipment> equipment;
  // The count, the faces and the flat part make up one VLDice: 1, 4 and no flat part is 1d4, while
  // 0, 0 and 2 is a plain 2.
  std::int64_t diceCount;
  std::int64_t faces;
  std::optional<std::int64_t> flat;
  DnDDamageTypes damageType;
};

// The die for unarmedStrike grows from 1d4 to 1d6, 1d8 and 1d10 at levels 5, 11 and 17. The four
// rows replace the damage, so they are alternatives and not amounts to add up.
const std::vector<DamageRow>& damageRows() {
  using D = DnDDamageTypes;
  using E = DnDEquipment;
  static const std::vector<DamageRow> rows{
      {F::martialArts, 1, true, {E::unarmedStrike}, 1, 4, std::nullopt, D::bludgeoning},
      {F::martialArts, 5, true, {E::unarmedStrike}, 1, 6, std::nullopt, D::bludgeoning},
      {F::martialArts, 11, true, {E::unarmedStrike}, 1, 8, std::nullopt, D::bludgeoning},
      {F::martialArts, 17, true, {E::unarmedStrike}, 1, 10, std::nullopt, D::bludgeoning},
      // A flat 2: no dice, only a base.
      {F::bracersOfArcheryProperties, kNoEffectLevel, false, {E::longbow, E::shortbow}, 0, 0, 2, D::piercing},
  };
  return rows;
}

std::shared_ptr<VLSEAttackSTD> damageOf(const DamageRow& row) {
  auto effect = VLSEAttackSTD::damageLevel(row.level);
  effect->doesReplaceDamage = row.doesReplaceDamage;
  effect->equipment = row.equipment;
  // New dice for every record. The roll holds them by shared pointer, so reusing one object would
  // let a change to one record reach the others.
  auto dice = std::make_shared<VLDice>(row.diceCount, row.faces, row.flat);
  // The pointer is handed over to the roll, so dice must not be used after this line. The damage
  // type belongs to the roll, not to the dice.
  effect->dice = {std::make_shared<VLDiceRoll>(std::move(dice), row.damageType, std::nullopt)};
  return effect;
}

struct ToHitRow {
  DnDFeatures feature;
  Level level;
  std::int64_t bonus;
  std::vector<VLWeaponCombination> weaponCombinations;
};

// The range is ranged in all three pairs, so firearms, martial and simple weapons get the bonus
// alike and a melee weapon matches none of them.
const std::vector<ToHitRow>& toHitRows() {
  using C = DnDWeaponComplexity;
  using R = DnDWeaponRange;
  static const std::vector<ToHitRow> rows{
      {F::archery,
       kNoEffectLevel,
       2,
       {{C::firearm, R::ranged}, {C::martial, R::ranged}, {C::simple, R::ranged}}},
  };
  return rows;
}

// The same effect class as in damageOf, made by another factory: the amount goes into i1 and no
// dice are set.
std::shared_ptr<VLSEAttackSTD> toHitOf(const ToHitRow& row) {
  auto effect = VLSEAttackSTD::toHitLevel(row.level);
  effect->i1 = row.bonus;
  effect->weaponCombinations = row.weaponCombinations;
  return effect;
}

} // namespace

// The properties from here on work alike: recordsOf gets the feature, a table and the function
// that turns a row into an effect. A feature with no row gives an empty optional; otherwise one
// new effect for each of its rows comes back in table order.
DnDFeatures::Effects<VLSESavingThrow> DnDFeatures::savingThrowOptions() const {
  return recordsOf(*this, savingThrowRows(), savingThrowOf);
}

DnDFeatures::Effects<VLSEInitiative> DnDFeatures::initiativeOptions() const {
  return recordsOf(*this, initiativeRows(), initiativeOf);
}

// The rows carry their own factory, so the function passed along merely calls it with the rest of
// the row.
DnDFeatures::Effects<VLSEAbilityScore> DnDFeatures::abilityScoreOptions() const {
  return recordsOf(*this, abilityScoreRows(),
                   [](const AbilityScoreRow& row) { return row.make(row.value, row.stats, row.level); });
}

DnDFeatures::Effects<VLSESkill> DnDFeatures::skillOptions() const {
  return recordsOf(*this, skillRows(), skillOf);
}

DnDFeatures::Effects<VLSEConditions> DnDFeatures::resistanceOptions() const {
  return recordsOf(*this, resistanceRows(), resistanceOf);
}

DnDFeatures::Effects<VLSELanguageSTD> DnDFeatures::languageOptions() const {
  return recordsOf(*this, languageRows(), languageOf);
}

DnDFeatures::Effects<VLSESpeed> DnDFeatures::speedOptions() const {
  return recordsOf(*this, speedRows(), speedOf);
}

// A feature with rows here gets twenty new objects from every call.
DnDFeatures::Effects<VLSEHitpoints> DnDFeatures::hitpointOptions() const {
  return recordsOf(*this, hitpointRows(), hitpointsOf);
}

DnDFeatures::Effects<VLSEArmorClass> DnDFeatures::unarmoredOptions() const {
  return recordsOf(*this, unarmoredRows(), unarmoredOf);
}

// No feature has rows both here and in unarmoredRows, so it changes armour class either by a base
// or by a bonus.
DnDFeatures::Effects<VLSEArmorClass> DnDFeatures::armorClassBonusOptions() const {
  return recordsOf(*this, armorClassBonusRows(), armorClassBonusOf);
}

// Uses the same row function as the armour property below; only the table differs.
DnDFeatures::Effects<VLSEEquipmentProficiencySTD> DnDFeatures::weaponProficiencyOptions() const {
  return recordsOf(*this, weaponProficiencyRows(), proficiencyOf);
}

DnDFeatures::Effects<VLSEEquipmentProficiencySTD> DnDFeatures::armorProficiencyOptions() const {
  return recordsOf(*this, armorProficiencyRows(), proficiencyOf);
}

DnDFeatures::Effects<VLSEAttackSTD> DnDFeatures::damageOptions() const {
  return recordsOf(*this, damageRows(), damageOf);
}

// Damage and to-hit effects share a class, and the two properties keep them apart for the caller.
DnDFeatures::Effects<VLSEAttackSTD> DnDFeatures::toHitOptions() const {
  return recordsOf(*this, toHitRows(), toHitOf);
}

} // namespace quorin
