#!/usr/bin/env python3
"""Fails when an alert is made or handed over by a raw pointer.

    python3 tools/check_owned_alerts.py [--root DIR]

An alert (a class named `...Alert` or `...Modal`, or built on one) is made in a
`std::unique_ptr` and shown through its family's `present`, which hands it to its host in the one
place that may release it (`platform/ui/hand_to_host.h`). The check refuses a `make` declared to
return an alert by a raw pointer, an alert made with `new` outside tests, and a `.release()` of an
alert: of an alert named by a `make`, `std::make_unique<...>` or entry point on the same
expression, or of a variable the same file declares holding one.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_dropped_results import is_test, run_tree_check, source_files, without_comments_and_strings  # noqa: E402

SOURCE_SUFFIXES = {".h", ".cpp"}
HAND_OVER = Path("platform/ui/hand_to_host.h")
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{")
BASE = re.compile(r"\b(?:public|protected|private)\s+(?:virtual\s+)?(?:\w+::)*(\w+)")
ALERT_NAME = re.compile(r"\w+(?:Alert|Modal)$")
RAW_MAKE = re.compile(r"\bstatic\s+(?:[\w]+::)*(\w+)\s*\*\s*make\s*\(")
BARE_NEW = re.compile(r"\bnew\s+(?:[\w]+::)*(\w+)\s*[({]")
RELEASE = re.compile(r"\.\s*release\s*\(\s*\)")


def alert_classes(files):
    """Every class named as an alert, and every class built on one, however far down."""
    bases = {}
    for _, text in files:
        for match in CLASS.finditer(text):
            bases.setdefault(match.group(1), set()).update(BASE.findall(match.group(2)))
    alerts = {name for name in bases if ALERT_NAME.match(name)}
    alerts |= {base for named in bases.values() for base in named if ALERT_NAME.match(base)}
    grown = True
    while grown:
        more = {name for name, named in bases.items() if name not in alerts and named & alerts}
        alerts |= more
        grown = bool(more)
    return alerts


def opening(text, end):
    """The index of the bracket that opens the one closing just before `end`; 0 when none does."""
    depth = 0
    for index in range(end - 1, -1, -1):
        if text[index] in ")]}":
            depth += 1
        elif text[index] in "([{":
            depth -= 1
            if depth == 0:
                return index
    return 0


def released_alerts(text, alerts):
    """The index of each `.release()` of an alert in `text`: of a call that makes one, or of a
    variable declared in the file to hold one."""
    names = "(?:" + "|".join(sorted(alerts)) + ")"
    maker = re.compile(r"(?:std::make_unique<\s*(?:\w+::)*" + names + r"\s*>|(?:\w+::)*" + names +
                       r"::(?:make|message|question|choice))\s*$")
    found = []
    for match in RELEASE.finditer(text):
        before = text[: match.start()].rstrip()
        if before.endswith(")"):
            if maker.search(text[: opening(before, len(before))].rstrip()):
                found.append(match.start())
            continue
        held = re.search(r"(\w+)$", before)
        if held is None:
            continue
        variable = held.group(1)
        declarations = re.finditer(
            r"(?:\bauto\s*\*?|std::unique_ptr<\s*(?:\w+::)*(" + names + r")\s*>)\s*" + variable +
            r"\s*(=\s*[^;]*)?;", before)
        for declaration in declarations:
            made = declaration.group(2) or ""
            if declaration.group(1) or re.search(
                    r"(?:std::make_unique<\s*(?:\w+::)*" + names + r"\s*>|(?:\w+::)*" + names +
                    r"::(?:make|message|question|choice))\s*\(", made):
                found.append(match.start())
                break
    return found


def check(root):
    files = []
    for path in source_files(root):
        if path.suffix in SOURCE_SUFFIXES:
            text = without_comments_and_strings(path.read_text(encoding="utf-8", errors="replace"))
            files.append((path, text))
    alerts = alert_classes(files)
    complaints = []
    for path, text in files:
        relative = path.relative_to(root)
        if relative == HAND_OVER:
            continue

        def line(index):
            return text.count("\n", 0, index) + 1

        for match in RAW_MAKE.finditer(text):
            if match.group(1) in alerts:
                complaints.append(f"{relative}:{line(match.start())}: {match.group(1)}::make gives a raw "
                                  "pointer; return a std::unique_ptr and show it with present")
        if not is_test(relative):
            for match in BARE_NEW.finditer(text):
                if match.group(1) in alerts:
                    complaints.append(f"{relative}:{line(match.start())}: {match.group(1)} is made with new; "
                                      "make it with std::make_unique and show it with present")
        for index in released_alerts(text, alerts):
            complaints.append(f"{relative}:{line(index)}: an alert is released by hand; hand it over with "
                              "present")
    return complaints


def main():
    return run_tree_check(__doc__.splitlines()[0], check, "alerts held by raw pointers")


if __name__ == "__main__":
    sys.exit(main())
