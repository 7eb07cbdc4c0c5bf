#!/usr/bin/env python3
"""Writes app/creators/README.md: one row per creator, read from the tree.

    tools/generate_creator_table.py            write the file
    tools/generate_creator_table.py --check    fail when the committed file differs

The creators are the controllers of the creator scenes (app/ui/creator/creator_scenes.def); each
one's kind comes from the kinds table (app/universal/content_kind/uvl_type.def, whose creator segue
names the controller in app/ui/dnd_segue.def). The other columns are found in the sources: the
folder of the controller's header, the page list it includes, the values it fills, the writer
its folder includes, its screen test, and the tour's stops named after its scenes.
"""

import argparse
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
OUT = REPO / "app" / "creators" / "README.md"
KINDS = REPO / "app" / "universal" / "content_kind" / "uvl_type.def"
SEGUES = REPO / "app" / "ui" / "dnd_segue.def"
SCENES = REPO / "app" / "ui" / "creator" / "creator_scenes.def"
CREATORS = REPO / "app" / "creators"
TOUR = REPO / "app" / "tour"


def fail(message):
    print(f"generate_creator_table.py: {message}", file=sys.stderr)
    sys.exit(1)


def relative(path):
    return path.relative_to(REPO).as_posix()


def kinds_by_segue():
    """The kinds' display names by their creator segue, in the table's order."""
    kinds = {}
    for match in re.finditer(r'^UVL_TYPE_CASE\((\w+), "[^"]*", "([^"]*)", "[^"]*", "[^"]*", "[^"]*", (\w+),',
                             KINDS.read_text(encoding="utf-8"), re.M):
        kinds[match.group(3)] = match.group(2)
    if not kinds:
        fail(f"no kinds read from {relative(KINDS)}")
    return kinds


def controllers_by_segue():
    segues = {}
    for match in re.finditer(r"^DND_SEGUE_(?:CASE|SHOWN)\((\w+), (\w+),", SEGUES.read_text(encoding="utf-8"), re.M):
        segues[match.group(1)] = match.group(2)
    return segues


def scenes_by_controller():
    """The creator scenes' names by controller class, in the scene table's order."""
    scenes = {}
    text = SCENES.read_text(encoding="utf-8")
    for match in re.finditer(r'^CREATOR_SCENE\((\w+), "[^"]*", (\w+),', text, re.M):
        name, controller = match.groups()
        scenes.setdefault(controller, []).append(name)
    if not scenes:
        fail(f"no scenes read from {relative(SCENES)}")
    return scenes


def header_of(controller, headers):
    pattern = re.compile(r"^class " + controller + r"\b[^;]*$", re.M)
    found = [path for path, text in headers.items() if pattern.search(text)]
    if len(found) != 1:
        fail(f"{controller}: {len(found)} headers under app/creators declare it")
    return found[0]


def includes(path):
    if not path.exists():
        return []
    return re.findall(r'^#include "([^"]+)"', path.read_text(encoding="utf-8"), re.M)


def own_includes(header, source):
    """What the controller's files include, and what the headers of its own folder they include do."""
    direct = includes(header) + includes(source)
    folder = relative(header.parent) + "/"
    nested = [inner for include in direct if include.startswith(folder) for inner in includes(REPO / include)]
    return direct + nested


def page_list(header, source):
    for include in own_includes(header, source):
        if re.search(r"/(creator_pages/(?!vl_autofill|creator_pane)\w+|effects/cse_pages)\.h$", include):
            definition = REPO / include.replace(".h", ".def")
            if definition.exists():
                pages = len(re.findall(r"^\w+_CASE\(", definition.read_text(encoding="utf-8"), re.M))
                return f"`{relative(definition)}` ({pages})"
            return f"`{include}`"
    return "—"


def values_types(header, source):
    """The `…Values` structs the controller's files name: what it fills and hands to its writer."""
    text = "".join(path.read_text(encoding="utf-8") for path in (header, source) if path.exists())
    found = sorted(set(re.findall(r"\b([A-Z][A-Za-z]*Values)\b", text)))
    return ", ".join(f"`{name}`" for name in found) or "—"


