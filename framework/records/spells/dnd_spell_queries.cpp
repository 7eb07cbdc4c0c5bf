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

using S = DnDSpells;

template <typename Item>
bool anyEquals(const std::vector<Item>& filter, const Item& value) {
  return std::find(filter.begin(), filter.end(), value) != filter.end();
}

std::vector<DnDDamageTypes> damageTypesOf(const SpellRecordRow& row) {
  std::vector<DnDDamageTypes> types;
  for (const SpellRollRow& roll : spellRollRows(row)) {
    if (!anyEquals(types, roll.type)) types.push_back(roll.type);
  }
  return types;
}

bool passesCasters(const SpellRecordRow& row,
                   const std::optional<std::vector<DnDSpellCastingClasses>>& casters) {
  if (!casters) return true;
  const auto classes = spellClassRows(row);
  return std::any_of(casters->begin(), casters->end(), [&classes](DnDSpellCastingClasses caster) {
    return std::find(classes.begin(), classes.end(), caster) != classes.end();
  });
}

bool sharesDamageType(const SpellRecordRow& row, const std::vector<DnDDamageTypes>& wanted) {
  const auto types = damageTypesOf(row);
  return std::any_of(wanted.begin(), wanted.end(),
                     [&types](DnDDamageTypes type) { return anyEquals(types, type); });
}

/// The open-content list lets spells without rolls through the damage filter and reports the
/// ones whose damage is of another type.
bool passesOpenContentDamage(DnDSpells spell, const SpellRecordRow& row,
                             const std::vector<DnDDamageTypes>& wanted) {
  if (row.rollCount == 0 || sharesDamageType(row, wanted)) return true;
  platform::foundation::log("didnt match dmg types : " + spell.recordName());
  return false;
}

bool passesLevelsAndSchools(const SpellRecordRow& row, const std::optional<std::vector<std::int64_t>>& levels,
                            const std::optional<std::vector<DnDSpellSchools>>& schools) {
  if (levels && !anyEquals(*levels, static_cast<std::int64_t>(row.level))) return false;
  return !schools || anyEquals(*schools, row.school);
}

