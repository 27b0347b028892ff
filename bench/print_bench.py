#!/usr/bin/env python3
"""The printing commands timed beside the tools a user would otherwise pick for the same
question over the same rows: awk and grep over a TSV file of them, sqlite3 over an SQLite
database of them with indexes, cat of the very text a list prints. Each question's commands
run paired and interleaved, one after the other in every round, their order turning from one
round to the next, each with its output to a file; the table gives each one's median wall
time and the median of the program's ratio to each peer in the same round. Nothing here is a
test.

    bench/print_bench.py --program build/quorvandellist --data-dir build/data [--runs 201]
"""
import argparse
import os
import shutil
import sqlite3
import statistics
import subprocess
import tempfile
import time

# Each question: its label, the program's arguments, and its peers as (name, argv), where
# ROWS is the TSV file of every award, LEADERS that of the all-time leaders, STANDINGS and
# CROWNS those of the standings and the triple crowns, CARDS every season line of the players'
# cards under his id and names, DB the database of the awards and the leaders, JSON_AWK the awk program below, and TEXT the program's own output of the question
# (for cat). The peers print in the question's format where it is data (CSV, JSON), the rows
# as TSV where it is text but for --all, whose rows awk lays out in columns.
AWK_ALL = ["awk", "-F", "\t"]
AWK_CSV = ["awk", "-F", "\t", "-v", "OFS=,"]

