#!/usr/bin/env python3
"""Checks that the owned-alert check finds alerts made or handed over by raw pointers.

    python3 tools/check_owned_alerts_test.py
"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_owned_alerts  # noqa: E402

HEADER = """
class View {};
class QuorinAlert : public View {};
class PickerAlert : public QuorinAlert {};
class SheetModal : public View {};
class NameSheet : public SheetModal, public Delegate {};
class Label : public View {};
"""


class CheckTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.write("lib/views.h", HEADER)

    def write(self, path, text):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")

    def complaints(self):
        return check_owned_alerts.check(self.root)

    def test_each_raw_hand_over_of_an_alert_is_refused(self):
        cases = [
            "static PickerAlert* make(int count);",
            "static NameSheet *make();",
            "auto* alert = new PickerAlert();",
            "show(new NameSheet(frame));",
            "PickerAlert::make(3).release()->show();",
            "std::make_unique<NameSheet>(frame).release()->show();",
            "auto& list = *QuorinAlert::choice(\"A\", \"B\").release();",
            "auto alert = std::make_unique<PickerAlert>();\n  alert->set(3);\n  alert.release()->show();",
            "auto sheet = NameSheet::make(\n      [](int) { run(); });\n  static_cast<void>(sheet.release());",
            "std::unique_ptr<QuorinAlert> held = build();\n  held.release();",
        ]
        for number, line in enumerate(cases):
            with self.subTest(line=line):
                self.write(f"app/f{number}.cpp", "void f() {\n  " + line + "\n}\n")
        self.assertEqual(len(self.complaints()), len(cases), self.complaints())

    def test_owned_alerts_other_views_tests_and_the_hand_over_pass(self):
        self.write("app/ok.cpp", """
static std::unique_ptr<PickerAlert> make(int count);
static Label* make();
void f() {
  QuorinAlert::present(PickerAlert::make(3), controller);
  auto label = std::make_unique<Label>();
  field.setInputAccessoryView(label.release());
  auto* plain = new Label();
  lock.release();
  // PickerAlert::make(3).release();
  const char* text = "new PickerAlert()";
}
""")
        self.write("app/thing_test.cpp", "void t() { QPointer<PickerAlert> a = new PickerAlert(); }\n")
        self.write("platform/ui/hand_to_host.h", "T& shown = *modal.release();\n"
                                                 "auto alert = std::make_unique<PickerAlert>(); alert.release();\n")
        self.assertEqual(self.complaints(), [])

    def test_a_complaint_names_the_file_line_and_class(self):
        self.write("app/a.h", "class Menu {\n\n  static PickerAlert* make();\n};\n")
        [complaint] = self.complaints()
        self.assertTrue(complaint.startswith("app/a.h:3: PickerAlert::make gives a raw pointer"), complaint)


if __name__ == "__main__":
    unittest.main()
