#!/usr/bin/env python3
"""Reads back every NAME.tsv, NAME.csv and NAME.json of players' cards in a directory with
Python's own csv and json parsers and checks that they hold the same rows: the CSV the TSV's
rows, and each JSON object a player whose seasons, then his totals, are the TSV's rows of
his id, in order, with figures as numbers, null where the TSV is empty and the categories
he led as a list. Prints what differs; exit 1."""
import csv
import json
import pathlib
import sys

PLAYER = ["player_id", "first_name", "last_name"]
SEASON = ["line", "year", "league", "team_id", "team_city", "team"]
TEXT = {"line", "league", "team_id", "team_city", "team", "note"}


def is_number(text):
    whole, _, fraction = text.partition(".")
    return (whole + fraction).isdigit() and ("." not in text or fraction != "")


def value_faults(where, column, value, got):
    if column == "led":
        ok = got == ([] if value == "" else value.split(","))
    elif value == "":
        ok = got is None
    elif column not in TEXT and is_number(value):
        ok = isinstance(got, (int, float)) and not isinstance(got, bool) and \
            abs(got - float(value)) < 1e-9 and isinstance(got, int) == ("." not in value)
    else:
        ok = got == value
    return [] if ok else [f"{where}: {column} is {got!r} in JSON, {value!r} in TSV"]


def check(base):
    faults = []
    with open(base.with_suffix(".tsv"), encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines[-1] != "":
        faults.append("the TSV does not end in a line end")
    tsv = [line.split("\t") for line in lines[:-1]]
    with open(base.with_suffix(".csv"), encoding="utf-8", newline="") as f:
        raw = f.read()
    if not raw.endswith("\r\n") or "\n" in raw.replace("\r\n", ""):
        faults.append("CSV lines do not end in CR LF")
    if list(csv.reader(raw.splitlines(keepends=True), strict=True)) != tsv:
        faults.append("the CSV does not hold the TSV's rows")
    with open(base.with_suffix(".json"), encoding="utf-8") as f:
        players = json.load(f)
    header, rows = tsv[0], tsv[1:]
    if header[:len(PLAYER) + len(SEASON)] != PLAYER + SEASON:
        faults.append(f"header {header}")
        return faults
    for player in players:
        pid = player.get("player_id")
        his = [dict(zip(header, row)) for row in rows if row[0] == pid]
        objects = player["seasons"] + [player["totals"]]
        if not his or his[0]["first_name"] != player.get("first_name") or \
                his[0]["last_name"] != player.get("last_name"):
            faults.append(f"{pid}: no TSV rows of his name")
            continue
        if len(his) != len(objects) or his[-1]["line"] != "career":
            faults.append(f"{pid}: TSV {len(his)} rows, JSON {len(objects)}")
            continue
        for number, (row, obj) in enumerate(zip(his, objects), 1):
            columns = header[len(PLAYER):] if obj is not player["totals"] else \
                header[len(PLAYER) + len(SEASON):]
            if list(obj) != columns:
                faults.append(f"{pid} row {number}: JSON keys {list(obj)}")
                continue
            for column in columns:
                faults += value_faults(f"{pid} row {number}", column, row[column], obj[column])
        if not isinstance(player.get("honours"), list):
            faults.append(f"{pid}: no list of honours")
    if sorted({row[0] for row in rows}) != sorted(p.get("player_id") for p in players):
        faults.append("the TSV and the JSON hold other players")
    return faults


def main():
    directory = pathlib.Path(sys.argv[1])
    bases = sorted({p.with_suffix("") for p in directory.glob("*.tsv")})
    failed = False
    for base in bases:
        for fault in check(base):
            print(f"{base.name}: {fault}")
            failed = True
    print(f"{len(bases)} cards read back" + (", with faults" if failed else ""))
    return 1 if failed or not bases else 0


if __name__ == "__main__":
    sys.exit(main())
