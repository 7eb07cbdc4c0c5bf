// The derived texts of the built-in spells: search words, the damage line, the level mark and
// the one-line summaries.

#include "framework/data/spells/dnd_spell_records.h"

#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_spell.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace quorin {

using platform::foundation::lowercased;

namespace {

// One row of the summary table: a spell and its line. It is a plain aggregate of an enum value and
// a view, so the whole table can be a compile-time constant and needs no set-up at start.
struct SpellSummary {
  // The search key. Its numeric order is the order of the enum, not of the alphabet, which is why
  // imprisonment stands before immolation in the table. A new row goes where its case stands in
  // the enum.
  DnDSpells::Case spell;
  // Views a string literal, which lives as long as the program, so the view can't dangle. A row
  // filled from a temporary string would break that.
  std::string_view text;
};

// Sorted by case, so a summary is found by binary search.
constexpr auto kSummaries = std::to_array<SpellSummary>({
    {DnDSpells::acidSplash, "Hurl a deadly acid bubble that does area effect damage."},
    {DnDSpells::aid, "Boosters your allies with toughness and resolve"},
    {DnDSpells::alarm, "You set a trigger to alert you of unwanted intrusion."},
    {DnDSpells::alterSelf, "Reshape your own body to breathe water, grow claws or change your looks."},
    {DnDSpells::animalFriendship, "Convince a beast that you mean it no harm."},
    {DnDSpells::animalMessenger, "Send a tiny beast to carry a message to someone far away."},
    {DnDSpells::animateDead, "Raise a skeleton or zombie to serve you."},
    {DnDSpells::arcaneLock, "Magically lock a door, window, gate or chest."},
    {DnDSpells::augury, "Ask the powers beyond whether a plan bodes weal or woe."},
    {DnDSpells::bane, "Weaken the attacks and saves of up to three foes"},
    {DnDSpells::barkskin, "Harden a creature's skin so its armor class is at least 16."},
    {DnDSpells::bless, "Bolster the attacks and saves of up to three allies"},
    {DnDSpells::blindnessDeafness, "Rob a foe of its sight or its hearing."},
    {DnDSpells::blur, "Your outline shifts and wavers, making you hard to hit."},
    {DnDSpells::brandingSmite, "Your next weapon hit shines with radiant light and reveals the target."},
    {DnDSpells::burningHands, "A thin sheet of flames shoots from your fingertips."},
    {DnDSpells::calmEmotions, "Soothe the strong feelings of a group of creatures."},
    {DnDSpells::charmPerson, "Make a humanoid regard you as a friendly acquaintance."},
    {DnDSpells::chillTouch, "A ghostly hand stops a creature from healing."},
    {DnDSpells::colorSpray, "A dazzling burst of colour blinds weaker creatures."},
    {DnDSpells::command, "Speak a one-word command that a creature must obey."},
    {DnDSpells::comprehendLanguages, "Understand any spoken or written language you hear or touch."},
    {DnDSpells::continualFlame, "Create a flame that burns forever without heat."},
    {DnDSpells::createOrDestroyWater, "Make clean water or make water disappear."},
    {DnDSpells::cureWounds, "Heal the wounds of a creature you touch."},
    {DnDSpells::dancingLights, "Create up to four floating lights that you can move."},
    {DnDSpells::darkness, "Fill an area with magical darkness that even darkvision can't pierce."},
    {DnDSpells::darkvision, "Let a creature see in the dark."},
    {DnDSpells::detectEvilAndGood,
     "Sense the presence of aberrations, celestials, fiends and undead nearby."},
    {DnDSpells::detectMagic, "Sense the presence of magic around you."},
    {DnDSpells::detectPoisonAndDisease, "Sense poisons and diseases around you."},
    {DnDSpells::detectThoughts, "Read the surface thoughts of creatures nearby."},
    {DnDSpells::disguiseSelf, "Change how you look, clothes and gear included."},
    {DnDSpells::divineFavor, "Your weapon strikes carry extra radiant damage."},
    {DnDSpells::druidcraft, "Small nature tricks: predict the weather, make a flower bloom."},
    {DnDSpells::eldritchBlast, "A beam of crackling energy streaks toward a foe."},
    {DnDSpells::enhanceAbility, "Grant a creature an edge with one of its abilities."},
    {DnDSpells::enlargeReduce, "Make a creature or object larger or smaller."},
    {DnDSpells::entangle, "Grasping weeds and vines hold creatures in place."},
    {DnDSpells::enthrall, "Hold the attention of creatures with your words."},
    {DnDSpells::expeditiousRetreat, "Dash as a bonus action on every turn."},
    {DnDSpells::faerieFire, "Outline creatures in light so they are easy to hit."},
    {DnDSpells::falseLife, "Gain temporary hit points from a necromantic shield."},
    {DnDSpells::featherFall, "Slow the fall of up to five creatures."},
    {DnDSpells::findFamiliar, "Gain the service of a spirit in the form of a small animal."},
    {DnDSpells::findSteed, "Summon a loyal spirit to serve as your mount."},
    {DnDSpells::findTraps, "Sense the traps within your line of sight."},
    {DnDSpells::fireBolt, "Hurl a mote of fire at a creature or object."},
    {DnDSpells::flameBlade, "Conjure a fiery blade in your hand."},
    {DnDSpells::flamingSphere, "Roll a ball of fire over your enemies."},
    {DnDSpells::fogCloud, "Create a sphere of thick, heavy fog."},
    {DnDSpells::gentleRepose, "Protect a corpse from decay and from being raised as undead."},
    {DnDSpells::goodberry, "Make ten berries that each heal and nourish."},
    {DnDSpells::grease, "Cover the ground in slippery grease."},
    {DnDSpells::guidance, "Add a d4 to one ability check of a willing creature."},
    {DnDSpells::guidingBolt, "A flash of light strikes a foe and marks it for your allies."},
    {DnDSpells::gust, "A little gust of wind pushes a creature or object."},
    {DnDSpells::gustOfWind, "A strong wind blasts in a line from you."},
    {DnDSpells::hailOfThorns, "Your arrow bursts into a hail of thorns."},
    {DnDSpells::hallow, "Consecrate a place against the creatures you name."},
    {DnDSpells::hallucinatoryTerrain, "Make natural terrain look, sound and smell like another."},
    {DnDSpells::harm, "Infect a creature with a virulent disease."},
    {DnDSpells::haste, "Speed up a creature: faster, tougher and an extra action."},
    {DnDSpells::heal, "A wave of healing energy restores a creature."},
    {DnDSpells::healingSpirit, "A nature spirit heals creatures that pass through it."},
    {DnDSpells::healingWord, "Heal a creature you can see from a distance."},
    {DnDSpells::heatMetal, "Make a metal object glow red-hot."},
    {DnDSpells::hellishRebuke, "Surround the creature that hurt you with hellish flames."},
    {DnDSpells::heroesFeast, "Serve a feast that cures and fortifies all who eat it."},
    {DnDSpells::heroism, "Fill a willing creature with courage. "},
    {DnDSpells::hex, "Curse a creature to take extra damage from your attacks."},
    {DnDSpells::holdMonster, "Paralyze any creature you can see."},
    {DnDSpells::holdPerson, "Paralyze a humanoid you can see."},
    {DnDSpells::holyAura, "Divine light protects your allies and blinds fiends and undead."},
    {DnDSpells::holyWeapon, "Imbue a weapon with searing holy light"},
    {DnDSpells::hungerOfHadar, "Open a gateway to the freezing dark between the stars."},
    {DnDSpells::huntersMark, "Mark a creature as your quarry for extra damage."},
    {DnDSpells::hypnoticPattern, "A twisting pattern of colours charms those who see it."},
    {DnDSpells::iceKnife, "Throw a shard of ice that explodes on impact."},
    {DnDSpells::iceStorm, "Hail of rock-hard ice pounds the ground."},
    {DnDSpells::identify, "Learn the properties of a magic item."},
    {DnDSpells::illusoryDragon, "Conjure a shadowy dragon that terrifies and breathes."},
    {DnDSpells::illusoryScript, "Write a message that only chosen readers can read."},
    {DnDSpells::imprisonment, "Bind a creature in a prison of your choice."},
    {DnDSpells::immolation, "Wreathe a creature in burning flames."},
    {DnDSpells::incendiaryCloud, "A swirling cloud of smoke and embers moves away from you."},
    {DnDSpells::infernalCalling, "Summon a devil from the Nine Hells."},
    {DnDSpells::infestation, "A cloud of mites bites a creature and drives it aside."},
    {DnDSpells::inflictWounds, "Your touch fills a creature with necrotic energy."},
    {DnDSpells::insectPlague, "Swarming locusts fill a sphere and bite everyone inside."},
    {DnDSpells::investitureOfFlame, "Become a being of flame that burns those nearby."},
    {DnDSpells::investitureOfIce, "Become a being of ice that chills the air around you."},
    {DnDSpells::investitureOfStone, "Cover yourself in stone and move through the earth."},
    {DnDSpells::investitureOfWind, "Surround yourself with winds and take flight."},
    {DnDSpells::invisibility, "Make a creature invisible until it attacks or casts a spell."},
    {DnDSpells::invulnerability, "Become immune to all damage for a while. "},
    {DnDSpells::jump, "Triple a creature's jump distance."},
    {DnDSpells::knock, "Open a locked or stuck door, chest or lock."},
    {DnDSpells::legendLore, "Learn the lore of a famous person, place or object."},
    {DnDSpells::leomundsSecretChest, "Hide a chest on the Ethereal Plane and call it back at will."},
    {DnDSpells::leomundsTinyHut, "Raise a dome of force that shelters your party."},
    {DnDSpells::lesserRestoration, "End a disease or a condition afflicting a creature."},
    {DnDSpells::levitate, "Make a creature or object rise into the air."},
    {DnDSpells::lifeTransference, "Sacrifice your own health to heal another."},
    {DnDSpells::light, "Make an object shed light like a torch."},
    {DnDSpells::lightningArrow, "Your ranged attack turns into a bolt of lightning."},
    {DnDSpells::lightningBolt, "A stroke of lightning blasts everything in a line."},
    {DnDSpells::lightningLure, "A lash of lightning pulls a creature towards you."},
    {DnDSpells::locateAnimalsOrPlants, "Find the nearest beast or plant of a kind you name."},
    {DnDSpells::locateCreature, "Sense where a creature you know is."},
    {DnDSpells::locateObject, "Sense where an object you know is."},
    {DnDSpells::longstrider, "Increase a creature's speed by 10 feet."},
    {DnDSpells::mageHand, "A spectral hand carries, opens and pours for you."},
    {DnDSpells::melfsAcidArrow, "A green arrow bursts into acid that keeps burning."},
    {DnDSpells::mending, "Repair a single break or tear in an object."},
    {DnDSpells::message, "Whisper a message to a creature and hear its reply."},
    {DnDSpells::minorIllusion, "Create a sound or the image of an object."},
    {DnDSpells::tensersFloatingDisk, "Create a circular, horizontal plane of force"},
});

// Checks the order that the binary search in oneSentence() relies on. It is constexpr so that the
// static_assert below can run it while compiling; nothing is checked at run time. Comparing
// neighbours is enough, since an ascending step between each pair puts the whole table in order.
constexpr bool summariesSorted() {
  // Starts at 1 because each row is compared with the one before it; from 0 the unsigned i - 1
  // would wrap around. A table with no row or one row skips the loop and counts as sorted.
  for (std::size_t i = 1; i < kSummaries.size(); ++i) {
    // Equal neighbours fail too, so a spell listed twice is caught here as well as one out of
    // place. With two rows for one case, the search would find just the first and the second text
    // would never be shown.
    if (kSummaries[i - 1].spell >= kSummaries[i].spell) return false;
  }
  return true;
}
// A misplaced row stops the build here instead of making some summaries silently impossible to
// find. The array takes its size from its rows, so the fixed count is what notices a row dropped
// or added by accident; whoever adds a summary has to raise the number as well.
static_assert(kSummaries.size() == 118 && summariesSorted(), "one summary per listed spell, in case order");

/// A roll that gives the spell's effect at its own level (a cantrip's first tier).
bool isBaseRoll(const VLDiceRoll& roll, std::int64_t spellLevel) {
  // Cantrips are told apart by the level on the roll, not by a spell slot. A roll without a level
  // or with level 1 counts as base, while one that carries level 5 is a later tier and doesn't.
  if (spellLevel == 0) return !roll.level || *roll.level < 2;
  // For a spell of level 1 or more the slot decides. With spellLevel 3, a roll for slot 3 or with
  // no slot named is base, and one for slot 4 is an upcast.
  return !roll.slotLevel || *roll.slotLevel == spellLevel;
}

} // namespace

