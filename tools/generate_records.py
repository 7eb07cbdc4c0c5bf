#!/usr/bin/env python3
"""Writes the constant rows behind the built-in records: spells, race descriptions, the
background's personality tables and the feat's texts.

Reads three sources, all inside the project:
  - tools/data/srd/5e-SRD-Spells.json, the open rules content (SRD 5.1, CC-BY-4.0), for the facts
    and rules texts of the open-content spells;
  - tools/spell_records/other_spells.txt, the facts and the project's own short texts of the
    spells that are not open content;
  - tools/spell_records/spell_facts.txt, for every spell its book and page, its damage rolls and
    how its damage lands.
The case list and the record names come from tools/catalogues/dnd_spells.txt.

It writes framework/data/spells/dnd_spell_record_rows.inc (one row per case, in declaration
order), dnd_spell_record_rolls.inc and dnd_spell_record_classes.inc; from the open races,
backgrounds and feats it writes framework/data/races/dnd_race_descriptions.inc,
framework/data/backgrounds/dnd_background_texts.inc and framework/data/feats/dnd_feat_texts.inc.
The program never reads the sources: run the script again after changing one and commit its
output.

    tools/generate_records.py            write the tables
    tools/generate_records.py --check    fail when a committed table differs from the data

The reader is strict: an unknown case, school, class, book or damage type, a malformed roll, or a
spell described twice or not at all stops the script with the place at fault.
"""

import argparse
import json
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
SRD = REPO / "tools" / "data" / "srd"
SRD_SPELLS = SRD / "5e-SRD-Spells.json"
CASES = REPO / "tools" / "catalogues" / "dnd_spells.txt"
OTHER = REPO / "tools" / "spell_records" / "other_spells.txt"
FACTS = REPO / "tools" / "spell_records" / "spell_facts.txt"
DATA_OUT = REPO / "framework" / "data"

PARAGRAPH_BREAK = "\r\n\r\n"
# The races in declaration order, by their index in the open data.
RACES = ["dragonborn", "dwarf", "elf", "gnome", "half-elf", "half-orc", "halfling", "human", "tiefling"]
# The alignment that each of the acolyte's ideals leans to, in the open data's order.
IDEAL_ALIGNMENTS = ["Lawful", "Good", "Chaotic", "Lawful", "Lawful", "Any"]
# The grappler's third benefit, which the open data leaves out; in the project's own words.
GRAPPLER_SIZE_BENEFIT = ("- Creatures that are one size larger than you don’t automatically succeed on "
                         "checks to escape your grapple.")

SCHOOLS = {"abjuration", "conjuration", "divination", "enchantment", "evocation", "illusion",
           "necromancy", "transmutation"}
CLASSES = {"wizard", "bard", "sorcerer", "warlock", "cleric", "druid", "paladin", "ranger"}
BOOKS = {"playersHandbook", "xanatharsGuideToEverything", "swordCoastAdventurersGuide",
         "systemReferenceDocument"}
DAMAGE_TYPES = {"fire", "acid", "cold", "poison", "lightning", "bludgeoning", "force", "physical",
                "piercing", "thunder", "necrotic", "radiant", "psychic", "slashing", "additional",
                "hitpoints", "elemental", "healing", "none"}
CANTRIP_TIERS = (None, 5, 11, 17)

# Open-content record names that differ from the open data's own name.
SRD_NAMES = {"nystulsMagicAura": "arcanists-magic-aura"}
# The open data gives a reaction's casting time without its trigger; the rules text names it.
REACTION_TRIGGERS = {
    "counterspell": "which you take when you see a creature within 60 feet of you casting a spell",
    "featherFall": "which you take when you or a creature within 60 feet of you falls",
    "hellishRebuke": "which you take in response to being damaged by a creature within 60 feet of "
                     "you that you can see",
    "shield": "which you take when you are hit by an attack or targeted by the magic missile spell",
}
# Higher-level texts of the rules that the open data leaves out.
MISSING_HIGHER_LEVELS = {
    "animalFriendship": "When you cast this spell using a spell slot of 2nd level or higher, you can "
                        "affect one additional beast for each slot level above 1st.",
    "heroism": "When you cast this spell using a spell slot of 2nd level or higher, you can target one "
               "additional creature for each slot level above 1st.",
}
# Spells cast on yourself whose area the range line leaves out.
SELF_WITHOUT_AREA = {"detect-evil-and-good", "detect-magic", "detect-poison-and-disease",
                     "fire-shield", "holy-aura"}
AREA_WORDS = {"cone": "cone", "line": "line", "cube": "cube", "sphere": "radius", "cylinder": "radius"}
# Cantrip texts whose last sentences describe the growth with character level.
CANTRIP_GROWTH = re.compile(r"(?:This|The) spell(?:'s|’s) damage increases|The spell creates more than one beam")


