#!/usr/bin/env python3
"""Fails when a header does not compile on its own.

    python3 tools/check_headers_compile.py --compile-commands FILE [--root DIR] [--jobs N]
        [--shard I/N] [--cache DIR] [HEADER...]

A unity build hides a header that leans on what an earlier file of its batch included. Each
tracked header (or each one named) is compiled alone, syntax only, with the flags of the target
that builds the files beside it: the source of the same name, else another source of its folder,
else of the nearest folder above. Headers of folders no target builds (bench/ in the test build)
are skipped and counted. The flags come from the build folder's compile_commands.json, less the
build's precompiled header and forced includes; unity batches are read to find which target builds
each source.

Compiling every header takes most of an hour of one core, so a header that compiled is
remembered, keyed by what the compiler read: the compiler, the flags and the header's
preprocessed text. A header whose own text and every file it read are as they were when it
compiled is known at once, and so is one where only lines that hold nothing but a `//` comment
changed; one whose own text never compiled is compiled without preprocessing it first, the
files it read taken from the compile's dependency list; one that read a changed file is
preprocessed and compiled only when its preprocessed text is new. Paths inside the checkout and
the build folder are keyed relative to
them, so checkouts share what they compiled. The cache lives in a folder of the compiler cache's
(`ccache -k cache_dir`), or --cache; a header that failed is never remembered.

Most of a header's compile time goes to the external headers (the standard library, Qt, JSON) it
reads, mostly through the checkout's own headers, so those left to compile are compiled after a
precompiled bundle of external headers each reads anyway (see Bundles), then the longest run of
leading includes (see leading_includes) they share with others (see Precompiled). Shards hold
whole groups of headers of the same flags that take the same bundle and begin with the same
includes, so that each shares its bundles and runs among its own.
"""

import argparse
import functools
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from collections import Counter
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
# The files a preprocessed text came from, as its line markers name them.
LINE_MARKER = re.compile(rb'^# \d+ "([^"<][^"]*)"', re.M)
# A backslash that joins two lines (a comment line after it or ending in it is not one of its own).
LINE_SPLICE = re.compile(rb'\\[ \t]*\r?\n')
# Flags that make objects or only slow a syntax check down, and those that put a file before the
# header (the build's precompiled header, built with flags dropped here, or a forced include, either
# of which would also lend it includes); the rest (defines, include folders, language and warnings)
# are what the header must compile under. An option passed behind -Xclang passes its value so too.
DROPPED_WITH_VALUE = {"-o", "-c", "-MF", "-MT", "-MQ", "-include", "-include-pch"}
DROPPED_PREFIXES = ("-fsanitize", "-fno-sanitize", "-g", "-fPIC", "-ffile-prefix-map", "-MD", "-MMD",
                    "-Winvalid-pch")
CACHE_FOLDER = "velmora-header-check"
# Entries not used for this long are removed at the end of a run.
CACHE_DAYS = 30
PROGRESS_SECONDS = 20
# An include line as the sources write them, with an optional comment after it.
INCLUDE_LINE = re.compile(r'\s*#\s*include\s*(<[^>]+>|"[^"]+")\s*(//.*)?$')
# Headers meant to be included again (each inclusion can define assert anew): a run ends before them.
INCLUDED_AGAIN = {"<cassert>", "<assert.h>"}
# The function templates a run's own headers use are instantiated once, at the end of the run, instead
# of in every header compiled after it (a second a header). Nothing a header declares or uses changes:
# only those bodies, of the run's templates, see the end of the run rather than the end of the
# header, and one that fails there fails the run, whose headers then compile alone.
PCH_FLAGS = ["-fpch-instantiate-templates"]
# clang 16 can write a run on its parent that it then cannot load, or that has lost these macros of
# the parent (a run bringing <cmath> loses them): headers after it would then fail and compile alone.
KEPT_MACROS = ("__N", "__P")
# A run is precompiled only when at least this many headers begin with it: writing a run and loading
# it after each of its parents costs about what two headers save by not reading it again.
RUN_SHARED_BY = 3
# Conditional blocks: an include inside one is not read for sure.
CONDITIONAL_OPENS = re.compile(r'\s*#\s*if')
CONDITIONAL_ENDS = re.compile(r'\s*#\s*endif\b')
MACRO_CHANGE = re.compile(r'\s*#\s*(define|undef)\s+(\w+)')
GUARD_OPENS = re.compile(r'\s*#\s*ifndef\s+(\w+)\s*$')
# Nested bundles of external headers precompiled per group of flags (see Bundles).
BUNDLES_PER_FLAGS = 8
SEARCH_LIST_START = "#include <...> search starts here:"