const std::vector<DnDSpells>& oglInOrder() {
  static const std::vector<DnDSpells> spells{
      S::acidSplash,
      S::aid,
      S::alarm,
      S::alterSelf,
      S::animalFriendship,
      S::animalMessenger,
      S::animalShapes,
      S::animateDead,
      S::animateObjects,
      S::antilifeShell,
      S::antimagicField,
      S::antipathySympathy,
      S::arcaneEye,
      S::arcaneLock,
      S::astralProjection,
      S::augury,
      S::awaken,
      S::nystulsMagicAura,
      S::melfsAcidArrow,
      S::mordenkainensSword,
      S::bigbysHand,
      S::bane,
      S::banishment,
      S::barkskin,
      S::beaconOfHope,
      S::bestowCurse,
      S::evardsBlackTentacles,
      S::bladeBarrier,
      S::bless,
      S::blight,
      S::blindnessDeafness,
      S::blink,
      S::blur,
      S::brandingSmite,
      S::burningHands,
      S::callLightning,
      S::calmEmotions,
      S::chainLightning,
      S::charmPerson,
      S::chillTouch,
      S::circleOfDeath,
      S::clairvoyance,
      S::clone,
      S::cloudkill,
      S::colorSpray,
      S::command,
      S::commune,
      S::communeWithNature,
      S::comprehendLanguages,
      S::compulsion,
      S::coneOfCold,
      S::confusion,
      S::conjureAnimals,
      S::conjureCelestial,
      S::conjureElemental,
      S::conjureFey,
      S::conjureMinorElementals,
      S::conjureWoodlandBeings,
      S::contactOtherPlane,
      S::contagion,
      S::contingency,
      S::continualFlame,
      S::controlWater,
      S::controlWeather,
      S::counterspell,
      S::createFoodAndWater,
      S::createOrDestroyWater,
      S::createUndead,
      S::creation,
      S::cureWounds,
      S::dancingLights,
      S::darkness,
      S::darkvision,
      S::daylight,
      S::deathWard,
      S::delayedBlastFireball,
      S::demiplane,
      S::detectEvilAndGood,
      S::detectMagic,
      S::detectPoisonAndDisease,
      S::detectThoughts,
      S::dimensionDoor,
      S::disguiseSelf,
      S::disintegrate,
      S::dispelEvilAndGood,
      S::dispelMagic,
      S::divination,
      S::divineFavor,
      S::divineWord,
      S::dominateBeast,
      S::dominateMonster,
      S::dominatePerson,
      S::dream,
      S::druidcraft,
      S::earthquake,
      S::eldritchBlast,
      S::enhanceAbility,
      S::enlargeReduce,
      S::entangle,
      S::enthrall,
      S::etherealness,
      S::expeditiousRetreat,
      S::eyebite,
      S::fabricate,
      S::faerieFire,
      S::mordenkainensFaithfulHound,
      S::falseLife,
      S::fear,
      S::featherFall,
      S::feeblemind,
      S::findFamiliar,
      S::findSteed,
      S::findThePath,
      S::findTraps,
      S::fingerOfDeath,
      S::fireball,
      S::fireBolt,
      S::fireShield,
      S::fireStorm,
      S::flameBlade,
      S::flameStrike,
      S::flamingSphere,
      S::fleshToStone,
      S::tensersFloatingDisk,
      S::fly,
      S::fogCloud,
      S::forbiddance,
      S::forcecage,
      S::foresight,
      S::freedomOfMovement,
      S::otilukesFreezingSphere,
      S::gaseousForm,
      S::gate,
      S::geas,
      S::gentleRepose,
      S::giantInsect,
      S::glibness,
      S::globeOfInvulnerability,
      S::glyphOfWarding,
      S::goodberry,
      S::grease,
      S::greaterInvisibility,
      S::greaterRestoration,
      S::guardianOfFaith,
      S::guardsAndWards,
      S::guidance,
      S::guidingBolt,
      S::gustOfWind,
      S::hallow,
      S::hallucinatoryTerrain,
      S::harm,
      S::haste,
      S::heal,
      S::healingWord,
      S::heatMetal,
      S::hellishRebuke,
      S::heroesFeast,
      S::heroism,
      S::tashasHideousLaughter,
      S::holdMonster,
      S::holdPerson,
      S::holyAura,
      S::huntersMark,
      S::hypnoticPattern,
      S::iceStorm,
      S::identify,
      S::illusoryScript,
      S::imprisonment,
      S::incendiaryCloud,
      S::inflictWounds,
      S::insectPlague,
      S::drawmijsInstantSummons,
      S::invisibility,
      S::ottosIrresistibleDance,
      S::jump,
      S::knock,
      S::legendLore,
      S::lesserRestoration,
      S::levitate,
      S::light,
      S::lightningBolt,
      S::locateAnimalsOrPlants,
      S::locateCreature,
      S::locateObject,
      S::longstrider,
      S::mageArmor,
      S::mageHand,
      S::magicCircle,
      S::magicJar,
      S::magicMissile,
      S::magicMouth,
      S::magicWeapon,
      S::mordenkainensMagnificentMansion,
      S::majorImage,
      S::massCureWounds,
      S::massHeal,
      S::massHealingWord,
      S::massSuggestion,
      S::maze,
      S::meldIntoStone,
      S::mending,
      S::message,
      S::meteorSwarm,
      S::mindBlank,
      S::minorIllusion,
      S::mirageArcane,
      S::mirrorImage,
      S::mislead,
      S::mistyStep,
      S::modifyMemory,
      S::moonbeam,
      S::moveEarth,
      S::nondetection,
      S::passWithoutTrace,
      S::passwall,
      S::phantasmalKiller,
      S::phantomSteed,
      S::planarAlly,
      S::planarBinding,
      S::planeShift,
      S::plantGrowth,
      S::poisonSpray,
      S::polymorph,
      S::powerWordKill,
      S::powerWordStun,
      S::prayerOfHealing,
      S::prestidigitation,
      S::prismaticSpray,
      S::prismaticWall,
      S::mordenkainensPrivateSanctum,
      S::produceFlame,
      S::programmedIllusion,
      S::projectImage,
      S::protectionFromEnergy,
      S::protectionFromEvilAndGood,
      S::protectionFromPoison,
      S::purifyFoodAndDrink,
      S::raiseDead,
      S::rayOfEnfeeblement,
      S::rayOfFrost,
      S::regenerate,
      S::reincarnate,
      S::removeCurse,
      S::otilukesResilientSphere,
      S::resistance,
      S::resurrection,
      S::reverseGravity,
      S::revivify,
      S::ropeTrick,
      S::sacredFlame,
      S::sanctuary,
      S::scorchingRay,
      S::scrying,
      S::leomundsSecretChest,
      S::seeInvisibility,
      S::seeming,
      S::sending,
      S::sequester,
      S::shapechange,
      S::shatter,
      S::shield,
      S::shieldOfFaith,
      S::shillelagh,
      S::shockingGrasp,
      S::silence,
      S::silentImage,
      S::simulacrum,
      S::sleep,
      S::sleetStorm,
      S::slow,
      S::spareTheDying,
      S::speakWithAnimals,
      S::speakWithDead,
      S::speakWithPlants,
      S::spiderClimb,
      S::spikeGrowth,
      S::spiritGuardians,
      S::spiritualWeapon,
      S::stinkingCloud,
      S::stoneShape,
      S::stoneskin,
      S::stormOfVengeance,
      S::suggestion,
      S::sunbeam,
      S::sunburst,
      S::symbol,
      S::telekinesis,
      S::rarysTelepathicBond,
      S::teleport,
      S::teleportationCircle,
      S::thaumaturgy,
      S::thunderwave,
      S::timeStop,
      S::leomundsTinyHut,
      S::tongues,
      S::transportViaPlants,
      S::treeStride,
      S::truePolymorph,
      S::trueResurrection,
      S::trueSeeing,
      S::trueStrike,
      S::unseenServant,
      S::vampiricTouch,
      S::viciousMockery,
      S::wallOfFire,
      S::wallOfIce,
      S::wallOfForce,
      S::wallOfStone,
      S::wallOfThorns,
      S::wardingBond,
      S::waterBreathing,
      S::waterWalk,
      S::web,
      S::weird,
      S::windWalk,
      S::windWall,
      S::wish,
      S::wordOfRecall,
      S::zoneOfTruth,
  };
  return spells;
}

