#!/usr/bin/env python3
"""Writes the case lists and constant tables of the built-in catalogues (spells, features,
equipment, monsters and the small enumerations around them).

Each catalogue has one data file in tools/catalogues/ (one case a line, fields separated by " | ",
"#" lines are comments). For each catalogue the script writes two files next to its C++ type:
`<name>_cases.inc`, the enumerators of its `enum Case`, and `<name>_rows.inc`, the rows of its
constant table, one per case in the same order. The program never reads the data files: run the
script again after changing one and commit its output.

    tools/generate_catalogues.py            write every catalogue
    tools/generate_catalogues.py --check    fail when a committed file differs from the data

The reader is strict: a malformed row, a wrong count, a duplicate raw value or display name, a
reference to an unknown case, or an enumerator that would clash with a member stops the script
with the file and line at fault.
"""

import argparse
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DATA = REPO / "tools" / "catalogues"

CPP_KEYWORDS = set(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
    char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
    co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
    extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
    nullptr operator or or_eq private protected public register reinterpret_cast requires return
    short signed sizeof static static_assert static_cast struct switch template this thread_local
    throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
    xor xor_eq""".split()
)

# Names every catalogue class declares; an enumerator of the same name would hide them.
COMMON_MEMBERS = {"Case", "value", "value_", "rawValue", "fromRawValue", "allCases", "actions", "constants", "proper"}

RAW_VALUE = re.compile(r"[a-z][A-Za-z0-9]*$")


class CatalogueError(Exception):
    pass


def readable_from_key(key):
    """The display words of a camel-case ASCII key, as the program's readableFromKey makes them."""
    spaced = re.sub(r"([A-Z])", r" \1", key)
    return " ".join(word[:1].upper() + word[1:].lower() for word in spaced.split(" "))


def cpp_string(text):
    if any(ord(c) < 0x20 for c in text):
        raise CatalogueError(f"control character in {text!r}")
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def enumerator(raw):
    return raw + "_" if raw in CPP_KEYWORDS else raw


# Column kinds. `parse` checks one field and returns its value; `emit` gives the C++ initialiser
# of the row field, or None for a column that is only checked.


class RawValue:
    def parse(self, text, row):
        if not RAW_VALUE.match(text):
            raise CatalogueError(f"raw value {text!r} is not a lower camel-case name")
        return text

    def emit(self, value, row):
        return cpp_string(value)


class FixedName:
    """A display name that replaces readableFromKey(rawValue); empty when the rule applies."""

    def __init__(self, optional=True):
        self.optional = optional

    def parse(self, text, row):
        if text == "" and not self.optional:
            raise CatalogueError("display name missing")
        if text != text.strip() or "  " in text:
            raise CatalogueError(f"display name {text!r} has stray blanks")
        return text

    def emit(self, value, row):
        return cpp_string(value)


class Text:
    """A required text; `template` texts may hold "{}" for the display name."""

    def __init__(self, template=False):
        self.template = template

    def parse(self, text, row):
        if text == "" or text != text.strip():
            raise CatalogueError(f"text {text!r} is empty or has stray blanks")
        if not self.template and "{}" in text:
            raise CatalogueError(f"text {text!r} holds a placeholder")
        return text

    def emit(self, value, row):
        return cpp_string(value.replace("{}", row.display_name) if self.template else value)


class Level:
    def parse(self, text, row):
        if text == "-":
            return None
        if not re.fullmatch(r"[0-9]+", text) or not 1 <= int(text) <= 20:
            raise CatalogueError(f"level {text!r} is neither - nor 1 to 20")
        return int(text)

    def emit(self, value, row):
        return "-1" if value is None else str(value)


class Position:
    """A 1-based position in a list of its own, or - when the case is not in it."""

    def parse(self, text, row):
        if text == "-":
            return None
        if not re.fullmatch(r"[1-9][0-9]*", text):
            raise CatalogueError(f"position {text!r} is neither - nor a number from 1")
        return int(text)

    def emit(self, value, row):
        return "-1" if value is None else str(value - 1)


class CaseOf:
    """A raw value of another catalogue, written as that type's enumerator."""

    def __init__(self, catalogue):
        self.catalogue = catalogue

    def parse(self, text, row):
        return text

    def emit(self, value, row):
        return f"{self.catalogue}::{enumerator(value)}"


class Choice:
    """One of a fixed set of words; `flag` names the word emitted as true (otherwise only checked)."""

    def __init__(self, words, flag=None):
        self.words = words
        self.flag = flag

    def parse(self, text, row):
        if text not in self.words:
            raise CatalogueError(f"{text!r} is not one of {', '.join(self.words)}")
        return text

    def emit(self, value, row):
        return None if self.flag is None else ("true" if value == self.flag else "false")


class Owners:
    """The owners of a feature: none, or kind:rawValue pairs separated by ", ", written as a braced
    list of `FeatureParent` values."""

    KINDS = {
        "class": "DnDClasses",
        "subclass": "DnDSubclasses",
        "race": "DnDRaces",
        "subrace": "DnDSubraces",
        "background": "DnDBackgrounds",
        "item": "DnDEquipment",
    }
    # The size of the owner slots of a feature row (kMostOwners in dnd_features.cpp).
    MOST = 5

    def parse(self, text, row):
        if text == "none":
            return []
        owners = []
        for piece in text.split(", "):
            kind, _, raw = piece.partition(":")
            if kind not in self.KINDS or not RAW_VALUE.match(raw):
                raise CatalogueError(f"owner {piece!r} is not kind:rawValue")
            owners.append((self.KINDS[kind], raw))
        if len({catalogue for catalogue, _ in owners}) != 1:
            raise CatalogueError("owners of two different kinds")
        if len(owners) > self.MOST:
            raise CatalogueError(f"{len(owners)} owners, at most {self.MOST}")
        return owners

    def emit(self, value, row):
        return "{" + ", ".join(f"FeatureParent({owner_type}::{enumerator(raw)})" for owner_type, raw in value) + "}"


class Catalogue:
    def __init__(self, type_name, folder, file, count, columns, members=(), name_rule="readable",
                 unique_names=True):
        self.type_name = type_name
        self.folder = folder
        self.file = file
        self.count = count
        self.columns = columns  # (field name, column kind, required)
        self.members = COMMON_MEMBERS | set(members)
        # "readable": readableFromKey of the raw value; "capitalised": the raw value with its first
        # letter upper-cased, which the data must keep equal to the readable form (one lower-case word).
        self.name_rule = name_rule
        self.unique_names = unique_names
        self.rows = []

    @property
    def data_path(self):
        return DATA / f"{self.file}.txt"

    def output(self, suffix):
        return REPO / "framework" / "data" / self.folder / f"{self.file}_{suffix}.inc"


class Row:
    def __init__(self, line_number):
        self.line_number = line_number
        self.values = {}
        self.display_name = ""


def catalogues():
    spells = Catalogue("DnDSpells", "spells", "dnd_spells", 460,
                       [("rawValue", RawValue(), True), ("fixedProper", FixedName(), False),
                        ("fixedRecordName", FixedName(), False)])
    casting = Catalogue("DnDSpellCastingClasses", "spells", "dnd_spell_casting_classes", 8,
                        [("rawValue", RawValue(), True), ("short_", Text(), True),
                         ("correspondingClass", CaseOf("DnDClasses"), True)],
                        members={"short_", "correspondingClass"}, name_rule="capitalised")
    races = Catalogue("DnDRaces", "races", "dnd_races", 9,
                      [("rawValue", RawValue(), True), ("fixedProper", FixedName(), False)],
                      name_rule="capitalised")
    subraces = Catalogue("DnDSubraces", "races", "dnd_subraces", 14,
                         [("rawValue", RawValue(), True), ("race", CaseOf("DnDRaces"), True)],
                         members={"race"})
    languages = Catalogue("DnDLanguages", "languages", "dnd_languages", 28,
                          [("rawValue", RawValue(), True), ("standardPosition", Position(), True),
                           ("fixedProper", FixedName(), False)],
                          name_rule="capitalised")
    backgrounds = Catalogue("DnDBackgrounds", "backgrounds", "dnd_backgrounds", 1,
                            [("rawValue", RawValue(), True)], name_rule="capitalised")
    feats = Catalogue("DnDFeats", "feats", "dnd_feats", 1, [("rawValue", RawValue(), True)],
                      unique_names=False)
    classes = Catalogue("DnDClasses", "classes", "dnd_classes", 12,
                        [("rawValue", RawValue(), True), ("short_", Text(), True)],
                        members={"short_", "subclasses"})
    subclasses = Catalogue("DnDSubclasses", "classes", "dnd_subclasses", 12,
                           [("rawValue", RawValue(), True), ("parent", CaseOf("DnDClasses"), True),
                            ("fullName", Text(template=True), True), ("fixedProper", FixedName(), False)],
                           members={"fullName", "parent"}, name_rule="capitalised")
    features = Catalogue("DnDFeatures", "classes", "dnd_features", 358,
                         [("rawValue", RawValue(), True), ("level", Level(), True), ("owners", Owners(), True),
                          ("fixedProper", FixedName(), False)],
                         members={"level"})
    group_types = Catalogue("DnDFeatureGroupType", "classes", "dnd_feature_group_type", 21,
                            [("rawValue", RawValue(), True), ("plural", Text(), True)],
                            members={"plural"})
    groups = Catalogue("DnDSelectionGroup", "classes", "dnd_selection_group", 24,
                       [("rawValue", RawValue(), True), ("type", CaseOf("DnDFeatureGroupType"), True)],
                       members={"type"})
    enemies = Catalogue("DnDFavoredEnemies", "classes", "dnd_favored_enemies", 58,
                        [("rawValue", RawValue(), True),
                         ("isHumanoid", Choice(["creatureType", "humanoid"], flag="humanoid"), True),
                         ("fixedProper", FixedName(), False)],
                        name_rule="capitalised")
    invocations = Catalogue("DnDEldritchInvocations", "classes", "dnd_eldritch_invocations", 32,
                            [("rawValue", RawValue(), True), ("fixedProper", FixedName(), False)])
    equipment = Catalogue("DnDEquipment", "equipment", "dnd_equipment", 659,
                          [("rawValue", RawValue(), True),
                           ("kind", Choice(["armor", "weapon", "item", "magicItem"]), True),
                           ("fixedProper", FixedName(), False)])
    monsters = Catalogue("DnDMonster", "monsters", "dnd_monster", 337,
                         [("rawValue", RawValue(), True), ("fixedName", FixedName(), False)],
                         members={"name"})
    return [spells, casting, races, subraces, languages, backgrounds, feats, classes, subclasses, features,
            group_types, groups, enemies, invocations, equipment, monsters]


def shown(path):
    try:
        return path.relative_to(REPO)
    except ValueError:
        return path


def fail(catalogue, line_number, message):
    where = f"{shown(catalogue.data_path)}:{line_number}" if line_number else str(shown(catalogue.data_path))
    raise CatalogueError(f"{where}: {message}")


def read(catalogue):
    if not catalogue.data_path.exists():
        fail(catalogue, 0, "data file missing")
    text = catalogue.data_path.read_text(encoding="utf-8")
    if not text.endswith("\n"):
        fail(catalogue, 0, "the last line has no line break")
    for line_number, line in enumerate(text.split("\n")[:-1], start=1):
        if line.startswith("#"):
            continue
        if line.strip() == "" or "\t" in line or line != line.rstrip():
            fail(catalogue, line_number, "empty line, tab or trailing blank")
        fields = line.split(" | ")
        required = sum(1 for _, _, needed in catalogue.columns if needed)
        if not required <= len(fields) <= len(catalogue.columns):
            fail(catalogue, line_number, f"{len(fields)} fields, expected {required} to {len(catalogue.columns)}")
        row = Row(line_number)
        for index, (field, kind, _) in enumerate(catalogue.columns):
            raw_text = fields[index] if index < len(fields) else ""
            try:
                row.values[field] = kind.parse(raw_text, row)
            except CatalogueError as error:
                fail(catalogue, line_number, str(error))
        raw = row.values["rawValue"]
        fixed = row.values.get("fixedProper") or row.values.get("fixedName") or ""
        row.display_name = fixed or readable_from_key(raw)
        if catalogue.name_rule == "capitalised" and not fixed and not re.fullmatch(r"[a-z]+", raw):
            fail(catalogue, line_number, f"{raw!r} needs a fixed display name: capitalising it is not readableFromKey")
        if enumerator(raw) in catalogue.members:
            fail(catalogue, line_number, f"enumerator {raw!r} clashes with a member of {catalogue.type_name}")
        catalogue.rows.append(row)
    if len(catalogue.rows) != catalogue.count:
        fail(catalogue, 0, f"{len(catalogue.rows)} cases, expected {catalogue.count}")
    check_unique(catalogue, "raw value", lambda row: row.values["rawValue"].lower())
    if catalogue.unique_names:
        check_unique(catalogue, "display name", lambda row: row.display_name.lower())


def check_unique(catalogue, what, key_of):
    seen = {}
    for row in catalogue.rows:
        key = key_of(row)
        if key in seen:
            fail(catalogue, row.line_number, f"duplicate {what} {key!r} (first on line {seen[key]})")
        seen[key] = row.line_number


def check_references(all_catalogues):
    by_type = {catalogue.type_name: catalogue for catalogue in all_catalogues}
    raw_values = {name: {row.values["rawValue"] for row in catalogue.rows} for name, catalogue in by_type.items()}
    for catalogue in all_catalogues:
        for row in catalogue.rows:
            for field, kind, _ in catalogue.columns:
                value = row.values[field]
                if isinstance(kind, CaseOf) and value not in raw_values[kind.catalogue]:
                    fail(catalogue, row.line_number, f"{value!r} is not a case of {kind.catalogue}")
                if isinstance(kind, Owners):
                    for owner_type, raw in value:
                        if raw not in raw_values[owner_type]:
                            fail(catalogue, row.line_number, f"owner {raw!r} is not a case of {owner_type}")


def check_blocks(catalogue, field, expected):
    """The rows of each value of `field` form one run, in the order and of the sizes expected."""
    runs = []
    for row in catalogue.rows:
        value = row.values[field]
        if runs and runs[-1][0] == value:
            runs[-1][1] += 1
        else:
            runs.append([value, 1])
    if [tuple(run) for run in runs] != expected:
        fail(catalogue, 0, f"{field} blocks {runs}, expected {expected}")


VARIANT_SUFFIXES = (("PlusOne", " +1"), ("PlusTwo", " +2"), ("PlusThree", " +3"))


def check_equipment(catalogue):
    check_blocks(catalogue, "kind", [("armor", 13), ("weapon", 38), ("item", 201), ("magicItem", 407)])
    names = {row.values["rawValue"]: row.display_name for row in catalogue.rows}
    armour = [row.values["rawValue"] for row in catalogue.rows[:13]]
    weapons = [row.values["rawValue"] for row in catalogue.rows[13:51] if row.values["rawValue"] != "unarmedStrike"]
    variant_bases = [weapons[14]] + weapons[:14] + weapons[15:] + armour  # the battleaxe leads the weapons
    variants = catalogue.rows[509:]
    if len(variants) != 3 * len(variant_bases):
        fail(catalogue, 0, f"{len(variants)} +1/+2/+3 cases, expected {3 * len(variant_bases)}")
    for index, row in enumerate(variants):
        base = variant_bases[index // 3]
        suffix, shown = VARIANT_SUFFIXES[index % 3]
        if row.values["rawValue"] != base + suffix or row.display_name != names[base] + shown:
            fail(catalogue, row.line_number, f"expected {base + suffix} named {names[base] + shown!r}")


def check_spells(catalogue):
    check_unique(catalogue, "record name",
                 lambda row: (row.values["fixedRecordName"] or readable_from_key(row.values["rawValue"])).lower())


def check_favored_enemies(catalogue):
    check_blocks(catalogue, "isHumanoid", [("creatureType", 13), ("humanoid", 45)])


def check_languages(catalogue):
    positions = sorted(row.values["standardPosition"] for row in catalogue.rows if row.values["standardPosition"])
    if positions != list(range(1, len(positions) + 1)):
        fail(catalogue, 0, f"standard positions {positions} are not 1 to {len(positions)}, each once")


EXTRA_CHECKS = {
    "DnDSpells": check_spells,
    "DnDEquipment": check_equipment,
    "DnDFavoredEnemies": check_favored_enemies,
    "DnDLanguages": check_languages,
}


def header(catalogue):
    return (f"// Generated by tools/generate_catalogues.py from tools/catalogues/{catalogue.file}.txt.\n"
            "// Do not edit: change the data file and run the script again.\n")


def render_cases(catalogue):
    lines = [header(catalogue)]
    lines += [f"{enumerator(row.values['rawValue'])},\n" for row in catalogue.rows]
    return "".join(lines)


def render_rows(catalogue):
    lines = [header(catalogue)]
    for row in catalogue.rows:
        fields = []
        for field, kind, _ in catalogue.columns:
            emitted = kind.emit(row.values[field], row)
            if emitted is not None:
                fields.append(emitted)
        lines.append("{" + ", ".join(fields) + "},\n")
    return "".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    try:
        all_catalogues = catalogues()
        for catalogue in all_catalogues:
            read(catalogue)
            EXTRA_CHECKS.get(catalogue.type_name, lambda _: None)(catalogue)
        check_references(all_catalogues)
    except CatalogueError as error:
        sys.exit(f"generate_catalogues: {error}")
    stale = []
    for catalogue in all_catalogues:
        for suffix, text in (("cases", render_cases(catalogue)), ("rows", render_rows(catalogue))):
            path = catalogue.output(suffix)
            current = path.read_text(encoding="utf-8") if path.exists() else None
            if current == text:
                continue
            if arguments.check:
                stale.append(str(path.relative_to(REPO)))
            else:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
    if stale:
        sys.exit("generate_catalogues: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
