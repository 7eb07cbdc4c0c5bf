#!/usr/bin/env python3
"""Checks that the equipment generator reads its values strictly and builds descriptions as its
data files describe.

    python3 tools/generate_equipment_records_test.py
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import generate_equipment_records as generator  # noqa: E402

SRD = {"lamp": {"desc": ["Bright light.", "Burns for hours."]}, "bare": {"desc": []}}
PROPERS = {"backpack": "Backpack", "torch": "Torch"}


def describe(rule, entry=None, contents=()):
    return generator.description(rule, "sample", "Iron Pot", entry, SRD, list(contents), PROPERS)


class ValueTest(unittest.TestCase):
    def test_prices_name_a_coin_or_nothing(self):
        self.assertEqual(generator.price("5 gp", "here"), (5, "gold"))
        self.assertEqual(generator.price("4 cp", "here"), (4, "copper"))
        self.assertIsNone(generator.price("-", "here"))
        for bad in ("5gp", "5 gold", "gp", "1.5 sp"):
            with self.assertRaisesRegex(generator.EquipmentError, "malformed price"):
                generator.price(bad, "here")

    def test_rolls_take_dice_an_addition_and_a_known_type(self):
        self.assertEqual(generator.roll_row("2d4+2 hitpoints", "here"), "{2, 4, 2, true, DnDDamageTypes::hitpoints}")
        self.assertEqual(generator.roll_row("1d3 charges", "here"), "{1, 3, 0, false, DnDDamageTypes::charges}")
        with self.assertRaisesRegex(generator.EquipmentError, "malformed dice"):
            generator.roll_row("2d fire", "here")
        with self.assertRaisesRegex(generator.EquipmentError, "unknown damage type"):
            generator.roll_row("1d6 sonic", "here")

    def test_absent_numbers_are_minus_one(self):
        self.assertEqual(generator.cpp_number(None), "-1")
        self.assertEqual(generator.cpp_number(0), "0.0")
        self.assertEqual(generator.cpp_number(0.25), "0.25")


class DescriptionTest(unittest.TestCase):
    def test_rules(self):
        cases = [
            ("-", None, ""),
            ("srd", SRD["lamp"], "Bright light.\r\n\r\nBurns for hours."),
            ("srd:lamp", None, "Bright light.\r\n\r\nBurns for hours."),
            ("container:1 gallon liquid", None, "A Iron Pot has a container capacity of 1 gallon liquid"),
            ("text:Own words.", None, "Own words."),
            ("spaced:text:Own words.", None, " Own words."),
            ("text:First. + srd", SRD["lamp"], "First.\r\n\r\nBright light.\r\n\r\nBurns for hours."),
        ]
        for rule, entry, expected in cases:
            with self.subTest(rule=rule):
                self.assertEqual(describe(rule, entry), expected)

    def test_packs_list_their_contents(self):
        self.assertEqual(describe("pack", contents=[(1, "backpack"), (10, "torch")]),
                         "This pack holds 1 Backpack and 10 Torch.")

    def test_refusals(self):
        with self.assertRaisesRegex(generator.EquipmentError, "no text"):
            describe("srd", SRD["bare"])
        with self.assertRaisesRegex(generator.EquipmentError, "no text"):
            describe("srd", None)
        with self.assertRaisesRegex(generator.EquipmentError, "unknown description rule"):
            describe("prose:whatever")


class MagicDescriptionTest(unittest.TestCase):
    def test_the_first_line_goes_and_apostrophes_turn(self):
        srd = {"ring": {"desc": ["Ring, rare", "It's bright."]}}
        self.assertEqual(generator.magic_description("ring", "ring", None, False, srd), "It’s bright.")
        self.assertEqual(generator.magic_description("ring", "ring", None, True, srd),
                         "It’s bright." + generator.RARITY_NOTE)
        self.assertEqual(generator.magic_description("own", "-", "Mine.", False, srd), "Mine.")
        with self.assertRaisesRegex(generator.EquipmentError, "needs a text"):
            generator.magic_description("own", "-", None, False, srd)
        with self.assertRaisesRegex(generator.EquipmentError, "no open-data entry"):
            generator.magic_description("gone", "gone", None, False, srd)


class CommittedTablesTest(unittest.TestCase):
    def test_every_row_is_present(self):
        outputs = generator.render()
        self.assertEqual(outputs[generator.OUT / "dnd_equipment_record_armor.inc"].count("\n{"), 13)
        self.assertEqual(outputs[generator.OUT / "dnd_equipment_record_weapons.inc"].count("\n{"), 38)
        self.assertEqual(outputs[generator.OUT / "dnd_equipment_record_items.inc"].count("\n{"), 201)
        self.assertEqual(outputs[generator.OUT / "dnd_equipment_record_magic_items.inc"].count("\n{"), 257)


if __name__ == "__main__":
    unittest.main()
