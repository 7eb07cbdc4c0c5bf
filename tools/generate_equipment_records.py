#!/usr/bin/env python3
"""Writes the constant rows behind the built-in equipment records: armour, weapons, mundane items
and the magic items of the rules.

Reads, all inside the project:
  - tools/data/srd/5e-SRD-Equipment.json and 5e-SRD-Magic-Items.json, the open rules content
    (SRD 5.1, CC-BY-4.0): the numbers of the armour and weapons, the costs, weights and rules
    texts of the gear, and the rules texts of the magic items;
  - tools/equipment_records/items.txt: for every mundane item its entry in the open data, the
    published price and weight, and how its description is made;
  - tools/equipment_records/magic_items.txt: for every magic item its entry in the open data,
    kind, rarity, attunement, and its further values;
  - tools/catalogues/dnd_equipment.txt and dnd_features.txt for the case lists.

It writes framework/data/equipment/dnd_equipment_record_*.inc. The program never reads the
sources: run the script again after changing one and commit its output.

    tools/generate_equipment_records.py            write the tables
    tools/generate_equipment_records.py --check    fail when a committed table differs

The reader is strict: an unknown case, coin, kind, rarity, damage type or open-data entry, a
malformed value, or a case described twice or not at all stops the script with the place at fault.
"""

import argparse
import json
import re
import sys
from pathlib import Path

from generate_records import PARAGRAPH_BREAK, cpp_string, paragraphs_to_text, readable_from_key, rows_of, write_or_check

REPO = Path(__file__).resolve().parent.parent
SRD = REPO / "tools" / "data" / "srd"
SOURCES = REPO / "tools" / "equipment_records"
CATALOGUES = REPO / "tools" / "catalogues"
OUT = REPO / "framework" / "data" / "equipment"

ARMOR_INDEXES = ["padded-armor", "leather-armor", "studded-leather-armor", "hide-armor", "chain-shirt",
                 "scale-mail", "breastplate", "half-plate-armor", "ring-mail", "chain-mail", "splint-armor",
                 "plate-armor", "shield"]
WEAPON_INDEXES = {"lightCrossbow": "crossbow-light", "handCrossbow": "crossbow-hand",
                  "heavyCrossbow": "crossbow-heavy", "lightHammer": "light-hammer", "warPick": "war-pick"}
# The order in which the weapon texts list each weapon's properties; the open data's order
# differs for a few and it adds the monk's marker, which is no property.
WEAPON_PROPERTIES = {
    "club": "light", "dagger": "finesse light thrown", "greatclub": "twoHanded",
    "handaxe": "light thrown", "javelin": "thrown", "lightHammer": "light thrown", "mace": "",
    "quarterstaff": "versatile", "sickle": "light", "spear": "thrown versatile", "unarmedStrike": "",
    "lightCrossbow": "ammunition loading range twoHanded", "dart": "finesse thrown",
    "shortbow": "ammunition twoHanded range", "sling": "ammunition range", "battleaxe": "versatile",
    "flail": "", "glaive": "heavy reach twoHanded", "greataxe": "heavy twoHanded",
    "greatsword": "heavy twoHanded", "halberd": "heavy reach twoHanded", "lance": "reach special",
    "longsword": "versatile", "maul": "heavy twoHanded", "morningstar": "",
    "pike": "heavy reach twoHanded", "rapier": "finesse", "scimitar": "finesse light",
    "shortsword": "finesse light", "trident": "thrown versatile", "warPick": "", "warhammer": "versatile",
    "whip": "finesse reach", "blowgun": "ammunition loading range",
    "handCrossbow": "ammunition light loading range",
    "heavyCrossbow": "ammunition heavy loading twoHanded range",
    "longbow": "ammunition heavy twoHanded range", "net": "special thrown",
}
PROPERTIES = {"ammunition", "finesse", "heavy", "light", "loading", "range", "reach", "special", "thrown",
              "twoHanded", "versatile"}
COINS = {"cp": "copper", "sp": "silver", "ep": "electrum", "gp": "gold", "pp": "platinum"}
DAMAGE_TYPES = {"fire", "acid", "cold", "poison", "lightning", "bludgeoning", "force", "physical", "piercing",
                "thunder", "necrotic", "radiant", "psychic", "slashing", "additional", "hitpoints", "elemental",
                "healing", "none", "charges"}
MAGIC_KINDS = {"armor", "magical", "potion", "ring", "rod", "scroll", "staff", "wand", "weapon"}
RARITIES = {"common", "uncommon", "rare", "veryRare", "legendary", "varies"}

