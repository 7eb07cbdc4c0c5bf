#!/usr/bin/env python3
"""Writes the glossary (DnDRules): its cases, framework/rules/dnd_rules_cases.inc, and their rules
texts, framework/rules/dnd_rules_texts.inc, both from the entry list below.

The texts come from the open rules (SRD 5.1, CC-BY-4.0) in the JSON files of the shared data
folder; topics the open rules do not cover carry a short text of our own (OWN_TEXTS). The
program never reads the JSON: run this script again when the data or the entry list changes and
commit its output.

    tools/generate_glossary.py [--data DIR] [--out FILE] [--cases-out FILE]
    tools/generate_glossary.py --check      fail when a committed file differs from the data

Layout of a text: paragraphs separated by "\\r\\n\\r\\n"; a sub-heading, a list line, a numbered
step or a table row starts a new line ("\\r\\n") inside its block. Every selector below must find
its text, otherwise the script stops with an error naming the entry.
"""

import argparse
import json
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DEFAULT_DATA = REPO / "tools" / "data" / "srd"
DEFAULT_OUT = REPO / "framework" / "rules" / "dnd_rules_texts.inc"
DEFAULT_CASES_OUT = REPO / "framework" / "rules" / "dnd_rules_cases.inc"

# Selectors. Whole(section): a whole rules section without its title. Heading(section, path, mode):
# the text under a heading, path being the heading's title or "Parent/Title"; mode "own" stops at
# the next heading, "intro" also at the first run-in paragraph, "full" takes the nested headings
# with it. RunIn(section, title): a paragraph that opens with a bold-italic run-in title, without
# that title, plus its follow-up paragraphs. Property(index) and Condition(index): a weapon property
# or condition record. Own(key): a text from OWN_TEXTS.


def Whole(section):
    return ("whole", section)


def Heading(section, path, mode="own"):
    return ("heading", section, path, mode)


def RunIn(section, title):
    return ("runin", section, title)


def Property(index):
    return ("property", index)


def Condition(index):
    return ("condition", index)


def Own():
    return ("own",)


# The group headings of the case list, by the key that opens each group.
GROUPS = {
    "levelUp": "Advancement and multiclassing",
    "inspiration": "Inspiration",
    "currencyExchangeRates": "Money, selling and armor",
    "weaponProperties": "Weapons",
    "lifestyleExpenses": "Expenses",
    "abilityScoresAndModifiers": "Ability scores",
    "time": "Adventuring",
    "shortRest": "Resting and downtime",
    "surprise": "Combat",
    "spellRitual": "Spellcasting",
    "attunement": "Magic items",
    "conditions": "Conditions",
    "planesOfExistance": "The planes",
}