def kept_arguments(arguments, source):
    """`arguments` without the source and the DROPPED options, each with its value."""
    kept = []
    index = 0
    while index < len(arguments):
        width = 2 if arguments[index] == "-Xclang" and index + 1 < len(arguments) else 1
        option = arguments[index + width - 1]
        if option in DROPPED_WITH_VALUE:
            width *= 2
        elif option != source and not option.startswith(DROPPED_PREFIXES):
            kept.extend(arguments[index:index + width])
        index += width
    return kept


def source_flags(compile_commands):
    """{source path: compiler arguments without the source, the output, code generation and what
    the build puts before the source}."""
    flags = {}
    for entry in json.loads(Path(compile_commands).read_text(encoding="utf-8")):
        arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        kept = kept_arguments(arguments, entry["file"])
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


def code_lines(text):
    """The lines of `text` that are not blank or comments (a block comment that opens a line and ends
    on a later one included)."""
    in_comment = False
    for line in text.splitlines():
        stripped = line.strip()
        if in_comment:
            in_comment = "*/" not in stripped
        elif stripped.startswith("/*"):
            in_comment = "*/" not in stripped
        elif stripped and not stripped.startswith("//"):
            yield line


def included_once(name, root):
    """Whether a quoted include of the checkout begins with `#pragma once` (a second inclusion of it
    then reads nothing)."""
    try:
        text = (root / name).read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError):
        return False
    return next(code_lines(text), "").strip() == "#pragma once"


def own_leading_includes(header, root):
    """The include lines `header` begins with (after comments and `#pragma once`), as written, up to
    the first whose second inclusion could read something or that could resolve to another file from
    another folder: one of the header's own folder, a quoted one without `#pragma once`, <cassert>."""
    run = []
    for line in code_lines(header.read_text(encoding="utf-8")):
        if line.strip() == "#pragma once" and not run:
            continue
        match = INCLUDE_LINE.fullmatch(line)
        if not match or match.group(1) in INCLUDED_AGAIN:
            break
        name = match.group(1)
        if name.startswith('"') and ((header.parent / name[1:-1]).exists() or not included_once(name[1:-1], root)):
            break
        run.append(name)
    return tuple(run)


def leading_includes(header, root, expanded=None):
    """The includes that reading `header` begins with: its own leading include lines, each one of the
    checkout after the includes it begins with, and so on down (an include's own first lines come
    before all of it), up to one that leads back into a header being read (read from inside the cycle
    it begins otherwise than read first)."""
    return includes_read_first(header, root, {} if expanded is None else expanded)[0]


def includes_read_first(header, root, expanded):
    """(leading_includes of `header`, whether no include cycle cut them short)."""
    if header not in expanded:
        expanded[header] = ((), False)
        run = []
        whole = True
        for name in own_leading_includes(header, root):
            if name.startswith('"'):
                inner, whole = includes_read_first(root / name[1:-1], root, expanded)
                if not whole:
                    break
                run.extend(included for included in inner if included not in run)
            if name not in run:
                run.append(name)
        expanded[header] = (tuple(run), whole)
    return expanded[header]


def include_events(path):
    """(the external and quoted include lines of `path` outside any conditional block, in order; the
    external ones that come after a #define or #undef of its own other than an include guard's; the
    include lines it begins with, before any other line of its own)."""
    unconditional = []
    after_macro = set()
    leading = []
    depth = 0
    changed_macros = False
    guard = None
    still_leading = True
    for line in code_lines(path.read_text(encoding="utf-8", errors="replace")):
        match = INCLUDE_LINE.fullmatch(line)
        if match:
            name = match.group(1)
            if changed_macros and name.startswith("<"):
                after_macro.add(name)
            if depth == 0:
                unconditional.append(name)
            if still_leading and depth == 0:
                leading.append(name)
            continue
        if line.strip() == "#pragma once" and still_leading:
            continue
        still_leading = False
        macro = MACRO_CHANGE.match(line)
        guard_match = GUARD_OPENS.match(line)
        if macro and not (macro.group(1) == "define" and macro.group(2) == guard):
            changed_macros = True
        guard = guard_match.group(1) if guard_match else None
        if CONDITIONAL_OPENS.match(line):
            depth += 1
        elif CONDITIONAL_ENDS.match(line):
            depth = max(0, depth - 1)
    return unconditional, after_macro, leading


