#!/usr/bin/env python3
"""Fails when a C++ file includes a folder that its layer may not include.

    python3 tools/check_layers.py [--root DIR] [--table FILE]

The table (tools/layers.txt) names, for each folder, the folders right below it; what those may
include, it may include too. Rows "FILE -> FOLDER" name upward includes that stand today until
they are moved away; one that no longer happens must leave the table. Quoted includes are read from the project root or, failing that,
beside the including file; angle-bracket includes count only when they name a Qt header.
"""

import argparse
import functools
import os
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = {".h", ".cpp", ".inc", ".def"}
QT = "Qt"
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
QT_HEADER = re.compile(r"^\s*#\s*include\s+<(Q[A-Za-z]+(?:/[^>]*)?)>")


class TableError(Exception):
    pass


class Table:
    def __init__(self, below, standing):
        self.below = below  # {folder: set of folders right below it}
        self.standing = standing  # {(file, folder)} upward includes that stand until moved


def read_table(text):
    below = {}
    standing = set()
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        file, arrow, folder = line.partition("->")
        if arrow:
            standing.add((file.strip(), folder.strip()))
            continue
        folder, colon, names = line.partition(":")
        if not colon or not folder.strip():
            raise TableError(f"line {number}: expected 'folder: folders below it'")
        below[folder.strip()] = set(names.split())
    for folder, names in below.items():
        for name in names - below.keys() - {QT}:
            raise TableError(f"{folder} names {name}, which has no row")
    return Table(below, standing)


def reachable(below):
    """{folder: every folder it may include, itself included}; a cycle is a table error."""
    allowed = {}

    def visit(folder, path):
        if folder in path:
            raise TableError("the table goes round: " + " -> ".join(path + [folder]))
        if folder not in allowed:
            found = {folder}
            for name in below.get(folder, ()):
                found |= visit(name, path + [folder])
            allowed[folder] = found
        return allowed[folder]

    for folder in below:
        visit(folder, [])
    return allowed


def owner(path, folders):
    """The longest folder of the table that holds `path`."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def source_files(root):
    """The C++ files under `root`, hidden and build folders left unread: walking a build folder's
    objects took minutes while the tests ran."""
    for folder, folders, files in os.walk(root):
        folders[:] = [name for name in folders if not name.startswith((".", "build"))]
        for name in files:
            path = Path(folder) / name
            if path.suffix in SOURCE_SUFFIXES:
                yield path


@functools.cache
def resolved(root, name):
    """`name` read from `root`, as a path from the root; None when there is no such file. The same
    headers are included thousands of times: each is looked up once."""
    target = root / name
    return target.resolve().relative_to(root.resolve()).as_posix() if target.exists() else None


def included_paths(file, root):
    """(line number, included path from the root, or QT) for each include this check reads."""
    folder = file.parent.relative_to(root)
    for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        if QT_HEADER.match(line):
            yield number, QT
            continue
        quoted = QUOTED.match(line)
        if not quoted:
            continue
        name = quoted.group(1)
        target = resolved(root, name) or resolved(root, (folder / name).as_posix())
        yield number, target or name


def check(root, table):
    """The complaints, one line each; none when every include points down."""
    below = table.below
    allowed = reachable(below)
    owner_of = functools.cache(lambda path: owner(path, below))
    complaints = []
    seen = set()
    for file in sorted(source_files(root)):
        path = file.relative_to(root).as_posix()
        folder = owner(path, below)
        if folder is None:
            complaints.append(f"{path}: its folder has no row in the layer table")
            continue
        for number, target in included_paths(file, root):
            target_folder = QT if target == QT else owner_of(target)
            if target_folder is None or target_folder in allowed[folder]:
                continue
            if (path, target_folder) in table.standing:
                seen.add((path, target_folder))
                continue
            complaints.append(f"{path}:{number}: {folder} may not include {target_folder} ({target})")
    for path, folder in sorted(table.standing - seen):
        complaints.append(f"{path} no longer includes {folder}: take its row out of the layer table")
    return complaints


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=ROOT)
    parser.add_argument("--table", type=Path, default=ROOT / "tools" / "layers.txt")
    arguments = parser.parse_args()
    try:
        complaints = check(arguments.root, read_table(arguments.table.read_text(encoding="utf-8")))
    except TableError as error:
        print(f"{arguments.table}: {error}", file=sys.stderr)
        return 2
    for complaint in complaints:
        print(complaint, file=sys.stderr)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())