# (key, fixed display name or None, selectors), in the glossary's declaration order.
ENTRIES = [
    ("levelUp", None, [Own()]),
    ("multiclassing", None, [Own()]),
    ("multiclassingPrerequisites", None, [Own()]),
    ("experiencePoints", None, [Own()]),
    ("hitDice", None, [Own()]),
    ("hitpoints", None, [Heading("damage-and-healing", "Hit Points")]),
    ("proficiencyBonus", None, [Whole("proficiency-bonus")]),
    ("multiclassingEquipmentProficiencies", None, [Own()]),
    ("multiclassingSpellcaster", None, [Own()]),
    ("inspiration", None, [Own()]),
    ("gainingInspiration", None, [Own()]),
    ("usingInspiration", None, [Own()]),
    ("currencyExchangeRates", None, [Whole("standard-exchange-rates")]),
    ("sellingTreasure", None, [Own()]),
    ("sellingArmorAndWeapons", None, [Own()]),
    ("sellingMagicItems", None, [Own()]),
    ("sellingGemsJewelryArt", None, [Own()]),
    ("sellingTradeGoods", None, [Own()]),
    ("donningDoffingArmor", None, [Own()]),
    ("weaponProperties", None, [Own()]),
    ("ammunition", None, [Property("ammunition")]),
    ("finesse", None, [Property("finesse")]),
    ("heavy", None, [Property("heavy")]),
    ("light", None, [Property("light")]),
    ("loading", None, [Property("loading")]),
    ("range", None, [Heading("making-an-attack", "Ranged Attacks/Range")]),
    ("reach", None, [Property("reach")]),
    ("special", None, [Property("special")]),
    ("thrown", None, [Property("thrown")]),
    ("twoHanded", None, [Property("two-handed")]),
    ("versatile", None, [Property("versatile")]),
    ("improvisedWeapons", None, [Own()]),
    ("silveredWeapons", None, [Own()]),
    ("lifestyleExpenses", None, [Heading("between-adventures", "Lifestyle Expenses")]),
    ("foodDrinkLodging", None, [Own()]),
    ("services", None, [Own()]),
    ("spellcastingServices", None, [Own()]),
    ("abilityScoresAndModifiers", None, [Whole("ability-scores-and-modifiers")]),
    ("advantageDisadvantage", "Advantage/Disadvantage", [Whole("advantage-and-disadvantage")]),
    ("abilityChecks", None, [Heading("ability-checks", "Ability Checks", "own"),
                             Heading("ability-checks", "Typical Difficulty Classes", "own")]),
    ("contest", None, [Heading("ability-checks", "Contests")]),
    ("passiveChecks", None, [Heading("ability-checks", "Passive Checks")]),
    ("assistedCheck", None, [Heading("ability-checks", "Working Together")]),
    ("groupCheck", None, [Heading("ability-checks", "Group Checks")]),
    ("strength", None, [Heading("using-each-ability", "Strength", "own"),
                        Heading("using-each-ability", "Strength/Strength Checks", "full")]),
    ("carryingCapacity", None, [RunIn("using-each-ability", "Carrying Capacity")]),
    ("pushDragLift", None, [RunIn("using-each-ability", "Push, Drag, or Lift")]),
    ("sizeStrength", None, [RunIn("using-each-ability", "Size and Strength")]),
    ("encumberance", None, [Heading("using-each-ability", "Variant: Encumbrance")]),
    ("dexterity", None, [Heading("using-each-ability", "Dexterity", "own"),
                         Heading("using-each-ability", "Dexterity/Dexterity Checks", "full")]),
    ("hiding", None, [Heading("using-each-ability", "Hiding")]),
    ("constitution", None, [Heading("using-each-ability", "Constitution", "own"),
                            Heading("using-each-ability", "Constitution/Constitution Checks", "full")]),
    ("intelligence", None, [Heading("using-each-ability", "Intelligence", "own"),
                            Heading("using-each-ability", "Intelligence/Intelligence Checks", "full")]),
    ("wisdom", None, [Heading("using-each-ability", "Wisdom", "own"),
                      Heading("using-each-ability", "Wisdom/Wisdom Checks", "full")]),
    ("charisma", None, [Heading("using-each-ability", "Charisma", "own"),
                        Heading("using-each-ability", "Charisma/Charisma Checks", "full")]),
    ("savingThrows", None, [Whole("saving-throws")]),
    ("time", None, [Whole("time")]),
    ("speed", None, [Heading("movement", "Speed")]),
    ("travelSpeed", None, [Heading("movement", "Speed/Travel Pace", "intro"),
                           Heading("movement", "Travel Pace/Travel Pace")]),
    ("forcedMarch", None, [RunIn("movement", "Forced March")]),
    ("mountsVehicles", None, [RunIn("movement", "Mounts and Vehicles")]),
    ("difficultTerrain", None, [Heading("movement", "Difficult Terrain")]),
    ("climbingSwimmingCrawling", None, [Heading("movement", "Climbing, Swimming, and Crawling")]),
    ("jumping", None, [Heading("movement", "Jumping", "intro")]),
    ("longJump", None, [RunIn("movement", "Long Jump")]),
    ("highJump", None, [RunIn("movement", "High Jump")]),
    ("falling", None, [Heading("the-environment", "Falling")]),
    ("suffocating", None, [Heading("the-environment", "Suffocating")]),
    ("visionLighting", None, [Heading("the-environment", "Vision and Light")]),
    ("blindsight", None, [Heading("the-environment", "Blindsight")]),
    ("darkvision", None, [Heading("the-environment", "Darkvision")]),
    ("truesight", None, [Heading("the-environment", "Truesight")]),
    ("foodWater", None, [Heading("the-environment", "Food and Water")]),
    ("food", None, [Heading("the-environment", "Food")]),
    ("water", None, [Heading("the-environment", "Water")]),
    ("interactingWithObjects", None, [Heading("the-environment", "Interacting with Objects")]),
    ("shortRest", None, [Heading("resting", "Short Rest")]),
    ("longRest", None, [Heading("resting", "Long Rest")]),
    ("downtimeActivities", None, [Heading("between-adventures", "Downtime Activities")]),
    ("crafting", None, [Heading("between-adventures", "Crafting")]),
    ("practicingAProfesssion", None, [Heading("between-adventures", "Practicing a Profession")]),
    ("recuperating", None, [Heading("between-adventures", "Recuperating")]),
    ("researching", None, [Heading("between-adventures", "Researching")]),
    ("training", None, [Heading("between-adventures", "Training")]),
    ("surprise", None, [Heading("the-order-of-combat", "Surprise")]),
    ("initiative", None, [Heading("the-order-of-combat", "Initiative")]),
    ("bonusActions", None, [Heading("the-order-of-combat", "Bonus Actions")]),
    ("prone", None, [Heading("movement-and-position", "Being Prone")]),
    ("flying", None, [Heading("movement-and-position", "Flying Movement")]),
    ("creatureSize", None, [Heading("movement-and-position", "Creature Size", "full")]),
    ("squeezingIntoSmallSpaces", None, [Heading("movement-and-position", "Squeezing into a Smaller Space")]),
    ("actionsInCombat", None, [Heading("actions-in-combat", "Actions in Combat")]),
    ("dash", None, [Heading("actions-in-combat", "Dash")]),
    ("disengage", None, [Heading("actions-in-combat", "Disengage")]),
    ("dodge", None, [Heading("actions-in-combat", "Dodge")]),
    ("help", None, [Heading("actions-in-combat", "Help")]),
    ("ready", None, [Heading("actions-in-combat", "Ready")]),
    ("makingAnAttack", None, [Heading("making-an-attack", "Making an Attack")]),
    ("attackRolls", None, [Heading("making-an-attack", "Attack Rolls", "full")]),
    ("meleeAttacks", None, [Heading("making-an-attack", "Melee Attacks")]),
    ("rangedAttacks", None, [Heading("making-an-attack", "Ranged Attacks")]),
    ("opportunityAttack", None, [Heading("making-an-attack", "Opportunity Attacks")]),
    ("twoWeaponFighting", None, [Heading("making-an-attack", "Two-Weapon Fighting")]),
    ("grappling", None, [Heading("making-an-attack", "Grappling")]),
    ("shoving", None, [Heading("making-an-attack", "Shoving a Creature")]),
    ("cover", None, [Whole("cover")]),
    ("criticalHits", None, [Heading("damage-and-healing", "Critical Hits")]),
    ("damageResistanceVulnerability", None, [Heading("damage-and-healing", "Damage Resistance and Vulnerability")]),
    ("instantDeath", None, [Heading("damage-and-healing", "Instant Death")]),
    ("unconscious", None, [Heading("damage-and-healing", "Falling Unconscious")]),
    ("deathSavingThrows", None, [Heading("damage-and-healing", "Death Saving Throws")]),
    ("stabilizingACreature", None, [Heading("damage-and-healing", "Stabilizing a Creature")]),
    ("knockingOutACreature", None, [Heading("damage-and-healing", "Knocking a Creature Out")]),
    ("temporaryHitpoints", None, [Heading("damage-and-healing", "Temporary Hit Points")]),
    ("mountedCombat", None, [Whole("mounted-combat")]),
    ("underwaterCombat", None, [Whole("underwater-combat")]),
    ("spellRitual", None, [Heading("what-is-a-spell", "Rituals")]),
    ("cantrip", None, [Heading("what-is-a-spell", "Cantrips")]),
    ("spellSlots", None, [Heading("what-is-a-spell", "Spell Slots")]),
    ("knownPreparedSpells", None, [Heading("what-is-a-spell", "Known and Prepared Spells")]),
    ("spellcastingInArmor", None, [Heading("what-is-a-spell", "Casting in Armor")]),
    ("castingSpellAtHigherLevel", None, [Heading("what-is-a-spell", "Casting a Spell at a Higher Level")]),
    ("spellcastingComponents", None, [Heading("casting-a-spell", "Components", "full")]),
    ("spellcastingConcentration", None, [Heading("casting-a-spell", "Concentration")]),
    ("attunement", None, [Whole("attunement")]),
    ("pairedMagicalItems", None, [Heading("wearing-and-wielding-items", "Paired Items")]),
    ("commandWord", None, [Heading("activating-an-item", "Command Word")]),
    ("conditions", None, [Own()]),
    ("blinded", None, [Condition("blinded")]),
    ("charmed", None, [Condition("charmed")]),
    ("deafened", None, [Condition("deafened")]),
    ("exhaustion", None, [Condition("exhaustion")]),
    ("frightened", None, [Condition("frightened")]),
    ("incapacitated", None, [Condition("incapacitated")]),
    ("invisible", None, [Condition("invisible")]),
    ("paralyzed", None, [Condition("paralyzed")]),
    ("petrified", None, [Condition("petrified")]),
    ("poisoned", None, [Condition("poisoned")]),
    ("restrained", None, [Condition("restrained")]),
    ("stunned", None, [Condition("stunned")]),
    ("planesOfExistance", None, [Whole("the-planes-of-existence")]),
]