@functools.lru_cache(maxsize=None)
def quoted_file(name, folder, root):
    """The checkout file a quoted include in `folder` names, as the compiler finds it first, or None."""
    for searched in (folder, root):
        candidate = Path(os.path.normpath(searched / name))
        if candidate.is_file():
            return candidate if root in candidate.parents else None
    return None


@functools.lru_cache(maxsize=None)
def own_search_folders(compiler):
    listed = subprocess.run([compiler, "-x", "c++", "-E", "-v", "-"], input=b"", capture_output=True)
    own = listed.stderr.decode(errors="replace").split(SEARCH_LIST_START)[-1].split("End of search list.")[0]
    return tuple(Path(line.strip()) for line in own.splitlines() if line.strip())


def search_folders(arguments):
    """The folders the compiler looks for `<name>` in, in its order: -I, -isystem, its own."""
    named = {"-I": [], "-isystem": []}
    pending = None
    for argument in arguments[1:]:
        if pending:
            named[pending].append(Path(argument))
            pending = None
        elif argument in named:
            pending = argument
        else:
            for flag in named:
                if argument.startswith(flag) and len(argument) > len(flag):
                    named[flag].append(Path(argument[len(flag):]))
    return [*named["-I"], *named["-isystem"], *own_search_folders(arguments[0])]


@functools.lru_cache(maxsize=None)
def guarded(path, seen=()):
    """Whether a second inclusion of `path` reads nothing: `#pragma once`, an include guard around all
    of it, or only quoted include lines of such files (Qt's headers named like their class)."""
    try:
        lines = [line.strip() for line in code_lines(path.read_text(encoding="utf-8", errors="replace"))]
    except OSError:
        return False
    if not lines:
        return False
    if lines[0] == "#pragma once":
        return True
    guard = GUARD_OPENS.match(lines[0])
    if guard and len(lines) > 2 and MACRO_CHANGE.match(lines[1]) and MACRO_CHANGE.match(lines[1]).group(2) == guard.group(1):
        depth = 0
        for number, line in enumerate(lines):
            if CONDITIONAL_OPENS.match(line):
                depth += 1
            elif CONDITIONAL_ENDS.match(line):
                depth -= 1
                if depth == 0:
                    return number == len(lines) - 1
        return False
    forwarded = [INCLUDE_LINE.fullmatch(line) for line in lines]
    return all(match and match.group(1).startswith('"') and path not in seen
               and guarded(path.parent / match.group(1)[1:-1], (*seen, path)) for match in forwarded)


