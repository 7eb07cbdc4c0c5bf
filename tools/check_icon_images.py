#!/usr/bin/env python3
"""Checks that the framework's committed icon images follow the icon list.

The rows of framework/look/zi_vu_zeri.def name every icon and the source of its image;
tools/convert_icons.mjs draws the images from them (it needs icon packages from npm, so the tests
cannot run it). This check fails when the images folder does not hold exactly one image per row, or
when resources/framework/LICENSES.md, which the script writes beside the images, lists a file under
another source than its row names: then the script was not run again after the list changed.

    tools/check_icon_images.py
"""

import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
ICON_LIST = REPO / "framework" / "look" / "zi_vu_zeri.def"
IMAGES = REPO / "resources" / "framework" / "images"
LICENCES = REPO / "resources" / "framework" / "LICENSES.md"

ROW = re.compile(r'ZI_VU_ZERI_CASE\(\w+, "(\w+)", "([^"]+)"\)$')
# The heading under which LICENSES.md lists the files of each kind of source.
HEADINGS = {"gi": "## Game Icons", "lu": "## Lucide", "badge": "## Badges of this project"}


def fail(message):
    sys.exit(f"check_icon_images: {message}")


def icon_rows():
    lines = [line for line in ICON_LIST.read_text(encoding="utf-8").splitlines()
             if line.startswith("ZI_VU_ZERI_CASE(")]
    rows = [ROW.match(line) for line in lines]
    if not rows or not all(rows):
        fail(f"unreadable rows in {ICON_LIST.relative_to(REPO)}")
    return [row.groups() for row in rows]


def expected_listing(rows):
    """The file lines the script writes under each heading, in row order."""
    listing = {kind: [] for kind in HEADINGS}
    for raw, source in rows:
        kind, _, name = source.partition(":")
        if kind not in HEADINGS:
            fail(f"{raw}: unknown image source {source!r}")
        listing[kind].append(f"- {raw}.svg" if kind == "badge" else f"- {raw}.svg ({name})")
    return listing


def committed_listing():
    listing = {kind: [] for kind in HEADINGS}
    kind = None
    for line in LICENCES.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            kind = next((k for k, heading in HEADINGS.items() if line.startswith(heading)), None)
        elif kind and line.startswith("- "):
            listing[kind].append(line)
    return listing


def main():
    rows = icon_rows()
    images = {path.stem for path in IMAGES.glob("*.svg")}
    raws = {raw for raw, _ in rows}
    problems = [f"no image for {raw}" for raw in sorted(raws - images)]
    problems += [f"an image of no icon: {name}.svg" for name in sorted(images - raws)]
    expected, committed = expected_listing(rows), committed_listing()
    problems += [f"{LICENCES.relative_to(REPO)} does not list the {HEADINGS[kind][3:]} files as the icon list names them"
                 for kind in HEADINGS if expected[kind] != committed[kind]]
    if problems:
        fail("run tools/convert_icons.mjs again: " + "; ".join(problems))


if __name__ == "__main__":
    main()