TOOLS = {"landVehicles", "waterVehicles", "dragonchessSet", "threeDragonAnteSet", "disguiseKit", "forgeryKit",
         "diceSet", "playingCardSet", "herbalismKit", "navigatorsTools", "poisonersKit", "thievesTools", "galley",
         "keelboat", "longship", "rowboat", "sailingShip", "warship"}
TOOL_RUNS = [("alchemistsSupplies", "woodcarversTools"), ("bagpipes", "viol")]
CONTAINERS = {"backpack", "basket", "chest", "pouch", "quiver", "sack", "crossbowBoltCase", "mapScrollCase",
              "componentPouch", "saddlebags"}
CONTAINER_RUNS = [("burglarsPack", "scholarsPack")]
ITEM_ROLLS = {"basicPoisonVial": "1d4 poison", "acidVial": "2d6 acid", "alchemistsFireFlask": "1d4 fire",
              "holyWaterFlask": "2d6 radiant", "huntingTrap": "1d4 piercing"}
PACKS = {
    "burglarsPack": "1 backpack, 1 ballBearings, 1 string, 1 bell, 5 candle, 1 crowbar, 1 hammer, 10 piton, "
                    "1 hoodedLantern, 2 oilFlask, 5 rations, 1 tinderbox, 1 waterskin, 1 hempenRope",
    "diplomatsPack": "1 chest, 2 mapScrollCase, 1 fineClothes, 1 inkBottle, 1 inkPen, 1 lamp, 2 oilFlask, "
                     "5 paper, 1 perfumeVial, 1 sealingWax, 1 soap",
    "dungeoneersPack": "1 backpack, 1 crowbar, 1 hammer, 10 piton, 10 torch, 1 tinderbox, 10 rations, "
                       "1 waterskin, 1 hempenRope",
    "entertainersPack": "1 backpack, 1 bedroll, 2 costumeClothes, 5 candle, 5 rations, 1 waterskin, 1 disguiseKit",
    "explorersPack": "1 backpack, 1 bedroll, 1 messKit, 1 tinderbox, 10 torch, 10 rations, 1 waterskin, "
                     "1 hempenRope",
    "priestsPack": "1 backpack, 1 blanket, 10 candle, 1 tinderbox, 1 almsBox, 2 blockOfIncense, 1 censer, "
                   "1 vestments, 2 rations, 1 waterskin",
    "scholarsPack": "1 backpack, 1 book, 1 inkBottle, 1 inkPen, 10 parchment, 1 smallKnife, 1 littleBagOfSand",
}
RARITY_NOTE = " (uncommon (+1), rare (+2), or very rare (+3))"
FIRST_ITEM, FIRST_MAGIC_ITEM, FIRST_VARIANT = 51, 252, 509


class EquipmentError(Exception):
    pass


def fail(where, message):
    raise EquipmentError(f"{where}: {message}")


def read_catalogue():
    """(case, display name) of every equipment case, in catalogue order."""
    cases = []
    for _, fields in rows_of(CATALOGUES / "dnd_equipment.txt"):
        proper = fields[2] if len(fields) > 2 and fields[2] else readable_from_key(fields[0])
        cases.append((fields[0], proper))
    return cases


def read_features():
    return {fields[0] for _, fields in rows_of(CATALOGUES / "dnd_features.txt")}


def srd_table(name):
    return {entry["index"]: entry for entry in json.loads((SRD / name).read_text(encoding="utf-8"))}


def dice(text, where):
    match = re.fullmatch(r"(\d+)d(\d+)(?:\+(\d+))?", text)
    if not match:
        fail(where, f"malformed dice {text!r}")
    return int(match.group(1)), int(match.group(2)), match.group(3) and int(match.group(3))


def damage_type(text, where):
    if text not in DAMAGE_TYPES:
        fail(where, f"unknown damage type {text!r}")
    return text


def roll_row(text, where):
    """'2d4+2 hitpoints' as the C++ row {num, faces, base, hasBase, type}."""
    dice_text, _, kind = text.partition(" ")
    num, faces, base = dice(dice_text, where)
    return (f"{{{num}, {faces}, {base or 0}, {cpp_bool(base is not None)}, "
            f"DnDDamageTypes::{damage_type(kind, where)}}}")


def cpp_bool(value):
    return "true" if value else "false"


def cpp_number(value):
    """Weights and speeds: -1 stands for "not given"."""
    if value is None:
        return "-1"
    return repr(float(value))