class Bundles:
    """Precompiled bundles of external headers (outside the checkout). A header is compiled after a
    bundle only when it reads every member anyway before its own first line that is not an include:
    each is included outside any conditional block by one of its leading include lines, or by a
    checkout header those reach through such includes. Each member is self-contained and reads
    nothing when included again, so the header sees what it sees alone. A checkout header reached
    that has code before such an include sees the member early here, but it is checked on its own,
    where it gets no bundle holding it. Never a member: an external header some checkout file reads
    includes after a macro of its own (it may then read otherwise), <cassert>, and one that is not
    included once. Each group of flags takes a few nested bundles chosen greedily by the external
    headers they spare its headers (each header counted alike), and each header the largest that it reads."""

    def __init__(self, jobs, root):
        self.root = root
        self.events = {}
        self.reached = {}
        candidates = {header: self.leading_externals(header) for header, arguments in jobs if arguments is not None}
        never = set(INCLUDED_AGAIN).union(*(self.events[path][1] for path in self.events))
        by_flags = {}
        for header, arguments in jobs:
            if arguments is not None:
                by_flags.setdefault(tuple(arguments), []).append(header)
        self.bundle_of = {}
        self.folders_of = {}
        for flags, headers in by_flags.items():
            folders = tuple(search_folders(flags))
            self.folders_of.update((header, folders) for header in headers)
            members = {name for header in headers for name in candidates[header]} - never
            members = {name for name in members if self.included_once(name[1:-1], folders)}
            chain, cuts = self.chain({header: candidates[header] & members for header in headers})
            for header in headers:
                fitting = [cut for cut in cuts if set(chain[:cut]) <= candidates[header]]
                self.bundle_of[header] = tuple(chain[:max(fitting)]) if fitting else ()

    def file_events(self, path):
        if path not in self.events:
            self.events[path] = include_events(path)
        return self.events[path]

    def externals_reached(self, path):
        """The external headers `path` includes outside conditional blocks, itself or through the
        checkout headers it so includes (one being read when a cycle leads back to it adds nothing)."""
        if path not in self.reached:
            self.reached[path] = set()
            found = set()
            for name in self.file_events(path)[0]:
                found |= self.through(name, path)
            self.reached[path] = found
        return self.reached[path]

    def through(self, name, including):
        if name.startswith("<"):
            return {name}
        inner = quoted_file(name[1:-1], including.parent, self.root)
        return set() if inner is None else self.externals_reached(inner)

    def leading_externals(self, header):
        self.file_events(header)
        found = set()
        for name in self.events[header][2]:
            found |= self.through(name, header)
        # The macro changes of every file read count, not only of these.
        self.externals_reached(header)
        return found

    @staticmethod
    @functools.lru_cache(maxsize=None)
    def included_once(name, folders):
        return next((guarded(folder / name) for folder in folders if (folder / name).is_file()), False)

    @staticmethod
    def chain(candidates):
        """(members, cut lengths): each next member the one most of the headers that read all before
        it read; cuts where the members spared, summed over the headers that read them, are most."""
        chain = []
        chained = set()
        users = list(candidates)
        readers = []
        while True:
            counts = Counter(name for header in users for name in candidates[header] - chained)
            if not counts:
                break
            name, count = min(counts.items(), key=lambda item: (-item[1], item[0]))
            if count < RUN_SHARED_BY:
                break
            chain.append(name)
            chained.add(name)
            users = [header for header in users if name in candidates[header]]
            readers.append(len(users))
        cuts = []
        for _ in range(BUNDLES_PER_FLAGS):
            best = max(range(1, len(chain) + 1), key=lambda cut: Bundles.spared([*cuts, cut], readers), default=None)
            if best is None or best in cuts or Bundles.spared([*cuts, best], readers) <= Bundles.spared(cuts, readers):
                break
            cuts.append(best)
        return chain, sorted(cuts)

    @staticmethod
    def spared(cuts, readers):
        """The members read from bundles of these lengths, each header taking the longest it reads all of."""
        total = 0
        ordered = sorted(cuts)
        for number, cut in enumerate(ordered):
            beyond = readers[ordered[number + 1] - 1] if number + 1 < len(ordered) else 0
            total += cut * (readers[cut - 1] - beyond)
        return total

    def sequence(self, header, leading):
        """What `header` is compiled after: its bundle, then the leading includes not in it, up to an
        external one that could read something when included again."""
        bundle = self.bundle_of.get(header, ())
        run = []
        for name in leading:
            if name.startswith("<") and not self.included_once(name[1:-1], self.folders_of[header]):
                break
            if name not in bundle:
                run.append(name)
        return (*bundle, *run)


