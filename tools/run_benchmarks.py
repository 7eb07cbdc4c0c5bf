#!/usr/bin/env python3
"""Runs every benchmark program of a benchmark build once and prints one table of headline figures.

    python3 tools/run_benchmarks.py [--build DIR] [--filter REGEX] [--pin CPU]

Each program of DIR/bench (default build/bench) runs once with its own settings, so that a reviewer
and a developer read the same figures: per benchmark its median real time (the median over
repetitions when a program asks for them) and the counters it reports. The programs the launch
benchmark starts and the whole-process launch pair are not Google Benchmark programs; the pair is
timed as processes (`startup_all_records` against `startup_plain`, median of 20 starts) when no
--filter is given.
--pin runs everything on one processor (taskset), so that other work on the machine moves it less.
A program that fails is named and the run goes on; the exit status then tells it.
Every benchmark with a goal has a bar (BARS), shown beside its figure with the value it is measured
by, and "MISS" when that value is over it.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Programs started by other benchmarks, timed here as whole processes, or run by hand.
STARTED_PROGRAMS = {
    "launch_home_screen",
    "launch_plain_window",
    "startup_plain",
    "startup_all_records",
    "compendium_memory",
    "first_card_after_launch",
    "first_list_after_launch",
}
PROCESS_STARTS = 20

# The bars figures must meet, each the goal its benchmark's own comment gives: (program, the
# benchmark's name or a regular expression over names, the figure, the largest value that meets it,
# and optionally a benchmark of the same program whose same figure the figure is divided by). The
# figure is "real_time" or "cpu_time" (in ms, whatever the benchmark's unit), "ms_per_item" (from
# items_per_second), or a counter in its own unit.
BARS = [
    ("alert_list_bench", "BM_(ListAlert|ButtonList)BuildLayOutAndShow", "real_time", 16.7),
    ("alert_message_bench", "BM_MessageAlertBuildLayOutAndShow", "real_time", 16.7),
    ("batch_export_bench", "BM_DecodeBatch", "real_time", 3, "BM_PlainJsonParse"),
    ("batch_export_bench", "BM_ExportAndDecodeAgain", "real_time", 1000),
    ("batch_export_bench", "BM_ExportGestureOfTenThousandBeside(AfterALaunch)?", "first_turn_ms", 16),
    ("batch_export_bench", "BM_ExportGestureOfTenThousandBeside(AfterALaunch)?", "longest_later_turn_ms", 16),
    ("campaign_screens_bench", "BM_(HubOpenWith100Sessions|SessionOpen)", "real_time", 50),
    ("campaign_screens_bench", "BM_(HubListsANewSession|SessionSectionExpand)", "real_time", 16),
    ("canvas_stroke_bench", "strokeOnCanvas", "ms_per_item", 1),
    ("character_web_bench", "BM_WebOpenWith200TokensAnd400Lines", "real_time", 100),
    ("character_web_bench", "BM_WebDragStepWithItsSave", "real_time", 16),
    ("compendium_list_bench", "BM_CompendiumListOpen/10000", "cpu_time", 50),
    ("compendium_list_bench", "BM_CompendiumSearchKeystroke", "real_time", 8),
    ("compendium_list_bench", "BM_CompendiumFirstKeystroke", "real_time", 8),
    ("compendium_list_bench", "BM_CompendiumFirstLetterOfNewList", "real_time", 8),
    ("compendium_list_bench", "BM_Compendium(SwitchKind|ApplyFilter)/10000", "real_time", 50),
    ("content_cards_bench", "BM_OpenEveryCard", "cpu_slowest_ms", 16),
    ("content_cards_bench", "BM_OpenEveryClassCard", "cpu_slowest_ms", 16),
    ("content_cards_bench", "BM_Open(Monster|Monk|PrismaticWall)Card(Sideways)?", "real_time", 16),
    # The full class and subclass "Open" rows run the queue until every page is made: their first
    # frame is the "FirstFrame" row.
    ("creators_bench", "BM_.*(Creator|Editor)(Open(?!AndSettle|FullClass|FullSubclass)|FirstFrame).*", "real_time", 50),
    ("creators_bench", "BM_SpecialEffectBuildEveryKind", "real_time", 16.7),
    ("creators_bench", "BM_.*PageTurn.*", "real_time", 16),
    ("creators_bench", "BM_.*NameKeystroke.*", "real_time", 8),
    ("creators_bench", "BM_.*(Creator|Editor)Save.*", "real_time", 100),
    ("creators_bench", "BM_.*TapRightAfterOpening.*", "turn_ms", 16.7),
    ("creators_bench", "BM_.*TapRightAfterOpening.*", "tap_ms", 16.7),
    ("dm_screen_grid_bench", "BM_DMScreenOpen", "real_time", 100),
    ("dm_screen_grid_bench", "BM_DMScreen(ScrollOneScreenHeight|SearchKeystroke)", "real_time", 8),
    ("dm_screen_grid_bench", "BM_DMScreenDragAcrossAndDrop", "real_time", 16),
    ("encounter_difficulty_bench", "BM_DifficultyOf40MonstersForAPartyOf8", "real_time", 16),
    ("first_card_bench", "BM_First(Spell|Monster)CardAfterLaunch", "drawn_ms", 16),
    ("first_list_bench", "BM_FirstLetterAfterLaunch", "worst_drawn_ms", 8),
    ("first_list_bench", "BM_FirstLetterAfterLaunch/(10000|50000)", "ratio", 0.6),
    ("first_list_bench", "BM_FirstCardFromListAfterLaunch", "launches_over_goal", 1),
    # At the worst placing of the screen's refreshes against the frames, and the mean over every placing.
    ("first_list_bench", "BM_FirstCardFromListAfterLaunch", "worst_entrance_refreshes_twice", 0),
    ("first_list_bench", "BM_FirstCardFromListAfterLaunch", "worst_entrance_refreshes_twice_anywhere", 0),
    ("first_list_bench", "BM_ListSlideAfterLaunch", "worst_slide_refreshes_twice", 0),
    ("first_list_bench", "BM_ListSlideAfterLaunch", "worst_slide_refreshes_twice_anywhere", 0),
    ("first_list_bench", "BM_ListSlideAfterLaunch/100000/0", "worst_letter_ms", 8),
    ("first_list_bench", "BM_FirstListBesideABusyProgram", "ready_ratio", 3),
    ("first_list_bench", "BM_FirstListBesideABusyProgram", "letter_ratio", 3),
    ("first_list_bench", "BM_ListPopAfterLaunch", "launches_over_goal", 1),
    ("first_list_bench", "BM_MemoryAfterASearchAndACardAfterLaunch", "worst_resident_MiB", 90),
    ("first_list_bench", "BM_MemoryAfterASearchAndACardAfterLaunch", "worst_resident_a_second_later_MiB", 90),
    ("first_list_bench", "BM_FirstLetterWithAScreenReader", "ready_after_tap_ms_ratio", 1.2),
    ("first_list_bench", "BM_FirstLetterWithAScreenReader", "drawn_ms_ratio", 1.2),
    ("first_list_bench", "BM_ListWithTheKeyboardFocus", "scroll_step_ms_ratio", 1.1),
    ("first_list_bench", "BM_ListWithTheKeyboardFocus", "scroll_slowest_ms_ratio", 1.1),
    ("first_list_bench", "BM_ListWithTheKeyboardFocus", "drawn_ms_ratio", 1.1),
    ("first_evening_bench", "BM_FirstEvening", "slowest_step_ms", 100),
    ("first_evening_bench", "BM_FirstEvening", "slowest_gesture_ms", 100),
    ("homebrew_week_bench", "BM_HomebrewWeek", "gestures_over_goal", 0),
    ("homebrew_week_bench", "BM_HomebrewWeek", "slowest_gesture_ms", 100),
    ("homebrew_week_bench", "BM_HomebrewWeek", "longest_beside_turn_ms", 16.7),
    ("homebrew_week_sharing_bench", "BM_HomebrewWeekSharing", "slowest_gesture_ms", 100),
    ("hostile_files_bench", "BM_HostileFileImported", "slowest_gesture_ms", 100),
    # The records of 20,000 features (places 10 to 14): no turn of their import over 50 ms, alone or
    # beside a busy program.
    ("hostile_files_bench", "BM_HostileFileImported/1[0-4]", "slowest_gesture_ms", 50),
    ("hostile_files_bench", "BM_HostileFileImportedBesideABusyProgram/1[0-4]", "slowest_gesture_ms_busy", 50),
    # Against the same import alone: a fair share of the processor makes it 2, a starved one far more,
    # however small the figure alone (a bar of twice 100 ms would let 15 ms grow to 199).
    ("hostile_files_bench", "BM_HostileFileImportedBesideABusyProgram", "gesture_ratio", 3),
    ("import_menu_bench", "BM_ImportMenuRoadOfALargeFile", "longest_turn_ms", 50),
    # From the pick to the result, against the store's writing of the same records in the same run.
    ("import_menu_bench", "BM_ImportMenuRoadOfALargeFile", "road_ratio_to_writing", 3),
    ("import_preview_bench", "ImportPreviewOfALargeBatch", "real_time", 1000),
    ("import_preview_bench", "CampaignOfFiftySessionsExported", "real_time", 200),
    ("import_preview_bench", "SixtyMegabyteFileReadBesideTheMainQueue", "longest_main_turn_ms", 100),
    ("import_preview_bench", "CompendiumSizedBatchLongestMainTurn", "longest_main_turn_ms", 16),
    ("import_save_bench", "BM_ImportAllMixedBatch/10000", "real_time", 2000),
    ("import_save_bench", "BM_ImportAllMixedBatch/10000", "ratio_to_writers", 3),
    ("import_save_bench", "BM_ImportAllMixedBatch/1000", "ratio_to_writers", 3),
    ("import_save_bench", "BM_ImportAllMixedBatch/100000", "real_time", 12, "BM_ImportAllMixedBatch/10000"),
    ("import_save_bench", "BM_ImportAllMixedBatch/100000", "longest_turn_ms", 50),
    ("import_save_bench", "BM_ImportAllSpellsOnAFullDisk/1000", "ratio_to_room", 1),
    ("import_save_bench", "BM_ImportAgainAClassWithItsSpells/10000", "first_share_longest_turn_ms", 50),
    ("initiative_tracker_bench", "BM_(FinishTurn|StartRound|DamageOne)Of60", "real_time", 8),
    # The launch as a process; the later launches within one process leave its one-time work out.
    ("launch_bench", "BM_StartedLaunchToHomeScreenFrame", "ratio", 3),
    ("library_bench", "BM_LibraryOpenWith200Documents", "real_time", 50),
    ("note_editor_bench", "BM_Note(Keystroke|SearchHighlight|PasteRestyle)", "real_time", 16),
    ("record_codec_bench", "BM_ReadBatchIntoRecords", "real_time", 3, "BM_ParseBatchAsPlainJSON"),
    ("session_notes_bench", "BM_SessionNote(Keystroke|SearchHighlight|Save)", "real_time", 16),
    ("text_view_bench", "BM_KeystrokeInALongNote/delegate:1", "real_time", 2, "BM_KeystrokeInALongNote/delegate:0"),
    ("ui_layout_bench", "BM_LayoutFromScratch", "real_time", 16.7),
    ("ui_layout_bench", "BM_LayoutDoubling", "ratio", 2.2),
    ("ui_layout_bench", "BM_RelayoutWithOtherScreensAlive/others:8", "real_time", 1.25,
     "BM_RelayoutWithOtherScreensAlive/others:0"),
    ("ui_shadow_bench", "BM_PaintTiles/shadowRadius:(3|10)", "real_time", 2, "BM_PaintTiles/shadowRadius:0"),
    ("ui_shadow_bench", "BM_ScrollStepTiles/shadowRadius:(3|10)", "real_time", 2, "BM_ScrollStepTiles/shadowRadius:0"),
    ("content_file_memory_bench", "BM_ReadSixtyMegabytesOfEmptyRecords", "peak_MiB", 1024),
    ("content_file_memory_bench", "BM_ReadTheLargestSpellBatch", "peak_MiB", 1024),
]

MILLISECONDS_PER_UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}


def names_match(pattern, name):
    """A bar's name or pattern names the run's benchmark; the run's name may carry its settings
    ("/iterations:3") after it."""
    return re.fullmatch(f"(?:{pattern})(?:/.*)?", name) is not None


def figure_of(row, figure):
    name, real_time, cpu_time, unit, counters = row
    if figure in ("real_time", "cpu_time"):
        return (real_time if figure == "real_time" else cpu_time) * MILLISECONDS_PER_UNIT[unit]
    if figure == "ms_per_item":
        return 1000 / counters["items_per_second"] if counters.get("items_per_second") else None
    return counters.get(figure)


def bar_text(program, row, rows):
    """The bars of one benchmark with their verdicts; empty when it has none. `rows` are the
    program's rows, for bars measured against another benchmark."""
    verdicts = []
    for bar in BARS:
        bar_program, pattern, figure, limit = bar[:4]
        against = bar[4] if len(bar) > 4 else None
        if bar_program != program or not names_match(pattern, row[0]):
            continue
        value = figure_of(row, figure)
        label = f"{figure}<={limit:g}"
        if against is not None:
            label = f"{figure}/{against}<={limit:g}"
            base = next((figure_of(other, figure) for other in rows if names_match(against, other[0])), None)
            value = value / base if value is not None and base else None
        if value is None:
            verdicts.append(f"bar {label}: no figure")
            continue
        verdicts.append(f"bar {label}: {value:.4g} {'ok' if value <= limit else 'MISS'}")
    return "  ".join(verdicts)


