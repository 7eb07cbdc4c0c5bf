#!/usr/bin/env python3
"""Writes the constant rows behind the built-in monster stat blocks.

Reads, all inside the project:
  - tools/data/srd/5e-SRD-Monsters.json, the open rules content (SRD 5.1, CC-BY-4.0), for the
    numbers and texts of the open-content monsters;
  - tools/monster_records/other_monsters.json, the same fields for the monsters that the open data
    lacks: game numbers from the published rules, texts in the project's own short words;
  - tools/monster_records/monster_pages.txt, the page of the printed monster book for every monster
    that names one.
The case list and the display names come from tools/catalogues/dnd_monster.txt.

It writes, into framework/data/monsters/, dnd_monster_record_rows.inc (one row per case, in
declaration order), dnd_monster_record_traits.inc, dnd_monster_record_actions.inc and
dnd_monster_record_rolls.inc; and dnd_monster_attack_lines.inc, the printed attack line behind every
attack, which only the tests read. The program never reads the sources: run the script again after
changing one and commit its output.

    tools/generate_monster_records.py            write the tables
    tools/generate_monster_records.py --check    fail when a committed table differs from the data

The reader is strict: an unknown size, type, alignment or damage type, an attack line it cannot
read, or hit points that disagree with the hit dice stop the script with the monster at fault.
"""

import argparse
import json
import re
import sys
from pathlib import Path

from generate_records import SpellError, cpp_string, header, readable_from_key, rows_of, write_or_check

REPO = Path(__file__).resolve().parent.parent
SRD_MONSTERS = REPO / "tools" / "data" / "srd" / "5e-SRD-Monsters.json"
SOURCES = REPO / "tools" / "monster_records"
OTHER = SOURCES / "other_monsters.json"
PAGES = SOURCES / "monster_pages.txt"
CASES = REPO / "tools" / "catalogues" / "dnd_monster.txt"
OUT = REPO / "framework" / "data" / "monsters"
SCRIPT = "tools/generate_monster_records.py"
SOURCE_NOTE = "tools/data/srd/ and tools/monster_records/"

# Positions of the cases whose stat blocks follow the monster book's conventions (fixed names, book
# pages, "Exp" lines); the others follow the player's rules.
MONSTER_BOOK_POSITIONS = set(range(61, 70)) | set(range(180, 337))
# The colour dragons, whose breath weapons print the recharge with an en dash.
COLOUR_DRAGON_POSITIONS = range(21, 61)

# Cases whose open-data index is not the hyphenated raw value.
SRD_INDEX = {
    "npcGuard": "guard",
    "giantScorpian": "giant-scorpion",
    "vampire": "vampire-vampire",
    "werebear": "werebear-human",
    "wereboar": "wereboar-human",
    "wererat": "wererat-human",
    "weretiger": "weretiger-human",
    "werewolf": "werewolf-human",
}
# The lycanthropes' other forms, whose speeds differ from the true form's.
LYCANTHROPE_FORMS = {"werebear": "bear", "wereboar": "boar", "wererat": "rat", "weretiger": "tiger",
                     "werewolf": "wolf"}
# Hovering flyers that keep their flying speed under hover rather than fly.
HOVER_UNDER_HOVER = {"specter"}
# The one monster whose language line is headed in the singular.
SINGULAR_LANGUAGE = {"solar"}
# Attacks that hit several creatures at once.
MULTI_TARGET = {("vampire", "Bite"), ("vampireSpawn", "Bite"), ("wraith", "Life Drain")}
# Attack lines mended to the wording that every other attack line uses: the guard's lacks the comma
# before its two-handed damage, and the bugbear's names its melee damage "in melee", which no damage
# clause carries.
LINE_MENDS = {
    ("npcGuard", "Spear"): ("piercing damage or 5", "piercing damage, or 5"),
    ("bugbear", "Javelin"): ("piercing damage in melee or 5", "piercing damage, or 5"),
}
# Healing that the stat block rolls as a touch without an attack roll.
HEALING_TOUCHES = {"deva", "planetar"}