def shard_of_each(jobs, root, shards, bundles):
    """{header: its shard (0-based)}: headers of the same flags that begin with the same includes go
    to one shard, where they can share runs. A group larger than a shard's share is split by its next
    include; the largest groups go first, each to the shard that holds the fewest headers yet. Headers
    no target builds compile nowhere, so they are only dealt out in turn."""
    expanded = {}
    flag_sets = {}
    # The flags come first, as a run's first include would: only headers of the same flags share runs.
    runs = {header: (flag_sets.setdefault(tuple(arguments), f"flags {len(flag_sets)}"),
                     *bundles.sequence(header, leading_includes(header, root, expanded)))
            for header, arguments in jobs if arguments is not None}
    headers = list(runs)
    share = -(-len(headers) // shards)
    groups = []

    def split(run, members):
        if len(members) <= share or all(len(runs[header]) <= len(run) for header in members):
            groups.append((run, members))
            return
        longer = {}
        for header in members:
            longer.setdefault(runs[header][:len(run) + 1], []).append(header)
        for key in sorted(longer):
            split(key, longer[key])

    split((), headers)
    sizes = [0] * shards
    shard_of = {header: number % shards
                for number, header in enumerate(header for header, arguments in jobs if arguments is None)}
    for run, members in sorted(groups, key=lambda group: (-len(group[1]), group[0])):
        shard = sizes.index(min(sizes))
        sizes[shard] += len(members)
        shard_of.update((header, shard) for header in members)
    return shard_of


def default_cache():
    """The compiler cache's folder (it is shared between checkouts), else the user's cache folder."""
    if shutil.which("ccache"):
        found = subprocess.run(["ccache", "-k", "cache_dir"], capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.strip():
            return Path(found.stdout.strip()) / CACHE_FOLDER
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / CACHE_FOLDER


def default_jobs():
    if os.environ.get("JOBS", "").isdigit() and int(os.environ["JOBS"]) > 0:
        return int(os.environ["JOBS"])
    return len(os.sched_getaffinity(0))


def digest(*parts):
    hashed = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hashed.update(len(data).to_bytes(8, "little"))
        hashed.update(data)
    return hashed.hexdigest()


class Places:
    """Paths of the checkout and the build folder written as the same words in every checkout."""

    def __init__(self, root, build):
        # Longest first: the build folder usually lies inside the checkout.
        self.places = sorted([(str(build), "@BUILD@"), (str(root), "@ROOT@")], key=lambda p: -len(p[0]))

    def portable(self, text):
        for place, word in self.places:
            text = text.replace(place, word)
        return text

    def portable_bytes(self, data):
        for place, word in self.places:
            data = data.replace(place.encode(), word.encode())
        return data

    def local(self, text):
        for place, word in self.places:
            text = text.replace(word, place)
        return text


def without_comment_lines(data):
    """`data` with each line that holds only a `//` comment blanked and the whitespace that ends lines
    and the file dropped, so that the same tokens stay on the same lines; `data` itself when a line
    splice, a raw string or a block comment could make such a line anything but a comment."""
    if LINE_SPLICE.search(data) or b'R"' in data:
        return data
    lines = []
    for line in data.split(b"\n"):
        stripped = line.strip()
        if stripped.startswith(b"//"):
            if b"/*" in stripped or b"*/" in stripped:
                return data
            lines.append(b"")
        else:
            lines.append(line.rstrip())
    return b"\n".join(lines).rstrip(b"\n")


class Cache:
    """Headers that compiled: `known/` holds, by the header's own text and flags, the files it read
    with their contents' hashes; `tokens/` holds, by the header's name and flags, the files it read
    last with the hashes of their contents without comment lines; `compiled/` holds, by its
    preprocessed text and flags, a mark."""

    def __init__(self, folder):
        self.folder = folder
        self.file_hashes = {}
        self.lock = threading.Lock()

    def path(self, kind, key):
        return self.folder / kind / key[:2] / key[2:]

    def file_hash(self, name, tokens=False):
        """The hash of a file's contents, or with `tokens` of them without their comment lines."""
        with self.lock:
            if (name, tokens) in self.file_hashes:
                return self.file_hashes[name, tokens]
        try:
            data = Path(name).read_bytes()
            found = hashlib.sha256(without_comment_lines(data) if tokens else data).hexdigest()
        except OSError:
            found = None
        with self.lock:
            self.file_hashes[name, tokens] = found
        return found

    def read(self, kind, key):
        path = self.path(kind, key)
        try:
            text = zlib.decompress(path.read_bytes()).decode("utf-8")
            os.utime(path)
            return text
        except (OSError, zlib.error, UnicodeDecodeError):
            return None

    def write(self, kind, key, text):
        path = self.path(kind, key)
        try:
            path.parent.mkdir(parents=True, exist_ok=True)
            # Written whole, then renamed: a checkout reading it meanwhile sees it or nothing.
            temporary = path.with_name(f"{path.name}.{os.getpid()}.{threading.get_ident()}")
            temporary.write_bytes(zlib.compress(text.encode("utf-8")))
            os.replace(temporary, path)
        except OSError as error:
            print(f"header check: cannot write its cache ({error}); it compiles again next time")

    def prune(self):
        oldest = time.time() - CACHE_DAYS * 86400
        for kind in ("known", "compiled", "tokens"):
            for path in (self.folder / kind).glob("*/*"):
                try:
                    if path.stat().st_mtime < oldest:
                        path.unlink()
                except OSError:
                    pass


class Precompiled:
    """Precompiled headers of the include runs that headers begin with, each after the header's bundle
    (the bundle is taken as the first includes of the run). A header whose text begins with
    include lines I1..Ik compiles exactly as alone after a precompiled header of I1..Ij (j <= k): its
    own lines then include I1..Ij again, and a second inclusion of each reads nothing (see
    leading_includes). A run gets one when at least RUN_SHARED_BY headers of the same flags begin
    with it and it is the longest run those headers share; it is built on the longest shorter run that
    has one, so each shared run is compiled once; one that does not build on it is built alone, and one
    that does not build alone either leaves its headers to compile alone. Files are removed once no header or longer run needs them, and their folder in the
    build folder at the end (or with the build folder, when the check was stopped)."""

    def __init__(self, jobs, root, build, bundles):
        self.folder = Path(tempfile.mkdtemp(prefix="header-check-runs-", dir=build))
        self.lock = threading.Lock()
        counts = Counter()
        runs = {}
        expanded = {}
        for header, arguments in jobs:
            runs[header] = (tuple(arguments), bundles.sequence(header, leading_includes(header, root, expanded)))
            flags, run = runs[header]
            counts.update((flags, run[:length]) for length in range(1, len(run) + 1))
        longer_alike = {(flags, run[:-1]) for (flags, run), count in counts.items()
                        if len(run) > 1 and counts[flags, run[:-1]] == count}
        self.nodes = {node for node, count in counts.items() if count >= RUN_SHARED_BY and node not in longer_alike}
        self.node_of = {}
        for header, (flags, run) in runs.items():
            node = self.longest_node(flags, run)
            if node is not None:
                self.node_of[header] = node
        self.parent = {node: self.longest_node(node[0], node[1][:-1]) for node in self.nodes}
        self.users = Counter(self.node_of.values())
        self.users.update(parent for parent in self.parent.values() if parent is not None)
        self.built = {}
        self.keeps = {}
        self.node_locks = {node: threading.Lock() for node in self.nodes}
        self.number = {node: number for number, node in enumerate(sorted(self.nodes))}

    def longest_node(self, flags, run):
        return next(((flags, run[:length]) for length in range(len(run), 0, -1) if (flags, run[:length]) in self.nodes),
                    None)

    def order(self, header):
        """Headers that share runs are compiled one after another."""
        return self.node_of.get(header, ((), ())), str(header)

    def pch_for(self, header):
        """The precompiled header to compile `header` after, or None."""
        node = self.node_of.get(header)
        return None if node is None else self.build(node)

    def build(self, node):
        with self.node_locks[node]:
            if node not in self.built:
                parent = self.parent[node]
                parent_pch = None if parent is None else self.build(parent)
                flags, run = node
                number = self.number[node]
                source = self.folder / f"run-{number}.h"
                source.write_text("".join(f"#include {name}\n" for name in run))
                pch = self.folder / f"run-{number}.pch"
                kept = self.precompile(flags, source, pch, parent_pch)
                if parent_pch and (kept is None or (self.keeps[parent] and not kept)):
                    # The compiler can crash building or loading a run on a parent when it builds the
                    # run fine alone; alone it costs more to build but spares its headers compiling alone.
                    kept = self.precompile(flags, source, pch, None)
                self.built[node] = None if kept is None else pch
                self.keeps[node] = bool(kept)
            return self.built[node]

    @staticmethod
    def precompile(flags, source, pch, parent_pch):
        """Whether the run, once built, defines KEPT_MACROS; None when it does not build or load."""
        chained = ["-include-pch", str(parent_pch)] if parent_pch else []
        command = [*flags, *chained, *PCH_FLAGS, "-x", "c++-header", str(source), "-o", str(pch)]
        if subprocess.run(command, capture_output=True).returncode != 0:
            return None
        lost = b"macros lost"
        probe = b"#if " + b" || ".join(b"!defined(%s)" % name.encode() for name in KEPT_MACROS) + b"\n#error " + lost + b"\n#endif\n"
        loaded = subprocess.run([*flags, "-include-pch", str(pch), "-fsyntax-only", "-x", "c++", "-"], input=probe,
                                capture_output=True)
        if loaded.returncode == 0:
            return True
        return False if loaded.stderr.count(b"error:") == 1 and b"error: " + lost in loaded.stderr else None

    def done(self, header):
        self.release(self.node_of.get(header))

    def release(self, node):
        if node is None:
            return
        with self.lock:
            self.users[node] -= 1
            unused = self.users[node] == 0
        if unused:
            Path(self.folder / f"run-{self.number[node]}.pch").unlink(missing_ok=True)
            self.release(self.parent[node])

    def count(self):
        return sum(pch is not None for pch in self.built.values())

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class Checker:
    def __init__(self, root, build, cache):
        self.root = root
        self.places = Places(root, build)
        self.cache = cache
        self.compilers = {}
        self.lock = threading.Lock()

    def compiler_identity(self, compiler):
        with self.lock:
            if compiler not in self.compilers:
                version = subprocess.run([compiler, "--version"], capture_output=True, text=True).stdout
                # A compiler installed anew under the same version text is another compiler.
                program = Path(shutil.which(compiler) or compiler).resolve().stat()
                self.compilers[compiler] = digest(compiler, version, program.st_size, program.st_mtime_ns)
            return self.compilers[compiler]

    def run(self, arguments, header, *mode):
        # Included from a file of its own rather than compiled as the main file, where `#pragma once`
        # would not stop an include cycle from reading it twice.
        return subprocess.run([*arguments, *mode, "-x", "c++", "-"], input=f'#include "{header}"\n'.encode(),
                              capture_output=True)

    def look_up(self, header, arguments):
        """(whether the cache knows that the header compiled, what remembers it once it has)."""
        if self.cache is None:
            return False, None
        flags = digest(self.compiler_identity(arguments[0]), *map(self.places.portable, arguments))
        relative = self.places.portable(str(header))
        own_text = self.cache.file_hash(str(header))
        known_key = digest("known", flags, relative, own_text)
        known = self.cache.read("known", known_key)
        if known is not None and self.read_as_before(known):
            return True, None
        tokens_key = digest("tokens", flags, relative)
        tokens = self.cache.read("tokens", tokens_key)
        if tokens is not None and self.read_as_before(tokens, tokens=True):
            # Only comment lines changed since it compiled.
            self.remember(known_key, tokens.split("\n")[1:])
            return True, None
        if known is None:
            # Its text never compiled, so its preprocessed text is new but for a change of comments
            # or of what it leaves out: it is compiled without preprocessing it first, and what it
            # read is taken from the compile.
            return False, (known_key, tokens_key, None, None)

        preprocessed = self.run(arguments, header, "-E")
        if preprocessed.returncode != 0:
            return False, None
        compiled_key = digest("compiled", flags, self.places.portable_bytes(preprocessed.stdout))
        names = self.names_read(preprocessed.stdout)
        if self.cache.read("compiled", compiled_key) is not None:
            self.remember(known_key, names, tokens_key)
            return True, None
        return False, (known_key, tokens_key, compiled_key, names)

    def compile(self, header, arguments, pch, remembered, runs_folder):
        """(passed, errors); a header that compiled is remembered."""
        depfile = None
        if remembered is not None and remembered[3] is None:
            handle, depfile = tempfile.mkstemp(suffix=".d", dir=runs_folder)
            os.close(handle)
        try:
            listing = ["-MD", "-MF", depfile] if depfile else []
            result = self.run(arguments, header, *(["-include-pch", str(pch)] if pch else []), *listing,
                              "-fsyntax-only")
            if result.returncode != 0 and pch:
                # Its errors as it gives them alone; a fault of the precompiled run never counts against it.
                result = self.run(arguments, header, *listing, "-fsyntax-only")
            if result.returncode != 0:
                return False, result.stderr.decode(errors="replace")
            if remembered is not None:
                known_key, tokens_key, compiled_key, names = remembered
                if compiled_key is not None:
                    self.cache.write("compiled", compiled_key, "compiled\n")
                else:
                    names = self.names_listed(Path(depfile).read_text(encoding="utf-8", errors="surrogateescape"),
                                              runs_folder)
                self.remember(known_key, names, tokens_key)
            return True, ""
        finally:
            if depfile:
                Path(depfile).unlink(missing_ok=True)

    def files_hash(self, names, tokens=False):
        """One hash of the contents of `names` (portable), none when one of them is gone."""
        hashes = [self.cache.file_hash(self.places.local(name), tokens) for name in names]
        return None if None in hashes else digest(*names, *hashes)

    def read_as_before(self, entry, tokens=False):
        names = entry.split("\n")
        return self.files_hash(names[1:], tokens) == names[0]

    def names_read(self, preprocessed):
        return sorted({self.places.portable(os.path.normpath(name.decode(errors="surrogateescape")))
                       for name in LINE_MARKER.findall(preprocessed)})

    def names_listed(self, depfile, runs_folder):
        """The files a compile read, as its dependency list names them (the precompiled runs it was
        compiled after list what they read), named as names_read names them."""
        words = re.split(r"(?<!\\)\s+", depfile.replace("\\\n", " ").strip())
        files = (word.replace("\\ ", " ").replace("$$", "$") for word in words[1:])
        inside_runs = str(runs_folder) + os.sep
        return sorted({self.places.portable(os.path.normpath(name)) for name in files
                       if name and not os.path.normpath(name).startswith(inside_runs)})

    def remember(self, known_key, names, tokens_key=None):
        hashed = self.files_hash(names)
        if hashed is None:  # a file it read is gone already: nothing to key on
            return
        self.cache.write("known", known_key, "\n".join([hashed, *names]))
        without_comments = None if tokens_key is None else self.files_hash(names, tokens=True)
        if without_comments is not None:
            self.cache.write("tokens", tokens_key, "\n".join([without_comments, *names]))


def compile_after_run(checker, precompiled, header, arguments, remembered):
    try:
        return checker.compile(header, arguments, precompiled.pch_for(header), remembered, precompiled.folder)
    finally:
        precompiled.done(header)


class Progress:
    """Counts the headers looked up and done, and prints how far the check is now and then."""

    def __init__(self, total):
        self.total = total
        self.looked_up = self.done = self.known = 0
        self.failed = []
        self.started = self.last_report = time.monotonic()

    def add_looked_up(self, known):
        self.looked_up += 1
        self.known += known
        self.done += known
        self.report()

    def add_compiled(self, failed):
        self.done += 1
        if failed is not None:
            self.failed.append(failed)
        self.report()

    def report(self):
        now = time.monotonic()
        if now - self.last_report >= PROGRESS_SECONDS:
            self.last_report = now
            print(f"  {self.done}/{self.total} headers, {self.looked_up} looked up in the cache, {self.known} known "
                  f"from it, {len(self.failed)} failed, {now - self.started:.0f} s", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compile-commands", required=True)
    parser.add_argument("--root", type=Path, default=ROOT)
    parser.add_argument("--jobs", type=int, default=default_jobs(),
                        help="compilers at once (default: $JOBS, else the processors this may use)")
    parser.add_argument("--shard", default="1/1",
                        help="I/N: the Ith of N parts, each holding whole groups of headers that begin alike")
    parser.add_argument("--cache", type=Path, help="the cache folder (default: beside the compiler cache's)")
    parser.add_argument("--no-cache", action="store_true", help="compile every header")
    parser.add_argument("headers", nargs="*")
    args = parser.parse_args()
    root = args.root.resolve()
    shard, shards = (int(part) for part in args.shard.split("/"))
    if not 1 <= shard <= shards:
        parser.error(f"--shard {args.shard}: I must be between 1 and N")

    compile_commands = Path(args.compile_commands).resolve()
    flags = source_flags(compile_commands)
    by_folder = {}
    for source in sorted(flags, key=lambda path: (path.stem.endswith("_test"), str(path))):
        by_folder.setdefault(source.parent, flags[source])
    if args.headers:
        headers = [Path(name).resolve() for name in args.headers]
    else:
        listed = subprocess.run(["git", "ls-files", "-z", "*.h"], cwd=root, check=True, capture_output=True)
        headers = [root / name for name in sorted(listed.stdout.decode().split("\0")) if name]
    jobs = [(header, flags_for(header, flags, by_folder)) for header in headers]
    bundles = Bundles(jobs, root)
    shard_of = shard_of_each(jobs, root, shards, bundles)
    jobs = [(header, arguments) for header, arguments in jobs if shard_of[header] == shard - 1]
    skipped = [header for header, arguments in jobs if arguments is None]
    jobs = [(header, arguments) for header, arguments in jobs if arguments is not None]
    cache = None if args.no_cache else Cache((args.cache or default_cache()).resolve())
    checker = Checker(root, compile_commands.parent, cache)
    where = f"cache {cache.folder}" if cache else "no cache"
    print(f"{len(jobs)} headers to compile alone with {args.jobs} jobs ({where})", flush=True)

    progress = Progress(len(jobs))
    to_compile = []
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(checker.look_up, header, arguments): (header, arguments) for header, arguments in jobs}
        for future in as_completed(futures):
            known, remembered = future.result()
            progress.add_looked_up(known)
            if not known:
                to_compile.append((*futures[future], remembered))

        precompiled = Precompiled([(header, arguments) for header, arguments, _ in to_compile], root,
                                  compile_commands.parent, bundles)
        try:
            futures = {}
            for header, arguments, remembered in sorted(to_compile, key=lambda job: precompiled.order(job[0])):
                futures[pool.submit(compile_after_run, checker, precompiled, header, arguments, remembered)] = header
            for future in as_completed(futures):
                passed, errors = future.result()
                progress.add_compiled(None if passed else (futures[future], errors))
        finally:
            precompiled.remove()
    failed = progress.failed
    known = progress.known
    for header, errors in sorted(failed):
        print(f"{header.relative_to(root)} does not compile on its own:\n{errors}")
    if cache:
        cache.prune()
    seconds = time.monotonic() - progress.started
    print(f"{len(jobs)} headers compiled alone in {seconds:.0f} s with {args.jobs} jobs, "
          f"{known} known from the cache, {len(failed)} failed, "
          f"{len(skipped)} skipped (no target builds their folder), include runs precompiled: {precompiled.count()}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
