#!/usr/bin/env python3
"""Checks that the layer check refuses upward includes and bad tables.

    python3 tools/check_layers_test.py
"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

TABLE = """
low:
middle: low Qt
high: middle
high/inner: low
"""


class CheckTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.table = check_layers.read_table(TABLE)

    def write(self, path, *includes):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("".join(f"#include {name}\n" for name in includes), encoding="utf-8")

    def complaints(self):
        return check_layers.check(self.root, self.table)

    def test_includes_that_point_down_pass(self):
        self.write("low/a.h")
        self.write("low/a.inc")
        self.write("middle/b.h", '"low/a.h"', "<QString>", "<vector>")
        self.write("high/c.cpp", '"high/c.h"', '"low/a.h"', "<QtCore/QObject>", '"a.inc"')
        self.write("high/a.inc")
        self.assertEqual(self.complaints(), [])

    def test_each_wrong_include_is_named_with_its_line(self):
        cases = [
            ("low/a.cpp", '"middle/b.h"', "low/a.cpp:1: low may not include middle (middle/b.h)"),
            ("low/a.cpp", "<QColor>", "low/a.cpp:1: low may not include Qt (Qt)"),
            ("middle/b.cpp", '"high/c.h"', "middle/b.cpp:1: middle may not include high (high/c.h)"),
            # A deeper row stands on its own: it does not inherit its parent folder's rights.
            ("high/inner/d.cpp", '"middle/b.h"',
             "high/inner/d.cpp:1: high/inner may not include middle (middle/b.h)"),
            # An include beside the file is read as that file.
            ("low/e.cpp", '"../middle/b.h"', "low/e.cpp:1: low may not include middle (middle/b.h)"),
        ]
        self.write("middle/b.h")
        self.write("high/c.h")
        for path, include, complaint in cases:
            with self.subTest(path=path, include=include):
                self.write(path, include)
                self.assertEqual(self.complaints(), [complaint])
                (self.root / path).unlink()

    def test_a_row_may_name_one_file(self):
        self.table = check_layers.read_table(TABLE + "top/main.cpp: high\n")
        self.write("high/c.h")
        self.write("top/main.cpp", '"high/c.h"')
        self.assertEqual(self.complaints(), [])
        self.write("top/other.cpp", '"high/c.h"')
        self.assertEqual(self.complaints(), ["top/other.cpp: its folder has no row in the layer table"])

    def test_a_file_outside_every_row_is_refused(self):
        self.write("elsewhere/x.cpp")
        self.assertEqual(self.complaints(), ["elsewhere/x.cpp: its folder has no row in the layer table"])

    def test_a_standing_upward_include_passes_until_it_is_gone(self):
        self.table = check_layers.read_table(TABLE + "low/a.cpp -> middle\n")
        self.write("middle/b.h")
        self.write("low/a.cpp", '"middle/b.h"')
        self.assertEqual(self.complaints(), [])
        self.write("low/a.cpp")
        self.assertEqual(self.complaints(), ["low/a.cpp no longer includes middle: take its row out of the layer table"])

    def test_build_and_hidden_folders_are_not_read(self):
        self.write("build/test/x.cpp", '"high/c.h"')
        self.write(".git/x.h", '"high/c.h"')
        self.assertEqual(self.complaints(), [])

    def test_bad_tables_are_refused(self):
        cases = [
            ("a: b\n", "names b, which has no row"),
            ("a: b\nb: a\n", "goes round"),
            ("just words\n", "line 1: expected"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaisesRegex(check_layers.TableError, message):
                    check_layers.reachable(check_layers.read_table(text).below)


if __name__ == "__main__":
    unittest.main()
