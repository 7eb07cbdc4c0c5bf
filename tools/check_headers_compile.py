#!/usr/bin/env python3
"""Fails when a header does not compile on its own.

    python3 tools/check_headers_compile.py --compile-commands FILE [--root DIR] [--jobs N] [HEADER...]

A unity build hides a header that leans on what an earlier file of its batch included. Each
tracked header (or each one named) is compiled alone, syntax only, with the flags of the target
that builds the files beside it: the source of the same name, else another source of its folder,
else of the nearest folder above. Headers of folders no target builds (bench/ in the test build)
are skipped and counted. The flags come from the build folder's compile_commands.json; unity
batches are read to find which target builds each source.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
# Flags that make objects or only slow a syntax check down; the rest (defines, include folders,
# language and warnings) are what the header must compile under.
DROPPED_WITH_VALUE = {"-o", "-c", "-MF", "-MT", "-MQ"}
DROPPED_PREFIXES = ("-fsanitize", "-fno-sanitize", "-g", "-fPIC", "-ffile-prefix-map", "-MD", "-MMD")


def source_flags(compile_commands):
    """{source path: compiler arguments without the source, the output and code generation}."""
    flags = {}
    for entry in json.loads(Path(compile_commands).read_text(encoding="utf-8")):
        arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        kept = []
        skip = False
        for argument in arguments:
            if skip:
                skip = False
            elif argument in DROPPED_WITH_VALUE:
                skip = True
            elif argument == entry["file"] or argument.startswith(DROPPED_PREFIXES):
                continue
            else:
                kept.append(argument)
        source = Path(entry["directory"], entry["file"]).resolve()
        if source.suffix == ".cxx" and "Unity" in source.parts:
            for included in UNITY_INCLUDE.findall(source.read_text(encoding="utf-8")):
                flags.setdefault(Path(included).resolve(), kept)
        else:
            flags.setdefault(source, kept)
    return flags


def flags_for(header, flags, by_folder):
    same_name = header.with_suffix(".cpp")
    if same_name in flags:
        return flags[same_name]
    for folder in [header.parent, *header.parent.parents]:
        if folder in by_folder:
            return by_folder[folder]
    return None


def compile_alone(header, arguments):
    # Included from a file of its own rather than compiled as the main file, where `#pragma once`
    # would not stop an include cycle from reading it twice.
    command = [*arguments, "-fsyntax-only", "-x", "c++", "-"]
    result = subprocess.run(command, input=f'#include "{header}"\n', capture_output=True, text=True)
    return result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compile-commands", required=True)
    parser.add_argument("--root", type=Path, default=ROOT)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("headers", nargs="*")
    args = parser.parse_args()
    root = args.root.resolve()

    flags = source_flags(args.compile_commands)
    by_folder = {}
    for source in sorted(flags, key=lambda path: (path.stem.endswith("_test"), str(path))):
        by_folder.setdefault(source.parent, flags[source])
    if args.headers:
        headers = [Path(name).resolve() for name in args.headers]
    else:
        listed = subprocess.run(["git", "ls-files", "-z", "*.h"], cwd=root, check=True, capture_output=True)
        headers = [root / name for name in listed.stdout.decode().split("\0") if name]

    jobs = [(header, flags_for(header, flags, by_folder)) for header in headers]
    skipped = [header for header, arguments in jobs if arguments is None]
    jobs = [(header, arguments) for header, arguments in jobs if arguments is not None]
    started = time.monotonic()
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda job: (job[0], *compile_alone(*job)), jobs))
    failed = [(header, errors) for header, code, errors in results if code != 0]
    for header, errors in failed:
        print(f"{header.relative_to(root)} does not compile on its own:\n{errors}")
    seconds = time.monotonic() - started
    print(f"{len(jobs)} headers compiled alone in {seconds:.0f} s with {args.jobs} jobs, "
          f"{len(failed)} failed, {len(skipped)} skipped (no target builds their folder)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