def price(text, where):
    if text == "-":
        return None
    match = re.fullmatch(r"(\d+) (cp|sp|ep|gp|pp)", text)
    if not match:
        fail(where, f"malformed price {text!r}")
    return int(match.group(1)), COINS[match.group(2)]


def srd_price(entry):
    cost = entry.get("cost") or {}
    if not cost.get("quantity"):
        return None
    return cost["quantity"], COINS[cost["unit"]]


def price_row(value):
    if value is None:
        return "0, DnDCurrency::gold, false"
    return f"{value[0]}, DnDCurrency::{value[1]}, true"


def with_typographic_apostrophes(text):
    return text.replace("'", "’")


# --- armour and weapons -------------------------------------------------------------------------

def armor_rows(cases, srd):
    rows = []
    for (case, _), index in zip(cases[:13], ARMOR_INDEXES):
        entry = srd[index]
        armor_class = entry["armor_class"]
        shield = entry["armor_category"] == "Shield"
        strength = entry["str_minimum"] or 0
        rows.append(
            f"{{DnDArmorType::{entry['armor_category'].lower()}, {price_row(srd_price(entry))}, "
            f"{cpp_bool(entry['stealth_disadvantage'])}, {cpp_bool(strength > 0)}, {strength}, "
            f"{-1 if shield else armor_class['base']}, {armor_class['base'] if shield else -1}, "
            f"{cpp_bool(armor_class['dex_bonus'])}, {cpp_bool('max_bonus' in armor_class)}, "
            f"{cpp_number(entry['weight'])}}}, // {case}")
    return rows


def weapon_rows(cases, srd):
    rows, properties = [], []
    for case, _ in cases[13:FIRST_ITEM]:
        names = WEAPON_PROPERTIES[case].split()
        for name in names:
            if name not in PROPERTIES:
                fail(case, f"unknown property {name!r}")
        first = len(properties)
        properties += [f"DnDWeaponProperties::{name}" for name in names]
        if case == "unarmedStrike":
            # Not in the open data: one point of bludgeoning damage, no price and no weight.
            rows.append(f"{{DnDWeaponRange::melee, DnDWeaponComplexity::simple, {first}, 0, -1, {price_row(None)}, "
                        "true, {1, 1, 0, false, DnDDamageTypes::bludgeoning}, 0, 0, 0, 0, 0}, // unarmedStrike")
            continue
        entry = srd[WEAPON_INDEXES.get(case, case)]
        damage = entry.get("damage")
        if damage:
            text = damage["damage_dice"]
            kind = damage_type(damage["damage_type"]["index"], case)
            roll = ("{0, 0, " + text + ", true, DnDDamageTypes::" + kind + "}" if text.isdigit() else
                    roll_row(f"{text} {kind}", case))
        else:
            roll = "{0, 0, 0, false, DnDDamageTypes::none}"
        thrown = entry.get("throw_range") or {}
        ammunition = entry["range"] if "ammunition" in names else {}
        versatile = entry.get("two_handed_damage", {}).get("damage_dice")
        rows.append(
            f"{{DnDWeaponRange::{entry['weapon_range'].lower()}, "
            f"DnDWeaponComplexity::{entry['weapon_category'].lower()}, {first}, {len(names)}, "
            f"{cpp_number(entry['weight'])}, {price_row(srd_price(entry))}, {cpp_bool(bool(damage))}, {roll}, "
            f"{thrown.get('normal', 0)}, {thrown.get('long', 0)}, {ammunition.get('normal', 0)}, "
            f"{ammunition.get('long', 0)}, {dice(versatile, case)[1] if versatile else 0}}}, // {case}")
    return rows, properties


def special_texts(srd):
    return {case: " ".join(srd[case]["special"]) for case in ("lance", "net")}


# --- mundane items ------------------------------------------------------------------------------

def runs(cases, pairs):
    names = [case for case, _ in cases]
    selected = set()
    for first, last in pairs:
        selected.update(names[names.index(first):names.index(last) + 1])
    return selected


def pack_contents(case, names):
    contents = []
    for entry in PACKS[case].split(", "):
        count, item = entry.split(" ")
        if item not in names:
            fail(case, f"unknown item {item!r}")
        contents.append((int(count), item))
    return contents