class SpellError(Exception):
    pass


def rows_of(path):
    """(line number, fields) of every data line of a " | " separated file."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        yield number, [field.strip() for field in re.split(r" \|(?: |$)", line)]


def readable_from_key(key):
    spaced = re.sub(r"([A-Z])", r" \1", key)
    return " ".join(word[:1].upper() + word[1:].lower() for word in spaced.split(" "))


def read_cases():
    cases = []
    for number, fields in rows_of(CASES):
        raw = fields[0]
        record_name = fields[2] if len(fields) > 2 and fields[2] else readable_from_key(raw)
        cases.append((raw, record_name))
    return cases


def plain(text):
    """Rules text without the open data's markdown emphasis."""
    return text.replace("***", "").replace("**", "").replace("*", "")


def paragraphs_to_text(paragraphs):
    """Paragraphs separated by a blank line; table rows stay on consecutive lines."""
    blocks = []
    for paragraph in paragraphs:
        paragraph = plain(paragraph).strip()
        if blocks and paragraph.startswith("|") and blocks[-1].startswith("|"):
            blocks[-1] += "\r\n" + paragraph
        else:
            blocks.append(paragraph)
    return "\r\n\r\n".join(blocks)


def split_cantrip_growth(paragraphs):
    """The description paragraphs and the growth text of a cantrip, which the open data keeps in
    its description."""
    body, growth = [], []
    for paragraph in paragraphs:
        match = CANTRIP_GROWTH.search(paragraph)
        if match is None:
            body.append(paragraph)
            continue
        before = paragraph[:match.start()].strip()
        if before:
            body.append(before)
        growth.append(paragraph[match.start():].strip())
    return body, growth


def srd_range(spell):
    text = spell["range"]
    distance = re.fullmatch(r"(\d+) feet", text)
    if distance:
        return f"{distance.group(1)} ft."
    area = spell.get("area_of_effect")
    if text == "Self" and area and spell["index"] not in SELF_WITHOUT_AREA:
        return f"Self ({area['size']}-foot {AREA_WORDS[area['type']]})"
    return text


def srd_components(spell):
    text = ", ".join(spell["components"])
    if "M" in spell["components"]:
        material = spell["material"].strip().rstrip(".")
        text += f" ({material[:1].lower() + material[1:]})"
    return text


def srd_duration(spell):
    if spell["concentration"]:
        return "Concentration, " + spell["duration"][:1].lower() + spell["duration"][1:]
    return spell["duration"]


def srd_casting_time(raw, spell):
    if raw in REACTION_TRIGGERS:
        return f"{spell['casting_time']} ({REACTION_TRIGGERS[raw]})"
    return spell["casting_time"]


def from_srd(raw, spell):
    body, growth = spell["desc"], []
    if spell["level"] == 0:
        body, growth = split_cantrip_growth(body)
    higher = growth + list(spell.get("higher_level", [])) + \
        ([MISSING_HIGHER_LEVELS[raw]] if raw in MISSING_HIGHER_LEVELS else [])
    return {
        "level": spell["level"],
        "school": spell["school"]["index"],
        "classes": [entry["index"] for entry in spell["classes"]],
        "castingTime": srd_casting_time(raw, spell),
        "range": srd_range(spell),
        "components": srd_components(spell),
        "duration": srd_duration(spell),
        "ritual": spell["ritual"],
        "description": paragraphs_to_text(body),
        "higher": "At Higher Levels. " + " ".join(plain(text).strip() for text in higher) if higher else "",
        "ogl": True,
    }


def from_other(number, fields):
    if len(fields) != 11:
        raise SpellError(f"{OTHER.name}:{number}: expected 11 fields, found {len(fields)}")
    raw, level, school, classes, casting, reach, components, duration, ritual, description, higher = fields
    if ritual not in ("yes", "no"):
        raise SpellError(f"{OTHER.name}:{number}: ritual must be yes or no")
    return raw, {
        "level": int(level),
        "school": school,
        "classes": [name.strip() for name in classes.split(",")],
        "castingTime": casting,
        "range": reach,
        "components": components,
        "duration": duration,
        "ritual": ritual == "yes",
        "description": description,
        "higher": higher,
        "ogl": False,
    }


ROLL = re.compile(r"(?:(\d+)d(\d+))?(?:\+?(\d+))?$")


def dice(text, where):
    match = ROLL.match(text)
    if not match or text == "":
        raise SpellError(f"{where}: bad dice {text!r}")
    count, faces, base = match.groups()
    if count is None:
        return (0, 0, int(base))
    if int(faces) not in (4, 6, 8, 10, 12):
        raise SpellError(f"{where}: no d{faces} in the built-in rolls")
    return (int(count), int(faces), None if base is None else int(base))