EXPECTED_COUNT = 141

# Our own short texts for topics the open rules data does not cover. Paragraphs are separated by
# a blank line here and become "\r\n\r\n".
OWN_TEXTS = {
    "levelUp": (
        "When your experience point total reaches the next threshold, your character gains a level. "
        "Each new level adds one Hit Die and raises your hit point maximum by a roll of that die (or its "
        "fixed average) plus your Constitution modifier, with a minimum gain of 1.\n\n"
        "Look up the new level in your class table: it may grant class features, more spell slots or "
        "spells, a higher proficiency bonus, or an Ability Score Improvement."),
    "multiclassing": (
        "Multiclassing lets a character take a level in a different class instead of the next level of "
        "a class they already have. Levels from all classes add up to the character level, which sets "
        "the proficiency bonus and the experience needed for the next level.\n\n"
        "A new class must meet its prerequisites, and it grants only some of its starting "
        "proficiencies. Class features that share a name, such as Extra Attack or Channel Divinity, do "
        "not stack unless a feature says so."),
    "multiclassingPrerequisites": (
        "To take a level in a new class, you need a score of at least 13 in the key ability of your "
        "current class and in the key ability of the class you are adding: Strength for a barbarian, "
        "Charisma for a bard, sorcerer or warlock, Wisdom for a cleric or druid, Strength or Dexterity "
        "for a fighter, Dexterity and Wisdom for a monk, Strength and Charisma for a paladin, Dexterity "
        "and Wisdom for a ranger, Dexterity for a rogue and Intelligence for a wizard."),
    "experiencePoints": (
        "Characters earn experience points (XP) by defeating monsters, completing milestones and "
        "overcoming other challenges. When the total reaches the amount set for the next level, the "
        "character advances. Level 2 needs 300 XP, level 5 needs 6,500 XP, level 11 needs 85,000 XP "
        "and level 20 needs 355,000 XP."),
    "hitDice": (
        "Each class sets the size of its Hit Die, and a character has one Hit Die per level. During a "
        "short rest you can spend Hit Dice to heal: roll each die, add your Constitution modifier and "
        "regain that many hit points. A long rest gives back spent Hit Dice, up to half of your total "
        "number of them (at least one)."),
    "multiclassingEquipmentProficiencies": (
        "Taking your first level in a new class gives you only part of that class's starting "
        "proficiencies, as listed for multiclassing (for example light armor for a bard or simple "
        "weapons for a cleric), and none of its starting equipment."),
    "multiclassingSpellcaster": (
        "Each spellcasting class you have decides which spells you know or prepare for that class, "
        "using your level in that class alone.\n\n"
        "Your spell slots, however, come from one shared table: add all your levels in the bard, cleric, "
        "druid, sorcerer and wizard classes, half your levels (rounded down) in the paladin and ranger "
        "classes, and a third of your fighter or rogue levels if you have the Eldritch Knight or Arcane "
        "Trickster subclass. Pact Magic slots of the warlock are kept apart but can be used for spells of "
        "other classes, and the reverse."),
    "inspiration": (
        "Inspiration is a reward the Dungeon Master hands out for good roleplaying, clever ideas or "
        "acting in character. A character either has inspiration or does not; it cannot be stored in "
        "several portions."),
    "gainingInspiration": (
        "The Dungeon Master decides when a character earns inspiration, usually when the player plays "
        "out the character's traits, ideals, bonds or flaws in a way that makes the game more fun. A "
        "player who has inspiration can also pass it to another player whose character did something "
        "worth rewarding."),
    "usingInspiration": (
        "When you make an attack roll, a saving throw or an ability check, you can spend your "
        "inspiration to roll it with advantage. Inspiration is used up when spent, and you decide to "
        "spend it before you roll."),
    "sellingTreasure": (
        "Adventurers often come home with loot worth money. Coins and gems can be spent almost "
        "anywhere, but most other treasure has to be sold, and finding a buyer takes a market and "
        "sometimes a little time."),
    "sellingArmorAndWeapons": (
        "Undamaged weapons, armor and other equipment usually sell for half of their listed cost. "
        "Gear taken from monsters is rarely in good enough shape to fetch any price."),
    "sellingMagicItems": (
        "Magic items are hard to sell. Finding a buyer for one is a task in itself, and the price is up "
        "to the Dungeon Master; most characters find it more useful to keep them or trade them."),
    "sellingGemsJewelryArt": (
        "Gems, jewelry and works of art keep their full value in the market, so they can be traded for "
        "coin or used as currency. Very valuable pieces may need a buyer found in a large city."),
    "sellingTradeGoods": (
        "Trade goods, such as livestock, grain, spices or metals, keep their full value on the market "
        "and are often used for barter in the same way as coins."),
    "donningDoffingArmor": (
        "Putting on or taking off armor takes time that depends on its category: 1 minute to don and "
        "1 minute to doff light armor, 5 minutes to don and 1 minute to doff medium armor, 10 minutes "
        "to don and 5 minutes to doff heavy armor, and an action to don or doff a shield."),
    "weaponProperties": (
        "Many weapons have properties that change how they are used: ammunition, finesse, heavy, light, "
        "loading, range, reach, special, thrown, two-handed and versatile. Each property is described "
        "in its own entry."),
    "improvisedWeapons": (
        "An object that is not made as a weapon, such as a chair, a bottle or a table leg, can still be "
        "used to hit someone. It deals 1d4 damage of a type the Dungeon Master finds fitting, and no "
        "proficiency bonus applies unless it closely resembles a weapon you are proficient with.\n\n"
        "Thrown, an improvised weapon has a normal range of 20 feet and a long range of 60 feet. A "
        "weapon used in a way it was not made for, such as a ranged weapon swung in melee, counts as an "
        "improvised weapon too."),
    "silveredWeapons": (
        "Some creatures resist harm from weapons that are not magical unless the weapon is made of "
        "silver. A single weapon or ten pieces of ammunition can be coated with silver for 100 gp; the "
        "coating does not make the weapon magical."),
    "foodDrinkLodging": (
        "Meals, drinks and a bed for the night are priced by quality, from a squalid corner to an "
        "aristocratic suite. Characters who pay for a lifestyle already have these costs covered."),
    "services": (
        "Adventurers can hire others to help them: skilled hirelings such as a mason or a mercenary, "
        "untrained hirelings such as porters or labourers, and messengers, coaches and ferries. Skilled "
        "help costs more per day than untrained help."),
    "spellcastingServices": (
        "Someone able to cast spells may do so for pay, but such people are rare and busy. A low-level "
        "spell cast in a city might cost a few dozen gold pieces plus any material components; more "
        "powerful magic is harder to find and often costs a favour or a quest rather than coins."),
    "conditions": (
        "Conditions change what a creature can do. A spell, a class feature, a monster's attack or "
        "another effect can impose one, and most last until a set time passes or something ends "
        "them.\n\n"
        "Conditions of different kinds apply together, but the same condition does not stack with "
        "itself: a creature is either under it or not. Exhaustion is the exception, as it has levels."),
}

