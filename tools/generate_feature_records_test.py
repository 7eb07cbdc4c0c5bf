#!/usr/bin/env python3
"""Checks how the feature text generator turns the open data into texts and what it refuses.

    python3 tools/generate_feature_records_test.py
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import generate_feature_records as generator  # noqa: E402


class TextTest(unittest.TestCase):
    def test_paragraphs_lists_and_tables_become_plain_lines(self):
        text = generator.as_text(["***Luck.*** Intro:", "- first", "| d8 | Creature |", "|---|---|",
                                  "| 1 | Weasel |", "| 2 | Giant Rat |", "After."])
        self.assertEqual(text, "Luck. Intro:\r\n\r\n• first\r\n\r\nd8: Creature\r\n1: Weasel\r\n"
                               "2: Giant Rat\r\n\r\nAfter.")

    def test_table_row_with_several_cells(self):
        self.assertEqual(generator.table_row_as_line("| Hill giant | 21 | Uncommon |"), "Hill giant: 21, Uncommon")
        self.assertEqual(generator.table_row_as_line("| Alone |"), "Alone")


class SourceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sources = generator.Sources()

    def test_items_drop_their_type_line_and_select_paragraphs(self):
        whole = self.sources.paragraphs("item:luck-blade")
        self.assertEqual(len(whole), 3)
        self.assertFalse(whole[0].startswith("Weapon"))
        self.assertEqual(self.sources.paragraphs("item:luck-blade@3"), whole[2:])
        self.assertEqual(self.sources.paragraphs("item:luck-blade@2-3"), whole[1:])

    def test_own_words_split_into_paragraphs(self):
        self.assertEqual(self.sources.paragraphs("own:One. || Two."), ["One.", "Two."])

    def test_refusals(self):
        for part, message in [("feature:no-such-feature", "no feature"),
                              ("item:luck-blade@0", "outside"),
                              ("item:luck-blade@4", "outside"),
                              ("trait:darkvision@1", "outside"),
                              ("spellcasting:wizard:Nothing", "no spellcasting section"),
                              ("own:Two  || blanks", "stray blanks"),
                              ("own:", "empty paragraph"),
                              ("riddle:x", "unknown source")]:
            with self.subTest(part=part), self.assertRaisesRegex(generator.FeatureTextError, message):
                self.sources.paragraphs(part)

    def test_item_names(self):
        equipment = {"pipesOfTheSewers", "robeOfStars"}
        self.assertEqual(generator.item_case("robeOfStarsProperties", equipment), "robeOfStars")
        self.assertEqual(generator.item_case("pipesOfTheSewerProperties", equipment), "pipesOfTheSewers")
        with self.assertRaisesRegex(generator.FeatureTextError, "not named after an item"):
            generator.item_case("rage", equipment)
        with self.assertRaisesRegex(generator.FeatureTextError, "no item"):
            generator.item_case("wandOfWebProperties", equipment)


class CommittedTest(unittest.TestCase):
    def test_every_feature_has_a_row(self):
        rows = generator.build()
        self.assertEqual(len(rows), 358)
        self.assertEqual(sum(1 for _, text, _ in rows if text is None), 59)


if __name__ == "__main__":
    unittest.main()