SIZES = {"Tiny": "tiny", "Small": "small", "Medium": "medium", "Large": "large", "Huge": "huge",
         "Gargantuan": "gargantuan"}
ALIGNMENTS = {"lawful good": "lawfulGood", "neutral good": "neutralGood", "chaotic good": "chaoticGood",
              "lawful neutral": "lawfulNeutral", "neutral": "neutralNeutral", "chaotic neutral": "chaoticNeutral",
              "lawful evil": "lawfulEvil", "neutral evil": "neutralEvil", "chaotic evil": "chaoticEvil",
              "unaligned": "unaligned"}
TYPES = {"aberration": "aberration", "beast": "beast", "celestial": "celestial", "construct": "construct",
         "dragon": "dragon", "elemental": "elemental", "fey": "fey", "fiend": "fiend", "giant": "giant",
         "humanoid": "humanoid", "monstrosity": "monstrosity", "ooze": "ooze", "plant": "plant",
         "undead": "undead", "swarm of Tiny beasts": "swarmOfTinyBeasts"}
# Subtypes that name a creature type of their own.
SUBTYPES = {"devil": "fiendDevil", "demon": "fiendDemon", "goblinoid": "goblinoid", "elf": "elf",
            "dwarf": "dwarf", "aarakocra": "aarakocra"}
DAMAGE_TYPES = {"fire", "acid", "cold", "poison", "lightning", "bludgeoning", "force", "piercing", "thunder",
                "necrotic", "radiant", "psychic", "slashing", "healing"}
ATTACK_KINDS = {"Melee Weapon Attack": "melee", "Ranged Weapon Attack": "ranged",
                "Melee or Ranged Weapon Attack": "either", "Melee Spell Attack": "meleeSpell",
                "Ranged Spell Attack": "rangedSpell"}
ABILITIES = {"STR": "Str", "DEX": "Dex", "CON": "Con", "INT": "Int", "WIS": "Wis", "CHA": "Cha"}
SENSES = ("blindsight", "darkvision", "tremorsense", "truesight")
# Experience points by challenge rating, from the rules' table.
EXPERIENCE = {0: 10, 0.125: 25, 0.25: 50, 0.5: 100, 1: 200, 2: 450, 3: 700, 4: 1100, 5: 1800, 6: 2300,
              7: 2900, 8: 3900, 9: 5000, 10: 5900, 11: 7200, 12: 8400, 13: 10000, 14: 11500, 15: 13000,
              16: 15000, 17: 18000, 18: 20000, 19: 22000, 20: 25000, 21: 33000, 22: 41000, 23: 50000,
              24: 62000, 30: 155000}
# Monsters of challenge 0 that the rules print with no experience at all.
NO_EXPERIENCE = {"frog", "seaHorse"}
# Experience that the open data gives wrongly for the challenge rating it names.
WRONG_EXPERIENCE = {"brassDragonWyrmling", "deepGnomeSvirfneblin", "dretch", "ridingHorse"}
FRACTIONS = {0.125: "1/8", 0.25: "1/4", 0.5: "1/2"}

ATTACK_LINE = re.compile(
    r"(?P<lead>.*?)(?P<kind>" + "|".join(sorted(ATTACK_KINDS, key=len, reverse=True)) +
    r"): (?P<bonus>[+-]\d+) to hit, (?P<distance>(?:reach|range) [^,]+), (?P<target>.+?)\. Hit: (?P<hit>.*)",
    re.DOTALL)
AVERAGED_DAMAGE = re.compile(r"(\d+) \((\d+)d(\d+)(?: ([+-]) (\d+))?\) (\w+) damage")
FIXED_DAMAGE = re.compile(r"(\d+) (\w+) damage")
SHILLELAGH_BONUS = re.compile(r" \(\+\d+ to hit with shillelagh\)")
HEALING = re.compile(r"regains (\d+) \((\d+)d(\d+)(?: ([+-]) (\d+))?\) hit points")


class MonsterError(Exception):
    pass