VLSpell placeholder(std::string name, std::string description) {
  return VLSpell(std::move(name), DnDSpellSchools::evocation, {}, 0, "", "", "", "", std::nullopt,
                 std::move(description), "", std::make_shared<VLSource>(), false, false, false, 0);
}

} // namespace

std::vector<DnDSpells>
DnDSpells::actions::getSpellsWith(const std::optional<std::vector<DnDSpellCastingClasses>>& casters,
                                  const std::optional<std::vector<DnDSpellSchools>>& schools,
                                  const std::optional<std::vector<std::int64_t>>& levels,
                                  const std::optional<std::vector<DnDDamageTypes>>& damageTypes) const {
  std::vector<DnDSpells> found;
  for (const DnDSpells& spell : allCases()) {
    const SpellRecordRow& row = spellRecordRow(spell);
    if (!passesCasters(row, casters)) continue;
    if (damageTypes && !sharesDamageType(row, *damageTypes)) continue;
    if (passesLevelsAndSchools(row, levels, schools)) found.push_back(spell);
  }
  return found;
}

std::vector<DnDSpells>
DnDSpells::actions::getOGLSpellsWith(const std::optional<std::vector<DnDSpellCastingClasses>>& casters,
                                     const std::optional<std::vector<DnDSpellSchools>>& schools,
                                     const std::optional<std::vector<std::int64_t>>& levels,
                                     const std::optional<std::vector<DnDDamageTypes>>& damageTypes) const {
  std::vector<DnDSpells> found;
  for (const DnDSpells& spell : constants::ogl()) {
    const SpellRecordRow& row = spellRecordRow(spell);
    if (!passesCasters(row, casters)) continue;
    if (damageTypes && !passesOpenContentDamage(spell, row, *damageTypes)) continue;
    if (passesLevelsAndSchools(row, levels, schools)) found.push_back(spell);
  }
  return found;
}

