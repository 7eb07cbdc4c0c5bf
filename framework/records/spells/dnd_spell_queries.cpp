// The queries over the built-in spells and the fixed lists around them. The queries read the
// constant rows directly, so a scan over every spell builds no records.

#include "framework/data/spells/dnd_spell_records.h"

#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_spell.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <memory>

namespace quorin {

namespace {

using Sp = DnDSpells;

// Linear search. An empty filter matches nothing, which makes an empty list differ from an unset
// one in the queries below. Item is deduced from both arguments, so the value must have exactly
// the element type of the vector.
template <typename Item>
bool anyEquals(const std::vector<Item>& filter, const Item& value) {
  return std::find(filter.begin(), filter.end(), value) != filter.end();
}

// Lists each damage type once, in the order of the spell's rolls. A spell that rolls fire, cold
// and fire again gives fire, cold. A spell without rolls gives an empty list.
std::vector<DnDDamageTypes> damageTypesOf(const SpellRecordRow& row) {
  std::vector<DnDDamageTypes> types;
  for (const SpellRollRow& roll : spellRollRows(row)) {
    if (!anyEquals(types, roll.type)) types.push_back(roll.type);
  }
  return types;
}

// An unset filter lets each spell through. Otherwise one shared class is enough, and an empty list
// of casters lets none through.
bool passesCasters(const SpellRecordRow& row,
                   const std::optional<std::vector<DnDSpellCastingClasses>>& casters) {
  if (!casters) return true;
  const auto classes = spellClassRows(row);
  return std::any_of(casters->begin(), casters->end(), [&classes](DnDSpellCastingClasses caster) {
    return std::find(classes.begin(), classes.end(), caster) != classes.end();
  });
}

// True when at least one wanted type is among the spell's rolls. A spell without rolls has no
// types and so never passes, and neither does any spell when the wanted list is empty.
bool sharesDamageType(const SpellRecordRow& row, const std::vector<DnDDamageTypes>& wanted) {
  const auto types = damageTypesOf(row);
  return std::any_of(wanted.begin(), wanted.end(),
                     [&types](DnDDamageTypes type) { return anyEquals(types, type); });
}

/// The open-content list lets spells without rolls through the damage filter and reports the
/// ones whose damage is of another type.
bool passesOpenContentDamage(DnDSpells spell, const SpellRecordRow& row,
                             const std::vector<DnDDamageTypes>& wanted) {
  // The roll count is tested first, so a spell without rolls passes whatever is wanted and is not
  // logged.
  if (row.rollCount == 0 || sharesDamageType(row, wanted)) return true;
  platform::foundation::log("didnt match dmg types : " + spell.recordName());
  return false;
}

bool passesLevelsAndSchools(const SpellRecordRow& row, const std::optional<std::vector<std::int64_t>>& levels,
                            const std::optional<std::vector<DnDSpellSchools>>& schools) {
  // The level is widened to match the element type of the filter, as anyEquals needs both to be
  // the same type.
  if (levels && !anyEquals(*levels, static_cast<std::int64_t>(row.level))) return false;
  return !schools || anyEquals(*schools, row.school);
}

// This order is what callers of ogl and getOGLSpellsWith see, and reducedOGL keeps it too. It does
// not follow the case names throughout: bigbysHand stands before bane, and tensersFloatingDisk
// between fleshToStone and fly. Sorting the list by case name would change the order of those
// results.
const std::vector<DnDSpells>& oglInOrder() {
  static const std::vector<DnDSpells> spells{
      Sp::acidSplash,
      Sp::aid,
      Sp::alarm,
      Sp::alterSelf,
      Sp::animalFriendship,
      Sp::animalMessenger,
      Sp::animalShapes,
      Sp::animateDead,
      Sp::animateObjects,
      Sp::antilifeShell,
      Sp::antimagicField,
      Sp::antipathySympathy,
      Sp::arcaneEye,
      Sp::arcaneLock,
      Sp::astralProjection,
      Sp::augury,
      Sp::awaken,
      Sp::nystulsMagicAura,
      Sp::melfsAcidArrow,
      Sp::mordenkainensSword,
      Sp::bigbysHand,
      Sp::bane,
      Sp::banishment,
      Sp::barkskin,
      Sp::beaconOfHope,
      Sp::bestowCurse,
      Sp::evardsBlackTentacles,
      Sp::bladeBarrier,
      Sp::bless,
      Sp::blight,
      Sp::blindnessDeafness,
      Sp::blink,
      Sp::blur,
      Sp::brandingSmite,
      Sp::burningHands,
      Sp::callLightning,
      Sp::calmEmotions,
      Sp::chainLightning,
      Sp::charmPerson,
      Sp::chillTouch,
      Sp::circleOfDeath,
      Sp::clairvoyance,
      Sp::clone,
      Sp::cloudkill,
      Sp::colorSpray,
      Sp::command,
      Sp::commune,
      Sp::communeWithNature,
      Sp::comprehendLanguages,
      Sp::compulsion,
      Sp::coneOfCold,
      Sp::confusion,
      Sp::conjureAnimals,
      Sp::conjureCelestial,
      Sp::conjureElemental,
      Sp::conjureFey,
      Sp::conjureMinorElementals,
      Sp::conjureWoodlandBeings,
      Sp::contactOtherPlane,
      Sp::contagion,
      Sp::contingency,
      Sp::continualFlame,
      Sp::controlWater,
      Sp::controlWeather,
      Sp::counterspell,
      Sp::createFoodAndWater,
      Sp::createOrDestroyWater,
      Sp::createUndead,
      Sp::creation,
      Sp::cureWounds,
      Sp::dancingLights,
      Sp::darkness,
      Sp::darkvision,
      Sp::daylight,
      Sp::deathWard,
      Sp::delayedBlastFireball,
      Sp::demiplane,
      Sp::detectEvilAndGood,
      Sp::detectMagic,
      Sp::detectPoisonAndDisease,
      Sp::detectThoughts,
      Sp::dimensionDoor,
      Sp::disguiseSelf,
      Sp::disintegrate,
      Sp::dispelEvilAndGood,
      Sp::dispelMagic,
      Sp::divination,
      Sp::divineFavor,
      Sp::divineWord,
      Sp::dominateBeast,
      Sp::dominateMonster,
      Sp::dominatePerson,
      Sp::dream,
      Sp::druidcraft,
      Sp::earthquake,
      Sp::eldritchBlast,
      Sp::enhanceAbility,
      Sp::enlargeReduce,
      Sp::entangle,
      Sp::enthrall,
      Sp::etherealness,
      Sp::expeditiousRetreat,
      Sp::eyebite,
      Sp::fabricate,
      Sp::faerieFire,
      Sp::mordenkainensFaithfulHound,
      Sp::falseLife,
      Sp::fear,
      Sp::featherFall,
      Sp::feeblemind,
      Sp::findFamiliar,
      Sp::findSteed,
      Sp::findThePath,
      Sp::findTraps,
      Sp::fingerOfDeath,
      Sp::fireball,
      Sp::fireBolt,
      Sp::fireShield,
      Sp::fireStorm,
      Sp::flameBlade,
      Sp::flameStrike,
      Sp::flamingSphere,
      Sp::fleshToStone,
      Sp::tensersFloatingDisk,
      Sp::fly,
      Sp::fogCloud,
      Sp::forbiddance,
      Sp::forcecage,
      Sp::foresight,
      Sp::freedomOfMovement,
      Sp::otilukesFreezingSphere,
      Sp::gaseousForm,
      Sp::gate,
      Sp::geas,
      Sp::gentleRepose,
      Sp::giantInsect,
      Sp::glibness,
      Sp::globeOfInvulnerability,
      Sp::glyphOfWarding,
      Sp::goodberry,
      Sp::grease,
      Sp::greaterInvisibility,
      Sp::greaterRestoration,
      Sp::guardianOfFaith,
      Sp::guardsAndWards,
      Sp::guidance,
      Sp::guidingBolt,
      Sp::gustOfWind,
      Sp::hallow,
      Sp::hallucinatoryTerrain,
      Sp::harm,
      Sp::haste,
      Sp::heal,
      Sp::healingWord,
      Sp::heatMetal,
      Sp::hellishRebuke,
      Sp::heroesFeast,
      Sp::heroism,
      Sp::tashasHideousLaughter,
      Sp::holdMonster,
      Sp::holdPerson,
      Sp::holyAura,
      Sp::huntersMark,
      Sp::hypnoticPattern,
      Sp::iceStorm,
      Sp::identify,
      Sp::illusoryScript,
      Sp::imprisonment,
      Sp::incendiaryCloud,
      Sp::inflictWounds,
      Sp::insectPlague,
      Sp::drawmijsInstantSummons,
      Sp::invisibility,
      Sp::ottosIrresistibleDance,
      Sp::jump,
      Sp::knock,
      Sp::legendLore,
      Sp::lesserRestoration,
      Sp::levitate,
      Sp::light,
      Sp::lightningBolt,
      Sp::locateAnimalsOrPlants,
      Sp::locateCreature,
      Sp::locateObject,
      Sp::longstrider,
      Sp::mageArmor,
      Sp::mageHand,
      Sp::magicCircle,
      Sp::magicJar,
      Sp::magicMissile,
      Sp::magicMouth,
      Sp::magicWeapon,
      Sp::mordenkainensMagnificentMansion,
      Sp::majorImage,
      Sp::massCureWounds,
      Sp::massHeal,
      Sp::massHealingWord,
      Sp::massSuggestion,
      Sp::maze,
      Sp::meldIntoStone,
      Sp::mending,
      Sp::message,
      Sp::meteorSwarm,
      Sp::mindBlank,
      Sp::minorIllusion,
      Sp::mirageArcane,
      Sp::mirrorImage,
      Sp::mislead,
      Sp::mistyStep,
      Sp::modifyMemory,
      Sp::moonbeam,
      Sp::moveEarth,
      Sp::nondetection,
      Sp::passWithoutTrace,
      Sp::passwall,
      Sp::phantasmalKiller,
      Sp::phantomSteed,
      Sp::planarAlly,
      Sp::planarBinding,
      Sp::planeShift,
      Sp::plantGrowth,
      Sp::poisonSpray,
      Sp::polymorph,
      Sp::powerWordKill,
      Sp::powerWordStun,
      Sp::prayerOfHealing,
      Sp::prestidigitation,
      Sp::prismaticSpray,
      Sp::prismaticWall,
      Sp::mordenkainensPrivateSanctum,
      Sp::produceFlame,
      Sp::programmedIllusion,
      Sp::projectImage,
      Sp::protectionFromEnergy,
      Sp::protectionFromEvilAndGood,
      Sp::protectionFromPoison,
      Sp::purifyFoodAndDrink,
      Sp::raiseDead,
      Sp::rayOfEnfeeblement,
      Sp::rayOfFrost,
      Sp::regenerate,
      Sp::reincarnate,
      Sp::removeCurse,
      Sp::otilukesResilientSphere,
      Sp::resistance,
      Sp::resurrection,
      Sp::reverseGravity,
      Sp::revivify,
      Sp::ropeTrick,
      Sp::sacredFlame,
      Sp::sanctuary,
      Sp::scorchingRay,
      Sp::scrying,
      Sp::leomundsSecretChest,
      Sp::seeInvisibility,
      Sp::seeming,
      Sp::sending,
      Sp::sequester,
      Sp::shapechange,
      Sp::shatter,
      Sp::shield,
      Sp::shieldOfFaith,
      Sp::shillelagh,
      Sp::shockingGrasp,
      Sp::silence,
      Sp::silentImage,
      Sp::simulacrum,
      Sp::sleep,
      Sp::sleetStorm,
      Sp::slow,
      Sp::spareTheDying,
      Sp::speakWithAnimals,
      Sp::speakWithDead,
      Sp::speakWithPlants,
      Sp::spiderClimb,
      Sp::spikeGrowth,
      Sp::spiritGuardians,
      Sp::spiritualWeapon,
      Sp::stinkingCloud,
      Sp::stoneShape,
      Sp::stoneskin,
      Sp::stormOfVengeance,
      Sp::suggestion,
      Sp::sunbeam,
      Sp::sunburst,
      Sp::symbol,
      Sp::telekinesis,
      Sp::rarysTelepathicBond,
      Sp::teleport,
      Sp::teleportationCircle,
      Sp::thaumaturgy,
      Sp::thunderwave,
      Sp::timeStop,
      Sp::leomundsTinyHut,
      Sp::tongues,
      Sp::transportViaPlants,
      Sp::treeStride,
      Sp::truePolymorph,
      Sp::trueResurrection,
      Sp::trueSeeing,
      Sp::trueStrike,
      Sp::unseenServant,
      Sp::vampiricTouch,
      Sp::viciousMockery,
      Sp::wallOfFire,
      Sp::wallOfIce,
      Sp::wallOfForce,
      Sp::wallOfStone,
      Sp::wallOfThorns,
      Sp::wardingBond,
      Sp::waterBreathing,
      Sp::waterWalk,
      Sp::web,
      Sp::weird,
      Sp::windWalk,
      Sp::windWall,
      Sp::wish,
      Sp::wordOfRecall,
      Sp::zoneOfTruth,
  };
  return spells;
}

// Builds a spell record that only carries a message: the name and description are the text, and
// the evocation school, level 0 and empty strings just fill the remaining fields. The source is a
// default VLSource, not a null pointer.
VLSpell placeholder(std::string name, std::string description) {
  return VLSpell(std::move(name), DnDSpellSchools::evocation, {}, 0, "", "", "", "", std::nullopt,
                 std::move(description), "", std::make_shared<VLSource>(), false, false, false, 0);
}

} // namespace

// The four filters are joined by "and", the entries within one filter by "or": levels {1, 2} with
// schools {evocation} finds evocation spells of level 1 or 2. An unset filter does not restrict
// anything, but an empty list finds nothing. Results keep the order of allCases, and an empty
// result is a plain empty vector, without the noSpellMatch record.
std::vector<DnDSpells>
DnDSpells::actions::getSpellsWith(const std::optional<std::vector<DnDSpellCastingClasses>>& casters,
                                  const std::optional<std::vector<DnDSpellSchools>>& schools,
                                  const std::optional<std::vector<std::int64_t>>& levels,
                                  const std::optional<std::vector<DnDDamageTypes>>& damageTypes) const {
  std::vector<DnDSpells> found;
  for (const DnDSpells& spell : allCases()) {
    // Binds to the constant row instead of making a spell record, which keeps the scan cheap.
    const SpellRecordRow& row = spellRecordRow(spell);
    if (!passesCasters(row, casters)) continue;
    // Strict form of the damage filter: as soon as one is set, spells without rolls drop out.
    // getOGLSpellsWith keeps them.
    if (damageTypes && !sharesDamageType(row, *damageTypes)) continue;
    if (passesLevelsAndSchools(row, levels, schools)) found.push_back(spell);
  }
  return found;
}

// Works like getSpellsWith but walks the open-content list in its own order and uses the lenient
// damage filter. With damage type fire, a spell without rolls is found here and not there.
std::vector<DnDSpells>
DnDSpells::actions::getOGLSpellsWith(const std::optional<std::vector<DnDSpellCastingClasses>>& casters,
                                     const std::optional<std::vector<DnDSpellSchools>>& schools,
                                     const std::optional<std::vector<std::int64_t>>& levels,
                                     const std::optional<std::vector<DnDDamageTypes>>& damageTypes) const {
  std::vector<DnDSpells> found;
  for (const DnDSpells& spell : constants::ogl()) {
    const SpellRecordRow& row = spellRecordRow(spell);
    if (!passesCasters(row, casters)) continue;
    // Runs before the level and school test, so the log also names spells that those filters would
    // have dropped. Spells already rejected by class are not logged. Moving this line changes the
    // log but not the result.
    if (damageTypes && !passesOpenContentDamage(spell, row, *damageTypes)) continue;
    if (passesLevelsAndSchools(row, levels, schools)) found.push_back(spell);
  }
  return found;
}

// Names stand in the order of allCases, so position i in both lists is the same spell.
std::vector<std::string> DnDSpells::actions::allNames() const {
  std::vector<std::string> names;
  names.reserve(allCases().size());
  for (const DnDSpells& spell : allCases())
    names.push_back(spell.proper());
  return names;
}

// Accepts an unset string so that callers can pass on an optional without a check; the actual
// lookup is left to spell.
std::optional<DnDSpells> DnDSpells::actions::getSpellFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  return spell(*string);
}