def damage_type(text, where):
    if text not in DAMAGE_TYPES:
        raise SpellError(f"{where}: unknown damage type {text!r}")
    return text


def parse_rolls(text, level, where):
    """Each roll as (num, faces, base, type, characterLevel, slotLevel, spellAttackBonus)."""
    if not text:
        return []
    words = text.split()
    if words[0] == "cantrip":
        num, faces, base = dice(words[1], where)
        kind = damage_type(words[2], where)
        return [(num * (tier + 1), faces, base, kind, level_from, None, False)
                for tier, level_from in enumerate(CANTRIP_TIERS)]
    if words[0] == "slots":
        match = re.fullmatch(r"slots (.+) (\w+) \+(\d+) from (\d) ?(unmarked)?", text)
        if not match:
            raise SpellError(f"{where}: bad slot rolls {text!r}")
        first_dice, kind, step, first, unmarked = match.groups()
        kind = damage_type(kind, where)
        parts = [dice(part.strip(), where) for part in first_dice.split(",")]
        rolls = []
        for slot in range(int(first), 10):
            for num, faces, base in parts:
                mark = None if unmarked and slot == int(first) else slot
                rolls.append((num + int(step) * (slot - int(first)), faces, base, kind, None, mark, False))
        return rolls
    rolls = []
    for part in text.split("; "):
        words = part.split()
        num, faces, base = dice(words[0], where)
        kind = damage_type(words[1], where)
        slot, attack = None, False
        extras = words[2:]
        if extras[:1] == ["slot"]:
            slot = int(extras[1])
        elif extras == ["attack"]:
            attack = True
        elif extras:
            raise SpellError(f"{where}: unknown roll mark {' '.join(extras)!r}")
        rolls.append((num, faces, base, kind, None, slot, attack))
    return rolls


def cpp_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\r", "\\r").replace("\n", "\\n")
    if any(ord(c) < 0x20 for c in escaped):
        raise SpellError(f"control character in {text[:40]!r}")
    return '"' + escaped + '"'


def optional_int(value):
    return "0" if value is None else str(value)


def build():
    cases = read_cases()
    known = {raw for raw, _ in cases}
    srd = {spell["index"]: spell for spell in json.loads(SRD_SPELLS.read_text(encoding="utf-8"))}
    srd_by_name = {spell["name"].lower(): spell for spell in srd.values()}

    records = {}
    for number, fields in rows_of(OTHER):
        raw, record = from_other(number, fields)
        if raw not in known or raw in records:
            raise SpellError(f"{OTHER.name}:{number}: unknown or repeated spell {raw}")
        records[raw] = record
    for raw, record_name in cases:
        if raw in records:
            continue
        spell = srd.get(SRD_NAMES.get(raw, "")) or srd_by_name.get(record_name.lower().replace("’", "'"))
        if spell is None:
            raise SpellError(f"{raw}: neither in the open data nor in {OTHER.name}")
        records[raw] = from_srd(raw, spell)

    facts = {}
    for number, fields in rows_of(FACTS):
        where = f"{FACTS.name}:{number}"
        if len(fields) != 5 or fields[0] not in known or fields[0] in facts:
            raise SpellError(f"{where}: expected a new spell with 5 fields")
        raw, book, page, rolls, applied = fields
        if book not in BOOKS or applied not in ("0", "2"):
            raise SpellError(f"{where}: unknown book or applied damage")
        facts[raw] = (book, int(page), parse_rolls(rolls, records[raw]["level"], where), int(applied))
    missing = known - facts.keys()
    if missing:
        raise SpellError(f"{FACTS.name}: no facts for {', '.join(sorted(missing))}")

    for raw, record in records.items():
        if record["school"] not in SCHOOLS or not record["classes"] or \
                any(name not in CLASSES for name in record["classes"]) or \
                len(set(record["classes"])) != len(record["classes"]) or not record["description"]:
            raise SpellError(f"{raw}: bad school, classes or description")
    return cases, records, facts


def header(note, script="tools/generate_records.py", sources="tools/data/srd/ and tools/spell_records/"):
    return (f"// Generated by {script} from {sources}.\n"
            f"// Do not edit: change the data and run the script again. {note}\n")