def pinned(command, cpu):
    return ["taskset", "-c", str(cpu), *command] if cpu is not None else command


def benchmark_programs(folder):
    return sorted(
        path
        for path in folder.iterdir()
        if path.is_file() and os.access(path, os.X_OK) and path.name not in STARTED_PROGRAMS
    )


def headline_rows(report):
    """One row per benchmark: its median when it repeats, else its one run; aggregates other than
    the median are left out."""
    rows = []
    repeated = {b["run_name"] for b in report["benchmarks"] if b.get("run_type") == "aggregate"}
    for entry in report["benchmarks"]:
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") != "median":
                continue
        elif entry["run_name"] in repeated:
            continue
        counters = {
            key: value
            for key, value in entry.items()
            if key not in KNOWN_FIELDS and isinstance(value, (int, float))
        }
        rows.append((entry["run_name"], entry["real_time"], entry["cpu_time"], entry["time_unit"], counters))
    return rows


KNOWN_FIELDS = {
    "family_index",
    "per_family_instance_index",
    "run_name",
    "run_type",
    "repetitions",
    "repetition_index",
    "threads",
    "iterations",
    "real_time",
    "cpu_time",
    "time_unit",
    "aggregate_name",
    "aggregate_unit",
}


def run_program(path, name_filter, cpu):
    """The program's rows, read from the report file it writes (what it prints may hold log lines);
    none and the end of its error output when it fails. A filter it matches nothing of gives no rows."""
    with tempfile.TemporaryDirectory() as folder:
        report = Path(folder) / "report.json"
        command = pinned([str(path), f"--benchmark_out={report}", "--benchmark_out_format=json"], cpu)
        if name_filter:
            command.append(f"--benchmark_filter={name_filter}")
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            return None, done.stderr.strip().splitlines()[-3:] or [f"exit status {done.returncode}"]
        text = report.read_text() if report.exists() else ""
        return (headline_rows(json.loads(text)) if text.strip() else []), []