def description(rule, case, proper, srd_entry, srd, contents, propers):
    where = f"items.txt {case}"
    if " + " in rule:
        return PARAGRAPH_BREAK.join(description(part, case, proper, srd_entry, srd, contents, propers)
                                    for part in rule.split(" + "))
    if rule == "-":
        return ""
    if rule.startswith("spaced:"):
        return " " + description(rule[len("spaced:"):], case, proper, srd_entry, srd, contents, propers)
    if rule == "srd":
        if srd_entry is None or not srd_entry.get("desc"):
            fail(where, "the open data has no text for it")
        return paragraphs_to_text(srd_entry["desc"])
    if rule.startswith("srd:"):
        return paragraphs_to_text(srd[rule[4:]]["desc"])
    if rule.startswith("container:"):
        return f"A {proper} has a container capacity of {rule[len('container:'):]}"
    if rule.startswith("text:"):
        return rule[len("text:"):].replace("\\r\\n", "\r\n")
    if rule == "pack":
        listed = [f"{count} {propers[item]}" for count, item in contents]
        return "This pack holds " + ", ".join(listed[:-1]) + " and " + listed[-1] + "."
    fail(where, f"unknown description rule {rule!r}")


def item_rows(cases, srd):
    propers = dict(cases)
    names = [case for case, _ in cases[FIRST_ITEM:FIRST_MAGIC_ITEM]]
    tools = TOOLS | runs(cases, TOOL_RUNS)
    containers = CONTAINERS | runs(cases, CONTAINER_RUNS)
    rows, all_contents, seen = [], [], []
    for number, fields in rows_of(SOURCES / "items.txt"):
        where = f"items.txt:{number}"
        if len(fields) != 5:
            fail(where, "needs five fields")
        case, index, price_text, weight_text, rule = fields
        if len(seen) >= len(names) or case != names[len(seen)]:
            fail(where, f"{case!r} out of catalogue order")
        seen.append(case)
        entry = None
        if index != "-":
            if index not in srd:
                fail(where, f"no open-data entry {index!r}")
            entry = srd[index]
        cost = price(price_text, where)
        weight = None if weight_text == "-" else float(weight_text)
        speed, unit, capacity = None, "", -1
        if entry is not None:
            if entry.get("cost"):
                cost = srd_price(entry)
            if entry.get("weight"):
                weight = entry["weight"]
            if entry.get("speed"):
                speed = entry["speed"]["quantity"]
                unit = "mph" if entry["speed"]["unit"] == "mph" else "ft."
            if entry.get("capacity"):
                capacity = int(entry["capacity"].replace(",", "").split(" ")[0])
        contents = pack_contents(case, names) if case in PACKS else []
        text = description(rule, case, propers[case], entry, srd, contents, propers)
        roll = ITEM_ROLLS.get(case)
        rows.append(
            f"{{{cpp_string(text)},\n {cpp_number(weight)}, {price_row(cost)}, {cpp_bool(roll is not None)}, "
            f"{roll_row(roll, case) if roll else '{0, 0, 0, false, DnDDamageTypes::none}'}, "
            f"{cpp_number(speed)}, {cpp_string(unit)}, {capacity}, {cpp_bool(case in tools)}, "
            f"{cpp_bool(case in containers)}, {len(all_contents)}, {len(contents)}}}, // {case}")
        all_contents += [f"{{{count}, DnDEquipment::{item}}}" for count, item in contents]
    if len(seen) != len(names):
        fail("items.txt", f"{len(names) - len(seen)} items not described")
    return rows, all_contents


# --- magic items --------------------------------------------------------------------------------

def magic_description(case, index, text, rarities, srd):
    if index == "-":
        if text is None:
            fail(case, "needs a text: the open data has no entry")
        body = text
    else:
        if index not in srd:
            fail(case, f"no open-data entry {index!r}")
        body = paragraphs_to_text(srd[index]["desc"][1:])
    body = with_typographic_apostrophes(body)
    return body + RARITY_NOTE if rarities else body