def read_cases():
    cases = []
    for _, fields in rows_of(CASES):
        raw = fields[0]
        cases.append((raw, fields[1] if len(fields) > 1 and fields[1] else readable_from_key(raw)))
    return cases


def read_pages(known):
    pages = {}
    for number, fields in rows_of(PAGES):
        if len(fields) != 2 or fields[0] not in known or fields[0] in pages or not fields[1].isdigit():
            raise MonsterError(f"{PAGES.name}:{number}: expected a new monster and its page")
        pages[fields[0]] = int(fields[1])
    return pages


def grouped(number):
    return f"{number:,}"


def rating_text(rating):
    return FRACTIONS.get(rating, str(int(rating)))


def feet(text):
    return int(text.split()[0])


class Form:
    """The conventions of one of the two kinds of stat block."""

    def __init__(self, position):
        self.monster_book = position in MONSTER_BOOK_POSITIONS
        self.en_dash = position in COLOUR_DRAGON_POSITIONS

    def text(self, text):
        text = text.replace("\n\n", "\n").replace("\n- ", "\n")
        return text if self.monster_book else text.replace("\n", "\r\n")

    def usage(self, usage):
        kind = usage["type"]
        if kind == "per day":
            return f"{usage['times']}/{'day' if self.monster_book else 'Day'}"
        if kind == "recharge on roll":
            low = usage["min_value"]
            return f"Recharge {low}{'–' if self.en_dash else '-'}6" if low < 6 else "Recharge 6"
        if kind == "recharge after rest":
            return "Recharges after a Short or Long Rest"
        raise MonsterError(f"unknown usage {kind}")

    def name(self, entry):
        usage = entry.get("usage")
        return f"{entry['name']} ({self.usage(usage)})" if usage else entry["name"]


def race_of(raw, monster):
    subtype = monster.get("subtype")
    if subtype in SUBTYPES:
        return SUBTYPES[subtype]
    if monster["type"] not in TYPES:
        raise MonsterError(f"{raw}: unknown type {monster['type']}")
    return TYPES[monster["type"]]


def alignment_of(raw, monster):
    text = monster["alignment"]
    if text.startswith("any"):
        return "any"
    first = re.sub(r" \(\d+%\).*", "", text)
    if first not in ALIGNMENTS:
        raise MonsterError(f"{raw}: unknown alignment {text}")
    return ALIGNMENTS[first]


def armour_of(monster):
    first = monster["armor_class"][0]
    notes = []
    for entry in monster["armor_class"]:
        kind = entry["type"]
        if kind == "natural":
            notes.append("natural armor")
        elif kind == "armor" and "desc" in entry:
            notes.append(entry["desc"])
        elif kind == "armor":
            notes += [armour["name"].lower().replace("plate armor", "plate") for armour in entry["armor"]]
        elif kind == "spell":
            notes.append(f"{entry['value']} with {entry['spell']['name'].lower()}")
        elif kind == "condition":
            notes.append(f"{entry['value']} while {entry['condition']['name'].lower()}")
    # Worn armour or a shield is listed after the natural armour it adds to ("17 (natural armor,
    # shield)"); spell and condition entries are alternatives that the notes mention.
    worn = [entry for entry in monster["armor_class"] if entry["type"] not in ("spell", "condition")]
    return (worn[-1] if worn else first)["value"], ", ".join(notes)


def hit_dice_of(raw, monster, form):
    match = re.fullmatch(r"(\d+)d(\d+)(?:([+-])(\d+))?", monster["hit_points_roll"].replace(" ", ""))
    if not match:
        raise MonsterError(f"{raw}: bad hit dice {monster['hit_points_roll']}")
    count, faces, sign, amount = match.groups()
    base = None if sign is None else int(amount) * (-1 if sign == "-" else 1)
    if base is None and form.monster_book:
        base = 0
    average = int(count) * (int(faces) + 1) // 2 + (base or 0)
    if average != monster["hit_points"]:
        raise MonsterError(f"{raw}: {monster['hit_points']} hit points but {monster['hit_points_roll']}")
    return int(count), int(faces), base


