#!/usr/bin/env python3
"""Checks that the switch check counts the defaults of switches over enumerations only.

    python3 tools/check_switch_defaults_test.py
"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_switch_defaults  # noqa: E402

OVER_A_KIND = """
int f(UVLType kind) {
  switch (kind.value()) {
  case UVLType::spell:
    return 1;
  default:
    return 0;
  }
}
"""

OVER_A_NUMBER = """
int f(int index) {
  switch (index) {
  case 0:
    return 1;
  default: // the rest
    return 0;
  }
}
"""

NESTED = """
int f(Kind kind, int index) {
  switch (kind) {
  case Kind::a:
    switch (index) {
    case 1:
      return 1;
    default:
      return 2;
    }
  case Kind::b:
    return 3;
  }
  return 0;
}
"""

IN_COMMENTS_AND_TEXTS = """
// default: is not written here
const char* text = "default:";
char colon = ':';
"""


class CountTest(unittest.TestCase):
    def test_a_switch_over_an_enumeration_counts_its_default(self):
        self.assertEqual(check_switch_defaults.count_defaults(OVER_A_KIND), 1)

    def test_a_switch_over_a_number_keeps_its_default(self):
        self.assertEqual(check_switch_defaults.count_defaults(OVER_A_NUMBER), 0)

    def test_the_default_of_an_inner_switch_belongs_to_it(self):
        self.assertEqual(check_switch_defaults.count_defaults(NESTED), 0)
        self.assertEqual(check_switch_defaults.count_defaults(NESTED.replace("case 1:", "case Kind::a:")), 1)

    def test_comments_and_texts_are_no_labels(self):
        self.assertEqual(check_switch_defaults.count_defaults(IN_COMMENTS_AND_TEXTS), 0)


class ProblemsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        (self.root / "app").mkdir()
        (self.root / "app" / "kinds.cpp").write_text(OVER_A_KIND)

    def test_a_new_default_fails(self):
        problems = check_switch_defaults.problems(self.root, {})
        self.assertEqual(len(problems), 1)
        self.assertIn("app/kinds.cpp", problems[0])

    def test_a_standing_default_passes(self):
        self.assertEqual(check_switch_defaults.problems(self.root, {"app/kinds.cpp": 1}), [])

    def test_a_row_above_what_is_left_fails(self):
        problems = check_switch_defaults.problems(self.root, {"app/kinds.cpp": 2})
        self.assertEqual(len(problems), 1)
        self.assertIn("lower its row", problems[0])

    def test_a_malformed_row_is_refused(self):
        with self.assertRaises(ValueError):
            check_switch_defaults.read_table("app/kinds.cpp many")


if __name__ == "__main__":
    unittest.main()