def magic_rows(cases, srd, features):
    names = [case for case, _ in cases]
    magic = names[FIRST_MAGIC_ITEM:FIRST_VARIANT]
    rows, equipment, granted, rolls, seen = [], [], [], [], []
    for number, fields in rows_of(SOURCES / "magic_items.txt"):
        where = f"magic_items.txt:{number}"
        if len(fields) not in (6, 7):
            fail(where, "needs six or seven fields")
        case, index, kind, rarity, attunement, wondrous = fields[:6]
        if len(seen) >= len(magic) or case != magic[len(seen)]:
            fail(where, f"{case!r} out of catalogue order")
        seen.append(case)
        if kind not in MAGIC_KINDS or rarity not in RARITIES:
            fail(where, f"unknown kind or rarity {kind!r} {rarity!r}")
        if attunement not in ("yes", "no") or wondrous not in ("yes", "no"):
            fail(where, "attunement and wondrous are yes or no")
        values = {"weight": "-1", "longsword": False, "cost": None, "container": False, "bonus": 0, "swords": False,
                  "text": None, "rarities": False}
        first_equipment, first_feature, first_roll = len(equipment), len(granted), len(rolls)
        further = fields[6] if len(fields) == 7 else ""
        if "text " in further:
            further, _, values["text"] = further.partition("text ")
        for value in [value.strip() for value in further.split(";") if value.strip()]:
            key, _, rest = value.partition(" ")
            if key == "weight":
                values["longsword" if rest == "longsword" else "weight"] = True if rest == "longsword" else (
                    cpp_number(float(rest)))
            elif key == "cost":
                amount, coin = rest.split(" ")
                if coin not in COINS.values():
                    fail(where, f"unknown coin {coin!r}")
                values["cost"] = (int(amount), coin)
            elif key == "container":
                values["container"] = True
            elif key == "rarities":
                values["rarities"] = True
            elif key == "bonus":
                values["bonus"] = int(rest)
            elif key == "equipment" and rest == "swords":
                values["swords"] = True
            elif key == "equipment":
                for item in rest.split():
                    if item not in names:
                        fail(where, f"unknown item {item!r}")
                    equipment.append(f"DnDEquipment::{item}")
            elif key == "roll":
                rolls.append(roll_row(rest, where))
            elif key == "features":
                for feature in rest.split():
                    if feature not in features:
                        fail(where, f"unknown feature {feature!r}")
                    granted.append(f"DnDFeatures::{feature}")
            else:
                fail(where, f"unknown value {value!r}")
        text = magic_description(case, index, values["text"], values["rarities"], srd)
        rows.append(
            f"{{{cpp_string(text)},\n DnDMagicItemType::{kind}, DnDRarity::{rarity}, "
            f"{cpp_bool(attunement == 'yes')}, {cpp_bool(wondrous == 'yes')}, {values['weight']}, "
            f"{cpp_bool(values['longsword'])}, {price_row(values['cost'])}, {values['bonus']}, "
            f"{cpp_bool(values['container'])}, {cpp_bool(values['swords'])}, {first_equipment}, "
            f"{len(equipment) - first_equipment}, {first_feature}, {len(granted) - first_feature}, {first_roll}, "
            f"{len(rolls) - first_roll}}}, // {case}")
    if len(seen) != len(magic):
        fail("magic_items.txt", f"{len(magic) - len(seen)} magic items not described")
    return rows, equipment, granted, rolls


# --- output -------------------------------------------------------------------------------------

def header(note):
    return ("// Generated by tools/generate_equipment_records.py from tools/data/srd/ and tools/equipment_records/.\n"
            f"// Do not edit: change the data and run the script again. {note}\n")


def render():
    cases = read_catalogue()
    equipment_srd = srd_table("5e-SRD-Equipment.json")
    magic_srd = srd_table("5e-SRD-Magic-Items.json")
    weapons, properties = weapon_rows(cases, equipment_srd)
    items, contents = item_rows(cases, equipment_srd)
    magic, magic_equipment, granted, rolls = magic_rows(cases, magic_srd, read_features())
    specials = special_texts(equipment_srd)
    tables = {
        "armor": ("One row per armour and the shield, in catalogue order.", armor_rows(cases, equipment_srd)),
        "weapons": ("One row per weapon, in catalogue order.", weapons),
        "weapon_properties": ("The weapons' properties, in the order their texts list them.", properties),
        "specials": ("The special rules of the lance and the net.", [cpp_string(specials["lance"]),
                                                                     cpp_string(specials["net"])]),
        "items": ("One row per mundane item, in catalogue order.", items),
        "pack_contents": ("The packs' contents, pack by pack.", contents),
        "magic_items": ("One row per magic item of the rules, in catalogue order.", magic),
        "magic_item_equipment": ("The magic items' related items, item by item.", magic_equipment),
        "magic_item_features": ("The features the magic items grant, item by item.", granted),
        "magic_item_rolls": ("The magic items' rolls, item by item.", rolls),
    }
    return {OUT / f"dnd_equipment_record_{name}.inc": header(note) + "".join(row + ("\n" if " // " in row else ",\n") for row in rows)
            for name, (note, rows) in tables.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    try:
        outputs = render()
    except (EquipmentError, KeyError, ValueError) as error:
        sys.exit(f"generate_equipment_records: {error}")
    stale = write_or_check(outputs, arguments.check)
    if stale and arguments.check:
        sys.exit("generate_equipment_records: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