# Known breaks in the data: a paragraph split in two in the middle of a sentence.
SPLIT_PARAGRAPHS = ["you must spend"]


def fail(message):
    sys.exit(f"generate_glossary: {message}")


def typographic(text):
    """Typographic apostrophes, quotation marks and dashes, as the glossary shows them."""
    text = text.replace("--", "\u2014")
    text = text.replace("'", "\u2019")
    text = re.sub(r'(^|[\s(\[\u2014])"', "\\1\u201c", text)
    return text.replace('"', "\u201d")


def inline(text):
    """A markdown line as plain text."""
    text = re.sub(r"\*{1,3}([^*]+?)\*{1,3}", r"\1", text)
    text = re.sub(r"^(\d+)\.\s+", r"\1. ", text)
    return typographic(text.strip())


def table_lines(lines):
    """A markdown table as one line per row, the cells joined by " | "."""
    rows = []
    for line in lines:
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if all(re.fullmatch(r":?-+:?", cell) for cell in cells):
            continue
        rows.append(" | ".join(inline(cell) for cell in cells))
    return rows


def blocks_of(markdown):
    """The section as ("heading", level, title) and ("block", [lines], run-in title or None) items."""
    items = []
    for raw in re.split(r"\n\s*\n", markdown.strip()):
        lines = [line for line in raw.split("\n") if line.strip()]
        if not lines:
            continue
        heading = re.match(r"^(#+)\s*(.+)$", lines[0])
        if heading:
            items.append(("heading", len(heading.group(1)), heading.group(2).strip()))
            lines = lines[1:]
            if not lines:
                continue
        if lines[0].lstrip().startswith("|"):
            items.append(("block", table_lines(lines), None))
        else:
            items.append(("block", [inline(line) for line in joined_soft_breaks(lines)], run_in_title(lines[0])))
    return mend_split_paragraphs(items)