std::vector<std::string> DnDSpells::actions::allNames() const {
  std::vector<std::string> names;
  names.reserve(allCases().size());
  for (const DnDSpells& spell : allCases())
    names.push_back(spell.proper());
  return names;
}

std::optional<DnDSpells> DnDSpells::actions::getSpellFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  return spell(*string);
}

std::vector<DnDDamageTypes> DnDSpells::actions::getDamageTypesFor(DnDSpells spell) const {
  return damageTypesOf(spellRecordRow(spell));
}

const std::vector<DnDSpells>& DnDSpells::constants::all() {
  return allCases();
}

const std::vector<DnDSpells>& DnDSpells::constants::ogl() {
  return oglInOrder();
}

const std::vector<DnDSpells>& DnDSpells::constants::reducedOGL() {
  static const std::vector<DnDSpells> spells = [] {
    constexpr std::array left{
        S::aid,
        S::animalShapes,
        S::antilifeShell,
        S::arcaneEye,
        S::augury,
        S::nystulsMagicAura,
        S::melfsAcidArrow,
        S::beaconOfHope,
        S::bladeBarrier,
        S::conjureMinorElementals,
        S::contingency,
        S::creation,
        S::fabricate,
        S::findThePath,
        S::flameStrike,
        S::forbiddance,
        S::glibness,
        S::guardsAndWards,
        S::drawmijsInstantSummons,
        S::legendLore,
        S::longstrider,
        S::magicJar,
        S::majorImage,
        S::mirageArcane,
        S::passwall,
        S::programmedIllusion,
        S::protectionFromEnergy,
        S::rayOfEnfeeblement,
        S::otilukesResilientSphere,
        S::seeming,
        S::sequester,
        S::sleetStorm,
        S::stormOfVengeance,
        S::symbol,
        S::trueSeeing,
        S::trueStrike,
        S::wardingBond,
        S::weird,
        S::wordOfRecall,
    };
    std::vector<DnDSpells> kept;
    for (const DnDSpells& spell : oglInOrder()) {
      if (std::find(left.begin(), left.end(), spell.value()) == left.end()) kept.push_back(spell);
    }
    return kept;
  }();
  return spells;
}

const std::vector<DnDSpells>& DnDSpells::constants::namedOGLSpells() {
  static const std::vector<DnDSpells> spells{
      S::bigbysHand,
      S::drawmijsInstantSummons,
      S::evardsBlackTentacles,
      S::leomundsSecretChest,
      S::leomundsTinyHut,
      S::melfsAcidArrow,
      S::mordenkainensFaithfulHound,
      S::mordenkainensPrivateSanctum,
      S::mordenkainensSword,
      S::nystulsMagicAura,
      S::otilukesFreezingSphere,
      S::otilukesResilientSphere,
      S::ottosIrresistibleDance,
      S::rarysTelepathicBond,
      S::tashasHideousLaughter,
      S::tensersFloatingDisk,
  };
  return spells;
}

const std::vector<std::int64_t>& DnDSpells::constants::spellLevels() {
  static const std::vector<std::int64_t> levels{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  return levels;
}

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

const VLSpell& DnDSpells::constants::noFavoriteSpells() {
  static const VLSpell record = placeholder(
      "No Favorite Spells", "You don't seem to have any favorite spells. You can press the star in "
                            "spells you want to have quick reference to in the main list to have them "
                            "appear here.");
  return record;
}

} // namespace quorin