def movement_of(raw, monster, position):
    speed = monster["speed"]
    walk = feet(speed["walk"]) if "walk" in speed else -1
    if walk == 0 and position >= 245:
        walk = -1  # beasts that only swim or fly have no walking speed at all
    fly = feet(speed["fly"]) if "fly" in speed else -1
    hover = -1
    if speed.get("hover") and raw in HOVER_UNDER_HOVER:
        fly, hover = -1, fly
    return [walk, feet(speed["climb"]) if "climb" in speed else -1, fly,
            feet(speed["burrow"]) if "burrow" in speed else -1, feet(speed["swim"]) if "swim" in speed else -1, hover]


def proficiency_lines(monster):
    saves, skills = [], []
    for entry in monster["proficiencies"]:
        kind, _, what = entry["proficiency"]["name"].partition(": ")
        bonus = f"{entry['value']:+d}"
        if kind == "Saving Throw":
            saves.append(f"{ABILITIES[what]} {bonus}")
        elif kind == "Skill":
            skills.append(f"{what} {bonus}")
    lines = []
    if saves:
        lines.append(("Saving Throws", ", ".join(saves)))
    if skills:
        lines.append(("Skills", ", ".join(skills)))
    return lines


def damage_line(entries):
    """Single kinds joined by commas; a qualified group ("... from nonmagical attacks") after a
    semicolon."""
    simple = [entry for entry in entries if "," not in entry]
    grouped_kinds = [entry for entry in entries if "," in entry]
    return "; ".join(([", ".join(simple)] if simple else []) + grouped_kinds)


def senses_line(monster):
    senses = monster["senses"]
    parts = [f"{sense} {senses[sense]}" for sense in SENSES if sense in senses]
    return ", ".join(parts + [f"passive Perception {senses['passive_perception']}"])


def lycanthrope_speed(raw, srd):
    animal = LYCANTHROPE_FORMS.get(raw)
    if animal is None:
        return None
    hybrid = srd[f"{raw}-hybrid"]["speed"]
    true_form = srd[f"{raw}-human"]["speed"]
    if hybrid == true_form:
        return None
    parts = [hybrid["walk"]] + [f"{kind} {hybrid[kind]}" for kind in ("climb", "swim") if kind in hybrid]
    return f"{', '.join(parts)} in {animal} or hybrid form"


def traits_of(raw, monster, form, srd, experience):
    lines = proficiency_lines(monster)
    for heading, key in (("Damage Vulnerabilities", "damage_vulnerabilities"),
                         ("Damage Resistances", "damage_resistances"),
                         ("Damage Immunities", "damage_immunities")):
        if monster[key]:
            lines.append((heading, damage_line(monster[key])))
    if monster["condition_immunities"]:
        lines.append(("Condition Immunities",
                      ", ".join(entry["name"].lower() for entry in monster["condition_immunities"])))
    speed = lycanthrope_speed(raw, srd)
    if speed:
        lines.append(("Speed", speed))
    lines.append(("Senses", senses_line(monster)))
    rating = monster["challenge_rating"]
    languages = monster["languages"].strip()
    if form.monster_book:
        lines.append(("Exp", f"{grouped(experience)} XP"))
        if languages:
            lines.append(("Language" if raw in SINGULAR_LANGUAGE else "Languages", languages))
    else:
        if languages:
            lines.append(("Languages", languages))
        lines.append(("Challenge", f"{rating_text(rating)} ({grouped(experience)} XP)"))
    for trait in monster.get("special_abilities", []):
        lines.append((form.name(trait), form.text(trait["desc"])))
    return lines


def dice_of(count, faces, sign, amount):
    base = None if sign is None else int(amount) * (-1 if sign == "-" else 1)
    return int(count), int(faces), base


def standard(count, faces, base):
    return count * (faces + 1) // 2 + (base or 0)


