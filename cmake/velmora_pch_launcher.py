"""Compiler launcher of the targets that precompile headers with clang.

A precompiled header holds the absolute paths of the build folder it was made in, so one taken from
the compiler cache would not serve a checkout at another folder. It is compiled afresh instead, and
beside it goes <header>.pch.sum: a digest of what it was made from (the compiler, the command and
every file it read, with the checkout's folder left out of each path). The compiler cache hashes that
digest in place of the header's bytes (pch_external_checksum), so the files compiled with it hit the
cache of any checkout. Every other compilation goes to the compiler cache unchanged.

Usage: velmora_pch_launcher.py <source folder> <compiler cache> <compiler> <arguments...>
"""

import hashlib
import os
import re
import subprocess
import sys
from pathlib import Path

# A space that separates two paths of a depfile; an escaped one belongs to a path.
DEPFILE_SEPARATOR = re.compile(r"(?<!\\)\s+")


def value_after(command, option):
    return command[command.index(option) + 1]


def depfile_paths(depfile):
    text = Path(depfile).read_text(encoding="utf-8").replace("\\\n", " ")
    _, _, listed = text.partition(": ")
    return [path.replace("\\ ", " ") for path in DEPFILE_SEPARATOR.split(listed.strip()) if path]


def digest_of(command, source_folder):
    folder = source_folder.rstrip("/")

    def portable(text):
        return text.replace(folder + "/", "").replace(folder, ".").encode()

    digest = hashlib.sha256()
    compiler = Path(command[0]).resolve()
    status = compiler.stat()
    digest.update(f"{compiler} {status.st_size} {status.st_mtime_ns}\0".encode())
    for argument in command:
        digest.update(portable(argument) + b"\0")
    read = {portable(path): path for path in depfile_paths(value_after(command, "-MF"))}
    for name in sorted(read):
        digest.update(name + b"\0" + hashlib.sha256(Path(read[name]).read_bytes()).digest())
    return digest.hexdigest()


def main():
    source_folder, ccache, *command = sys.argv[1:]
    if "-emit-pch" not in command:
        os.execvp(ccache, [ccache, *command])
    pch = Path(value_after(command, "-o"))
    checksum = pch.with_name(pch.name + ".sum")
    checksum.unlink(missing_ok=True)
    result = subprocess.run(command, check=False)
    if result.returncode != 0:
        return result.returncode
    written = checksum.with_name(checksum.name + ".new")
    written.write_text(digest_of(command, source_folder) + "\n", encoding="utf-8")
    written.replace(checksum)
    return 0


if __name__ == "__main__":
    sys.exit(main())
