#!/usr/bin/env python3
"""Writes each library's own copy of the kit's headers, with its namespace and build written in.

    tools/generate_kit_headers.py            write framework/kit/, alert/kit/, pages/kit/, ...
    tools/generate_kit_headers.py --check    fail when a committed copy differs or is left over

The kit (kit/) is compiled into every library inside that library's namespace, which its sources
take from the macro VELMORA_KIT_NAMESPACE. A header whose namespace a macro chooses can serve only
one library in a source file, so the libraries' sources and public headers include these copies
instead, and any header of any library can stand beside any other in one file.

What a library builds is read from the calls in its folder's CMakeLists.txt, so that the copies
always match the build: velmora_add_kit (the namespace; every header of kit/), velmora_add_tiles
(kit/tiles/, and COUNTED_ICONS), velmora_add_loading_cover (kit/loading/) and
velmora_add_number_pad (kit/number_pad/, and whether its DELEGATE is strong). In a copy the
namespace macro becomes the namespace, the build options' `#if`/`#ifdef` blocks keep only the
branch that the build takes, and includes of kit/ name the library's copies.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

from generate_records import REPO, write_or_check

KIT = REPO / "kit"
SCRIPT = "tools/generate_kit_headers.py"

NAMESPACE_MACRO = "VELMORA_KIT_NAMESPACE"
CALL = re.compile(r"\b(velmora_add_kit|velmora_add_tiles|velmora_add_loading_cover|velmora_add_number_pad)\s*"
                  r"\(([^)]*)\)")
# The kit folders below kit/ that a call adds; kit/ itself comes with velmora_add_kit.
PART_OF_CALL = {"velmora_add_tiles": "tiles", "velmora_add_loading_cover": "loading",
                "velmora_add_number_pad": "number_pad"}
CONDITION = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b\s*(.*?)\s*$")
MACRO = re.compile(r"\bVELMORA_[A-Z_]+\b")


class KitBuildError(Exception):
    pass


class Library:
    """One library's build of the kit: its folder, target, namespace, kit folders and options."""

    def __init__(self, folder, target, namespace):
        self.folder = folder
        self.target = target
        self.namespace = namespace
        self.parts = [""]
        # Build options as the library's kit sources see them: a value, or None when not defined.
        self.options = {"VELMORA_TILES_COUNTED_ICONS": None, "VELMORA_NUMBER_PAD_STRONG_DELEGATE": "0"}


def cmake_code(text):
    """The CMake text without its comment lines."""
    return "\n".join(line for line in text.splitlines() if not line.lstrip().startswith("#"))


def read_library(folder, cmake_text):
    """The kit build that a folder's CMakeLists.txt asks for, or None when it builds no kit."""
    where = f"{folder}/CMakeLists.txt"
    calls = [(name, arguments.split()) for name, arguments in CALL.findall(cmake_code(cmake_text))]
    kits = [arguments for name, arguments in calls if name == "velmora_add_kit"]
    if not kits:
        return None
    if len(kits) > 1 or len(kits[0]) != 3 or kits[0][1] != "NAMESPACE":
        raise KitBuildError(f"{where}: expected one velmora_add_kit(<target> NAMESPACE <name>)")
    library = Library(folder, kits[0][0], kits[0][2])
    for name, arguments in calls:
        if name == "velmora_add_kit":
            continue
        if arguments[:1] != [library.target]:
            raise KitBuildError(f"{where}: {name} names another target than {library.target}")
        library.parts.append(PART_OF_CALL[name])
        if name == "velmora_add_tiles" and "COUNTED_ICONS" in arguments:
            library.options["VELMORA_TILES_COUNTED_ICONS"] = "1"
        if name == "velmora_add_number_pad" and "strong" in arguments:
            library.options["VELMORA_NUMBER_PAD_STRONG_DELEGATE"] = "1"
    return library