def damage_roll(match, where):
    if match.re is FIXED_DAMAGE:
        amount, kind = match.groups()
        count, faces, base, printed = 0, 0, int(amount), int(amount)
    else:
        printed, count, faces, sign, amount, kind = match.groups()
        count, faces, base = dice_of(count, faces, sign, amount)
        printed = int(printed)
        if printed != standard(count, faces, base):
            raise MonsterError(f"{where}: printed average {printed} is not that of the dice")
    if kind not in DAMAGE_TYPES:
        raise MonsterError(f"{where}: unknown damage type {kind}")
    return (count, faces, base, kind, printed)


def damage_at(text, where):
    match = AVERAGED_DAMAGE.match(text) or FIXED_DAMAGE.match(text)
    return (damage_roll(match, where), text[match.end():]) if match else (None, text)


def hit_of(hit, form, where):
    """The damage rolls and the words after them."""
    rolls = []
    roll, rest = damage_at(hit, where)
    if roll is None:
        return rolls, hit
    rolls.append(roll)
    while not form.monster_book and rest.startswith(" plus "):
        roll, after = damage_at(rest[len(" plus "):], where)
        if roll is None:
            break
        rolls.append(roll)
        rest = after
    if rest == ".":
        return rolls, ""
    if form.monster_book:
        rest = rest.lstrip(". ")
    return rolls, rest


def distance_of(kind, distance, form):
    if kind != "either":
        if distance.startswith("reach "):
            return distance[len("reach "):], ""
        return "", distance[len("range "):]
    if form.monster_book:
        reach, _, far = distance.partition(" or range ")
        return reach[len("reach "):], far.replace(" ft.", "")
    return "", distance.replace("range", "")


def attack_of(raw, action, form):
    where = f"{raw}: {action['name']}"
    desc = action["desc"]
    if (raw, action["name"]) in LINE_MENDS:
        desc = desc.replace(*LINE_MENDS[(raw, action["name"])])
    if raw in HEALING_TOUCHES and action["name"] == "Healing Touch":
        match = HEALING.search(desc)
        count, faces, base = dice_of(*match.groups()[1:])
        roll = (count, faces, base, "healing", int(match.group(1)))
        return form.text(desc), ("touch", -1, "", "Touch", "singleTarget", [roll], ""), None
    # Shillelagh users print a second bonus, which no attack line can carry: it moves to the
    # description.
    shillelagh = SHILLELAGH_BONUS.search(desc)
    note = ""
    if shillelagh:
        desc, note = desc.replace(shillelagh.group(0), ""), shillelagh.group(0).strip()
    match = ATTACK_LINE.fullmatch(desc)
    if match is None:
        if "to hit" in desc and "Hit:" in desc:
            raise MonsterError(f"{where}: unreadable attack line")
        return form.text(desc), None, None
    kind = ATTACK_KINDS[match["kind"]]
    reach, range_text = distance_of(kind, match["distance"], form)
    rolls, rest = hit_of(match["hit"], form, where)
    shape = "multiTarget" if (raw, action["name"]) in MULTI_TARGET else "singleTarget"
    description = " ".join(part for part in (match["lead"].strip(), note) if part)
    attack = (kind, int(match["bonus"]), reach, range_text, shape, rolls, form.text(rest))
    return description, attack, desc[len(match["lead"]):]


def actions_of(raw, monster, form):
    actions, lines = [], []
    # Multiattack leads the actions, wherever the data lists it.
    ordered = sorted(monster.get("actions", []), key=lambda action: action["name"] != "Multiattack")
    for position, action in enumerate(ordered):
        description, attack, line = attack_of(raw, action, form)
        actions.append((form.name(action), description, attack))
        if line is not None:
            lines.append((position, line))
    return actions, lines


def plain_entries(monster, key, form):
    return [(form.name(entry), form.text(entry["desc"]), None) for entry in monster.get(key, [])]


