#!/usr/bin/env python3
"""Writes the rules texts of the built-in eldritch invocations.

Reads tools/data/srd/5e-SRD-Features.json, the open rules content (SRD 5.1, CC-BY-4.0), where every
invocation is a warlock feature named "eldritch-invocation-<words of the raw value>", and the case
list tools/catalogues/dnd_eldritch_invocations.txt. Writes
framework/data/classes/dnd_eldritch_invocation_texts.inc: one text per case, in case order. Each
text is one paragraph, except the Book of Ancient Secrets, whose two paragraphs are separated by a
blank line (CR LF). The program never reads the sources: run the script
again after changing one and commit its output.

    tools/generate_invocation_texts.py            write the table
    tools/generate_invocation_texts.py --check    fail when the committed table differs

The reader is strict: a case without a text, or a text the open data does not hold, stops it.
"""

import argparse
import re
import sys
from pathlib import Path

from generate_records import cpp_string, header, paragraphs_to_text, srd_records, write_or_check

REPO = Path(__file__).resolve().parent.parent
CASES = REPO / "tools" / "catalogues" / "dnd_eldritch_invocations.txt"
OUTPUT = REPO / "framework" / "data" / "classes" / "dnd_eldritch_invocation_texts.inc"
PREFIX = "eldritch-invocation-"
# Raw values whose spelling differs from the rules' name; the raw values never change.
SRD_NAMES = {"otherworldyLeap": "otherworldly-leap", "sculpterOfFlesh": "sculptor-of-flesh"}
TWO_PARAGRAPHS = {"bookOfAncientSecrets"}


def raw_values():
    lines = CASES.read_text(encoding="utf-8").splitlines()
    return [line.split(" | ")[0] for line in lines if line and not line.startswith("#")]


def srd_name(raw):
    return SRD_NAMES.get(raw) or re.sub(r"([A-Z])", r"-\1", raw).lower()


def render():
    invocations = {feature["index"][len(PREFIX):]: feature
                   for feature in srd_records("5e-SRD-Features.json") if feature["index"].startswith(PREFIX)}
    lines = [header("One text per case.", "tools/generate_invocation_texts.py", "tools/data/srd/")]
    used = set()
    for raw in raw_values():
        name = srd_name(raw)
        if name not in invocations:
            raise ValueError(f"{raw}: no {PREFIX}{name} in the open data")
        used.add(name)
        paragraphs = invocations[name]["desc"]
        if raw not in TWO_PARAGRAPHS:
            paragraphs = [" ".join(paragraph.strip() for paragraph in paragraphs)]
        lines.append(cpp_string(paragraphs_to_text(paragraphs)) + ",\n")
    unused = sorted(invocations.keys() - used)
    if unused:
        raise ValueError(f"invocations of the open data without a case: {', '.join(unused)}")
    return "".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    try:
        text = render()
    except (ValueError, KeyError) as error:
        sys.exit(f"generate_invocation_texts: {error}")
    if write_or_check({OUTPUT: text}, arguments.check) and arguments.check:
        sys.exit(f"generate_invocation_texts: out of date: {OUTPUT.relative_to(REPO)}")


if __name__ == "__main__":
    main()
