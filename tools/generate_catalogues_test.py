#!/usr/bin/env python3
"""Checks that the catalogue generator refuses bad data and that the committed tables are current.

    python3 tools/generate_catalogues_test.py
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import generate_catalogues as generator  # noqa: E402


def sample(count=3):
    return generator.Catalogue("DnDSample", "sample", "dnd_sample", count,
                               [("rawValue", generator.RawValue(), True),
                                ("level", generator.Level(), True),
                                ("fixedProper", generator.FixedName(), False)],
                               members={"level"})


class ReaderTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.saved = generator.DATA
        generator.DATA = Path(self.folder.name)
        self.addCleanup(setattr, generator, "DATA", self.saved)

    def read(self, text, count=3):
        (generator.DATA / "dnd_sample.txt").write_text(text, encoding="utf-8")
        catalogue = sample(count)
        generator.read(catalogue)
        return catalogue

    def refuses(self, text, message, count=3):
        with self.assertRaisesRegex(generator.CatalogueError, message):
            self.read(text, count)

    def test_reads_rows_and_renders_tables(self):
        catalogue = self.read("# comment\nrage | 1\ndelete | - | Remove It\ntwoWeapons | 20\n")
        self.assertEqual(generator.render_cases(catalogue).splitlines()[2:], ["rage,", "delete_,", "twoWeapons,"])
        self.assertEqual(generator.render_rows(catalogue).splitlines()[2:],
                         ['{"rage", 1, ""},', '{"delete", -1, "Remove It"},', '{"twoWeapons", 20, ""},'])

    def test_refuses_bad_data(self):
        cases = [
            ("rage | 1\nfury | 2\n", r"2 cases, expected 3"),
            ("rage | 1\nfury | 2\nrage | 3\n", r":3: duplicate raw value 'rage'"),
            ("rage | 1\nfury | 2\nRAGE | 3\n", r":3: raw value 'RAGE'"),
            ("rage | 1\nfury | 2\nfury2 | 3 | A | B\n", r":3: 4 fields"),
            ("rage | 1\nfury | 2\ncalm\n", r":3: 1 fields"),
            ("rage | 1\nfury | 21\ncalm | 3\n", r":2: level '21'"),
            ("rage | 1\nfury | 2\ncalm |  3\n", r":3: level ' 3'"),
            ("rage | 1\n\nfury | 2\ncalm | 3\n", r":2: empty line"),
            ("rage | 1\nfury | 2 | Rage\ncalm | 3\n", r"duplicate display name 'rage'"),
            ("rage | 1\nlevel | 2\ncalm | 3\n", r"clashes with a member"),
            ("rage | 1\nfury | 2\ncalm | 3", r"no line break"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                self.refuses(text, message)

    def test_refuses_a_missing_file(self):
        with self.assertRaisesRegex(generator.CatalogueError, "data file missing"):
            generator.read(sample())


class CommittedTablesTest(unittest.TestCase):
    def test_committed_tables_match_the_data(self):
        script = Path(__file__).resolve().parent / "generate_catalogues.py"
        result = subprocess.run([sys.executable, str(script), "--check"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