// Gives an empty list for every spell; neither the case nor its record is looked at.
std::vector<DnDTags> DnDSpells::tags() const {
  return {};
}

// Builds the search words in a fixed order: the school, then the casting classes, then the words
// of the spell's name. Nothing removes duplicates, so a word that comes from two of these sources
// stands in the list twice.
std::vector<std::string> DnDSpells::keywords() const {
  // The record is fetched once and serves both the school and the classes, rather than calling
  // object() for each.
  const VLSpell record = object();
  // The braces make a list with one element, the school in lower case, so the result holds at
  // least this word even for a spell without classes.
  std::vector<std::string> words{lowercased(record.school().proper())};
  for (const DnDSpellCastingClasses& caster : record.classes())
    words.push_back(lowercased(caster.rawValue()));
  // The name's words are taken just as keywordsFromName gives them, with no lowercasing here,
  // unlike the school and the classes. Each is moved out, since the list it comes from isn't read
  // again.
  for (std::string& word : keywordsFromName(proper()))
    words.push_back(std::move(word));
  return words;
}

// Makes the damage line from the rolls that isBaseRoll accepts and only counts the others. A level
// 3 spell with rolls for slots 3, 4 and 5 shows the slot 3 roll followed by a mark with the number
// 2.
std::optional<std::string> DnDSpells::damageString() const {
  const VLSpell record = object();
  // A record without a damage list and one with an empty list both give no text. After this line
  // there is at least one roll, which front() below needs.
  if (!record.damage() || record.damage()->empty()) return std::nullopt;
  const auto& rolls = *record.damage();
  // A lone roll is shown as it is, without asking whether it is a base roll, and gets no mark for
  // further rolls.
  if (rolls.size() == 1) return rolls.front()->readable();
  std::string text;
  // Counts the rolls put into the text. It decides where a separator goes and, after the loop, how
  // many rolls were left out.
  std::size_t baseRolls = 0;
  for (const auto& roll : rolls) {
    // Rolls for higher slots or later tiers are skipped without being counted, which is what lets
    // the subtraction after the loop give their number.
    if (!isBaseRoll(*roll, record.level())) continue;
    // The old value is tested and then raised, so the first base roll gets no separator and each
    // later one does: two base rolls A and B give "A + B".
    if (baseRolls++ > 0) text += " + ";
    text += roll->readable();
  }
  // baseRolls can't exceed rolls.size(), so the unsigned subtraction can't wrap, and the test
  // keeps a mark with 0 from appearing. With four rolls of which two are base, the mark says 2.
  if (baseRolls < rolls.size()) text += " (" + std::to_string(rolls.size() - baseRolls) + " ⏫)";
  return text;
}

// A list row's badge, made on every keystroke: the level is read from the constant row, not from a
// record built for it.
std::string DnDSpells::levelString() const {
  const std::int64_t level = spellRecordRow(*this).level;
  // Level 0 is a cantrip and shows a letter instead of a digit; level 3 gives "3".
  return level == 0 ? "C" : std::to_string(level);
}

// Finds the summary by binary search over the case values. An empty string means that the spell
// has no row, which can't be mistaken for a summary because no listed text is empty.
std::string DnDSpells::oneSentence() const {
  // Gives the first row whose case is not less than this one. The comparison takes a row on the
  // left and a bare case on the right, so no dummy row has to be built for the search.
  const auto found =
      std::lower_bound(kSummaries.begin(), kSummaries.end(), value(),
                       [](const SpellSummary& summary, Case spell) { return summary.spell < spell; });
  // The search also stops somewhere for a spell that isn't listed: at the next higher case, or at
  // the end if the case is above that of the last row. Without the second test such a spell would
  // get its neighbour's summary. The end test has to come first, because the end can't be
  // dereferenced.
  if (found == kSummaries.end() || found->spell != value()) return {};
  return std::string(found->text);
}

} // namespace quorin