def process_seconds(path, cpu):
    times = []
    for _ in range(PROCESS_STARTS):
        start = time.perf_counter()
        subprocess.run(pinned([str(path)], cpu), check=True, stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def counter_text(counters):
    return "  ".join(f"{key}={value:.4g}" for key, value in sorted(counters.items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build" / "bench"))
    parser.add_argument("--filter", default="", help="only benchmarks whose name matches")
    parser.add_argument("--pin", type=int, default=None, help="the processor to run on")
    arguments = parser.parse_args()
    folder = Path(arguments.build) / "bench"
    if not folder.is_dir():
        sys.exit(f"{folder} is missing: build the benchmarks first (make bench)")
    failed = []
    print(f"{'benchmark':<72} {'real time':>14}  counters")
    for path in benchmark_programs(folder):
        rows, error = run_program(path, arguments.filter, arguments.pin)
        if rows is None:
            failed.append(path.name)
            print(f"{path.name:<72} {'FAILED':>14}  {' | '.join(error)}")
            continue
        for row in rows:
            name, real_time, _, unit, counters = row
            bars = bar_text(path.name, row, rows)
            print(
                f"{path.name + ': ' + name:<72} {real_time:>11.3f} {unit:<2}  "
                + (f"[{bars}]  " if bars else "")
                + counter_text(counters)
            )
        sys.stdout.flush()
    plain, records = folder / "startup_plain", folder / "startup_all_records"
    if plain.exists() and records.exists() and not arguments.filter:
        plain_seconds = process_seconds(plain, arguments.pin)
        records_seconds = process_seconds(records, arguments.pin)
        print(
            f"{'startup_all_records against startup_plain (process)':<72} {records_seconds * 1000:>11.3f} ms"
            f"  plain_ms={plain_seconds * 1000:.4g}  ratio={records_seconds / plain_seconds:.4g}"
        )
    if failed:
        print("failed: " + ", ".join(failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