def joined_soft_breaks(lines):
    """Lines of a block; a line that starts no list item or step continues the one before."""
    joined = []
    for line in lines:
        if joined and not re.match(r"^\s*(- |\d+\.\s)", line):
            joined[-1] += " " + line.strip()
        else:
            joined.append(line)
    return joined


def mend_split_paragraphs(items):
    mended = []
    for item in items:
        previous = mended[-1] if mended else None
        if (item[0] == "block" and previous and previous[0] == "block"
                and any(previous[1][-1].endswith(end) for end in SPLIT_PARAGRAPHS)):
            previous[1][-1] += " " + item[1][0]
            previous[1].extend(item[1][1:])
            continue
        mended.append(item)
    return mended


def run_in_title(block):
    match = re.match(r"^\*\*\*(.+?)\.?\*\*\*", block)
    return match.group(1).strip() if match else None


class Sections:
    def __init__(self, data):
        sections = json.loads((data / "5e-SRD-Rule-Sections.json").read_text(encoding="utf-8"))
        self.raw = {section["index"]: section["desc"] for section in sections}
        self.items = {index: blocks_of(desc) for index, desc in self.raw.items()}
        self.properties = self._records(data / "5e-SRD-Weapon-Properties.json")
        self.conditions = self._records(data / "5e-SRD-Conditions.json")

    @staticmethod
    def _records(path):
        return {record["index"]: record["desc"] for record in json.loads(path.read_text(encoding="utf-8"))}

    def section(self, index):
        if index not in self.items:
            fail(f"no rules section {index!r}")
        return self.items[index]