// Gives the same distinct types that the damage filters compare against, so a spell with an empty
// result here cannot pass the damage filter of getSpellsWith.
std::vector<DnDDamageTypes> DnDSpells::actions::getDamageTypesFor(DnDSpells spell) const {
  return damageTypesOf(spellRecordRow(spell));
}

const std::vector<DnDSpells>& DnDSpells::constants::all() {
  return allCases();
}

// Refers to one shared list that is built on the first call and lives until the program ends, so
// callers may keep the reference.
const std::vector<DnDSpells>& DnDSpells::constants::ogl() {
  return oglInOrder();
}

// The open-content list minus the spells named below, worked out once on the first call. Because
// it is filtered from oglInOrder, a spell added there appears here as well unless it is also added
// to the exclusions.
const std::vector<DnDSpells>& DnDSpells::constants::reducedOGL() {
  static const std::vector<DnDSpells> spells = [] {
    // These are the spells left out, not the ones that remain. The array holds plain case values,
    // so the loop below compares them with spell.value().
    constexpr std::array left{
        Sp::aid,
        Sp::animalShapes,
        Sp::antilifeShell,
        Sp::arcaneEye,
        Sp::augury,
        Sp::nystulsMagicAura,
        Sp::melfsAcidArrow,
        Sp::beaconOfHope,
        Sp::bladeBarrier,
        Sp::conjureMinorElementals,
        Sp::contingency,
        Sp::creation,
        Sp::fabricate,
        Sp::findThePath,
        Sp::flameStrike,
        Sp::forbiddance,
        Sp::glibness,
        Sp::guardsAndWards,
        Sp::drawmijsInstantSummons,
        Sp::legendLore,
        Sp::longstrider,
        Sp::magicJar,
        Sp::majorImage,
        Sp::mirageArcane,
        Sp::passwall,
        Sp::programmedIllusion,
        Sp::protectionFromEnergy,
        Sp::rayOfEnfeeblement,
        Sp::otilukesResilientSphere,
        Sp::seeming,
        Sp::sequester,
        Sp::sleetStorm,
        Sp::stormOfVengeance,
        Sp::symbol,
        Sp::trueSeeing,
        Sp::trueStrike,
        Sp::wardingBond,
        Sp::weird,
        Sp::wordOfRecall,
    };
    std::vector<DnDSpells> kept;
    // Walking the full list and skipping entries keeps its order, so the order within the
    // exclusions does not matter.
    for (const DnDSpells& spell : oglInOrder()) {
      if (std::find(left.begin(), left.end(), spell.value()) == left.end()) kept.push_back(spell);
    }
    return kept;
  }();
  return spells;
}