def render(cases, records, facts):
    rows, rolls, classes = [header("One row per case.")], [header("Every roll, spell by spell.")], \
        [header("Every spell's class lists, spell by spell.")]
    roll_count = class_count = 0
    for raw, _ in cases:
        record = records[raw]
        book, page, spell_rolls, applied = facts[raw]
        for num, faces, base, kind, level_from, slot, attack in spell_rolls:
            rolls.append(f"{{{num}, {faces}, {optional_int(base)}, {'true' if base is not None else 'false'}, "
                         f"DnDDamageTypes::{kind}, {optional_int(level_from)}, {optional_int(slot)}, "
                         f"{'true' if attack else 'false'}}},\n")
        for name in record["classes"]:
            classes.append(f"DnDSpellCastingClasses::{name},\n")
        texts = ", ".join(cpp_string(record[key]) for key in
                          ("castingTime", "range", "components", "duration", "description", "higher"))
        flags = ", ".join("true" if flag else "false" for flag in (record["ogl"], record["ritual"]))
        rows.append(f"{{{texts},\n DnDSpellSchools::{record['school']}, {record['level']}, {class_count}, "
                    f"{len(record['classes'])}, {roll_count}, {len(spell_rolls)}, DnDBooks::{book}, {page}, "
                    f"{flags}, {applied}}},\n")
        roll_count += len(spell_rolls)
        class_count += len(record["classes"])
    return {"dnd_spell_record_rows.inc": "".join(rows), "dnd_spell_record_rolls.inc": "".join(rolls),
            "dnd_spell_record_classes.inc": "".join(classes)}


def srd_records(name):
    return json.loads((SRD / name).read_text(encoding="utf-8"))


def render_race_descriptions():
    by_index = {race["index"]: race for race in srd_records("5e-SRD-Races.json")}
    lines = [header("One description per race, in declaration order.")]
    for index in RACES:
        race = by_index[index]
        text = "\r\n\r\n".join(label + race[key].strip() for label, key in
                                 (("Age : ", "age"), ("Alignment : ", "alignment"), ("Size : ", "size_description")))
        lines.append(cpp_string(text) + ",\n")
    return "".join(lines)


def options_of(background, key):
    return background[key]["from"]["options"]


def render_background_texts():
    acolyte = {background["index"]: background for background in srd_records("5e-SRD-Backgrounds.json")}["acolyte"]
    ideals = []
    for option, alignment in zip(options_of(acolyte, "ideals"), IDEAL_ALIGNMENTS, strict=True):
        name, text = option["desc"].split(". ", 1)
        ideals.append(f"{name}: {text} ({alignment})")
    tables = {
        "kPersonalityTraits": [option["string"] for option in options_of(acolyte, "personality_traits")],
        "kIdeals": ideals,
        "kBonds": [option["string"] for option in options_of(acolyte, "bonds")],
        "kFlaws": [option["string"] for option in options_of(acolyte, "flaws")],
    }
    lines = [header("The acolyte's personality tables.")]
    for name, entries in tables.items():
        lines.append(f"constexpr std::array<std::string_view, {len(entries)}> {name}{{\n")
        lines += [f"    {cpp_string(entry)},\n" for entry in entries]
        lines.append("};\n")
    return "".join(lines)


def render_feat_texts():
    grappler = {feat["index"]: feat for feat in srd_records("5e-SRD-Feats.json")}["grappler"]
    introduction, *benefits = grappler["desc"]
    introduction = introduction.replace("close--quarters Grappling", "close-quarters grappling")
    introduction = introduction.replace("Skills", "skills")
    benefits = [benefit.replace("Attack Rolls", "attack rolls").replace("Grappling", "grappling")
                .replace("Grappled", "grappled").replace("Restrained", "restrained") for benefit in benefits]
    benefits.append(GRAPPLER_SIZE_BENEFIT)
    benefits[0] += " "
    return (header("The grappler's texts.") +
            f"constexpr std::string_view kGrapplerShortDescription = {cpp_string(introduction)};\n"
            f"constexpr std::string_view kGrapplerBenefits = {cpp_string(PARAGRAPH_BREAK.join(benefits))};\n")


def write_or_check(outputs, check):
    """Writes each text that differs from its file, or with `check` only names those files (relative
    to the repository); gives the names."""
    stale = []
    for path, text in outputs.items():
        current = path.read_text(encoding="utf-8") if path.exists() else None
        if current == text:
            continue
        stale.append(str(path.relative_to(REPO)))
        if not check:
            path.write_text(text, encoding="utf-8")
    return stale


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    try:
        outputs = {DATA_OUT / "spells" / name: text for name, text in render(*build()).items()}
        outputs[DATA_OUT / "races" / "dnd_race_descriptions.inc"] = render_race_descriptions()
        outputs[DATA_OUT / "backgrounds" / "dnd_background_texts.inc"] = render_background_texts()
        outputs[DATA_OUT / "feats" / "dnd_feat_texts.inc"] = render_feat_texts()
    except (SpellError, KeyError, ValueError) as error:
        sys.exit(f"generate_records: {error}")
    stale = write_or_check(outputs, arguments.check)
    if stale and arguments.check:
        sys.exit("generate_records: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