def heading_positions(items, path):
    """Positions of the headings whose title path ends with `path` ("Parent/Title")."""
    wanted = path.split("/")
    stack, found = [], []
    for position, item in enumerate(items):
        if item[0] != "heading":
            continue
        level, title = item[1], item[2]
        while stack and stack[-1][0] >= level:
            stack.pop()
        stack.append((level, title))
        titles = [entry[1] for entry in stack]
        if titles[-len(wanted):] == wanted:
            found.append(position)
    return found


def render(items):
    """Blocks become paragraphs; a nested heading, or a line ending in a colon, opens the block that
    follows it."""
    paragraphs, pending_heading = [], None
    for item in items:
        if item[0] == "heading":
            if pending_heading:
                paragraphs.append(pending_heading)
            pending_heading = typographic(item[2])
            continue
        text = "\r\n".join(item[1])
        if pending_heading:
            paragraphs.append(f"{pending_heading}\r\n{text}")
        elif paragraphs and paragraphs[-1].endswith(":"):
            paragraphs[-1] += "\r\n" + text  # a formula or list that a colon introduces
        else:
            paragraphs.append(text)
        pending_heading = None
    if pending_heading:
        paragraphs.append(pending_heading)
    return paragraphs


def select_heading(sections, key, index, path, mode):
    items = sections.section(index)
    positions = heading_positions(items, path)
    if len(positions) != 1:
        fail(f"{key}: heading {path!r} of {index!r} found {len(positions)} times")
    start = positions[0]
    level = items[start][1]
    taken = []
    for position in range(start + 1, len(items)):
        item = items[position]
        if item[0] == "heading":
            if mode != "full" or item[1] <= level:
                break
        elif mode == "intro" and item[2]:
            break
        taken.append(item)
    paragraphs = render(taken)
    if not paragraphs:
        fail(f"{key}: heading {path!r} of {index!r} has no text")
    return paragraphs