// Each of these is also in the open-content list, but here they stand in alphabetical order of
// their case names. Some are excluded from reducedOGL, such as melfsAcidArrow, so not every entry
// can be found in that shorter list.
const std::vector<DnDSpells>& DnDSpells::constants::namedOGLSpells() {
  static const std::vector<DnDSpells> spells{
      Sp::bigbysHand,
      Sp::drawmijsInstantSummons,
      Sp::evardsBlackTentacles,
      Sp::leomundsSecretChest,
      Sp::leomundsTinyHut,
      Sp::melfsAcidArrow,
      Sp::mordenkainensFaithfulHound,
      Sp::mordenkainensPrivateSanctum,
      Sp::mordenkainensSword,
      Sp::nystulsMagicAura,
      Sp::otilukesFreezingSphere,
      Sp::otilukesResilientSphere,
      Sp::ottosIrresistibleDance,
      Sp::rarysTelepathicBond,
      Sp::tashasHideousLaughter,
      Sp::tensersFloatingDisk,
  };
  return spells;
}

// Ten levels, with 0 for cantrips, so each level is equal to its own index.
const std::vector<std::int64_t>& DnDSpells::constants::spellLevels() {
  static const std::vector<std::int64_t> levels{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  return levels;
}

// One row for each caster level from 1 to 20 and one column for each spell level from 1 to 9, so
// both indexes are one less than the level. Caster level 5 is row 4, {4, 3, 2, ...}: four slots of
// level 1, three of level 2 and two of level 3. Cantrips use no slots and have no column, so an
// index into spellLevels does not fit the columns here.
const std::vector<std::vector<std::int64_t>>& DnDSpells::constants::multiclassSlots() {
  static const std::vector<std::vector<std::int64_t>> slotsByCasterLevel{
      {2, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 2, 0, 0, 0, 0, 0, 0, 0},
      {4, 3, 0, 0, 0, 0, 0, 0, 0}, {4, 3, 2, 0, 0, 0, 0, 0, 0}, {4, 3, 3, 0, 0, 0, 0, 0, 0},
      {4, 3, 3, 1, 0, 0, 0, 0, 0}, {4, 3, 3, 2, 0, 0, 0, 0, 0}, {4, 3, 3, 3, 1, 0, 0, 0, 0},
      {4, 3, 3, 3, 2, 0, 0, 0, 0}, {4, 3, 3, 3, 2, 1, 0, 0, 0}, {4, 3, 3, 3, 2, 1, 0, 0, 0},
      {4, 3, 3, 3, 2, 1, 1, 0, 0}, {4, 3, 3, 3, 2, 1, 1, 0, 0}, {4, 3, 3, 3, 2, 1, 1, 1, 0},
      {4, 3, 3, 3, 2, 1, 1, 1, 0}, {4, 3, 3, 3, 2, 1, 1, 1, 1}, {4, 3, 3, 3, 3, 1, 1, 1, 1},
      {4, 3, 3, 3, 3, 2, 1, 1, 1}, {4, 3, 3, 3, 3, 2, 2, 1, 1},
  };
  return slotsByCasterLevel;
}

const VLSpell& DnDSpells::constants::noSpellMatch() {
  static const VLSpell record = placeholder("No Match", "There is no matches for this spell filter.");
  return record;
}

// Same kind of message record as noSpellMatch, for an empty list of favourites. It is a full
// VLSpell, so it can be shown wherever a spell is, but it matches no DnDSpells case made here and
// should not be treated as a real spell.
const VLSpell& DnDSpells::constants::noFavoriteSpells() {
  static const VLSpell record = placeholder(
      "No Favorite Spells", "You don't seem to have any favorite spells. You can press the star in "
                            "spells you want to have quick reference to in the main list to have them "
                            "appear here.");
  return record;
}

} // namespace quorin
