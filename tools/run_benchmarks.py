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
A benchmark with a bar (BARS) shows it beside its figure, with "MISS" when the figure is over it.
"""

import argparse
import json
import os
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
}
PROCESS_STARTS = 20

# The bars figures must meet: (program, benchmark name, the figure: "real_time" or a counter, the
# largest value that meets it). The figure is in the benchmark's own unit.
BARS = [
    ("import_save_bench", "BM_ImportAllMixedBatch/10000", "real_time", 2000),
    ("import_save_bench", "BM_ImportAllMixedBatch/10000", "ratio_to_writers", 3),
    ("import_save_bench", "BM_ImportAllMixedBatch/1000", "ratio_to_writers", 3),
    ("import_save_bench", "BM_ImportAllSpellsOnAFullDisk/1000", "ratio_to_room", 1),
    ("note_editor_bench", "BM_NotePasteRestyle", "real_time", 16),
    ("first_card_bench", "BM_FirstSpellCardAfterLaunch", "drawn_ms", 16),
    ("first_card_bench", "BM_FirstMonsterCardAfterLaunch", "drawn_ms", 16),
    ("compendium_list_bench", "BM_CompendiumFirstLetterOfNewList/1000", "real_time", 8),
    ("compendium_list_bench", "BM_CompendiumFirstLetterOfNewList/10000", "real_time", 8),
    ("compendium_list_bench", "BM_CompendiumFirstLetterOfNewList/50000", "real_time", 8),
    ("batch_export_bench", "BM_ExportGestureOfTenThousandBeside", "first_turn_ms", 16),
    ("batch_export_bench", "BM_ExportGestureOfTenThousandBeside", "longest_later_turn_ms", 16),
    ("batch_export_bench", "BM_ExportGestureOfTenThousandBesideAfterALaunch", "first_turn_ms", 16),
    ("batch_export_bench", "BM_ExportGestureOfTenThousandBesideAfterALaunch", "longest_later_turn_ms", 16),
    ("first_evening_bench", "BM_FirstEvening", "slowest_step_ms", 100),
    ("first_evening_bench", "BM_FirstEvening", "slowest_gesture_ms", 100),
    ("homebrew_week_bench", "BM_HomebrewWeek", "gestures_over_goal", 0),
    ("homebrew_week_bench", "BM_HomebrewWeek", "slowest_gesture_ms", 100),
    ("homebrew_week_bench", "BM_HomebrewWeek", "longest_beside_turn_ms", 16.7),
    ("homebrew_week_sharing_bench", "BM_HomebrewWeekSharing", "slowest_gesture_ms", 100),
    ("content_file_memory_bench", "BM_ReadSixtyMegabytesOfEmptyRecords", "peak_MiB", 1024),
    ("content_file_memory_bench", "BM_ReadTheLargestSpellBatch", "peak_MiB", 1024),
]


def bar_text(program, name, real_time, counters):
    """The bars of one benchmark with their verdicts; empty when it has none."""
    verdicts = []
    for bar_program, bar_name, figure, limit in BARS:
        # The run's name may carry its settings ("/iterations:3") after the benchmark's.
        if bar_program != program or not (name == bar_name or name.startswith(bar_name + "/")):
            continue
        value = real_time if figure == "real_time" else counters.get(figure)
        if value is None:
            verdicts.append(f"bar {figure}<={limit:g}: no figure")
            continue
        verdicts.append(f"bar {figure}<={limit:g}: {'ok' if value <= limit else 'MISS'}")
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
        rows.append((entry["run_name"], entry["real_time"], entry["time_unit"], counters))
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
        for name, real_time, unit, counters in rows:
            bars = bar_text(path.name, name, real_time, counters)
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
