#!/usr/bin/env python3
"""Fails on a `default:` label in a switch over an enumeration in the program's code: such a switch
names every case instead, so that the compiler tells of a case added later.

    python3 tools/check_switch_defaults.py [--root DIR] [--table FILE]

The folders app/, framework/, alert/, pages/ and sheets/ are read. The table
(tools/switch_defaults.txt) lists, as "FILE COUNT", the defaults that stand today until their
switches name every case; a file with more fails, and one with fewer must lower its row.
"""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ("app", "framework", "alert", "pages", "sheets")
SUFFIXES = {".h", ".cpp", ".inc"}
SWITCH = re.compile(r"\bswitch\s*\(")
DEFAULT_LABEL = re.compile(r"\bdefault\s*:(?!:)")
ENUMERATOR_LABEL = re.compile(r"\bcase\s+\w+(?:::\w+)+\s*:(?!:)")
COMMENT = re.compile(r"//.*?$|/\*.*?\*/", re.S | re.M)
TEXT = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])\'')


def own_body(code, start):
    """The body of the switch whose braces open at `start`, without the bodies of switches in it."""
    depth, index, parts, piece = 0, start, [], start
    while index < len(code):
        if code[index] == "{":
            depth += 1
        elif code[index] == "}":
            depth -= 1
            if depth == 0:
                parts.append(code[piece:index])
                return "".join(parts)
        elif depth == 1 and SWITCH.match(code, index):
            parts.append(code[piece:index])
            inner = code.index("{", index)
            index = closing_brace(code, inner)
            piece = index + 1
        index += 1
    return "".join(parts) + code[piece:]


def closing_brace(code, start):
    depth = 0
    for index in range(start, len(code)):
        if code[index] == "{":
            depth += 1
        elif code[index] == "}":
            depth -= 1
            if depth == 0:
                return index
    return len(code)


def count_defaults(text):
    """The `default:` labels of switches whose cases are enumerators (`case Kind::spell:`);
    switches over numbers and characters may keep theirs."""
    code = TEXT.sub('""', COMMENT.sub("", text))
    count = 0
    for match in SWITCH.finditer(code):
        opening = code.find("{", match.end())
        if opening < 0:
            continue
        body = own_body(code, opening)
        if ENUMERATOR_LABEL.search(body):
            count += len(DEFAULT_LABEL.findall(body))
    return count


def read_table(text):
    table = {}
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        if len(parts) != 2 or not parts[1].isdigit():
            raise ValueError(f"line {number}: expected FILE COUNT, got {line!r}")
        table[parts[0]] = int(parts[1])
    return table


def problems(root, table):
    found = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                count = count_defaults(path.read_text(encoding="utf-8"))
                if count:
                    found[path.relative_to(root).as_posix()] = count
    messages = []
    for name, count in sorted(found.items()):
        allowed = table.get(name, 0)
        if count > allowed:
            messages.append(f"{name}: {count} default: label(s), {allowed} standing; name every case instead")
    for name, allowed in sorted(table.items()):
        if found.get(name, 0) < allowed:
            messages.append(f"{name}: {found.get(name, 0)} default: label(s) left; lower its row to that in the table")
    return messages


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=ROOT)
    parser.add_argument("--table", type=Path, default=ROOT / "tools" / "switch_defaults.txt")
    arguments = parser.parse_args()
    messages = problems(arguments.root, read_table(arguments.table.read_text(encoding="utf-8")))
    for message in messages:
        print(message, file=sys.stderr)
    return 1 if messages else 0


if __name__ == "__main__":
    sys.exit(main())