# The rows of a TSV file as one JSON array of objects, keyed by its header: numbers as
# numbers, null where empty, strings escaped.
JSON_AWK = r"""
BEGIN { FS = "\t"; printf "[" }
NR == 1 { for (i = 1; i <= NF; i++) name[i] = $i; next }
{
  printf "%s{", (NR > 2 ? ",\n" : "\n")
  for (i = 1; i <= NF; i++) {
    v = $i
    if (v == "") v = "null"
    else if (v ~ /^[0-9]*\.?[0-9]+$/) { if (v ~ /^\./) v = "0" v }
    else { gsub(/[\\"]/, "\\\\&", v); v = "\"" v "\"" }
    printf "%s\"%s\":%s", (i > 1 ? "," : ""), name[i], v
  }
  printf "}"
}
END { print (NR > 1 ? "\n]" : "]") }
"""
QUESTIONS = [
    ("start-up only: --version", ["--version"], []),
    ('--search "Ted Williams"', ["--search", "Ted Williams"], [
        ("awk", AWK_ALL + ['$4 == "Ted" && $5 == "Williams"', "ROWS"]),
        ("sqlite3", ["sqlite3", "DB",
                     "select * from awards where first_name = 'Ted' and last_name = 'Williams'"]),
        ("grep", ["grep", "-P", "\tTed\tWilliams\t", "ROWS"]),
    ]),
    ("--search fox --exact", ["--search", "fox", "--exact"], [
        ("awk", AWK_ALL + ['tolower($5) == "fox"', "ROWS"]),
        ("sqlite3", ["sqlite3", "DB",
                     "select * from awards where last_name = 'fox' collate nocase"]),
        ("grep", ["grep", "-iP", "\tfox\t", "ROWS"]),
    ]),
    ("--search 1941", ["--search", "1941"], [
        ("awk", AWK_ALL + ['$1 == "1941"', "ROWS"]),
        ("sqlite3", ["sqlite3", "DB", "select * from awards where year = 1941"]),
        ("grep", ["grep", "^1941\t", "ROWS"]),
    ]),
    ("--all --team yankees --award mvp --count",
     ["--all", "--team", "yankees", "--award", "mvp", "--count"], [
        ("awk", AWK_ALL + ['tolower($6) == "yankees" && $7 == "mvp" { n++ } END { print n + 0 }',
                           "ROWS"]),
        ("sqlite3", ["sqlite3", "DB", "select count(*) from awards where team = 'yankees' "
                     "collate nocase and award = 'mvp'"]),
    ]),
    ("--list al-home-runs --years 1920-1929 --format csv",
     ["--list", "al-home-runs", "--years", "1920-1929", "--format", "csv"], [
        ("awk", AWK_CSV + ['NR == 1 || ($2 == "AL" && $7 == "home-runs" && $1 >= 1920 && '
                           '$1 <= 1929) { $1 = $1; print }', "ROWS"]),
        ("sqlite3", ["sqlite3", "-csv", "-header", "DB",
                     "select * from awards where league = 'AL' and award = 'home-runs' "
                     "and year between 1920 and 1929"]),
    ]),
    ("--list leaders --format json", ["--list", "leaders", "--format", "json"], [
        ("awk", ["awk", "-f", "JSON_AWK", "LEADERS"]),
        ("sqlite3", ["sqlite3", "-json", "DB", "select * from leaders"]),
    ]),
    ("--list al-mvp (text)", ["--list", "al-mvp"], [
        ("cat", ["cat", "TEXT"]),
        ("awk", AWK_ALL + ['$2 == "AL" && $7 == "mvp"', "ROWS"]),
        ("sqlite3", ["sqlite3", "DB", "select * from awards where league = 'AL' "
                     "and award = 'mvp'"]),
    ]),
    ("--list nl-wins (text)", ["--list", "nl-wins"], [
        ("cat", ["cat", "TEXT"]),
        ("awk", AWK_ALL + ['$2 == "NL" && $7 == "wins"', "ROWS"]),
        ("sqlite3", ["sqlite3", "DB", "select * from awards where league = 'NL' "
                     "and award = 'wins'"]),
    ]),
    ("--all (text)", ["--all"], [
        ("cat", ["cat", "TEXT"]),
        ("awk", AWK_ALL + ['NR > 1 { printf "%-6s %-9s %-12s %-5s %-8s %-23s %s\\n", '
                           '$1, $4, $5, $2, $6, $7, $8 }', "ROWS"]),
        ("sqlite3", ["sqlite3", "DB", "select * from awards"]),
    ]),
    ("--all --format json", ["--all", "--format", "json"], [
        ("awk", ["awk", "-f", "JSON_AWK", "ROWS"]),
        ("sqlite3", ["sqlite3", "-json", "DB", "select * from awards"]),
    ]),
    ("--list nl-stolen-bases --year 1911", ["--list", "nl-stolen-bases", "--year", "1911"], [
        ("awk", AWK_ALL + ['$1 == "1911" && $2 == "NL" && $7 == "stolen-bases"', "ROWS"]),
        ("sqlite3", ["sqlite3", "DB", "select * from awards where league = 'NL' "
                     "and award = 'stolen-bases' and year = 1911"]),
    ]),
    ("--all --award gold-glove --year 1958", ["--all", "--award", "gold-glove", "--year", "1958"], [
        ("awk", AWK_ALL + ['$1 == "1958" && $7 == "gold-glove"', "ROWS"]),
        ("sqlite3", ["sqlite3", "DB", "select * from awards where award = 'gold-glove' "
                     "and year = 1958"]),
    ]),
    ("--list standings --year 1908 --league nl",
     ["--list", "standings", "--year", "1908", "--league", "nl"], [
        ("awk", AWK_ALL + ['$1 == "1908" && $2 == "NL"', "STANDINGS"]),
    ]),
    ("--list standings --format json", ["--list", "standings", "--format", "json"], [
        ("awk", ["awk", "-f", "JSON_AWK", "STANDINGS"]),
    ]),
    ("--list triple-crowns (text)", ["--list", "triple-crowns"], [
        ("cat", ["cat", "TEXT"]),
        ("awk", AWK_ALL + ["1", "CROWNS"]),
    ]),
    ('--player "Ty Cobb"', ["--player", "Ty Cobb"], [
        ("awk", AWK_ALL + ['$2 == "Ty" && $3 == "Cobb"', "CARDS"]),
    ]),
    ('--player "Walter Johnson" --format csv', ["--player", "Walter Johnson", "--format", "csv"], [
        ("awk", AWK_CSV + ['NR == 1 || ($2 == "Walter" && $3 == "Johnson") { $1 = $1; print }',
                           "CARDS"]),
    ]),
]


def run_once(argv, output):
    """The wall time in ms of one run of argv, its standard output to `output`."""
    with open(output, "wb") as out, open(os.devnull, "rb") as null_in, \
            open(os.devnull, "wb") as null_err:
        actions = [(os.POSIX_SPAWN_DUP2, null_in.fileno(), 0),
                   (os.POSIX_SPAWN_DUP2, out.fileno(), 1),
                   (os.POSIX_SPAWN_DUP2, null_err.fileno(), 2)]
        start = time.perf_counter_ns()
        pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
        os.waitpid(pid, 0)
        return (time.perf_counter_ns() - start) / 1e6


def make_card_rows(cards_file, rows_file):
    """Every season line of the players' cards as one TSV row under the player's id and
    names: the rows a card is made of, in a file awk can read."""
    with open(cards_file, encoding="utf-8") as cards, \
            open(rows_file, "w", encoding="utf-8") as rows:
        rows.write("player_id\tfirst_name\tlast_name\tline\n")
        player = None
        for line in cards:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "card":
                player = fields[1:4]
            elif fields[0] == "line" and player:
                rows.write("\t".join(player + fields[1:]) + "\n")