def libraries():
    found = [read_library(path.parent.name, path.read_text(encoding="utf-8"))
             for path in sorted(REPO.glob("*/CMakeLists.txt"))]
    return [library for library in found if library]


def condition_holds(directive, expression, options, where):
    if expression not in options:
        raise KitBuildError(f"{where}: #{directive} {expression} mixes a build option with more")
    value = options[expression]
    if directive == "ifdef":
        return value is not None
    if directive == "ifndef":
        return value is None
    return value not in (None, "0")


def resolve_options(lines, options, where):
    """The lines with each `#if`/`#ifdef`/`#ifndef` block of a build option cut to its taken branch;
    other conditional blocks stay as they are."""
    kept = []
    # One entry per open conditional block: None for a block left alone, else whether its current
    # branch is taken.
    blocks = []
    for line in lines:
        condition = CONDITION.match(line)
        directive, expression = condition.groups() if condition else (None, "")
        names_option = any(name in options for name in MACRO.findall(expression))
        if directive in ("if", "ifdef", "ifndef"):
            blocks.append(condition_holds(directive, expression, options, where) if names_option else None)
            if names_option:
                continue
        elif directive == "elif" and (names_option or (blocks and blocks[-1] is not None)):
            raise KitBuildError(f"{where}: #elif in a build option's block")
        elif directive == "else" and blocks and blocks[-1] is not None:
            blocks[-1] = not blocks[-1]
            continue
        elif directive == "endif":
            if blocks.pop() is not None:
                continue
        if all(taken is not False for taken in blocks):
            kept.append(line)
    if blocks:
        raise KitBuildError(f"{where}: a conditional block is not closed")
    return kept


def clang_formatted(text, path):
    """The text as the repository's clang-format style has it (includes sorted after renaming)."""
    return subprocess.run(["clang-format", f"--assume-filename={path}"], input=text, capture_output=True,
                          text=True, check=True).stdout


def copy_of(source, text, library):
    """The library's copy of the kit header `source` (its path from the root) whose text is `text`."""
    where = f"{source} for {library.target}"
    lines = resolve_options(text.splitlines(), library.options, where)
    text = "\n".join(lines) + "\n"
    text = re.sub(rf"\b{NAMESPACE_MACRO}\b", library.namespace, text)
    text = re.sub(r'^(\s*#\s*include\s+")kit/', rf"\g<1>{library.folder}/kit/", text, flags=re.M)
    left = sorted(set(MACRO.findall(text)))
    if left:
        raise KitBuildError(f"{where}: {', '.join(left)} is left in the copy")
    banner = (f"// Generated by {SCRIPT} from {source} for {library.target}.\n"
              f"// Do not edit: change the kit's header and run the script again.\n\n")
    return banner + text


def outputs():
    written = {}
    for library in libraries():
        for part in library.parts:
            for header in sorted((KIT / part).glob("*.h")):
                path = REPO / library.folder / "kit" / header.relative_to(KIT)
                copy = copy_of(header.relative_to(REPO).as_posix(), header.read_text(encoding="utf-8"), library)
                written[path] = clang_formatted(copy, path)
    return written


def leftover_copies(texts):
    """Copies in the libraries' kit folders of headers that the kit no longer has."""
    folders = {path.relative_to(REPO).parts[0] for path in texts}
    copies = {path for folder in folders for path in (REPO / folder / "kit").rglob("*.h")}
    return sorted(copies - texts.keys())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    try:
        texts = outputs()
    except (KitBuildError, subprocess.CalledProcessError) as error:
        sys.exit(f"generate_kit_headers: {error}")
    if not arguments.check:
        for path in texts:
            path.parent.mkdir(parents=True, exist_ok=True)
    stale = write_or_check(texts, arguments.check)
    for path in leftover_copies(texts):
        stale.append(path.relative_to(REPO).as_posix())
        if not arguments.check:
            path.unlink()
    if stale and arguments.check:
        sys.exit("generate_kit_headers: out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
