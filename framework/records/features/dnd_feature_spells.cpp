// The spells that built-in features grant: spells outright, lists to choose from, choices by class
// spell list and spell level, and the fiend's expanded spell list.

#include "framework/data/classes/dnd_features.h"

#include "framework/data/classes/dnd_classes.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_spells_std.h"
#include "framework/models/vl_spell_option.h"
#include "framework/rules/dnd_spell_schools.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/assert.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace quorin {

namespace {

using F = DnDFeatures;
using Level = std::optional<std::int64_t>;
using Sp = DnDSpells;

// Goes into a row's `level`, not into its spell-level range. It means the row names no level;
// spellOptions sorts such an entry as if it were level 0.
constexpr Level kNoSpellLevel = std::nullopt;

// Selects the factory in spellEffectOf and so which row fields are read. It also decides
// numbering: spellEffects writes `i2` for the two pick kinds but not for `expandedList`.
enum class Grant : std::uint8_t {
  /// Take `pick` of the listed spells (all of them when `pick` is their number).
  listed,
  /// The listed spells join the class's spell list.
  expandedList,
  /// Take `pick` spells of the given spell levels from the spell lists of the classes.
  byClassList,
};

// One grant of one feature. A feature may own several rows, and their order in the table becomes
// the order and numbering of its effects. Fields that the row's `grant` does not use stay empty or
// 0. The helpers below fill the struct by position, so reordering fields means changing them too.
struct FeatureSpellRow {
  DnDFeatures feature;
  Grant grant;
  // The level attached to the grant, such as 11 for `mysticArcanum6th`. It is separate from the
  // spell levels on offer, which are 6 to 6 in that row.
  Level level;
  // Not read for `expandedList`, where the row holds 0.
  std::int64_t pick;
  std::vector<DnDSpells> spells;
  std::vector<DnDClasses> classes;
  // Both bounds are inclusive and are read only for `byClassList`; equal bounds offer a single
  // spell level.
  std::int64_t lowestSpellLevel;
  std::int64_t highestSpellLevel;
};

// Keep `pick` between 1 and the length of `spells`. At the full length spellOptionOf grants the
// list outright, below it the option becomes a choice, and above it no option is produced.
FeatureSpellRow listedSpells(DnDFeatures feature, Level level, std::int64_t pick,
                             std::vector<DnDSpells> spells) {
  return {feature, Grant::listed, level, pick, std::move(spells), {}, 0, 0};
}

// Names no spells: the row carries classes and a spell-level range, and spellEffectOf turns the
// range into explicit levels and adds the schools.
FeatureSpellRow byClassList(DnDFeatures feature, Level level, std::int64_t pick,
                            std::vector<DnDClasses> classes, std::int64_t lowestSpellLevel,
                            std::int64_t highestSpellLevel) {
  return {feature,          Grant::byClassList, level, pick, {}, std::move(classes),
          lowestSpellLevel, highestSpellLevel};
}

// The class list is copied into the row when the table is built, so the row does not refer back to
// `all()` afterwards.
FeatureSpellRow byEveryClassList(DnDFeatures feature, Level level, std::int64_t pick,
                                 std::int64_t lowestSpellLevel, std::int64_t highestSpellLevel) {
  return byClassList(feature, level, pick, DnDClasses::constants::all(), lowestSpellLevel, highestSpellLevel);
}

// Rows of one feature are appended in rising level order, which the `i2` numbering in spellEffects
// follows.
void addSubclassLists(std::vector<FeatureSpellRow>& table) {
  // Spelled out field by field because neither helper builds an `expandedList` row. All ten spells
  // sit in one row at level 1, whatever their own spell level.
  table.push_back({F::theFiendExpandedSpellList,
                   Grant::expandedList,
                   1,
                   0,
                   {Sp::burningHands, Sp::command, Sp::blindnessDeafness, Sp::scorchingRay, Sp::fireball,
                    Sp::stinkingCloud, Sp::fireShield, Sp::wallOfFire, Sp::flameStrike, Sp::hallow},
                   {},
                   0,
                   0});
  // Each pair has a pick of 2, equal to its length, so these become outright grants rather than
  // choices. Adding a third spell to a pair without raising the pick would turn it into a choice
  // of two.
  table.insert(table.end(),
               {
                   listedSpells(F::devotionOathSpells, 3, 2, {Sp::protectionFromEvilAndGood, Sp::sanctuary}),
                   listedSpells(F::devotionOathSpells, 5, 2, {Sp::lesserRestoration, Sp::zoneOfTruth}),
                   listedSpells(F::devotionOathSpells, 9, 2, {Sp::beaconOfHope, Sp::dispelMagic}),
                   listedSpells(F::devotionOathSpells, 13, 2, {Sp::freedomOfMovement, Sp::guardianOfFaith}),
                   listedSpells(F::devotionOathSpells, 17, 2, {Sp::commune, Sp::flameStrike}),
               });
  // Every terrain's circle spells in one list per level, so a spell of two terrains stays twice.
  table.insert(
      table.end(),
      {
          listedSpells(F::landCircleSpells, 3, 2,
                       {Sp::holdPerson, Sp::spikeGrowth, Sp::mirrorImage, Sp::mistyStep, Sp::barkskin,
                        Sp::spiderClimb, Sp::invisibility, Sp::passWithoutTrace, Sp::spiderClimb,
                        Sp::darkness, Sp::melfsAcidArrow, Sp::web}),
          listedSpells(F::landCircleSpells, 5, 2,
                       {Sp::sleetStorm, Sp::slow, Sp::waterBreathing, Sp::waterWalk, Sp::createFoodAndWater,
                        Sp::protectionFromEnergy, Sp::callLightning, Sp::plantGrowth, Sp::daylight, Sp::haste,
                        Sp::lightningBolt, Sp::meldIntoStone, Sp::stinkingCloud, Sp::gaseousForm}),
          listedSpells(F::landCircleSpells, 7, 2,
                       {Sp::freedomOfMovement, Sp::iceStorm, Sp::controlWater, Sp::freedomOfMovement,
                        Sp::blight, Sp::hallucinatoryTerrain, Sp::divination, Sp::stoneShape, Sp::stoneskin,
                        Sp::locateCreature, Sp::greaterInvisibility}),
          listedSpells(F::landCircleSpells, 9, 2,
                       {Sp::communeWithNature, Sp::coneOfCold, Sp::conjureElemental, Sp::scrying,
                        Sp::insectPlague, Sp::wallOfStone, Sp::communeWithNature, Sp::treeStride, Sp::dream,
                        Sp::insectPlague, Sp::passwall, Sp::cloudkill}),
      });
  // Again the pick equals the list length in each row, so the domain spells are granted outright.
  table.insert(table.end(),
               {
                   listedSpells(F::lifeDomainSpells, 1, 2, {Sp::bless, Sp::cureWounds}),
                   listedSpells(F::lifeDomainSpells, 3, 2, {Sp::lesserRestoration, Sp::spiritualWeapon}),
                   listedSpells(F::lifeDomainSpells, 5, 2, {Sp::beaconOfHope, Sp::revivify}),
                   listedSpells(F::lifeDomainSpells, 7, 2, {Sp::deathWard, Sp::guardianOfFaith}),
                   listedSpells(F::lifeDomainSpells, 9, 2, {Sp::massCureWounds, Sp::raiseDead}),
               });
}

// Wizard features that draw on the wizard spell list by spell level instead of naming spells.
void addWizardChoices(std::vector<FeatureSpellRow>& table) {
  const std::vector<DnDClasses> wizard{DnDClasses::wizard};
  // Six spells at level 1, two more at every level after.
  for (std::int64_t level = 1; level <= 20; ++level)
    table.push_back(byClassList(F::wizardSpellbook, level, level == 1 ? 6 : 2, wizard, 1, 9));
  // Two rows with a pick of 1 demand one spell of level 1 and one of level 2. A single row picking
  // 2 from levels 1 to 2 would not require one of each.
  table.push_back(byClassList(F::spellMastery, 18, 1, wizard, 1, 1));
  table.push_back(byClassList(F::spellMastery, 18, 1, wizard, 2, 2));
  table.push_back(byClassList(F::signatureSpells, 20, 2, wizard, 3, 3));
}

// Built on the first call and then shared, so the lists are assembled once. The returned reference
// stays valid until static destruction, and callers can't modify the rows through it.
const std::vector<FeatureSpellRow>& spellRows() {
  static const std::vector<FeatureSpellRow> rows = [] {
    std::vector<FeatureSpellRow> table{
        byEveryClassList(F::additionalMagicialSecrets, 6, 2, 0, 3),
        listedSpells(F::tranquility, 11, 1, {Sp::sanctuary}),
        listedSpells(F::purityOfSpirit, 9, 1, {Sp::protectionFromEvilAndGood}),
        byClassList(F::bonusCantrip, 2, 1, {DnDClasses::druid}, 0, 0),
        byClassList(F::highElfCantrip, 1, 1, {DnDClasses::wizard}, 0, 0),
        listedSpells(F::infernalLegacyThaumaturgy, kNoSpellLevel, 1, {Sp::thaumaturgy}),
        listedSpells(F::infernalLegacyHellishRebuke, 3, 1, {Sp::hellishRebuke}),
        listedSpells(F::infernalLegacyDarkness, 5, 1, {Sp::darkness}),
        byEveryClassList(F::magicalSecrets, 10, 2, 0, 5),
        byEveryClassList(F::magicalSecrets, 14, 2, 0, 7),
        byEveryClassList(F::magicalSecrets, 18, 2, 0, 9),
        listedSpells(F::emptyBody, 18, 2, {Sp::invisibility, Sp::astralProjection}),
        listedSpells(F::ringOfShootingStarsProperties, kNoSpellLevel, 3,
                     {Sp::dancingLights, Sp::light, Sp::faerieFire}),
        listedSpells(F::tridentOfFishCommandProperties, kNoSpellLevel, 1, {Sp::dominateBeast}),
        listedSpells(F::robeOfStarsProperties, kNoSpellLevel, 1, {Sp::magicMissile}),
        byEveryClassList(F::pactOfTheTome, 3, 3, 0, 0),
    };
    // Rows of different features may come in any order, since spellEffects filters by feature.
    // Only the relative order of rows with the same feature matters.
    addSubclassLists(table);
    addWizardChoices(table);
    const std::int64_t firstArcanumLevel = 11;
    const DnDFeatures arcana[] = {F::mysticArcanum6th, F::mysticArcanum7th, F::mysticArcanum8th,
                                  F::mysticArcanum9th};
    // Each step raises the level by two and the spell level by one: step 0 gives level 11 with
    // spell level 6, step 3 gives level 17 with spell level 9. The bound must match the length of
    // `arcana`.
    for (std::int64_t step = 0; step < 4; ++step) {
      table.push_back(byClassList(arcana[step], firstArcanumLevel + 2 * step, 1, {DnDClasses::warlock},
                                  6 + step, 6 + step));
    }
    return table;
  }();
  return rows;
}

// Includes both ends, so 0 and 3 give 0, 1, 2, 3. A `highest` below `lowest` gives an empty
// vector.
std::vector<std::int64_t> spellLevelsFrom(std::int64_t lowest, std::int64_t highest) {
  std::vector<std::int64_t> levels;
  for (std::int64_t level = lowest; level <= highest; ++level)
    levels.push_back(level);
  return levels;
}

// Makes a new effect from a row on each call. The row's feature is not passed on; spellEffects has
// already filtered by it and adds the index afterwards.
std::shared_ptr<VLSESpellsSTD> spellEffectOf(const FeatureSpellRow& row) {
  switch (row.grant) {
  case Grant::listed:
    return VLSESpellsSTD::pick(row.pick, row.spells, row.level);
  case Grant::expandedList:
    return VLSESpellsSTD::expandUsingSpells(row.spells, row.level);
  case Grant::byClassList:
    return VLSESpellsSTD::pick(row.pick, row.classes, DnDSpellSchools::allCases(),
                               spellLevelsFrom(row.lowestSpellLevel, row.highestSpellLevel), row.level);
  }
  // The switch has no default, so a compiler can warn when a new `Grant` value is left out. This
  // line is reached only with a value outside the enum.
  platform::foundation::unreachable("unknown spell grant");
}

/// The ability the granted spells are cast with, where the feature fixes one.
std::optional<DnDStats> castingAbilityOf(DnDFeatures feature) {
  struct CastingAbility {
    DnDFeatures feature;
    DnDStats ability;
  };
  // A feature without an entry here yields no ability, and its options then carry none. The three
  // infernal legacy features are separate entries because each is looked up on its own.
  static const CastingAbility kCastingAbilities[] = {
      {F::infernalLegacyThaumaturgy, DnDStats::charisma},
      {F::infernalLegacyHellishRebuke, DnDStats::charisma},
      {F::infernalLegacyDarkness, DnDStats::charisma},
      {F::highElfCantrip, DnDStats::intelligence},
  };
  for (const CastingAbility& entry : kCastingAbilities) {
    if (entry.feature == feature) return entry.ability;
  }
  return std::nullopt;
}

// Turns one effect into the option a player sees, in one of three shapes: pick by class list,
// outright grant, or pick from a named list. The caller must ensure `i1` holds a value, since it
// is dereferenced at once.
std::shared_ptr<VLSpellOption> spellOptionOf(const VLSESpellsSTD& effect,
                                             std::optional<DnDStats> castingAbility) {
  const std::int64_t pick = *effect.i1;
  if (!effect.isCustom) {
    return std::make_shared<VLSpellOption>(effect.level, std::nullopt, pick, effect.casters, effect.levels,
                                           castingAbility);
  }
  // Counts entries, not distinct spells: the level 3 circle list counts 12 although `spiderClimb`
  // is in it twice.
  const auto listedCount = static_cast<std::int64_t>(effect.customSpells.size());
  // Nothing is left to choose here, so the spells go in as free ones and no number is set. For
  // example, `emptyBody` picks 2 of 2.
  if (pick == listedCount) {
    return std::make_shared<VLSpellOption>(effect.level, effect.customSpells, std::nullopt,
                                           std::optional<std::vector<DnDSpells>>(), castingAbility);
  }
  // A real choice, such as 2 of the 12 level 3 circle spells.
  if (pick < listedCount) {
    return std::make_shared<VLSpellOption>(effect.level, std::nullopt, pick, effect.customSpells,
                                           castingAbility);
  }
  // A pick larger than the list can't be met; spellOptions drops the null result.
  return nullptr;
}

// Tests the type's raw value, and an effect without a type counts as no choice. This keeps the
// expanded spell list out of spellOptions.
bool isChoice(const std::shared_ptr<VLSESpellsSTD>& effect) {
  return effect->type && effect->type->rawValue() == "select";
}

} // namespace

