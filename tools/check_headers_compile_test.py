#!/usr/bin/env python3
"""Checks that the header check refuses a header that leans on an earlier include, from an empty cache
and from a warm one, and compiles again what a change reaches.

    python3 tools/check_headers_compile_test.py
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent / "check_headers_compile.py"
COMPILER = shutil.which("clang++-16") or shutil.which("c++")

# A folder of a small project: `names.h` compiles alone; `leaning.h` uses std::string and
# std::vector while including only <vector>, as a unity batch lets it when an earlier file included
# <string>; `counted.h` compiles only while `limits.h`, which it includes, defines kLimit; `listed.h`
# begins with <vector> as `leaning.h` does, and `sorted.h` with `listed.h`, so with <vector> too: the
# three are compiled after that run precompiled; `sorted.h` uses std::string without including it, and
# `mapped.h`, which begins with <vector> too, std::map: the two that fail with `leaning.h` still share
# that run once `listed.h` is known; `bounded.h` and `capped.h` begin with `limits.h` as `counted.h`
# does, so the three are compiled after that run precompiled; `chosen.h`, `picked.h` and `choices.h`
# begin with `limits.h` and then `choosing.h`, whose <map> is left out, and `choices.h` uses std::map:
# the three are compiled after the run of `limits.h`, <vector> and `choosing.h`; `ring_a.h` and
# `ring_b.h` include each other, and `ring_b.h` needs what `ring_a.h` declares after its include, so
# `ring_a.h` and the three `ringed_*.h` that begin with it fail, while `ring_b.h` compiles.
FILES = {
    "lib/limits.h": "#pragma once\ninline constexpr int kLimit = 3;\n",
    "lib/names.h": "#pragma once\n#include <string>\ninline std::string name() { return \"x\"; }\n",
    "lib/counted.h": '#pragma once\n#include "lib/limits.h"\ninline int counted() { return kLimit; }\n',
    "lib/leaning.h": "#pragma once\n#include <vector>\ninline std::vector<std::string> names() { return {}; }\n",
    "lib/listed.h": "#pragma once\n// Listed.\n#include <vector>\n\ninline std::vector<int> listed() { return {}; }\n",
    "lib/sorted.h": '#pragma once\n#include "lib/listed.h"\n\ninline std::string sorted() { return {}; }\n',
    "lib/mapped.h": "#pragma once\n#include <vector>\ninline std::map<int, std::vector<int>> mapped() { return {}; }\n",
    "lib/bounded.h": '#pragma once\n#include "lib/limits.h"\ninline int bounded(int n) { return n < kLimit ? n : kLimit; }\n',
    "lib/capped.h": '#pragma once\n#include "lib/limits.h"\n#include <vector>\ninline std::vector<int> capped() { return std::vector<int>(kLimit); }\n',
    "lib/choosing.h": "#pragma once\n#include <vector>\n#if 0\n#include <map>\n#endif\n",
    "lib/chosen.h": '#pragma once\n#include "lib/limits.h"\n#include "lib/choosing.h"\ninline std::vector<int> chosen() { return std::vector<int>(kLimit); }\n',
    "lib/picked.h": '#pragma once\n#include "lib/limits.h"\n#include "lib/choosing.h"\ninline int picked() { return kLimit; }\n',
    "lib/choices.h": '#pragma once\n#include "lib/limits.h"\n#include "lib/choosing.h"\ninline std::map<int, int> choices() { return {}; }\n',
    "lib/ring_a.h": '#pragma once\n#include "lib/ring_b.h"\ninline constexpr int kA = 1;\n',
    "lib/ring_b.h": '#pragma once\n#include "lib/ring_a.h"\ninline constexpr int kB = kA + 1;\n',
    **{f"lib/ringed_{n}.h": f'#pragma once\n#include "lib/ring_a.h"\ninline int ringed{n}() {{ return kB; }}\n' for n in range(3)},
    "lib/lib.cpp": '#include "lib/names.h"\n',
    # Three headers that read <vector> and <string>, so that both are precompiled as a bundle.
    **{f"lib/texts_{n}.h": f"#pragma once\n#include <vector>\n#include <string>\ninline std::vector<std::string> texts{n}();\n"
       for n in range(3)},
    # Each uses std::string, and reads no <string> before its code: one includes a header that
    # includes it only inside a block that is left out, one includes it after its own code.
    "lib/hiding.h": "#pragma once\n#include <vector>\n#if 0\n#include <string>\n#endif\n",
    "lib/hidden.h": '#pragma once\n#include "lib/hiding.h"\ninline std::string hidden();\n',
    "lib/late.h": "#pragma once\n#include <vector>\ninline std::string late();\n#include <string>\n",
    # <deque> read after a macro that breaks it: `renamed.h` fails alone like `renaming.h`.
    **{f"lib/queued_{n}.h": f"#pragma once\n#include <deque>\ninline std::deque<int> queued{n}();\n" for n in range(3)},
    "lib/renaming.h": "#pragma once\n#define deque 1\n#include <deque>\n",
    "lib/renamed.h": '#pragma once\n#include "lib/renaming.h"\n',
    # An external header without a guard that declares more when read a second time, as <cassert>
    # defines assert anew: `twice.h` uses what only a second reading declares.
    "external/counted_twice.h": "#ifdef COUNTED_ONCE\nstruct Second {};\n#else\n#define COUNTED_ONCE\nstruct First {};\n#endif\n",
    **{f"lib/once_{n}.h": f"#pragma once\n#include <counted_twice.h>\ninline First once{n}();\n" for n in range(3)},
    "lib/twice.h": "#pragma once\n#include <counted_twice.h>\ninline Second twice();\n",
}


@unittest.skipUnless(COMPILER, "no C++ compiler")
class HeaderCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.cache = self.folder / "cache"
        self.root = self.checkout("one")

    def checkout(self, name):
        root = self.folder / name
        for path, text in FILES.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        build = root / "build"
        build.mkdir()
        command = [COMPILER, f"-I{root}", "-isystem", str(root / "external"), "-std=c++20", "-Wall", "-Werror", "-c", str(root / "lib/lib.cpp")]
        (build / "compile_commands.json").write_text(
            json.dumps([{"directory": str(build), "file": str(root / "lib/lib.cpp"), "arguments": command}]))
        return root

    def check(self, root, *headers):
        """(exit code, output) of a run over `headers` of `root`."""
        result = subprocess.run(
            [sys.executable, str(SCRIPT), "--compile-commands", str(root / "build/compile_commands.json"),
             "--root", str(root), "--cache", str(self.cache), "--jobs", "2",
             *(str(root / "lib" / header) for header in headers)],
            capture_output=True, text=True, cwd=root)
        return result.returncode, result.stdout

    def assertRun(self, root, headers, failing, known, precompiled=0):
        code, output = self.check(root, *headers)
        self.assertEqual(code, 1 if failing else 0, output)
        for header in headers:
            refused = f"lib/{header} does not compile on its own" in output
            self.assertEqual(refused, header in failing, f"{header}: {output}")
        self.assertIn(f"{known} known from the cache, {len(failing)} failed", output)
        self.assertIn(f"include runs precompiled: {precompiled}", output)

    def test_a_header_leaning_on_an_earlier_include_fails_cold_and_warm(self):
        headers = ["names.h", "counted.h", "leaning.h"]
        for run in ("cold", "warm", "warm again"):
            with self.subTest(run):
                # The headers that compiled are known once they have; the one that failed never is.
                self.assertRun(self.root, headers, failing={"leaning.h"}, known=0 if run == "cold" else 2)

    def test_a_header_leaning_on_an_earlier_include_fails_after_its_precompiled_run(self):
        headers = ["names.h", "leaning.h", "listed.h", "sorted.h", "mapped.h"]
        failing = {"leaning.h", "sorted.h", "mapped.h"}
        self.assertRun(self.root, headers, failing, known=0, precompiled=1)
        self.assertRun(self.root, headers, failing, known=2, precompiled=1)
        # A change to listed.h compiles it again after the run it shares with the three that fail.
        (self.root / "lib/listed.h").write_text(FILES["lib/listed.h"] + "inline int more() { return 1; }\n")
        self.assertRun(self.root, headers, failing, known=1, precompiled=1)

    def test_a_run_holds_only_what_the_headers_read_first_through_their_includes(self):
        # (case, headers, failing, runs precompiled)
        cases = [
            ("the leading includes of a later include, up to its first other line",
             ["chosen.h", "picked.h", "choices.h"], {"choices.h"}, 1),
            ("headers that include each other", ["ring_a.h", "ring_b.h", "ringed_0.h", "ringed_1.h", "ringed_2.h"],
             {"ring_a.h", "ringed_0.h", "ringed_1.h", "ringed_2.h"}, 0),
        ]
        for name, headers, failing, precompiled in cases:
            with self.subTest(name):
                self.assertRun(self.root, headers, failing, known=0, precompiled=precompiled)
                # Warm, only the headers that fail are left, too few to share a run.
                self.assertRun(self.root, headers, failing, known=len(headers) - len(failing))

    def test_a_bundle_holds_only_what_each_header_reads_anyway_before_its_code(self):
        # (case, headers, failing, runs and bundles precompiled)
        cases = [
            ("a header that reads only part of a bundle", ["texts_0.h", "texts_1.h", "texts_2.h", "leaning.h"],
             {"leaning.h"}, 2),
            ("an include inside a conditional block", ["texts_0.h", "texts_1.h", "texts_2.h", "hidden.h"],
             {"hidden.h"}, 2),
            ("an include after the header's own code", ["texts_0.h", "texts_1.h", "texts_2.h", "late.h"], {"late.h"}, 2),
            ("an external header read after a macro of a checkout header",
             ["queued_0.h", "queued_1.h", "queued_2.h", "renaming.h", "renamed.h"], {"renaming.h", "renamed.h"}, 1),
            ("an external header without a guard", ["once_0.h", "once_1.h", "once_2.h", "twice.h"], {"twice.h"}, 0),
        ]
        for number, (name, headers, failing, precompiled) in enumerate(cases):
            with self.subTest(name):
                self.cache = self.folder / f"cache-{number}"
                self.assertRun(self.root, headers, failing, known=0, precompiled=precompiled)
                self.assertRun(self.root, headers, failing, known=len(headers) - len(failing))

    def test_a_change_compiles_again_the_headers_it_reaches(self):
        self.assertRun(self.root, ["names.h", "counted.h"], failing=set(), known=0)
        limits = self.root / "lib/limits.h"
        # An include that the header no longer gets through another.
        cases = [
            ("an included header breaks it", "#pragma once\n", {"counted.h"}, 1),
            ("the include mended", FILES["lib/limits.h"], set(), 2),
            # Known by its preprocessed text, which did not change.
            ("an included header changes, not what it gives", FILES["lib/limits.h"] + "// kLimit\n", set(), 2),
            ("the header itself breaks", None, {"names.h"}, 1),
        ]
        for name, limits_text, failing, known in cases:
            with self.subTest(name):
                if limits_text is not None:
                    limits.write_text(limits_text)
                else:
                    (self.root / "lib/names.h").write_text("#pragma once\ninline std::string name();\n")
                self.assertRun(self.root, ["names.h", "counted.h"], failing, known)

    def test_a_change_inside_a_precompiled_run_compiles_again_the_headers_after_it(self):
        headers = ["counted.h", "bounded.h", "capped.h"]
        self.assertRun(self.root, headers, failing=set(), known=0, precompiled=1)
        (self.root / "lib/limits.h").write_text("#pragma once\n")
        self.assertRun(self.root, headers, failing=set(headers), known=0, precompiled=1)

    def test_only_a_change_of_comment_lines_leaves_a_header_known(self):
        limit = "inline constexpr int kLimit = 3;\n"
        # (case, the included header's text, its text changed, whether the change takes kLimit away)
        cases = [
            ("a comment line reworded", f"// The limit.\n{limit}", f"// How many.\n{limit}", False),
            ("a comment line that a line splice continues", f"// The limit.\n{limit}", f"// The limit. \\\n{limit}", True),
            ("a comment line that closes a block comment", f"/*\n// */ {limit}", f"/*\n// {limit.strip()} */\n", True),
            ("comment lines inside a raw string", f'auto kText = R"(\n// )";\n{limit}// x\n',
             f'auto kText = R"(\n// x\n{limit}// )";\n', True),
        ]
        limits = self.root / "lib/limits.h"
        for number, (name, before, after, breaks) in enumerate(cases):
            with self.subTest(name):
                self.cache = self.folder / f"cache-{number}"
                limits.write_text(f"#pragma once\n{before}")
                self.assertRun(self.root, ["counted.h"], failing=set(), known=0)
                limits.write_text(f"#pragma once\n{after}")
                self.assertRun(self.root, ["counted.h"], failing={"counted.h"} if breaks else set(), known=0 if breaks else 1)

    def test_a_second_checkout_takes_what_the_first_compiled(self):
        self.assertRun(self.root, ["names.h", "counted.h", "leaning.h"], failing={"leaning.h"}, known=0)
        other = self.checkout("two")
        self.assertRun(other, ["names.h", "counted.h", "leaning.h"], failing={"leaning.h"}, known=2)

    @unittest.skipUnless(COMPILER and "clang" in Path(COMPILER).name, "clang's precompiled headers")
    def test_what_the_build_puts_before_a_source_is_left_out(self):
        # The build's precompiled header and forced include give <string>, which `leaning.h` does not
        # include; the header is built with the sanitizers the check leaves out, so loaded it would fail
        # every header.
        forced = self.root / "lib/forced.h"
        forced.write_text("#pragma once\n#include <string>\n")
        pch = self.root / "build/forced.h.pch"
        subprocess.run([COMPILER, f"-I{self.root}", "-std=c++20", "-fsanitize=address", "-x", "c++-header",
                        str(forced), "-o", str(pch)], check=True)
        # (case, the arguments before the source)
        cases = [
            ("a precompiled header behind -Xclang", ["-Winvalid-pch", "-Xclang", "-include-pch", "-Xclang", str(pch)]),
            ("a precompiled header", ["-include-pch", str(pch)]),
            ("a forced include", ["-include", str(forced)]),
            ("a forced include behind -Xclang", ["-Xclang", "-include", "-Xclang", str(forced)]),
        ]
        commands = self.root / "build/compile_commands.json"
        entries = json.loads(commands.read_text())
        source_at = entries[0]["arguments"].index("-c")
        for number, (name, before_source) in enumerate(cases):
            with self.subTest(name):
                self.cache = self.folder / f"cache-{number}"
                arguments = list(entries[0]["arguments"])
                arguments[source_at:source_at] = ["-fsanitize=address", *before_source]
                commands.write_text(json.dumps([{**entries[0], "arguments": arguments}]))
                for known in (0, 1):
                    self.assertRun(self.root, ["names.h", "leaning.h"], failing={"leaning.h"}, known=known)

    def test_other_flags_compile_again(self):
        self.assertRun(self.root, ["names.h"], failing=set(), known=0)
        commands = self.root / "build/compile_commands.json"
        entries = json.loads(commands.read_text())
        entries[0]["arguments"].insert(1, "-DSTRICT=1")
        commands.write_text(json.dumps(entries))
        self.assertRun(self.root, ["names.h"], failing=set(), known=0)


if __name__ == "__main__":
    os.environ.pop("JOBS", None)
    unittest.main()