def writers(header, source, folder):
    def of(paths):
        return sorted({include for path in paths for include in includes(path) if include.startswith("app/writers/")})

    found = of([header, source])
    if not found:
        found = of(sorted(path for path in folder.iterdir()
                          if path.suffix in (".h", ".cpp") and not path.name.endswith("_test.cpp")))
    return ", ".join(f"`{include.removeprefix('app/writers/')}`" for include in found) or "—"


def kebab(name):
    return re.sub(r"(?<!^)([A-Z])", r"-\1", name).lower()


def tour_stops(scenes, tour_text):
    """The stops named after a scene ("spell-creator-review" of `spellCreator`), or else after the
    scene's last words ("effect-creator-…" of `specialEffectCreator`)."""
    stops = []
    for scene in scenes:
        words = kebab(scene).split("-")
        for start in range(len(words) - 1):
            stem = "-".join(words[start:])
            found = re.findall(r'"(' + re.escape(stem) + r'(?:-[a-z0-9-]+)?)"', tour_text)
            for stop in found:
                if stop not in stops:
                    stops.append(stop)
            if found:
                break
    if not stops:
        return "—"
    shown = ", ".join(f"`{stop}`" for stop in stops[:3])
    return shown + (f" … ({len(stops)})" if len(stops) > 3 else "")


def table():
    kinds = kinds_by_segue()
    segues = controllers_by_segue()
    kind_of = {}
    for segue, kind in kinds.items():
        controller = segues.get(segue)
        if controller is None:
            fail(f"the creator segue {segue} of {kind} is not in {relative(SEGUES)}")
        kind_of.setdefault(controller, []).append(kind)
    headers = {path: path.read_text(encoding="utf-8") for path in sorted(CREATORS.rglob("*.h"))}
    tour_text = "\n".join(path.read_text(encoding="utf-8") for path in sorted(TOUR.glob("*.cpp")))
    located = []
    for controller, scenes in scenes_by_controller().items():
        header = header_of(controller, headers)
        located.append((controller, scenes, header))
    rows = []
    for controller, scenes, header in located:
        source = header.with_suffix(".cpp")
        folder = header.parent
        test = header.with_name(header.stem + "_test.cpp")
        rows.append([
            " / ".join(kind_of.get(controller, [])) or "— (opened from another creator)",
            f"`{relative(folder)}/`",
            f"`{controller}` (`{header.name}`)",
            page_list(header, source),
            values_types(header, source),
            writers(header, source, folder),
            f"`{test.name}`" if test.exists() else "—",
            tour_stops(scenes, tour_text),
        ])
    columns = ["Kind", "Folder", "Controller", "Page list (pages)", "Values", "Writer (app/writers/)",
               "Screen test", "Tour stops"]
    lines = [
        "# The creators",
        "",
        "Written by `tools/generate_creator_table.py` from the kinds table",
        "(`app/universal/content_kind/uvl_type.def`), the segues (`app/ui/dnd_segue.def`) and the creator",
        "scenes (`app/ui/creator/creator_scenes.def`); `make generate` writes it again and CTest",
        "(`creator_table_up_to_date`) fails when it is out of date. Do not edit it by hand.",
        "",
        "Every creator stands on the frame in `app/ui/creator/` (the recipe is in `app/README.md`).",
        "Values: the `…Values` structs the creator fills for its writer. Tour stops: the pictures of",
        "`make tour` named after the creator's scenes.",
        "",
        "| " + " | ".join(columns) + " |",
        "|" + "---|" * len(columns),
    ]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    text = table()
    if arguments.check:
        if not OUT.exists() or OUT.read_text(encoding="utf-8") != text:
            fail(f"{relative(OUT)} is out of date: run tools/generate_creator_table.py")
        return
    OUT.write_text(text, encoding="utf-8", newline="\n")
    print(f"wrote {text.count(chr(10)) - 13} creators to {relative(OUT)}")


if __name__ == "__main__":
    main()
