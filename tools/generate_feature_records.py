#!/usr/bin/env python3
"""Writes the rules texts of the built-in features.

Reads tools/feature_records/feature_texts.txt, which names for every feature, in catalogue order,
where its text comes from: the open rules content in tools/data/srd/ (SRD 5.1, CC-BY-4.0: class
features, racial traits, magic items, the acolyte's feature, race language texts, the wizard's
spellcasting), the project's own words, the text of an earlier feature, or the feature's magic
item, whose text the program reads from the equipment records. The case list comes from
tools/catalogues/dnd_features.txt and the item cases from tools/catalogues/dnd_equipment.txt.

It writes framework/data/classes/dnd_feature_texts.inc, one row per case in declaration order.
Paragraphs are separated by a blank line and every line break is a carriage return and a line
feed; list items get a bullet, table rows become plain lines and markdown emphasis is dropped.
The program never reads the sources: run the script again after changing one and commit its
output.

    tools/generate_feature_records.py            write the table
    tools/generate_feature_records.py --check    fail when the committed table differs

The reader is strict: a feature missing, repeated or out of order, an unknown source, index or
paragraph, a text shared without being declared the same, or an empty text stops the script with
the line at fault.
"""

import argparse
import re
import sys
from pathlib import Path

from generate_records import REPO, SpellError, cpp_string, paragraphs_to_text, rows_of, srd_records, write_or_check

TEXTS = REPO / "tools" / "feature_records" / "feature_texts.txt"
FEATURES = REPO / "tools" / "catalogues" / "dnd_features.txt"
EQUIPMENT = REPO / "tools" / "catalogues" / "dnd_equipment.txt"
OUTPUT = REPO / "framework" / "data" / "classes" / "dnd_feature_texts.inc"

PART_SEPARATOR = " ;; "
OWN_PARAGRAPH_SEPARATOR = " || "
FROM_ITEM = "magic item"
SUFFIX = "Properties"
# Item properties whose item is not named like the feature without its ending.
ITEM_NAMES = {"pipesOfTheSewerProperties": "pipesOfTheSewers"}
SELECTION = re.compile(r"(?P<index>[a-z0-9-]+)(?:@(?P<first>[0-9]+)(?:-(?P<last>[0-9]+))?)?$")


class FeatureTextError(Exception):
    pass


def raw_values(path):
    return [fields[0] for _, fields in rows_of(path)]


class Sources:
    """The open data, indexed once."""

    def __init__(self):
        self.features = {entry["index"]: entry["desc"] for entry in srd_records("5e-SRD-Features.json")}
        self.traits = {entry["index"]: entry["desc"] for entry in srd_records("5e-SRD-Traits.json")}
        # The first line of an item's text names its type and rarity, which the record shows apart.
        self.items = {entry["index"]: entry["desc"] for entry in srd_records("5e-SRD-Magic-Items.json")}
        self.backgrounds = {entry["index"]: entry["feature"]["desc"] for entry in srd_records("5e-SRD-Backgrounds.json")}
        self.languages = {entry["index"]: [entry["language_desc"]] for entry in srd_records("5e-SRD-Races.json")}
        self.spellcasting = {
            (entry["index"], info["name"]): info["desc"]
            for entry in srd_records("5e-SRD-Classes.json") if "spellcasting" in entry
            for info in entry["spellcasting"]["info"]
        }

    def selected(self, table, kind, text, skip_first=False):
        match = SELECTION.match(text)
        if not match or match["index"] not in table:
            raise FeatureTextError(f"no {kind} {text!r} in the open data")
        paragraphs = table[match["index"]]
        if match["first"] is None:
            return paragraphs[1:] if skip_first else paragraphs
        first = int(match["first"])
        last = int(match["last"]) if match["last"] else first
        if not (1 if skip_first else 0) <= first <= last < len(paragraphs):
            raise FeatureTextError(f"{text!r} selects paragraphs outside the {len(paragraphs)} of the {kind}")
        return paragraphs[first:last + 1]

    def paragraphs(self, part):
        kind, _, value = part.partition(":")
        if kind == "own":
            pieces = value.split(OWN_PARAGRAPH_SEPARATOR)
            if any(not piece or piece != piece.strip() for piece in pieces):
                raise FeatureTextError(f"own text {value!r} has an empty paragraph or stray blanks")
            return pieces
        if kind == "feature":
            return self.selected(self.features, "feature", value)
        if kind == "trait":
            return self.selected(self.traits, "trait", value)
        if kind == "item":
            return self.selected(self.items, "magic item", value, skip_first=True)
        if kind == "background":
            return self.selected(self.backgrounds, "background", value)
        if kind == "languages":
            return self.selected(self.languages, "race", value)
        if kind == "spellcasting":
            class_index, _, section = value.partition(":")
            if (class_index, section) not in self.spellcasting:
                raise FeatureTextError(f"no spellcasting section {value!r}")
            return self.spellcasting[(class_index, section)]
        raise FeatureTextError(f"unknown source {part!r}")


