/*
 * Builds the two encounter lists of the Underdark table as trees of rows in memory. Each helper
 * returns one complete list by value, and a parent row takes its sub-list as the `nested`
 * argument, so a tree is finished from the leaves up: loot is made before the ambushers that carry
 * it, and these before the sites where they wait. No state is kept between calls, so a caller gets
 * a fresh tree each time. Rows whose text holds ## come with one dice roll, and rows without it
 * come with none.
 */
#include "app/services/dm_screens/encounter_tables/underdark_encounter_rows.h"

#include <memory>
#include <optional>
#include <utility>

namespace velmora {

namespace {

using Dice = std::vector<std::shared_ptr<const quorin::VLDice>>;

// Wraps one dice term as the one-element list that a row takes. With no `base` given, an empty
// optional goes to the dice, which is distinct from passing 0. The dice object is const and held
// by shared_ptr, so copies of the returned list point at the same object instead of duplicating
// it.
Dice roll(std::int64_t num, std::int64_t faces, std::optional<std::int64_t> base = std::nullopt) {
  return {std::make_shared<const quorin::VLDice>(num, faces, base)};
}

// The parameters are ordered for the callers, not for `Encounter`. Since `dice` comes before
// `nested`, a row with a sub-list but no roll must pass {} in between, as the "Glowcap grove" row
// does. All but the index are taken by value: a temporary is moved through, while a named list
// such as `loot` is copied and stays usable for the next row.
Encounter row(std::int64_t index, std::string name, std::string description, Dice dice = {},
              std::vector<Encounter> nested = {}) {
  // The values go in by position, and name and description are both strings, so swapping them
  // would still compile.
  return {std::move(name), std::move(description), std::move(nested), index, std::move(dice)};
}

// Terrain: what the party finds on the way.

std::vector<Encounter> glowcapUses() {
  // The first argument of each row is its index within this list. It starts again at 1 whatever
  // index the parent has: the parent is row 3 of the terrain list, these are 1 to 3.
  return {
      row(1, "Edible caps", "The pale caps are safe to eat; a careful forager gathers a day's food for one."),
      row(2, "Spore puffs",
          "Touching the stalks releases a cloud of spores that sets everyone nearby coughing."),
      row(3, "Dream caps",
          "Whoever eats one sleeps deeply for an hour and wakes with a vivid, unsettling dream."),
  };
}

// The indexes are written by hand and not derived from the position. They run from 1 to 13 without
// a gap, so a dedication added at the end needs index 14, and one removed from the middle leaves a
// hole unless the rest are renumbered.
std::vector<Encounter> shrineDedications() {
  return {
      row(1, "A forgotten god of roads", "Travellers once left coins here; a few tarnished ones remain."),
      row(2, "A spider goddess", "Web patterns are carved into every surface; the air feels watchful."),
      row(3, "A god of the forge", "A cold anvil stands on the altar, its face worn smooth by hammers."),
      row(4, "An earth spirit", "Stones are stacked in careful towers that nobody dares to topple."),
      row(5, "A drowned god", "The floor is always wet, though no water drips from above."),
      row(6, "A demon lord", "Claw marks cover the walls; resting here brings no comfort."),
      row(7, "A moon goddess", "A hole in the roof once let in light; now it shows only darkness."),
      row(8, "A god of secrets", "Whispers seem to come from the altar whenever the room falls quiet."),
      row(9, "A mushroom deity", "Fungus grows in neat rings around a statue made of dried stalks."),
      row(10, "A dragon", "Scales the size of shields are nailed to the walls as offerings."),
      row(11, "A healer saint", "Old bandages hang from pegs; a faint smell of herbs lingers."),
      row(12, "A god of luck", "Dice carved from bone lie scattered on the steps, all showing ones."),
      row(13, "No one at all", "The altar is bare; whoever built it left before it was finished."),
  };
}

std::vector<Encounter> poolWaters() {
  return {
      row(1, "Clear water", "Cold, clean and safe to drink; the party can refill every waterskin."),
      row(2, "Tainted water", "It tastes of metal; anyone who drinks it feels sick until the next rest."),
      row(3, "Glowing water", "It sheds a faint blue light for an hour after being drawn."),
  };
}

// Row 3 is the one that rolls: 1d4 gives 1 to 4, and the 0 written after ## makes that tens, so a
// 3 reads as 30 feet. The 0 is part of the text, not of the dice.
std::vector<Encounter> webKinds() {
  return {
      row(1, "Abandoned webs", "Old, dusty strands that tear easily; whatever spun them is long gone."),
      row(2, "Webs with a cocoon", "A wrapped shape hangs in the middle; it may still be alive."),
      row(3, "Webs over a pit", "The strands hide a shaft ##0 feet deep.", roll(1, 4)),
      row(4, "Humming webs", "The strands vibrate when touched, loud enough to warn anything nearby."),
  };
}

std::vector<Encounter> bridgePlanks() {
  return {
      row(1, "Sound planks", "The bridge holds, though it sways with every step."),
      row(2, "Rotten planks", "A plank gives way halfway across; the crosser must catch the ropes or fall."),
  };
}

// Creatures: who the party meets.

std::vector<Encounter> ambushLoot() {
  // Index and place in the vector differ here: the second row carries 5, not 2. The ## stands in
  // the name in the first two rows and in the description in the third. There the 0 after it turns
  // 1d6 into 10 to 60 gold pieces, while 2d10 gives 2 to 20 coins.
  return {
      row(3, "A pouch of ## silver coins", "", roll(2, 10)),
      row(5, "## chips of glowing quartz", "Each sheds dim light and fetches a few coins from a collector.",
          roll(1, 6)),
      row(6, "A carved bone token", "Old work; a trader would pay ##0 gold pieces for it.", roll(1, 6)),
  };
}

// Each row rolls the size of its own group and hangs the same loot list below itself: 2d4 gives 2
// to 8 spiderlings, 1d2 one or two lurkers. The indexes go up in twos, so five rows reach 10.
std::vector<Encounter> ambushers() {
  // Built once and copied into the five rows. Calling ambushLoot() in each row would give equal
  // lists, but make new dice objects every time.
  const auto loot = ambushLoot();
  return {
      row(2, "## cave stalkers", "Lean hunters with grey skin that blends into the rock.", roll(1, 4), loot),
      row(4, "## tunnel ghouls", "They wait without breathing and strike at the last in line.", roll(1, 3),
          loot),
      row(6, "## spiderlings the size of dogs", "They drop on silk lines and try to drag a victim up.",
          roll(2, 4), loot),
      row(8, "## deep goblins", "They throw nets first and ask for ransom second.", roll(1, 6, 1), loot),
      row(10, "## stone lurkers", "What looked like boulders unfold into clawed shapes.", roll(1, 2), loot),
  };
}

// The sites roll nothing, hence the {} before `attackers`; the dice belong to the next level down.
// Every site gets its own copy of the whole attacker list: 3 sites hold 3 x 5 = 15 attacker rows
// and 15 x 3 = 45 loot rows, so one more site adds 1 + 5 + 15 = 21 rows.
std::vector<Encounter> ambushSites() {
  const auto attackers = ambushers();
  return {
      row(1, "Behind a rockfall", "The attackers hide behind loose stones and push them down first.", {},
          attackers),
      row(2, "Among fungus stalks", "Tall stalks hide the attackers until they are a few steps away.", {},
          attackers),
      row(3, "From the ceiling", "The attack comes from above, out of cracks in the roof.", {}, attackers),
  };
}

// A swarm counts as one encounter, so no name has a number in it and no row passes dice.
std::vector<Encounter> swarms() {
  return {
      row(1, "Cave beetles", "A clicking carpet of beetles that eats anything left on the ground."),
      row(2, "Rat swarm", "Hungry rats pour out of a crack, drawn by the smell of rations."),
      row(3, "Bat cloud", "Startled bats fill the tunnel; lights go out and voices are drowned."),
      row(4, "Mite tide", "Tiny biting mites climb boots and clothes; everyone itches for a day."),
  };
}

// The texts speak of no particular people, because the same list goes under all six merchant rows.
// Goods that suit one kind of merchant would need a list of their own.
std::vector<Encounter> merchantGoods() {
  return {
      row(1, "Lamp oil and rope", "Plain supplies at twice the surface price."),
      row(2, "Dried fungus rations", "Filling, if bland; a week's worth costs a few silver."),
      row(3, "Unlabelled potions", "The seller swears they heal; one in three actually does."),
      row(4, "Maps of doubtful accuracy", "Hand-drawn maps; about half the tunnels on them exist."),
  };
}

// Six merchant rows with four goods each make 24 goods rows. The dwarf and elf rows also pass a
// base to their dice: roll(1, 4, 1) is one four-sided die with base 1. The other four leave the
// base unset.
std::vector<Encounter> merchants() {
  const auto goods = merchantGoods();
  return {
      row(1, "## deep-dwarf traders", "Gruff and honest, with a pack lizard carrying their wares.",
          roll(1, 4, 1), goods),
      row(2, "## deep gnome peddlers", "Quiet and quick to vanish if anyone draws a weapon.", roll(1, 4),
          goods),
      row(3, "## goblin hawkers", "Loud, pushy and ready to haggle over anything.", roll(2, 4), goods),
      row(4, "## kuo-toa fishmongers", "They sell strange fish and stranger prayers.", roll(1, 3), goods),
      row(5, "## exiled elves", "They trade only for news of the surface.", roll(1, 2, 1), goods),
      row(6, "## human smugglers", "They carry goods nobody should ask about.", roll(1, 6), goods),
  };
}

// Sits under every raider row, so the motive does not depend on which raiders appear: four kinds
// of raider and three motives give 12 pairings.
std::vector<Encounter> raiderMotives() {
  return {
      row(1, "They want captives", "They try to take prisoners rather than kill."),
      row(2, "They are fleeing something worse",
          "They fight only to get past and keep glancing behind them."),
      row(3, "They are hunting a runaway", "They ask whether the party has seen their missing prisoner."),
  };
}

// The dice set the size of the band. Kobolds come as 3d4, so 3 to 12 and never alone, while 1d6
// can give a single gnoll.
std::vector<Encounter> raiders() {
  // Needs a name because four rows use it. Each row copies it; moving it into the first row would
  // leave the others without a list they could rely on.
  const auto motives = raiderMotives();
  return {
      row(1, "## orc raiders", "Scarred warriors looking for plunder.", roll(2, 4), motives),
      row(2, "## hobgoblin scouts", "Disciplined and patient; they report back if outmatched.", roll(1, 4, 2),
          motives),
      row(3, "## kobold skirmishers", "They fight from narrow side passages and flee when hurt.", roll(3, 4),
          motives),
      row(4, "## gnoll hunters", "They laugh as they close in.", roll(1, 6), motives),
  };
}

// Each row is a single figure, so the names start with an article and none needs ## or dice.
std::vector<Encounter> wanderers() {
  return {
      row(1, "A starving prisoner", "Escaped from a slave pen and desperate for food and a guide."),
      row(2, "A mad hermit", "Talks to the walls, but knows every tunnel for miles."),
      row(3, "A lost scout", "Separated from a surface patrol; offers a reward for safe return."),
      row(4, "An escaped thrall", "Still half under some master's control; may turn on the party."),
      row(5, "A deep gnome miner", "Wary and curious; will trade a short cut for a good story."),
      row(6, "A miner's ghost", "Repeats its last shift forever and points toward its buried body."),
  };
}

// Groups are named here without a number: the spore walkers have neither ## nor dice, so how many
// there are is left open.
std::vector<Encounter> fungusFolk() {
  return {
      row(1, "Silent spore walkers", "They follow the party at a distance, communicating by spores."),
      row(2, "A fungus circle", "Mushroom people tending a garden; they want no trouble."),
      row(3, "Spore-ridden corpses", "Dead travellers moved by the fungus inside them."),
      row(4, "A sovereign of the grove", "A huge fungus creature that demands tribute to pass."),
  };
}

std::vector<Encounter> oozes() {
  return {
      row(1, "A grey puddle", "It looks like wet stone until it strikes."),
      row(2, "A clear cube", "Nearly invisible; bones and coins float inside it."),
      row(3, "A black slick", "It flows along the ceiling and drops onto warm bodies."),
  };
}

// Reaches the table through creature row 13 alone, so a change here shows up in one place, unlike
// a change to the loot or the goods, which are repeated under several parents.
std::vector<Encounter> deepHunters() {
  return {
      row(1, "A hook-clawed hunter", "It tracks by sound and clacks its beak in the dark."),
      row(2, "A blind cave lizard", "Huge, slow and patient; its bite can crush armour."),
      row(3, "A tunnel worm", "The walls tremble before it bursts through."),
      row(4, "A shadow cat", "It seems to be a few feet from where it really is."),
      row(5, "A stone-eyed serpent", "Its gaze makes limbs heavy and slow."),
  };
}

} // namespace

// The indexes run from 1 to 20 without a gap and match the 20 that baseRollItems() stores as the
// die of its "Terrain" row; adding or removing a row here breaks that match unless both are
// changed. Rows with a nested list roll no dice themselves. Four other rows roll for a length in
// tens of feet: row 18 with 1d6 reads 10 to 60 feet.
std::vector<Encounter> underdarkTerrainEncounters() {
  return {
      row(1, "Bone field", "The floor is covered with old bones; crossing it quietly is hard."),
      row(2, "Sheer drop", "The path ends at a ledge above a drop of ##0 feet.", roll(1, 4)),
      row(3, "Glowcap grove", "Luminous mushrooms light a wide cavern.", {}, glowcapUses()),
      row(4, "Narrow crawlway", "The only way on is a crawl of ##0 feet on hands and knees.", roll(1, 6)),
      row(5, "Underground stream", "Fast, cold water crosses the path; the far bank is slippery."),
      row(6, "Collapsed tunnel", "Rubble blocks the way; clearing it takes an hour of noisy work."),
      row(7, "Crystal vein", "Crystals glitter in the wall and ring like bells when struck."),
      row(8, "Old shrine", "A small chamber carved long ago around an altar.", {}, shrineDedications()),
      row(9, "Gas pocket", "A sweet smell fills the air; open flames here are a bad idea."),
      row(10, "Echoing cavern", "Every sound carries for miles; stealth is nearly impossible."),
      row(11, "Mineral pool", "A still pool fills a hollow in the rock.", {}, poolWaters()),
      row(12, "Hot spring", "Steam and warm water; a good place to rest if it is guarded."),
      row(13, "Lava crack", "A glowing fissure gives heat and light and burns the careless."),
      row(14, "Slick slope", "The tunnel tilts down ##0 feet over wet, smooth stone.", roll(1, 4)),
      row(15, "Silk curtains", "Webs stretch across the passage from wall to wall.", {}, webKinds()),
      row(16, "Stalactite forest", "Stone spears hang low; tall travellers must stoop and weave."),
      row(17, "Dead end", "The tunnel stops at a blank wall; the party must turn back."),
      row(18, "Flooded passage", "Water fills the tunnel for ##0 feet; it must be swum.", roll(1, 6)),
      row(19, "Hanging bridge", "A rope bridge spans a dark chasm.", {}, bridgePlanks()),
      row(20, "Ruined outpost", "Empty bunks and a cold hearth; someone left in a hurry."),
  };
}

// The indexes climb to 20 with gaps: 1, 5, 7, 12, 15, 17 and 19 have no row of their own, so the
// fourth row carries index 6. Eight rows hold a nested list. The longest chain can read "Ambush",
// "From the ceiling", "## stone lurkers", "A carved bone token", each taken from the list inside
// the row before it.
std::vector<Encounter> underdarkCreatureEncounters() {
  // The helpers run while this list is put together, so every call makes all branches, even when
  // just one of them will be used.
  return {
      row(2, "Ambush", "Something has been waiting for travellers.", {}, ambushSites()),
      row(3, "Tunnel crawler", "A many-legged scavenger that paralyses what it touches."),
      row(4, "Scavenger swarm", "Small creatures in large numbers.", {}, swarms()),
      row(6, "Wandering merchants", "A small caravan making its way between settlements.", {}, merchants()),
      row(8, "Raiding party", "Armed raiders moving fast.", {}, raiders()),
      row(9, "Lost wanderer", "A lone figure in the dark.", {}, wanderers()),
      row(10, "Fungus folk", "The grove's own people.", {}, fungusFolk()),
      row(11, "Ooze", "Something slides along the floor.", {}, oozes()),
      row(13, "Deep hunter", "A predator of the deep tunnels.", {}, deepHunters()),
      row(14, "## cave bear(s)", "Hungry and short-tempered after a long sleep.", roll(1, 2)),
      row(16, "Lone drake", "A young drake guarding a small hoard it has not yet learned to hide."),
      row(18, "## giant spider(s)", "They wait above the path in the dark.", roll(1, 4)),
      row(20, "Watcher in the dark",
          "Eyes shine at the edge of the light and follow the party, then vanish."),
  };
}

} // namespace velmora
