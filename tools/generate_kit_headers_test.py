#!/usr/bin/env python3
"""Checks how the kit header generator reads a library's kit build and what its copies keep.

    python3 tools/generate_kit_headers_test.py
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import generate_kit_headers as generator  # noqa: E402

PAGES = """velmora_add_kit(VLOPages NAMESPACE vlo)
# velmora_add_loading_cover(VLOPages) is not built here
velmora_add_tiles(VLOPages)
velmora_add_number_pad(VLOPages
                       DELEGATE strong)
"""


class BuildTest(unittest.TestCase):
    def test_calls_give_namespace_parts_and_options(self):
        cases = [
            (PAGES, "vlo", ["", "tiles", "number_pad"], {"VELMORA_TILES_COUNTED_ICONS": None,
                                                         "VELMORA_NUMBER_PAD_STRONG_DELEGATE": "1"}),
            ("velmora_add_kit(Lib NAMESPACE lib)\nvelmora_add_tiles(Lib COUNTED_ICONS)\n"
             "velmora_add_number_pad(Lib DELEGATE weak)\n", "lib", ["", "tiles", "number_pad"],
             {"VELMORA_TILES_COUNTED_ICONS": "1", "VELMORA_NUMBER_PAD_STRONG_DELEGATE": "0"}),
            ("velmora_add_kit(Lib NAMESPACE lib)\nvelmora_add_loading_cover(Lib)\n", "lib", ["", "loading"],
             {"VELMORA_TILES_COUNTED_ICONS": None, "VELMORA_NUMBER_PAD_STRONG_DELEGATE": "0"}),
        ]
        for text, namespace, parts, options in cases:
            with self.subTest(text=text):
                library = generator.read_library("lib", text)
                self.assertEqual((library.namespace, library.parts, library.options), (namespace, parts, options))

    def test_a_folder_without_a_kit_has_no_build(self):
        self.assertIsNone(generator.read_library("app", "add_library(velmora_app STATIC main.cpp)\n"))

    def test_refusals(self):
        for text, message in [("velmora_add_kit(Lib)", "expected one"),
                              ("velmora_add_kit(Lib NAMESPACE a)\nvelmora_add_kit(Lib NAMESPACE b)", "expected one"),
                              ("velmora_add_kit(Lib NAMESPACE lib)\nvelmora_add_tiles(Other)", "another target")]:
            with self.subTest(text=text), self.assertRaisesRegex(generator.KitBuildError, message):
                generator.read_library("lib", text)


class OptionBlockTest(unittest.TestCase):
    OPTIONS = {"VELMORA_ON": "1", "VELMORA_OFF": "0", "VELMORA_UNSET": None}

    def test_option_blocks_keep_the_branch_taken_and_other_blocks_stay(self):
        cases = [
            (["#if VELMORA_ON", "a", "#else", "b", "#endif"], ["a"]),
            (["#if VELMORA_OFF", "a", "#else", "b", "#endif"], ["b"]),
            (["#ifdef VELMORA_OFF", "a", "#endif"], ["a"]),
            (["#ifdef VELMORA_UNSET", "a", "#endif", "c"], ["c"]),
            (["#ifndef VELMORA_UNSET", "a", "#endif"], ["a"]),
            (["#ifdef __GNUC__", "a", "#else", "b", "#endif"], ["#ifdef __GNUC__", "a", "#else", "b", "#endif"]),
            (["#if VELMORA_ON", "#ifdef X", "a", "#else", "b", "#endif", "#else", "#ifdef Y", "c", "#endif", "#endif"],
             ["#ifdef X", "a", "#else", "b", "#endif"]),
            (["#ifdef X", "#if VELMORA_OFF", "a", "#else", "b", "#endif", "#endif"], ["#ifdef X", "b", "#endif"]),
        ]
        for lines, kept in cases:
            with self.subTest(lines=lines):
                self.assertEqual(generator.resolve_options(lines, self.OPTIONS, "test"), kept)

    def test_refusals(self):
        for lines, message in [(["#if VELMORA_ON && X", "#endif"], "mixes"),
                               (["#if VELMORA_ON", "#elif X", "#endif"], "#elif"),
                               (["#ifdef X", "#elif VELMORA_ON", "#endif"], "#elif"),
                               (["#if VELMORA_ON", "a"], "not closed")]:
            with self.subTest(lines=lines), self.assertRaisesRegex(generator.KitBuildError, message):
                generator.resolve_options(lines, self.OPTIONS, "test")


class CopyTest(unittest.TestCase):
    def setUp(self):
        self.library = generator.read_library("pages", PAGES)

    def test_copy_names_the_library_and_its_own_headers(self):
        text = ('#pragma once\n\n#include "kit/quorin_views.h"\n#include "platform/ui/view.h"\n\n'
                "namespace VELMORA_KIT_NAMESPACE {\n// a kit/ path in a comment stays\n"
                "class QuorinView;\n} // namespace VELMORA_KIT_NAMESPACE\n")
        copy = generator.copy_of("kit/quorin_views_user.h", text, self.library)
        self.assertIn("from kit/quorin_views_user.h for VLOPages", copy)
        self.assertIn('#include "pages/kit/quorin_views.h"\n#include "platform/ui/view.h"\n', copy)
        self.assertIn("namespace vlo {\n// a kit/ path in a comment stays\n", copy)
        self.assertIn("} // namespace vlo\n", copy)

    def test_a_macro_left_in_the_copy_is_refused(self):
        with self.assertRaisesRegex(generator.KitBuildError, "VELMORA_BUNDLE_IDENTIFIER is left"):
            generator.copy_of("kit/x.h", "auto id = VELMORA_BUNDLE_IDENTIFIER;\n", self.library)


if __name__ == "__main__":
    unittest.main()
