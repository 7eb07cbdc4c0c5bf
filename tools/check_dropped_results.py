#!/usr/bin/env python3
"""Fails when a Status, Expected or [[nodiscard]] result is cast to void outside tests, in either
form (`(void)` or `static_cast<void>`).

    python3 tools/check_dropped_results.py [--root DIR]

A result that cannot fail where it is made goes through `checkSucceeded`; a store change goes to
a `StoreEdit`. The check knows which calls give such a result from their declarations: every
function declared to return `Status` or `Expected<...>` in the tree, every function declared
`[[nodiscard]]` (whatever it gives: its author said the result must be looked at), and the setters
that the store's entity macros make for each attribute and relationship of a model file (`set`,
`addTo`, `removeFrom`). A cast is matched by the name of its outermost call, so a name shared with
a function of another result type is refused too: write that call without the cast.
"""

import argparse
import os
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = {".h", ".cpp", ".inc"}
MODEL_SUFFIX = ".def"
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
STATUS_DECLARATION = re.compile(r"\bStatus\s+(?:\w+::)*(\w+)\s*\(")
EXPECTED_START = re.compile(r"\bExpected<")
MODEL_SETTER = re.compile(r"STORE_(?:ATTRIBUTE(?:_DEFAULT)?|TO_ONE)\(\s*\w+\s*,\s*\w+\s*,\s*(\w+)")
MODEL_SET = re.compile(r"STORE_(?:ORDERED_)?TO_MANY\(\s*\w+\s*,\s*\w+\s*,\s*(\w+)")
# `(void)x` and `static_cast<void>(x)`: the second form ends at the bracket that closes it.
CAST = re.compile(r"\(\s*void\s*\)|\bstatic_cast\s*<\s*void\s*>\s*\(")
NODISCARD = re.compile(r"\[\[\s*nodiscard\s*(?:\([^)]*\))?\s*\]\]")


def is_test(path):
    """Tests and their helpers may drop results: a test asserts what it needs."""
    parts = path.parts
    return path.name.endswith(("_test.cpp", "_test.h")) or "testing" in parts or "tests" in parts


def source_files(root):
    for folder, folders, files in os.walk(root):
        folders[:] = [name for name in folders if not name.startswith((".", "build"))]
        for name in files:
            yield Path(folder) / name


def blank(text):
    """Spaces in place of `text`, its line breaks kept."""
    return "".join("\n" if c == "\n" else " " for c in text)


def without_comments_and_strings(text):
    """The text with comments and the insides of string and character literals blanked, so that
    positions and lines stay those of the file."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):  # not 1'000
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + blank(text[i + 1 : j - 1]) + (c if j - i > 1 else ""))
            i = j
            continue
        else:
            out.append(c)
            i += 1
            continue
        out.append(blank(text[i:j]))
        i = j
    return "".join(out)


def closing(text, start, opening, close):
    """The index past the bracket that closes the one at `start`; len(text) when none does."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == opening:
            depth += 1
        elif text[index] == close:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def result_functions(files):
    """The names of every function declared to give a Status or an Expected."""
    names = set()
    for path, text in files:
        if path.suffix == MODEL_SUFFIX:
            names.update("set" + name for name in MODEL_SETTER.findall(text))
            for name in MODEL_SET.findall(text):
                names.update({"set" + name, "addTo" + name, "removeFrom" + name})
            continue
        names.update(STATUS_DECLARATION.findall(text))
        for match in NODISCARD.finditer(text):
            declared = declared_name(text, match.end())
            if declared:
                names.add(declared)
        for match in EXPECTED_START.finditer(text):
            end = closing(text, match.end() - 1, "<", ">")
            declared = re.match(r"\s*(?:\w+::)*(\w+)\s*\(", text[end:])
            if declared:
                names.add(declared.group(1))
    return names - {"operator"}


def declared_name(text, start):
    """The name of the function whose declaration begins at `start` (after an attribute): the
    identifier before its first bracket outside template arguments; None for a class or a
    variable."""
    index = start
    name = None
    while index < len(text):
        c = text[index]
        if c == "<":
            index = closing(text, index, "<", ">")
            continue
        if c == "(":
            return name
        if c in ";{=":
            return None
        identifier = IDENTIFIER.match(text, index)
        if identifier:
            name = identifier.group(0)
            index = identifier.end()
            continue
        index += 1
    return None


def expression_end(text, start):
    """Where the expression of a cast ends: at `;` or `,` outside brackets, or at the bracket
    that closes around the cast."""
    depth = 0
    for index in range(start, len(text)):
        c = text[index]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return index
            depth -= 1
        elif c in ";," and depth == 0:
            return index
    return len(text)


def outermost_call(expression):
    """The name of the call that gives the expression's value, or None when it calls nothing."""
    name = None
    index = 0
    while index < len(expression):
        c = expression[index]
        identifier = IDENTIFIER.match(expression, index)
        if identifier and (index == 0 or not (expression[index - 1].isalnum() or expression[index - 1] == "_")):
            candidate = identifier.group(0)
            after = identifier.end()
            while after < len(expression) and expression[after].isspace():
                after += 1
            if after < len(expression) and expression[after] == "<":
                after = closing(expression, after, "<", ">")
            if after < len(expression) and expression[after] == "(":
                name = candidate
                index = closing(expression, after, "(", ")")
                continue
            index = identifier.end()
            continue
        if c in "([{":
            index = closing(expression, index, c, {"(": ")", "[": "]", "{": "}"}[c])
            continue
        index += 1
    return name


def dropped_results(path, text, names):
    """(line, call) of each cast to void of a named call in `text`."""
    found = []
    for match in CAST.finditer(text):
        end = expression_end(text, match.end())
        call = outermost_call(text[match.end():end].strip())
        if call in names:
            found.append((text.count("\n", 0, match.start()) + 1, call))
    return found


def check(root):
    files = []
    for path in source_files(root):
        if path.suffix in SOURCE_SUFFIXES or path.suffix == MODEL_SUFFIX:
            text = without_comments_and_strings(path.read_text(encoding="utf-8", errors="replace"))
            files.append((path, text))
    names = result_functions(files)
    complaints = []
    for path, text in files:
        if path.suffix not in SOURCE_SUFFIXES or is_test(path.relative_to(root)):
            continue
        for line, call in dropped_results(path, text, names):
            complaints.append(
                f"{path.relative_to(root)}:{line}: the result of {call} is cast to void; look at it "
                "(a StoreEdit for store changes, checkSucceeded where it cannot fail)"
            )
    return complaints


def run_tree_check(description, check_tree, what):
    """The command line of a check over the tree: `check_tree(root)` gives its complaints, each
    printed; `what` names them in the count. The exit status is 1 when there are any."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--root", type=Path, default=ROOT)
    arguments = parser.parse_args()
    complaints = check_tree(arguments.root.resolve())
    for complaint in complaints:
        print(complaint)
    if complaints:
        print(f"{len(complaints)} {what}", file=sys.stderr)
        return 1
    return 0


def main():
    return run_tree_check(__doc__.splitlines()[0], check, "results cast to void")


if __name__ == "__main__":
    sys.exit(main())