def table_row_as_line(line):
    """"| 01-05 | You cast slow. |" reads "01-05: You cast slow."; several cells after the first are
    joined by commas."""
    cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
    first, rest = cells[0], [cell for cell in cells[1:] if cell]
    return f"{first}: {', '.join(rest)}" if rest else first


def as_text(paragraphs):
    rows = [paragraph for paragraph in paragraphs if not re.fullmatch(r"\|[-| :]*\|?", paragraph.strip())]
    lines = []
    for line in paragraphs_to_text(rows).split("\r\n"):
        if line.startswith("|"):
            line = table_row_as_line(line)
        elif line.startswith("- "):
            line = "• " + line[2:]
        lines.append(line)
    return "\r\n".join(lines)


def item_case(raw, equipment):
    if not raw.endswith(SUFFIX):
        raise FeatureTextError(f"{raw} takes its item's text but is not named after an item")
    item = ITEM_NAMES.get(raw, raw[:-len(SUFFIX)])
    if item not in equipment:
        raise FeatureTextError(f"{raw}: no item {item!r} in the equipment catalogue")
    return item


def build():
    cases = raw_values(FEATURES)
    equipment = set(raw_values(EQUIPMENT))
    sources = Sources()
    texts = {}
    rows = []
    read = [(number, fields) for number, fields in rows_of(TEXTS)]
    if [fields[0] for _, fields in read] != cases:
        raise FeatureTextError(f"{TEXTS.name}: the features are not those of the catalogue, in its order")
    for number, fields in read:
        try:
            if len(fields) != 2:
                raise FeatureTextError(f"{len(fields)} fields, expected 2")
            raw, source = fields
            if source == FROM_ITEM:
                rows.append((raw, None, item_case(raw, equipment)))
                continue
            if source.startswith("same:"):
                if source[5:] not in texts:
                    raise FeatureTextError(f"{source!r} names no earlier feature with a text")
                text = texts[source[5:]]
            else:
                text = as_text([paragraph for part in source.split(PART_SEPARATOR)
                                for paragraph in sources.paragraphs(part)])
                if text in texts.values():
                    raise FeatureTextError("the same text as another feature: say so with same:")
            if not text or re.search(r"[*#<>]|\|", text):
                raise FeatureTextError("empty text, or markup left in it")
            texts[raw] = text
            rows.append((raw, text, None))
        except (FeatureTextError, SpellError) as error:
            raise FeatureTextError(f"{TEXTS.name}:{number}: {error}") from None
    return rows


def render(rows):
    lines = ["// Generated by tools/generate_feature_records.py from tools/feature_records/feature_texts.txt\n"
             "// and tools/data/srd/. Do not edit: change the data and run the script again.\n"
             "// One row per case: the feature's own text, or the item whose text it takes.\n"]
    for _, text, item in rows:
        if item is None:
            lines.append(f"{{{cpp_string(text)}, {{}}}},\n")
        else:
            lines.append(f"{{{{}}, DnDEquipment::{item}}},\n")
    return "".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    try:
        text = render(build())
    except FeatureTextError as error:
        sys.exit(f"generate_feature_records: {error}")
    stale = write_or_check({OUTPUT: text}, arguments.check)
    if stale and arguments.check:
        sys.exit("generate_feature_records: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