def select_run_in(sections, key, index, title):
    items = sections.section(index)
    starts = [position for position, item in enumerate(items) if item[0] == "block" and item[2] == title]
    if len(starts) != 1:
        fail(f"{key}: run-in {title!r} of {index!r} found {len(starts)} times")
    start = starts[0]
    first = list(items[start][1])
    first[0] = re.sub(r"^[^.]+\.\s*", "", first[0])
    taken = [("block", first, None)]
    for position in range(start + 1, len(items)):
        if items[position][0] == "heading" or items[position][2]:
            break
        taken.append(items[position])
    return render(taken)


def list_marker(line):
    """The marker of a list line ("- " or "Level "), None for running text."""
    return next((marker for marker in ("- ", "Level ") if line.startswith(marker)), None)


def append_line(paragraphs, text):
    """Adds a record line as a paragraph; consecutive lines of one list share one block."""
    previous = paragraphs[-1].split("\r\n")[-1] if paragraphs else ""
    if list_marker(text) and list_marker(text) == list_marker(previous):
        paragraphs[-1] += "\r\n" + text
    else:
        paragraphs.append(text)


def record_paragraphs(lines):
    paragraphs = []
    for line in lines:
        append_line(paragraphs, inline(line))
    return paragraphs


EXHAUSTION_LEVELS = {
    "Disadvantage on ability checks": "Disadvantage on Ability Checks",
    "Speed halved": "Speed Halved",
    "Disadvantage on attack rolls and saving throws": "Disadvantage on Attack Rolls and Saving Throws",
    "Hit point maximum halved": "Hit Point Maximum Halved",
    "Speed reduced to 0": "Speed Reduced to 0",
    "Death": "Death",
}


def condition_paragraphs(lines):
    """A condition's text; exhaustion's level lines read "Level N - Effect" in one block."""
    paragraphs = []
    for line in lines:
        level = re.match(r"^(\d) - (.+)$", line)
        if level and level.group(2) not in EXHAUSTION_LEVELS:
            fail(f"exhaustion: unknown level line {line!r}")
        text = f"Level {level.group(1)} - {EXHAUSTION_LEVELS[level.group(2)]}" if level else inline(line)
        append_line(paragraphs, text)
    return paragraphs


def own_paragraphs(key):
    if key not in OWN_TEXTS:
        fail(f"{key}: no text of our own")
    return [typographic(paragraph.strip()) for paragraph in OWN_TEXTS[key].split("\n\n")]