// Scans the whole table for rows of this feature and builds fresh effects, so changing a result
// leaves the table untouched.
DnDFeatures::Effects<VLSESpellsSTD> DnDFeatures::spellEffects() const {
  std::vector<std::shared_ptr<VLSESpellsSTD>> effects;
  std::int64_t index = 0;
  for (const FeatureSpellRow& row : spellRows()) {
    if (row.feature != *this) continue;
    auto effect = spellEffectOf(row);
    // `i2` is the zero-based position among this feature's rows. An expanded list gets no number
    // but still advances the index, so rows after it would keep their position.
    if (row.grant != Grant::expandedList) effect->i2 = index;
    ++index;
    effects.push_back(std::move(effect));
  }
  // Callers get either no value or a non-empty vector.
  if (effects.empty()) return std::nullopt;
  return effects;
}

// Derived from spellEffects: keep the choices, sort them by level, then convert each to an option.
// Returns no value when the feature grants no spells or when none of its effects yields an option.
std::optional<std::vector<std::shared_ptr<VLSpellOption>>> DnDFeatures::spellOptions() const {
  auto effects = spellEffects();
  if (!effects) return std::nullopt;
  std::vector<std::shared_ptr<VLSESpellsSTD>> choices;
  std::copy_if(effects->begin(), effects->end(), std::back_inserter(choices), isChoice);
  // Stability matters for equal levels: the two `spellMastery` rows, both at 18, keep their table
  // order.
  std::stable_sort(choices.begin(), choices.end(), [](const auto& left, const auto& right) {
    return left->level.value_or(0) < right->level.value_or(0);
  });
  const std::optional<DnDStats> castingAbility = castingAbilityOf(*this);
  std::vector<std::shared_ptr<VLSpellOption>> options;
  for (const auto& choice : choices) {
    // Protects the unconditional dereference of `i1` in spellOptionOf.
    if (!choice->i1) continue;
    if (auto option = spellOptionOf(*choice, castingAbility)) options.push_back(std::move(option));
  }
  if (options.empty()) return std::nullopt;
  return options;
}

} // namespace quorin
