// The limited uses of the built-in features and the named formulas they define.

#include "framework/data/classes/dnd_features.h"

#include "framework/effects/vlse_charges.h"
#include "framework/effects/vlse_equation.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/records/features/feature_effect_rows.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace quorin {

namespace {

using feature_effects::recordsOf;
using F = DnDFeatures;
using Level = std::optional<std::int64_t>;
using S = DnDStats;

// Marks charges and formulas that are not tied to a level.
constexpr Level kNoChargeLevel = std::nullopt;

/// When spent charges come back (the charges' reset index).
enum Reset : std::int64_t { shortOrLongRest = 0, longRest = 1, noReset = 2, nextDawn = 3 };

// One step in the limited uses of a feature. A feature may have several rows, one for each level
// at which its count or reset changes. The rows are written with designated initializers, which
// must follow the order of the fields, so moving a field here breaks the tables below.
struct ChargeRow {
  DnDFeatures feature;
  Level level{};
  std::optional<std::int64_t> count{};
  /// Adds the class level, times the multiplier when there is one.
  bool addsClassLevel = false;
  std::optional<double> classLevelMultiplier{};
  bool addsCharisma = false;
  // The least number of charges, used where an ability modifier could bring the sum to zero or
  // below.
  std::optional<std::int64_t> minimum{};
  // Absent for unlimited rows. This differs from noReset, which is a stored value of 2.
  std::optional<std::int64_t> reset{};
  bool isUnlimited = false;
};

/// One row per (level, count) step, all with the same reset.
void addSteps(std::vector<ChargeRow>& table, DnDFeatures feature, Reset reset,
              std::initializer_list<std::pair<std::int64_t, std::int64_t>> levelsAndCounts) {
  // The pairs {1, 2} and {3, 3} give two rows: count 2 from level 1 and count 3 from level 3. Each
  // count is the new total, not an addition to the one before.
  for (const auto& [level, count] : levelsAndCounts)
    table.push_back({.feature = feature, .level = level, .count = count, .reset = reset});
}

// Such a row has neither count nor reset, since nothing is ever spent.
void addUnlimited(std::vector<ChargeRow>& table, DnDFeatures feature, std::int64_t level) {
  table.push_back({.feature = feature, .level = level, .isUnlimited = true});
}

void addClassCharges(std::vector<ChargeRow>& table) {
  // Five rising steps with a long rest; the unlimited row that follows is the last step, at level
  // 20.
  addSteps(table, F::rage, longRest, {{1, 2}, {3, 3}, {6, 4}, {12, 5}, {17, 6}});
  addUnlimited(table, F::rage, 20);
  table.push_back({.feature = F::relentlessRage, .level = 11, .count = 50, .minimum = 10, .reset = longRest});
  addSteps(table, F::wildShape, shortOrLongRest, {{2, 2}});
  addUnlimited(table, F::wildShape, 20);
  // From level 5 the same count comes back after a short rest too.
  for (const auto& [level, reset] : {std::pair{1, longRest}, std::pair{5, shortOrLongRest}}) {
    // There is no fixed count: the Charisma modifier alone decides, so the minimum of 1 keeps one
    // use for a modifier of 0 or less. With a modifier of +3 there are three uses.
    table.push_back({.feature = F::bardicInspiration,
                     .level = level,
                     .addsCharisma = true,
                     .minimum = 1,
                     .reset = reset});
  }
  addSteps(table, F::channelDivinityTurnUndead, shortOrLongRest, {{2, 1}, {6, 2}, {18, 3}});
  addSteps(table, F::actionSurge, shortOrLongRest, {{2, 1}, {17, 2}});
  addSteps(table, F::indomitable, longRest, {{9, 1}, {13, 2}, {17, 3}});
  // The class level is the count itself, so level 5 gives 5. The ki row below works the same way
  // but also comes back after a short rest.
  table.push_back({.feature = F::fontOfMagic, .level = 2, .addsClassLevel = true, .reset = longRest});
  table.push_back({.feature = F::ki, .level = 2, .addsClassLevel = true, .reset = shortOrLongRest});
  // Five for each class level: level 4 gives 20.
  table.push_back({.feature = F::layOnHands,
                   .level = 1,
                   .addsClassLevel = true,
                   .classLevelMultiplier = 5,
                   .reset = longRest});
  // The fixed 1 is added to the modifier, so +3 gives 4. The Number of Charges formula among the
  // equations states the same sum, and the two must change together.
  table.push_back(
      {.feature = F::divineSense, .level = 1, .count = 1, .addsCharisma = true, .reset = longRest});
  table.push_back(
      {.feature = F::cleansingTouch, .level = 14, .addsCharisma = true, .minimum = 1, .reset = longRest});

  // Features with a single use from the given level on that never gain another. A feature whose
  // count grows belongs with the step lists above.
  const std::tuple<DnDFeatures, std::int64_t, Reset> onceEach[] = {
      {F::acidBreathWeapon, 1, shortOrLongRest},
      {F::lightningBreathWeapon, 1, shortOrLongRest},
      {F::fireBreathWeaponCone, 1, shortOrLongRest},
      {F::fireBreathWeaponLine, 1, shortOrLongRest},
      {F::poisonBreathWeapon, 1, shortOrLongRest},
      {F::coldBreathWeapon, 1, shortOrLongRest},
      {F::secondWind, 1, shortOrLongRest},
      {F::relentlessEndurance, 1, longRest},
      {F::naturalRecovery, 2, longRest},
      {F::infernalLegacyHellishRebuke, 3, longRest},
      {F::infernalLegacyDarkness, 5, longRest},
      {F::wholenessOfBody, 6, longRest},
      {F::darkOnesOwnLuck, 6, shortOrLongRest},
      {F::paladinChannelDivinity, 3, shortOrLongRest},
      {F::divineIntervention, 10, longRest},
      {F::hurlThroughHell, 14, longRest},
      {F::mysticArcanum6th, 11, shortOrLongRest},
      {F::mysticArcanum7th, 13, shortOrLongRest},
      {F::mysticArcanum8th, 15, shortOrLongRest},
      {F::mysticArcanum9th, 17, shortOrLongRest},
      {F::holyNimbus, 20, longRest},
      {F::eldritchMaster, 20, longRest},
      {F::signatureSpells, 20, shortOrLongRest},
      {F::strokeOfLuck, 20, shortOrLongRest},
  };
  // Each entry becomes a list of one step with count 1.
  for (const auto& [feature, level, reset] : onceEach)
    addSteps(table, feature, reset, {{level, 1}});
  // Kept out of the list above because it has no level, and the tuples there need one.
  table.push_back({.feature = F::arcaneRecovery, .level = kNoChargeLevel, .count = 1, .reset = nextDawn});
}

// Features of magic items that share both a count and a reset, so the numbers are written once for
// the whole group.
struct ItemCharges {
  std::int64_t count;
  Reset reset;
  std::vector<DnDFeatures> features;
};

void addItemCharges(std::vector<ChargeRow>& table) {
  // To change one item's count, move its feature to another group or open a new one. A feature
  // listed twice would produce two rows. Groups with the same count but different resets, such as
  // the two with 3, have to stay apart.
  const ItemCharges groups[] = {
      {1,
       nextDawn,
       {F::bowlOfCommandingWaterElementalsProperties, F::brazierOfCommandingFireElementalsProperties,
        F::circletOfBlastingProperties, F::cloakOfArachnidaProperties, F::helmOfTelepathyProperties,
        F::javelinOfLightningProperties, F::pearlOfPowerProperties, F::rodOfAlertnessProperties,
        F::armorOfInvulnerabilityProperties, F::luckBladeMagicalLuck}},
      {3,
       nextDawn,
       {F::eyesOfCharmingProperties, F::tridentOfFishCommandProperties, F::luckBladeWish,
        F::bagOfTricksProperties}},
      {1, noReset, {F::hornOfValhallaProperties}},
      {3,
       noReset,
       {F::cubicGateProperties, F::gemOfSeeingProperties, F::helmOfTeleportationProperties,
        F::maceOfTerrorProperties, F::medallionOfThoughtsProperties, F::pipesOfHauntingProperties,
        F::pipesOfTheSewerProperties, F::ringOfAnimalInfluenceProperties, F::ringOfEvasionProperties,
        F::ringOfTheRamProperties, F::ringOfThreeWishesProperties, F::robeOfScintillatingColorsProperties,
        F::staffOfWitheringProperties, F::wandOfMagicDetectionProperties, F::wandOfSecretsProperties}},
      {4, noReset, {F::marvelousPigmentsProperties}},
      {5,
       noReset,
       {F::hammerOfThunderboltsProperties, F::ringOfElementalCommandProperties,
        F::ringOfSpellStoringProperties}},
      {6,
       noReset,
       {F::necklaceOfPrayerBeadsProperties, F::ringOfShootingStarsProperties,
        F::talismanOfUltimateEvilProperties}},
      {7,
       noReset,
       {F::talismanOfPureGoodProperties, F::wandOfBindingProperties, F::wandOfEnemyDetectionProperties,
        F::wandOfFearProperties, F::wandOfFireballsProperties, F::wandOfLightningBoltsProperties,
        F::wandOfMagicMissilesProperties, F::wandOfParalysisProperties, F::wandOfPolymorphProperties,
        F::wandOfWebProperties, F::wandOfWonderProperties}},
      {9, noReset, {F::necklaceOfFireballsProperties}},
      {10,
       noReset,
       {F::chimeOfOpeningProperties, F::staffOfCharmingProperties, F::staffOfFireProperties,
        F::staffOfFrostProperties, F::staffOfHealingProperties, F::staffOfStrikingProperties,
        F::staffOfSwarmingInsectsProperties, F::staffOfTheWoodlandsProperties, F::iounStoneProperties}},
      {12, noReset, {F::scarabOfProtectionProperties}},
      {20, noReset, {F::staffOfPowerProperties}},
      {22, noReset, {F::deckOfManyThingsProperties}},
      {34, noReset, {F::deckOfIllusionsProperties}},
      {36, noReset, {F::cubeOfForceProperties}},
      {50,
       noReset,
       {F::gemOfBrightnessProperties, F::rodOfAbsorptionProperties, F::staffOfTheMagiProperties}},
  };
  for (const ItemCharges& group : groups) {
    // Each feature gets a row of its own without a level, so the item's charges do not depend on
    // one.
    for (DnDFeatures feature : group.features)
      table.push_back(
          {.feature = feature, .level = kNoChargeLevel, .count = group.count, .reset = group.reset});
  }
  // The one item whose charges start at a level.
  table.push_back({.feature = F::robeOfStarsProperties, .level = 1, .count = 6, .reset = noReset});
}

const std::vector<ChargeRow>& chargeRows() {
  // The table is built on the first call and kept until the program ends, so the returned
  // reference stays valid. The language makes this first build happen once even when several
  // threads call together. Class rows come before item rows.
  static const std::vector<ChargeRow> rows = [] {
    std::vector<ChargeRow> table;
    addClassCharges(table);
    addItemCharges(table);
    return table;
  }();
  return rows;
}

// Makes a new effect for each call, so the rows of the table stay unchanged and can be read again.
std::shared_ptr<VLSECharges> chargesOf(const ChargeRow& row) {
  auto effect = std::make_shared<VLSECharges>(row.level);
  effect->i1 = row.count;
  effect->b3 = row.addsClassLevel;
  effect->d3 = row.classLevelMultiplier;
  // The ability and its factor go into two lists that are matched by position, so both are set or
  // neither is.
  if (row.addsCharisma) {
    effect->stats = {S::charisma};
    effect->m1Arr = {1};
  }
  effect->i4 = row.minimum;
  effect->i5 = row.reset;
  effect->isUnlimited = row.isUnlimited;
  return effect;
}

/// NdF of a kind, with an optional flat base.
struct Roll {
  std::int64_t count;
  std::int64_t faces;
  // An absent base and a base of zero are different values, and both occur below. A negative base
  // lowers the roll: {1, 4, -1} is 1d4 - 1.
  std::optional<std::int64_t> base;
  DnDDamageTypes type;
};

// An ability whose modifier is added to a formula, times the multiplier.
struct Modifier {
  DnDStats ability;
  double multiplier;
};

// One step of a named formula. Rows with the same feature and name are steps of one formula by
// level, while different names are separate formulas: wildShape has "CR" in three steps and
// "Hours" in one. As with the charge rows, the initializers must follow the order of the fields.
struct EquationRow {
  DnDFeatures feature;
  std::string name{};
  Level level{};
  // The flat part of the formula itself, separate from the base that a roll in the dice list may
  // carry.
  std::optional<std::int64_t> base{};
  bool addsClassLevel = false;
  std::optional<double> classLevelMultiplier{};
  bool addsProficiencyBonus = false;
  std::optional<double> proficiencyBonusMultiplier{};
  std::vector<Modifier> modifiers{};
  // Matters where a multiplier leaves a fraction: for arcaneRecovery level 5 gives 5 * 0.5 = 2.5,
  // which becomes 3.
  bool roundsUp = false;
  std::vector<Roll> dice{};
};

void addClassEquations(std::vector<EquationRow>& table) {
  using D = DnDDamageTypes;
  // Shared by the three armour formulas below. With Dexterity +2 and Wisdom +3 the monk's one
  // gives 10 + 2 + 3 = 15.
  const Modifier dexterity{S::dexterity, 1};
  // The two rows for radiantDivineStrike carry the same name, because the second is the later
  // step: one d8 from level 8 and two from level 14.
  table.insert(table.end(), {
                                {.feature = F::draconicResilience,
                                 .name = "Draconic Resilience",
                                 .level = 1,
                                 .base = 13,
                                 .modifiers = {dexterity}},
                                {.feature = F::barbarianUnarmoredDefense,
                                 .name = "Unarmored Defense",
                                 .level = 1,
                                 .base = 10,
                                 .modifiers = {dexterity, {S::constitution, 1}}},
                                {.feature = F::monkUnarmoredDefense,
                                 .name = "Unarmored Defense",
                                 .level = 1,
                                 .base = 10,
                                 .modifiers = {dexterity, {S::wisdom, 1}}},
                                {.feature = F::radiantDivineStrike,
                                 .name = "Radiant Damage",
                                 .level = 8,
                                 .dice = {{1, 8, std::nullopt, D::radiant}}},
                                {.feature = F::radiantDivineStrike,
                                 .name = "Radiant Damage",
                                 .level = 14,
                                 .dice = {{2, 8, std::nullopt, D::radiant}}},
                            });
  // A quarter at level 2 and a half at level 4 through the class level; a fixed 1 from level 8.
  table.insert(table.end(), {
                                {.feature = F::wildShape,
                                 .name = "CR",
                                 .level = 2,
                                 .addsClassLevel = true,
                                 .classLevelMultiplier = 0.125},
                                {.feature = F::wildShape,
                                 .name = "CR",
                                 .level = 4,
                                 .addsClassLevel = true,
                                 .classLevelMultiplier = 0.125},
                                {.feature = F::wildShape, .name = "CR", .level = 8, .base = 1},
                                {.feature = F::wildShape,
                                 .name = "Hours",
                                 .level = 2,
                                 .addsClassLevel = true,
                                 .classLevelMultiplier = 0.5},
                                {.feature = F::arcaneRecovery,
                                 .name = "Recovered Slots",
                                 .level = 1,
                                 .addsClassLevel = true,
                                 .classLevelMultiplier = 0.5,
                                 .roundsUp = true},
                                {.feature = F::divineSense,
                                 .name = "Number of Charges",
                                 .level = 1,
                                 .base = 1,
                                 .modifiers = {{S::charisma, 1}}},
                            });
  // One more d6 every second level.
  for (std::int64_t dice = 1; dice <= 10; ++dice) {
    // The first die comes at level 1, the third at 2 * 3 - 1 = 5 and the tenth at 19, so the loop
    // adds ten rows. Each row holds the full number of dice, not just the added one.
    table.push_back({.feature = F::sneakAttack,
                     .name = "Sneak Attack Damage",
                     .level = 2 * dice - 1,
                     .dice = {{dice, 6, std::nullopt, D::none}}});
  }
  // Here the number of dice stays at one and the die grows: d4, d6, d8 and d10.
  for (const auto& [level, faces] : {std::pair{1, 4}, std::pair{5, 6}, std::pair{11, 8}, std::pair{17, 10}}) {
    table.push_back({.feature = F::martialArts,
                     .name = "Martial Arts",
                     .level = level,
                     .dice = {{1, faces, std::nullopt, D::none}}});
  }
  // The save DC is 8 plus the proficiency bonus plus the Wisdom modifier: with +2 and +3 it is 13.
  // The second row adds the class level to its die, so level 4 gives 1d10 + 4.
  table.insert(table.end(), {
                                {.feature = F::ki,
                                 .name = "Ki Save DC",
                                 .level = 2,
                                 .base = 8,
                                 .addsProficiencyBonus = true,
                                 .proficiencyBonusMultiplier = 1,
                                 .modifiers = {{S::wisdom, 1}}},
                                {.feature = F::secondWind,
                                 .name = "Hitpoints",
                                 .level = 1,
                                 .addsClassLevel = true,
                                 .dice = {{1, 10, std::nullopt, D::hitpoints}}},
                            });
}

void addItemEquations(std::vector<EquationRow>& table) {
  using D = DnDDamageTypes;
  // Shortens rows that consist of a name and one die. A flat part has to go into the die's own
  // base, since the row's base stays absent.
  const auto roll = [](DnDFeatures feature, std::string name, Level level, Roll die) {
    return EquationRow{.feature = feature, .name = std::move(name), .level = level, .dice = {die}};
  };
  // A feature may have several unrelated rolls, told apart by name, as wandOfWonderProperties
  // shows with a recharge of 1d6 + 1 and a plain d20 for the last charge. Level 1 and no level are
  // different entries here, so keep each item's choice when editing.
  table.insert(
      table.end(),
      {
          roll(F::wandOfWonderProperties, "Recharge", kNoChargeLevel, {1, 6, 1, D::charges}),
          roll(F::wandOfWonderProperties, "Last Charge", kNoChargeLevel, {1, 20, std::nullopt, D::none}),
          roll(F::amuletOfThePlanesProperties, "Roll", kNoChargeLevel, {1, 100, std::nullopt, D::none}),
          roll(F::tridentOfFishCommandProperties, "Daily Recharge", 1, {1, 3, std::nullopt, D::charges}),
          roll(F::swordOfSharpnessProperties, "Additional Damage", 1, {4, 6, std::nullopt, D::slashing}),
          roll(F::swordOfSharpnessProperties, "Sever Ability", 1, {1, 20, std::nullopt, D::none}),
          roll(F::luckBladeWish, "Charges", kNoChargeLevel, {1, 4, -1, D::charges}),
          roll(F::robeOfStarsProperties, "Daily Charges", 1, {1, 6, std::nullopt, D::charges}),
          // The base is there, and zero.
          roll(F::bagOfTricksProperties, "Creature", kNoChargeLevel, {1, 8, 0, D::none}),
          roll(F::deckOfIllusionsProperties, "Number of Missing Cards", kNoChargeLevel, {1, 20, -1, D::none}),
          roll(F::iounStoneProperties, "Hover Distance", kNoChargeLevel, {1, 3, std::nullopt, D::none}),
      });
}

const std::vector<EquationRow>& equationRows() {
  // Built once on first use and kept, in the same way as the charge table, with the class formulas
  // first.
  static const std::vector<EquationRow> rows = [] {
    std::vector<EquationRow> table;
    addClassEquations(table);
    addItemEquations(table);
    return table;
  }();
  return rows;
}

// Turns one row into a new effect with its own dice objects, so effects made from the same row
// share no dice through this function.
std::shared_ptr<VLSEEquation> equationOf(const EquationRow& row) {
  auto effect = std::make_shared<VLSEEquation>(row.name, row.level);
  effect->i1 = row.base;
  effect->b3 = row.addsClassLevel;
  effect->d3 = row.classLevelMultiplier;
  effect->b5 = row.addsProficiencyBonus;
  effect->d5 = row.proficiencyBonusMultiplier;
  // Both lists grow by one entry in each pass, which keeps an ability and its multiplier at the
  // same index. Appending to only one would pair every later ability with the wrong factor.
  for (const Modifier& modifier : row.modifiers) {
    effect->stats.push_back(modifier.ability);
    effect->m1Arr.push_back(modifier.multiplier);
  }
  effect->b7 = row.roundsUp;
  for (const Roll& roll : row.dice) {
    // The die's own base is passed on as it stands, so absent and zero remain distinct.
    auto dice = std::make_shared<VLDice>(roll.count, roll.faces, roll.base);
    // The pointer is moved into the roll and must not be used afterwards.
    effect->dice.push_back(std::make_shared<VLDiceRoll>(std::move(dice), roll.type, std::nullopt));
  }
  return effect;
}

} // namespace

// Passes this feature, the charge table and the converter to the shared lookup. A new limited use
// is added as a row in the table, not here.
DnDFeatures::Effects<VLSECharges> DnDFeatures::chargeOptions() const {
  return recordsOf(*this, chargeRows(), chargesOf);
}

// The counterpart for formulas. A feature can appear in both tables, as ki does with its points
// and its save DC.
DnDFeatures::Effects<VLSEEquation> DnDFeatures::equationOptions() const {
  return recordsOf(*this, equationRows(), equationOf);
}

} // namespace quorin