def record_of(raw, position, monster, srd, pages):
    form = Form(position)
    rating = monster["challenge_rating"]
    experience = 0 if raw in NO_EXPERIENCE else EXPERIENCE.get(rating)
    if (experience != monster["xp"]) != (raw in WRONG_EXPERIENCE):
        raise MonsterError(f"{raw}: {monster['xp']} XP for challenge {rating}")
    if monster["size"] not in SIZES:
        raise MonsterError(f"{raw}: unknown size {monster['size']}")
    if form.monster_book != (raw in pages):
        raise MonsterError(f"{raw}: a page belongs to exactly the monster-book stat blocks")
    ac, ac_note = armour_of(monster)
    actions, lines = actions_of(raw, monster, form)
    return {
        "rating": rating, "xp": experience, "size": SIZES[monster["size"]], "race": race_of(raw, monster),
        "alignment": alignment_of(raw, monster), "ac": ac, "acString": ac_note, "hp": monster["hit_points"],
        "hitDice": hit_dice_of(raw, monster, form), "movement": movement_of(raw, monster, position),
        "scores": [monster[key] for key in ("strength", "dexterity", "constitution", "intelligence", "wisdom",
                                             "charisma")],
        "traits": traits_of(raw, monster, form, srd, experience), "actions": actions,
        "legendary": plain_entries(monster, "legendary_actions", form),
        "reactions": plain_entries(monster, "reactions", form),
        "book": "monsterManual" if form.monster_book else "playersHandbook",
        "page": pages.get(raw, -1), "attackLines": lines,
    }


def armour_entry(value, note):
    if not note:
        return {"type": "dex", "value": value}
    if note == "natural armor":
        return {"type": "natural", "value": value}
    return {"type": "armor", "value": value, "desc": note}


def named_entries(pairs):
    return [{"name": name, "desc": desc} for name, desc in pairs]


def from_own_words(raw, entry):
    """A monster of the project's own data in the open data's shape."""
    hit_points, roll = entry["hp"]
    rating = entry["cr"]
    proficiencies = [{"proficiency": {"name": f"Saving Throw: {ability}"}, "value": bonus}
                     for ability, bonus in entry.get("saves", {}).items()]
    proficiencies += [{"proficiency": {"name": f"Skill: {skill}"}, "value": bonus}
                      for skill, bonus in entry.get("skills", {}).items()]
    if rating not in EXPERIENCE:
        raise MonsterError(f"{raw}: unknown challenge rating {rating}")
    monster = {
        "name": entry["name"], "size": entry["size"], "type": entry["type"], "alignment": entry["alignment"],
        "armor_class": [armour_entry(*entry["ac"])], "hit_points": hit_points, "hit_points_roll": roll,
        "speed": entry["speed"], "proficiencies": proficiencies,
        "damage_vulnerabilities": entry.get("vulnerabilities", []),
        "damage_resistances": entry.get("resistances", []), "damage_immunities": entry.get("immunities", []),
        "condition_immunities": [{"name": name} for name in entry.get("conditions", [])],
        "senses": entry["senses"], "languages": entry["languages"], "challenge_rating": rating,
        "xp": EXPERIENCE[rating], "special_abilities": named_entries(entry.get("traits", [])),
        "actions": named_entries(entry.get("actions", [])),
        "legendary_actions": named_entries(entry.get("legendary", [])),
        "reactions": named_entries(entry.get("reactions", [])),
    }
    if "subtype" in entry:
        monster["subtype"] = entry["subtype"]
    for key, value in zip(("strength", "dexterity", "constitution", "intelligence", "wisdom", "charisma"),
                          entry["scores"], strict=True):
        monster[key] = value
    return monster


def build():
    cases = read_cases()
    known = {raw for raw, _ in cases}
    srd = {monster["index"]: monster for monster in json.loads(SRD_MONSTERS.read_text(encoding="utf-8"))}
    other = {raw: from_own_words(raw, entry)
             for raw, entry in json.loads(OTHER.read_text(encoding="utf-8")).items()}
    unknown = set(other) - known
    if unknown:
        raise MonsterError(f"{OTHER.name}: unknown monsters {', '.join(sorted(unknown))}")
    pages = read_pages(known)
    records = []
    for position, (raw, _) in enumerate(cases):
        index = SRD_INDEX.get(raw, re.sub(r"([A-Z])", r"-\1", raw).lower())
        monster = other.get(raw) or srd.get(index)
        if monster is None:
            raise MonsterError(f"{raw}: neither in the open data nor in {OTHER.name}")
        if raw in other and index in srd:
            raise MonsterError(f"{raw}: in the open data and in {OTHER.name}")
        records.append((raw, record_of(raw, position, monster, srd, pages)))
    return records