def make_database(path, rows_file, leaders_file):
    database = sqlite3.connect(path)
    for table, source in (("awards", rows_file), ("leaders", leaders_file)):
        with open(source, encoding="utf-8") as f:
            lines = [line.rstrip("\n").split("\t") for line in f]
        columns = lines[0]
        database.execute(f"create table {table} ({', '.join(columns)})")
        database.executemany(f"insert into {table} values ({', '.join('?' * len(columns))})",
                             [[int(v) if v.isdigit() else v for v in row] for row in lines[1:]])
    for columns in ("last_name, first_name", "year", "team collate nocase, award",
                    "league, award, year", "last_name collate nocase"):
        name = "by_" + columns.replace(" collate nocase", "_nocase").replace(", ", "_")
        database.execute(f"create index {name} on awards ({columns})")
    database.commit()
    database.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data-dir", required=True)
    parser.add_argument("--runs", type=int, default=201)
    args = parser.parse_args()
    program = [os.path.abspath(args.program), "--data-dir", args.data_dir]
    missing = [tool for tool in ("awk", "grep", "cat", "sqlite3") if shutil.which(tool) is None]
    with tempfile.TemporaryDirectory() as scratch:
        files = {"ROWS": os.path.join(scratch, "all.tsv"),
                 "LEADERS": os.path.join(scratch, "leaders.tsv"),
                 "DB": os.path.join(scratch, "awards.db"),
                 "JSON_AWK": os.path.join(scratch, "json.awk"),
                 "STANDINGS": os.path.join(scratch, "standings.tsv"),
                 "CROWNS": os.path.join(scratch, "triple_crowns.tsv"),
                 "CARDS": os.path.join(scratch, "cards.tsv")}
        with open(files["JSON_AWK"], "w", encoding="utf-8") as f:
            f.write(JSON_AWK)
        for name, arguments in (("ROWS", ["--all", "--format", "tsv"]),
                                ("LEADERS", ["--list", "leaders", "--format", "tsv"]),
                                ("STANDINGS", ["--list", "standings", "--format", "tsv"]),
                                ("CROWNS", ["--list", "triple-crowns", "--format", "tsv"])):
            with open(files[name], "wb") as out:
                subprocess.run(program + arguments, stdout=out, check=True)
        make_database(files["DB"], files["ROWS"], files["LEADERS"])
        make_card_rows(os.path.join(args.data_dir, "cards.tsv"), files["CARDS"])
        output = os.path.join(scratch, "out")
        table = []
        for label, arguments, peers in QUESTIONS:
            text = os.path.join(scratch, "text")
            with open(text, "wb") as out:
                subprocess.run(program + arguments, stdout=out, check=False)
            peers = [(name, [{**files, "TEXT": text}.get(word, word) for word in argv])
                     for name, argv in peers if argv[0] not in missing]
            commands = [("program", program + arguments)] + peers
            times = {name: [] for name, _ in commands}
            ratios = {name: [] for name, _ in peers}
            for round_number in range(args.runs):
                turn = round_number % len(commands)
                this_round = {}
                for name, argv in commands[turn:] + commands[:turn]:
                    this_round[name] = run_once(argv, output)
                    times[name].append(this_round[name])
                for name, _ in peers:
                    ratios[name].append(this_round["program"] / this_round[name])
            table.append((label, times, ratios, os.path.getsize(text)))
    peer_names = ["cat", "awk", "grep", "sqlite3"]
    print(f"Rounds: {args.runs}, each command once a round, their order turning; output to a "
          "file; wall time from spawn to exit; the ratio is the program's to the peer's of the "
          "same round (median).")
    if missing:
        print(f"Not installed, left out: {', '.join(missing)}")
    print()
    print("| Command | Program (ms) | " + " | ".join(f"{p} (ms)" for p in peer_names) + " | " +
          " | ".join(f"x {p}" for p in peer_names) + " | Output (bytes) |")
    print("|---|" + "---:|" * (1 + 2 * len(peer_names)) + "---:|")
    for label, times, ratios, size in table:
        cells = [f"{statistics.median(times['program']):.2f}"]
        cells += [f"{statistics.median(times[p]):.2f}" if p in times else "" for p in peer_names]
        cells += [f"{statistics.median(ratios[p]):.2f}" if p in ratios else "" for p in peer_names]
        print(f"| {label} | " + " | ".join(cells) + f" | {size} |")


if __name__ == "__main__":
    main()