def paragraphs_for(sections, key, selector):
    kind = selector[0]
    if kind == "whole":
        items = sections.section(selector[1])
        if not items or items[0][0] != "heading":
            fail(f"{key}: section {selector[1]!r} has no title")
        return render(items[1:])
    if kind == "heading":
        return select_heading(sections, key, *selector[1:])
    if kind == "runin":
        return select_run_in(sections, key, *selector[1:])
    if kind == "property":
        if selector[1] not in sections.properties:
            fail(f"{key}: no weapon property {selector[1]!r}")
        return record_paragraphs(sections.properties[selector[1]])
    if kind == "condition":
        if selector[1] not in sections.conditions:
            fail(f"{key}: no condition {selector[1]!r}")
        return condition_paragraphs(sections.conditions[selector[1]])
    if kind == "own":
        return own_paragraphs(key)
    fail(f"{key}: unknown selector {kind!r}")


def content_for(sections, key, selectors):
    paragraphs = []
    for selector in selectors:
        paragraphs.extend(paragraphs_for(sections, key, selector))
    text = "\r\n\r\n".join(paragraph.strip() for paragraph in paragraphs)
    if not text.strip():
        fail(f"{key}: empty text")
    if re.search(r"[*#]|\r\n\r\n\r\n", text):
        fail(f"{key}: markup or an empty paragraph left in the text")
    return text


def cpp_literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\r", "\\r").replace("\n", "\\n")
    if re.search(r"[\x00-\x08\x0b-\x1f]", text.replace("\r", "").replace("\n", "")):
        fail("control character in a text")
    return f'"{escaped}"'


def check_entries():
    keys = [entry[0] for entry in ENTRIES]
    if len(keys) != EXPECTED_COUNT:
        fail(f"{len(keys)} entries, expected {EXPECTED_COUNT}")
    if len(set(keys)) != len(keys):
        fail("duplicate keys")
    if not set(GROUPS) <= set(keys):
        fail(f"group headings for unknown keys: {sorted(set(GROUPS) - set(keys))}")
    unused = set(OWN_TEXTS) - {key for key, _, selectors in ENTRIES if ("own",) in selectors}
    if unused:
        fail(f"texts of our own that no entry uses: {sorted(unused)}")


def cases_file():
    lines = ["// Generated by tools/generate_glossary.py from its entry list; do not edit by hand."]
    for key, _, _ in ENTRIES:
        if key in GROUPS:
            lines.append(f"// {GROUPS[key]}")
        lines.append(f"{key},")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path, default=DEFAULT_DATA)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    parser.add_argument("--cases-out", type=Path, default=DEFAULT_CASES_OUT)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    check_entries()
    sections = Sections(arguments.data)
    rows = []
    for key, fixed_name, selectors in ENTRIES:
        content = content_for(sections, key, selectors)
        name = cpp_literal(fixed_name) if fixed_name else '""'
        rows.append(f"    {{\"{key}\", {name},\n     {cpp_literal(content)}}},")
    header = (
        "// Generated by tools/generate_glossary.py from the SRD 5.1 rules data; do not edit by hand.\n"
        "// This work includes material taken from the System Reference Document 5.1 (\"SRD 5.1\") by\n"
        "// Wizards of the Coast LLC, available under the Creative Commons Attribution 4.0 International\n"
        "// License.\n"
        "// Rows in case order: raw value, fixed display name (empty: the readable key), rules text.\n"
    )
    body = header + f"constexpr std::array<RuleRow, {len(rows)}> kRuleRows{{{{\n" + "\n".join(rows) + "\n}};\n"
    outputs = {arguments.out: body, arguments.cases_out: cases_file()}
    if arguments.check:
        stale = [str(path) for path, text in outputs.items()
                 if not path.exists() or path.read_bytes().decode("utf-8") != text]
        if stale:
            fail("out of date: " + ", ".join(stale))
        return
    for path, text in outputs.items():
        path.write_text(text, encoding="utf-8", newline="\n")
    print(f"wrote {len(rows)} entries to {arguments.out} and {arguments.cases_out}")


if __name__ == "__main__":
    main()
