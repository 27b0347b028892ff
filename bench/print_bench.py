#!/usr/bin/env python3
"""The printing commands timed beside the program's own start-up (--version) and beside grep
over the same rows in a text file: each command run many times with its output to a file,
the median and the fastest wall time printed as a table. Nothing here is a test.

    bench/print_bench.py --program build/quorvandellist --data-dir build/data [--runs 51]
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time

COMMANDS = [
    ("start-up only: --version", ["--version"]),
    ('--search "Ted Williams"', ["--search", "Ted Williams"]),
    ("--search fox --exact", ["--search", "fox", "--exact"]),
    ("--all --team yankees --award mvp --count",
     ["--all", "--team", "yankees", "--award", "mvp", "--count"]),
    ("--list al-home-runs --years 1920-1929 --format csv",
     ["--list", "al-home-runs", "--years", "1920-1929", "--format", "csv"]),
    ("--list leaders --format json", ["--list", "leaders", "--format", "json"]),
    ("--list al-mvp (text, no honours file read)", ["--list", "al-mvp"]),
    ("--all (text)", ["--all"]),
    ("--all --format json", ["--all", "--format", "json"]),
]


def timed(argv, runs, output):
    """Wall times in ms of `runs` runs of argv, its standard output to `output`."""
    times = []
    for _ in range(runs):
        with open(output, "wb") as out:
            start = time.perf_counter_ns()
            subprocess.run(argv, stdout=out, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                           check=False)
            times.append((time.perf_counter_ns() - start) / 1e6)
    return times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data-dir", required=True)
    parser.add_argument("--runs", type=int, default=51)
    args = parser.parse_args()
    rows = []
    with tempfile.TemporaryDirectory() as scratch:
        output = os.path.join(scratch, "out")
        for label, arguments in COMMANDS:
            argv = [args.program, "--data-dir", args.data_dir, *arguments]
            times = timed(argv, args.runs, output)
            rows.append((label, times, os.path.getsize(output)))
        # grep over the same rows, in text files of the whole data as the program prints it.
        for label, arguments, pattern in [
                ("grep -i williams over --all's text", ["--all"], "williams"),
                ("grep -c '' over --all --format json", ["--all", "--format", "json"], ""),
        ]:
            rows_file = os.path.join(scratch, "rows")
            with open(rows_file, "wb") as out:
                subprocess.run([args.program, "--data-dir", args.data_dir, *arguments], stdout=out,
                               check=True)
            flag = ["-c"] if pattern == "" else ["-i"]
            times = timed(["grep", *flag, pattern, rows_file], args.runs, output)
            rows.append((label, times, os.path.getsize(output)))
    print(f"Runs: {args.runs} each, output to a file; wall time from spawn to exit.")
    print()
    print("| Command | Median (ms) | Fastest (ms) | Output (bytes) |")
    print("|---|---:|---:|---:|")
    for label, times, size in rows:
        print(f"| {label} | {statistics.median(times):.2f} | {min(times):.2f} | {size} |")


if __name__ == "__main__":
    main()