def optional_int(value):
    return "0" if value is None else str(value)


def roll_row(roll):
    count, faces, base, kind, printed = roll
    return (f"{{{count}, {faces}, {optional_int(base)}, {'true' if base is not None else 'false'}, "
            f"DnDDamageTypes::{kind}, {printed}}},\n")


def action_row(name, description, attack, first_roll):
    texts = f"{cpp_string(name)}, {cpp_string(description)}"
    if attack is None:
        return f"{{{texts}, false, DnDMonsterAttackType::error, 0, \"\", \"\", " \
               f"DnDMonsterAttackShape::singleTarget, 0, 0, \"\"}},\n"
    kind, bonus, reach, range_text, shape, rolls, rest = attack
    return (f"{{{texts}, true, DnDMonsterAttackType::{kind}, {bonus}, {cpp_string(reach)}, "
            f"{cpp_string(range_text)}, DnDMonsterAttackShape::{shape}, {first_roll}, {len(rolls)}, "
            f"{cpp_string(rest)}}},\n")


def render(records):
    rows = [header("One row per case.", SCRIPT, SOURCE_NOTE)]
    traits = [header("Every property line and trait, monster by monster.", SCRIPT, SOURCE_NOTE)]
    actions = [header("Every action, legendary action and reaction, monster by monster.", SCRIPT, SOURCE_NOTE)]
    rolls = [header("Every damage roll, attack by attack.", SCRIPT, SOURCE_NOTE)]
    lines = [header("The printed line behind every attack, for the tests.", SCRIPT, SOURCE_NOTE)]
    trait_count = action_count = roll_count = 0
    for raw, record in records:
        entries = record["actions"] + record["legendary"] + record["reactions"]
        first_action = action_count
        for name, description, attack in entries:
            actions.append(action_row(name, description, attack, roll_count))
            action_count += 1
            for roll in attack[5] if attack else []:
                rolls.append(roll_row(roll))
                roll_count += 1
        for name, description in record["traits"]:
            traits.append(f"{{{cpp_string(name)}, {cpp_string(description)}}},\n")
        for position, line in record["attackLines"]:
            lines.append(f"{{DnDMonster::{raw}, {position}, {cpp_string(line)}}},\n")
        count, faces, base = record["hitDice"]
        movement = ", ".join(str(speed) for speed in record["movement"])
        scores = ", ".join(str(score) for score in record["scores"])
        rows.append(
            f"{{{record['rating']}, {record['xp']}, DnDSizes::{record['size']}, DnDMonsterRaces::{record['race']}, "
            f"DnDAlignment::{record['alignment']}, {record['ac']}, {cpp_string(record['acString'])}, "
            f"{record['hp']}, {{{count}, {faces}, {optional_int(base)}, {'true' if base is not None else 'false'}}}, "
            f"{{{movement}}}, {{{scores}}},\n {trait_count}, {len(record['traits'])}, {first_action}, "
            f"{len(record['actions'])}, {len(record['legendary'])}, {len(record['reactions'])}, "
            f"DnDBooks::{record['book']}, {record['page']}}},\n")
        trait_count += len(record["traits"])
    return {"dnd_monster_record_rows.inc": "".join(rows), "dnd_monster_record_traits.inc": "".join(traits),
            "dnd_monster_record_actions.inc": "".join(actions), "dnd_monster_record_rolls.inc": "".join(rolls),
            "dnd_monster_attack_lines.inc": "".join(lines)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    try:
        outputs = {OUT / name: text for name, text in render(build()).items()}
    except (MonsterError, SpellError, KeyError, ValueError) as error:
        sys.exit(f"generate_monster_records: {error}")
    stale = write_or_check(outputs, arguments.check)
    if stale and arguments.check:
        sys.exit("generate_monster_records: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
