#!/usr/bin/env python3
"""Writes the rules texts of the built-in features' tables.

Reads the open rules content in tools/data/srd/ (SRD 5.1, CC-BY-4.0): from 5e-SRD-Features.json the
paragraphs that introduce the druid's Beast Shapes table and the sorcerer's Creating Spell Slots
table; from 5e-SRD-Magic-Items.json the wand of wonder's effects, the apparatus of the crab's
levers and the amulet of the planes' rule and destinations. Writes
framework/data/classes/dnd_feature_table_texts.inc. The program never reads the sources: run the
script again after changing one and commit its output.

    tools/generate_feature_tables.py            write the texts
    tools/generate_feature_tables.py --check    fail when the committed texts differ

The reader is strict: a missing record, a table of another size or a range out of place stops it.
"""

import argparse
import re
import sys
from pathlib import Path

from generate_records import cpp_string, header, plain, srd_records, write_or_check

REPO = Path(__file__).resolve().parent.parent
OUTPUT = REPO / "framework" / "data" / "classes" / "dnd_feature_table_texts.inc"
PARAGRAPH_BREAK = "\r\n\r\n"

WAND_RANGES = ["01-05", "06-10", "11-15", "16-20", "21-25", "26-30", "31-33", "34-36", "37-46", "47-49",
               "50-53", "54-58", "59-62", "63-65", "66-69", "70-79", "80-84", "85-87", "88-90", "91-95",
               "96-97", "98-00"]
# The open data runs the 16-20 row into the 11-15 one, and writes the last range as the die shows
# it elsewhere; the table keeps one row per range with the d100's own "00".
MERGED_ROW = re.compile(r"^(?P<first>.*?\.) (?P<range>\d\d-\d\d) (?P<second>.*)$")
LAST_RANGE = {"98-100": "98-00"}
DESTINATIONS = re.compile(r"On a (1-60), you travel to (?P<named>[^.]+)\. On a (61-100), you travel to "
                          r"(?P<random>[^.]+)\.$")


def records(name):
    return {record["index"]: record for record in srd_records(name)}


def table_rows(paragraphs):
    """The body rows of the one markdown table among the paragraphs, each a list of stripped cells."""
    lines = [paragraph for paragraph in paragraphs if paragraph.startswith("|")]
    if len(lines) < 3 or not set(lines[1]) <= set("|-"):
        raise ValueError("expected a header, a rule and body rows")
    return [[plain(cell).strip() for cell in line.strip().strip("|").split("|")] for line in lines[2:]]


def wand_of_wonder_rows(item):
    rows = []
    for range_, effect in table_rows(item["desc"]):
        merged = MERGED_ROW.match(effect)
        if merged and merged["range"] in WAND_RANGES:
            rows += [[range_, merged["first"]], [merged["range"], merged["second"]]]
        else:
            rows.append([LAST_RANGE.get(range_, range_), effect])
    if [row[0] for row in rows] != WAND_RANGES:
        raise ValueError("wand of wonder: the d100 ranges are not the expected ones")
    return rows


def apparatus_rows(item):
    rows = table_rows(item["desc"])
    if [row[0] for row in rows] != [str(lever) for lever in range(1, 11)] or any(len(row) != 3 for row in rows):
        raise ValueError("apparatus of the crab: expected levers 1 to 10 with an up and a down")
    return [row[1:] for row in rows]


def amulet_rule(item):
    rule = plain(item["desc"][1]).strip()
    destinations = DESTINATIONS.search(rule)
    if not destinations:
        raise ValueError("amulet of the planes: no destinations in its rule")
    rows = [["1-60", f"You travel to {destinations['named']}."],
            ["61-100", f"You travel to {destinations['random']}."]]
    return rule, rows


def text_constant(name, text):
    return f"constexpr std::string_view {name} = {cpp_string(text)};\n"


def rows_constant(name, rows):
    width = len(rows[0])
    lines = [f"constexpr std::array<std::array<std::string_view, {width}>, {len(rows)}> {name}{{{{\n"]
    lines += ["    {" + ", ".join(cpp_string(cell) for cell in row) + "},\n" for row in rows]
    lines.append("}};\n")
    return "".join(lines)


def render():
    features = records("5e-SRD-Features.json")
    items = records("5e-SRD-Magic-Items.json")
    beast_shapes = plain(features["wild-shape-cr-1-4-or-below-no-flying-or-swim-speed"]["desc"][1]).strip()
    spell_slots = PARAGRAPH_BREAK.join(
        plain(paragraph).strip() for paragraph in features["flexible-casting-creating-spell-slots"]["desc"])
    amulet, destinations = amulet_rule(items["amulet-of-the-planes"])
    return (header("The prose of the features' tables.", script="tools/generate_feature_tables.py",
                   sources="tools/data/srd/") +
            text_constant("kBeastShapesInformation", beast_shapes) +
            text_constant("kCreatingSpellSlotsInformation", spell_slots) +
            text_constant("kAmuletOfThePlanesInformation", amulet) +
            rows_constant("kAmuletOfThePlanesDestinations", destinations) +
            rows_constant("kWandOfWonderEffects", wand_of_wonder_rows(items["wand-of-wonder"])) +
            rows_constant("kApparatusOfTheCrabLevers", apparatus_rows(items["apparatus-of-the-crab"])))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    try:
        text = render()
    except (ValueError, KeyError, IndexError) as error:
        sys.exit(f"generate_feature_tables: {error}")
    stale = write_or_check({OUTPUT: text}, arguments.check)
    if stale and arguments.check:
        sys.exit("generate_feature_tables: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
