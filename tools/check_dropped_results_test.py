#!/usr/bin/env python3
"""Checks that the dropped-result check finds Status and Expected results cast to void.

    python3 tools/check_dropped_results_test.py
"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_dropped_results  # noqa: E402

HEADER = """
foundation::Status save();
platform::foundation::Expected<std::vector<Row*>> fetchRows(int limit);
bool endEditing();
[[nodiscard]] bool saveTimes(const Schedule& schedule);
[[nodiscard]] static std::optional<std::map<int, Row>> rowsOf(int day);
[[nodiscard("the copy may be refused")]] Copy* copyOf(const Row& row);
template <class T>
[[nodiscard]] T* first();
"""

MODEL = """
STORE_ENTITY(Campaign)
STORE_ATTRIBUTE(Campaign, name, Name, String)
STORE_TO_MANY(Campaign, sessions, Sessions, Session, campaign, cascade)
STORE_END(Campaign)
"""


class CheckTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.write("lib/store.h", HEADER)
        self.write("lib/model.def", MODEL)

    def write(self, path, text):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")

    def complaints(self):
        return check_dropped_results.check(self.root)

    def test_each_kind_of_result_cast_to_void_is_refused(self):
        cases = [
            "(void)context.save();",
            "(void)store->fetchRows(3);",
            "(void)campaign->setName(name);",
            "(void)campaign->addToSessions(session);",
            "(void)campaign->removeFromSessions(session);",
            "if (ok) (void)a.b().c()->setName(x);",
            "(void) campaign->setName(\n    longName);",
            "(void)saveTimes(schedule);",
            "(void)Rows::rowsOf(2);",
            "(void)copyOf(row);",
            "(void)first<Row>();",
            "static_cast<void>(context.save());",
            "if (ok) static_cast< void >(saveTimes(\n    schedule));",
        ]
        for number, line in enumerate(cases):
            with self.subTest(line=line):
                self.write(f"app/f{number}.cpp", "void f() {\n  " + line + "\n}\n")
        self.assertEqual(len(self.complaints()), len(cases))

    def test_other_casts_tests_comments_and_strings_pass(self):
        self.write("app/ok.cpp", """
void f(bool animated) {
  (void)animated;
  (void)view()->endEditing();
  checkSucceeded(campaign->setName(name), "a name");
  // (void)context.save();
  const char* text = "(void)context.save();";
  int big = 1'000; (void)big;
  static_cast<void>(animated);
  static_cast<void>(view()->endEditing());
}
""")
        self.write("app/thing_test.cpp", "void t() { (void)context.save(); }\n")
        self.write("app/testing/fixture.cpp", "void t() { (void)context.save(); }\n")
        self.assertEqual(self.complaints(), [])

    def test_a_complaint_names_the_file_line_and_call(self):
        self.write("app/a.cpp", "void f() {\n\n  (void)context.save();\n}\n")
        [complaint] = self.complaints()
        self.assertTrue(complaint.startswith("app/a.cpp:3: the result of save is cast to void"), complaint)


if __name__ == "__main__":
    unittest.main()
