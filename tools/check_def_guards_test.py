#!/usr/bin/env python3
"""Checks that the .def guard check finds unguarded row macros and accepts the guard's forms.

    python3 tools/check_def_guards_test.py
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_def_guards  # noqa: E402

GUARD = '#if !defined(ROW)\n#error "t.def: define ROW before including it"\n#endif\n'


class GuardTest(unittest.TestCase):
    def problems(self, text):
        return check_def_guards.problems("t.def", text)

    def test_accepts_each_form_of_the_guard(self):
        cases = {
            "if !defined": "// Rows.\n" + GUARD + "ROW(a)\nROW(b)\n#undef ROW\n",
            "ifndef": '#ifndef ROW\n#error "t.def: define ROW"\n#endif\nROW(a)\n',
            "several macros in one if": '#if !defined(ROW) || !defined(END)\n#error "t.def"\n#endif\nROW(a)\nEND(a)\n',
            "only includes": '#include "a.def"\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                self.assertEqual(self.problems(text), [])

    def test_refuses_rows_without_their_guard(self):
        cases = {
            "no guard": ("ROW(a)\n", "ROW is called"),
            "guard without #error": ("#if !defined(ROW)\n#endif\nROW(a)\n", "ROW is called"),
            "one macro of two guarded": (GUARD + "ROW(a)\nEND(a)\n", "END is called"),
            "guard after the first row": ("ROW(a)\n" + GUARD + "ROW(b)\n", "after its first row"),
        }
        for name, (text, message) in cases.items():
            with self.subTest(name):
                found = self.problems(text)
                self.assertEqual(len(found), 1, found)
                self.assertIn(message, found[0])


if __name__ == "__main__":
    unittest.main()
