// The heads and tails a chimera can be stitched from. The attack texts name the ability modifier
// rather than a number, since the chimera they join can be of any strength.

#include "app/universal/reference_tables/roll_table_contents.h"

namespace velmora::roll_table_contents {

namespace {

// A row's printed number is its index plus one, so the order is part of the data: Gold Dragon, at
// index 8, is shown and rolled as 9, and inserting an entry renumbers those after it. The fields
// are the type, the stat increase and the features, in that order, and tables and rolls print them
// as they stand. The first five heads have one breath weapon, the last five a choice of two under
// one recharge. These texts hold no attack roll, so no ability modifier appears, and their save
// DCs, 11 to 13, are fixed numbers.
constexpr ChimeraPart kHead1[] = {
    {"Black Dragon", "+2 STR, +2 CON",
     "Acid Breath (Recharge 5-6): The dragon head spits acid in a 30-foot line that is 5 feet wide. Each "
     "creature in the line makes a DC 13 Dexterity saving throw, taking 5d8 acid damage on a failure or half "
     "as "
     "much on a success."},
    {"Blue Dragon", "+2 INT, STR, CHR",
     "Lightning Breath (Recharge 5-6): The dragon head looses lightning in a 30-foot line that is 5 feet "
     "wide. "
     "Each creature in the line makes a DC 13 Dexterity saving throw, taking 5d10 lightning damage on a "
     "failure "
     "or half as much on a success."},
    {"Green Dragon", "+2 INT, +2 WIS",
     "Poison Breath (Recharge 5-6): The dragon head breathes a 15-foot cone of poisonous gas. Each creature "
     "in "
     "the cone makes a DC 13 Constitution saving throw, taking 5d6 poison damage on a failure or half as "
     "much on "
     "a success."},
    {"Red Dragon", "+2 STR, +2 CHR",
     "Fire Breath (Recharge 5-6): The dragon head breathes a 15-foot cone of flame. Each creature in the "
     "cone "
     "makes a DC 13 Dexterity saving throw, taking 7d6 fire damage on a failure or half as much on a "
     "success."},
    {"White Dragon", "+2 CON, +2 STR",
     "Cold Breath (Recharge 5-6): The dragon head breathes a 15-foot cone of freezing air. Each creature in "
     "the "
     "cone makes a DC 13 Constitution saving throw, taking 5d8 cold damage on a failure or half as much on a "
     "success."},
    {"Brass Dragon", "+2 STR, +1 CON",
     "Breath Weapons (Recharge 5-6): The dragon head of the chimera can use the following breath weapons. "
     "Fire "
     "Breath: a 30-foot line of fire 5 feet wide; each creature in it makes a DC 12 Dexterity saving throw, "
     "taking 4d6 fire damage on a failure or half as much on a success. Sleep Breath: a 15-foot cone of "
     "drowsy "
     "gas; each creature in it must succeed on a DC 12 Constitution saving throw or fall unconscious for 1 "
     "minute, waking if it takes damage or someone uses an action to shake it awake."},
    {"Bronze Dragon", "+2 CHR, +1 CON",
     "Breath Weapons (Recharge 5-6): The dragon head of the chimera can use the following breath weapons. "
     "Lightning Breath: a 40-foot line of lightning 5 feet wide; each creature in it makes a DC 12 Dexterity "
     "saving throw, taking 6d10 lightning damage on a failure or half as much on a success. Repulsion "
     "Breath: a "
     "30-foot cone of force; each creature in it must succeed on a DC 12 Strength saving throw or be pushed "
     "30 "
     "feet away from the chimera."},
    {"Copper Dragon", "+2 INT, +1 CHR",
     "Breath Weapons (Recharge 5-6): The dragon head of the chimera can use the following breath weapons. "
     "Acid "
     "Breath: a 20-foot line of acid 5 feet wide; each creature in it makes a DC 11 Dexterity saving throw, "
     "taking 4d8 acid damage on a failure or half as much on a success. Slowing Breath: a 15-foot cone of "
     "sluggish gas; each creature in it must succeed on a DC 11 Constitution saving throw or, for 1 minute, "
     "lose "
     "its reactions, move at half speed and make only one attack on its turn. A creature repeats the save at "
     "the end of each of its turns, ending the effect on a success."},
    {"Gold Dragon", "+2 STR, +1 CHR",
     "Breath Weapons (Recharge 5-6): The dragon head of the chimera can use the following breath weapons. "
     "Fire "
     "Breath: a 15-foot cone of flame; each creature in it makes a DC 13 Dexterity saving throw, taking 4d10 "
     "fire damage on a failure or half as much on a success. Weakening Breath: a 15-foot cone of sapping "
     "gas; "
     "each creature in it must succeed on a DC 13 Strength saving throw or have disadvantage on "
     "Strength-based "
     "attack rolls, Strength checks and Strength saving throws for 1 minute, repeating the save at the end "
     "of "
     "each of its turns."},
    {"Silver Dragon", "+2 STR, +1 CON",
     "Breath Weapons (Recharge 5-6): The dragon head of the chimera can use the following breath weapons. "
     "Cold "
     "Breath: a 15-foot cone of frost; each creature in it makes a DC 13 Constitution saving throw, taking "
     "4d8 "
     "cold damage on a failure or half as much on a success. Paralyzing Breath: a 15-foot cone of numbing "
     "gas; "
     "each creature in it must succeed on a DC 13 Constitution saving throw or be paralyzed for 1 minute, "
     "repeating the save at the end of each of its turns."},
};

// Adjacent string literals are joined with nothing between them, so a piece that ends between two
// words must carry the space itself; without it "Strength " and "Modifier" would print as one
// word. The modifier is filled in by the reader: with Strength 16 it is 3, so the Lion's bite has
// +6 to hit and deals 1d8 + 3. Displacer Beast and Spider attack with Dexterity, the others with
// Strength. Lion and Tiger share their wording except for the stat increase and the bite's die,
// 1d8 against 1d10, so a change to the pounce text belongs in both.
constexpr ChimeraPart kHead2[] = {
    {"Ankheg", "none",
     "The chimera gains tremorsense out to 30 feet and a burrowing speed of 10 feet. Bite. Melee Weapon "
     "Attack: "
     "Strength Modifier + 3 to hit, reach 5 ft., one target. Hit: (2d6 + Strength Modifier) slashing damage "
     "plus "
     "(1d6) acid damage, and a Medium or smaller target is grappled (escape DC 13)."},
    {"Basilisk", "none",
     "The chimera gains darkvision out to 60 feet and a petrifying gaze. Petrifying Gaze. A creature that "
     "starts "
     "its turn within 30 feet of the chimera and can see this head's eyes must succeed on a DC 12 "
     "Constitution "
     "saving throw or begin to turn to stone, becoming restrained; it repeats the save at the end of its "
     "next "
     "turn, becoming petrified on a failure and free on a success. Bite. Melee Weapon Attack: Strength "
     "Modifier + "
     "3 to hit, reach 5 ft., one target. Hit: (2d6 + Strength Modifier) piercing damage plus (2d6) poison "
     "damage."},
    {"Displacer Beast", "+2 DEX",
     "The chimera gains the displacement trait: it projects an illusion that makes it seem to stand a little "
     "away from where it is, so attack rolls against it have disadvantage until it takes damage, and the "
     "trait "
     "returns at the start of its next turn. Tentacle. Melee Weapon Attack: Dexterity Modifier + 3 to hit, "
     "reach "
     "10 ft., one target. Hit: (1d6 + Dexterity Modifier) bludgeoning damage plus (1d6) piercing damage."},
    {"Griffon/Hippogriff", "+1 DEX",
     "The chimera gains keen sight (advantage on Wisdom (Perception) checks that rely on sight) and a flying "
     "speed of 60 feet if it had none. Beak. Melee Weapon Attack: Strength Modifier + 3 to hit, reach 5 ft., "
     "one "
     "target. Hit: (1d8 + Strength Modifier) piercing damage."},
    {"Owl Bear", "+2 STR",
     "The chimera gains keen sight and smell (advantage on Wisdom (Perception) checks that rely on them). "
     "Beak. "
     "Melee Weapon Attack: Strength Modifier + 3 to hit, reach 5 ft., one creature. Hit: (1d10 + Strength "
     "Modifier) piercing damage."},
    {"Spider", "none",
     "The chimera gains spider climb, web sense and web walker: it climbs difficult surfaces, ceilings "
     "included, "
     "without a check, knows where any creature touching its web is, and ignores movement restrictions "
     "caused by "
     "webbing. Bite. Melee Weapon Attack: Dexterity Modifier + 3 to hit, reach 5 ft., one creature. Hit: "
     "(1d8 + "
     "Dexterity Modifier) piercing damage, and the target makes a DC 11 Constitution saving throw, taking "
     "(2d8) "
     "poison damage on a failure or half as much on a success. Web (Recharge 5-6). Ranged Weapon Attack: "
     "Dexterity Modifier + 3 to hit, range 30/60 ft., one creature. Hit: the target is restrained by webbing "
     "until it or another creature breaks free with a DC 12 Strength check."},
    {"Lion", "+1 STR",
     "The chimera gains keen smell and pounce: if it moves at least 20 feet straight toward a creature and "
     "then "
     "hits it with a claw attack on the same turn, the target must succeed on a DC 13 Strength saving throw "
     "or "
     "be knocked prone, and the chimera may make one bite attack against it as a bonus action. Bite. Melee "
     "Weapon "
     "Attack: Strength Modifier + 3 to hit, reach 5 ft., one target. Hit: (1d8 + Strength Modifier) piercing "
     "damage."},
    {"Shark", "none",
     "The chimera gains blood frenzy (advantage on melee attack rolls against a creature that is below its "
     "hit "
     "point maximum), the ability to breathe water and a swimming speed of 40 feet. Bite. Melee Weapon "
     "Attack: "
     "Strength Modifier + 3 to hit, reach 5 ft., one target. Hit: (2d8 + Strength Modifier) piercing "
     "damage."},
    {"Tiger", "+1 STR, CON",
     "The chimera gains keen smell and pounce: if it moves at least 20 feet straight toward a creature and "
     "then "
     "hits it with a claw attack on the same turn, the target must succeed on a DC 13 Strength saving throw "
     "or "
     "be knocked prone, and the chimera may make one bite attack against it as a bonus action. Bite. Melee "
     "Weapon "
     "Attack: Strength Modifier + 3 to hit, reach 5 ft., one target. Hit: (1d10 + Strength Modifier) "
     "piercing "
     "damage."},
    {"Winter Wolf", "+1 STR",
     "The chimera gains keen hearing and smell, immunity to cold damage and snow camouflage (advantage on "
     "Dexterity (Stealth) checks made to hide in snowy terrain). Bite. Melee Weapon Attack: Strength "
     "Modifier + 3 "
     "to hit, reach 5 ft., one target. Hit: (2d6 + Strength Modifier) piercing damage, and a target that "
     "fails a "
     "DC 14 Strength saving throw is knocked prone. Cold Breath (Recharge 5-6). The head exhales a 15-foot "
     "cone "
     "of freezing wind; each creature in it makes a DC 12 Dexterity saving throw, taking (4d8) cold damage "
     "on a "
     "failure or half as much on a success."},
};

// Several traits refer by name to an attack described later in the same text: Elephant, Minotaur
// and Rhinoceros charge with a gore, Elk with a ram. Renaming an attack means changing the trait
// too, or the charge has nothing to trigger it. The run-up is 20 feet for these, but 10 for
// Minotaur. Blink Dog and Frog attack with Dexterity, the others with Strength, and the Frog's
// tongue pulls its target without dealing damage. Boar's limit of 7 is inclusive: at 5 hit points,
// 7 damage leaves it at 1, while 8 drops it to 0.
constexpr ChimeraPart kHead3[] = {
    {"Ape", "+1 DEX",
     "The chimera gains a climbing speed of 30 feet. Fist. Melee Weapon Attack: Strength Modifier + 3 to "
     "hit, "
     "reach 5 ft., one target. Hit: (1d6 + Strength Modifier) bludgeoning damage."},
    {"Blink Dog", "+2 DEX",
     "The chimera gains keen hearing and smell and can teleport: as a bonus action once per short rest, it "
     "magically moves, with what it carries, up to 40 feet to an unoccupied space it can see. Bite. Melee "
     "Weapon "
     "Attack: Dexterity Modifier + 3 to hit, reach 5 ft., one target. Hit: (1d6 + Dexterity Modifier) "
     "piercing "
     "damage."},
    {"Boar", "none",
     "The chimera gains relentless: once per long rest, when it takes damage that would drop it to 0 hit "
     "points "
     "and the damage is 7 or less, it drops to 1 hit point instead. Tusk. Melee Weapon Attack: Strength "
     "Modifier + "
     "3 to hit, reach 5 ft., one target. Hit: (1d6 + Strength Modifier) slashing damage."},
    {"Elephant", "+3 STR, +1 CON",
     "The chimera's size category is increased to huge, and it gains trampling charge: if it moves at least "
     "20 "
     "feet straight toward a creature and then hits it with a gore attack on the same turn, the target must "
     "succeed on a DC 12 Strength saving throw or be knocked prone, and the chimera may make one stomp "
     "attack "
     "against it as a bonus action. Gore. Melee Weapon Attack: Strength Modifier + 3 to hit, reach 5 ft., "
     "one "
     "target. Hit: (3d8 + Strength Modifier) piercing damage. Stomp. Melee Weapon Attack: Strength Modifier "
     "+ 3 "
     "to hit, reach 5 ft., one prone creature. Hit: (3d10 + Strength Modifier) bludgeoning damage."},
    {"Elk", "+2 STR, +1 WIS",
     "The chimera gains charge: if it moves at least 20 feet straight toward a target and then hits it with "
     "a "
     "ram attack on the same turn, the target takes an extra (2d6) damage. Ram. Melee Weapon Attack: "
     "Strength "
     "Modifier + 3 to hit, reach 5 ft., one target. Hit: (1d6 + Strength Modifier) bludgeoning damage."},
    {"Frog", "+1 DEX",
     "The chimera gains amphibious, the ability to breathe air and water, and standing leap: it jumps up to "
     "20 "
     "feet long and 10 feet high, with or without a running start. Tongue. Melee Weapon Attack: Dexterity "
     "Modifier + 3 to hit, reach 15 ft., one creature. Hit: the target is pulled up to 10 feet toward the "
     "chimera."},
    {"Goat", "none",
     "The chimera gains sure-footed (advantage on Strength and Dexterity saving throws made against effects "
     "that "
     "would knock it prone). Ram. Melee Weapon Attack: Strength Modifier + 3 to hit, reach 5 ft., one "
     "target. "
     "Hit: (1d6 + Strength Modifier) bludgeoning damage."},
    {"Horse", "+1 STR",
     "The chimera gains 10 feet of walking speed. Hooves. Melee Weapon Attack: Strength Modifier + 3 to hit, "
     "reach 5 ft., one target. Hit: (2d4 + Strength Modifier) bludgeoning damage."},
    {"Minotaur", "+1 STR",
     "The chimera gains labyrinthine recall (it can perfectly recall any path it has travelled) and charge: "
     "if it "
     "moves at least 10 feet straight toward a target and then hits it with a gore attack on the same turn, "
     "the "
     "target takes an extra (2d8) piercing damage and must succeed on a DC 14 Strength saving throw or be "
     "pushed "
     "up to 10 feet away and knocked prone. Gore. Melee Weapon Attack: Strength Modifier + 3 to hit, reach 5 "
     "ft., "
     "one target. Hit: (2d8 + Strength Modifier) piercing damage."},
    {"Rhinoceros", "+2 STR",
     "The chimera gains charge: if it moves at least 20 feet straight toward a target and then hits it with "
     "a "
     "gore attack on the same turn, the target takes an extra (2d8) bludgeoning damage and must succeed on a "
     "DC "
     "15 Strength saving throw or be knocked prone. Gore. Melee Weapon Attack: Strength Modifier + 3 to hit, "
     "reach 5 ft., one target. Hit: (2d8 + Strength Modifier) bludgeoning damage."},
};

// Every tail has "none" as its stat increase. It is ordinary text to the code, so the column shows
// the word and a roll prints "Stat Bonus : none"; an empty string would leave both blank. The
// features need not contain an attack: Cat gives only balance and protection from short falls,
// while the other four add a melee attack that uses Strength. A type is read together with its
// table's label, so "Dragon" here means a dragon's tail and does not clash with the dragon heads.
// The save DCs stay the same whatever the chimera's own abilities are.
constexpr ChimeraPart kTail[] = {
    {"Ankylosaurus", "none",
     "The chimera gains a clubbed tail. Tail. Melee Weapon Attack: Strength Modifier + 3 to hit, reach 10 "
     "ft., one "
     "target. Hit: (4d6 + Strength Modifier) bludgeoning damage, and a Large or smaller target must succeed "
     "on a "
     "DC 14 Strength saving throw or be knocked prone."},
    {"Cat", "none",
     "The chimera gains a long, balancing tail: it has advantage on Dexterity (Acrobatics) checks made to "
     "keep "
     "its footing and always lands on its feet after a fall, taking no damage from a fall of 20 feet or "
     "less."},
    {"Dragon", "none",
     "The chimera gains a tail attack. Tail. Melee Weapon Attack: Strength Modifier + 3 to hit, reach 10 "
     "ft., one "
     "target. Hit: (2d8 + Strength Modifier) bludgeoning damage."},
    {"Scorpion", "none",
     "The chimera gains a stinging tail. Sting. Melee Weapon Attack: Strength Modifier + 3 to hit, reach 5 "
     "ft., "
     "one creature. Hit: (1d10 + Strength Modifier) piercing damage, and the target makes a DC 12 "
     "Constitution "
     "saving throw, taking (4d10) poison damage on a failure or half as much on a success."},
    {"Snake Head", "none",
     "Bite: Melee Weapon Attack: Strength Modifier + 3 to hit, reach 10 ft., one creature. Hit: (1d6 + "
     "Strength "
     "Modifier) piercing damage, and the target makes a DC 11 Constitution saving throw, taking (3d6) poison "
     "damage on a failure or half as much on a success."},
};

} // namespace

// The span takes its length from the array's type, so ten heads give a span of ten with no count
// kept by hand, and a new entry reaches both the table and the rolls by being added to the array
// alone. The arrays sit in an unnamed namespace and cannot be named from another source file, so
// these functions are the way to reach them. Returning a span copies a view of the array, not the
// entries or their texts.
std::span<const ChimeraPart> chimeraHead1() {
  return kHead1;
}

// The view stays usable for the whole run because a constexpr array at namespace scope has static
// storage; a span over a local array or a temporary vector would dangle as soon as the function
// returned. The array is also constant-initialized, so it is complete before any start-up code of
// other static objects runs and might ask for it. The elements are const, so a caller that wants a
// different text has to build its own copy and cannot alter the table for everyone else.
std::span<const ChimeraPart> chimeraHead2() {
  return kHead2;
}

// The tile code keeps this function's address in a list with the other three and calls it through
// the pointer, so all four must keep the same signature: no parameters, and a span of const parts
// as the result. Each list entry pairs an address with its tile, and a parallel list of labels
// follows the same order, where this one is third and prints after "Head 3 : ". Swapping two
// functions there would still compile, since their types are equal, but would show one head's
// parts under another's label.
std::span<const ChimeraPart> chimeraHead3() {
  return kHead3;
}

// Gives five entries where each head function gives ten, so callers must take the bound from the
// span's size. chimeraRows does so and numbers these rows 1 to 5, and a roll then picks among the
// rows built, one in five for each tail. In a combined result the tail is picked apart from the
// three heads, which makes 10 x 10 x 10 x 5 = 5000 combinations. A sixth tail would make it 6000
// and each tail's chance one in six, with no other code to change.
std::span<const ChimeraPart> chimeraTail() {
  return kTail;
}

} // namespace velmora::roll_table_contents
