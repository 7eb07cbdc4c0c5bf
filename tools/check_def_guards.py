#!/usr/bin/env python3
"""Fails when a .def file could be read without the macros its rows call.

    python3 tools/check_def_guards.py [--root DIR]

A .def file is a table of macro calls that its includer expands. Included without one of those
macros defined, the rows would read as calls of undeclared functions, or vanish, far from the
cause. Each macro a tracked .def file calls at the start of a line must therefore be named in a
guard before its first row:

    #if !defined(ROW_MACRO)
    #error "table.def: define ROW_MACRO(case) before including it"
    #endif

(`#ifndef ROW_MACRO` works as well, and one `#if` may name several macros joined by `||`.)
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ROW_CALL = re.compile(r"^\s*([A-Z][A-Z0-9_]*)\(")
GUARD_IF = re.compile(r"^\s*#\s*(?:ifndef\s+([A-Z][A-Z0-9_]*)|if\s+(.*))$")
NOT_DEFINED = re.compile(r"!\s*defined\s*\(?\s*([A-Z][A-Z0-9_]*)\s*\)?")
ERROR = re.compile(r"^\s*#\s*error\b")


def called_macros(lines):
    """The macros the rows call, each with the number of its first row."""
    first = {}
    for number, line in enumerate(lines, 1):
        match = ROW_CALL.match(line)
        if match:
            first.setdefault(match.group(1), number)
    return first


def guarded_macros(lines):
    """The macros named by guards that stop with #error, each with the number of its guard."""
    guarded = {}
    for number, line in enumerate(lines, 1):
        match = GUARD_IF.match(line)
        if not match or number >= len(lines) or not ERROR.match(lines[number]):
            continue
        names = [match.group(1)] if match.group(1) else NOT_DEFINED.findall(match.group(2))
        for name in names:
            guarded.setdefault(name, number)
    return guarded


def problems(path, text):
    lines = text.splitlines()
    guarded = guarded_macros(lines)
    found = []
    for macro, row in sorted(called_macros(lines).items(), key=lambda item: item[1]):
        guard = guarded.get(macro)
        if guard is None:
            found.append(f"{path}:{row}: {macro} is called but no #error guard stops the file without it")
        elif guard > row:
            found.append(f"{path}:{guard}: the guard of {macro} comes after its first row (line {row})")
    return found


def tracked_def_files(root):
    listed = subprocess.run(["git", "ls-files", "-z", "*.def"], cwd=root, check=True, capture_output=True)
    return [name for name in listed.stdout.decode().split("\0") if name]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=ROOT)
    args = parser.parse_args()
    found = []
    files = tracked_def_files(args.root)
    for name in files:
        found += problems(name, (args.root / name).read_text(encoding="utf-8"))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} unguarded macro(s); see tools/check_def_guards.py for the guard's form")
        return 1
    print(f"{len(files)} .def files, every row macro guarded")
    return 0


if __name__ == "__main__":
    sys.exit(main())
