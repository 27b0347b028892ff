#!/usr/bin/env python3
"""Reads back every NAME.tsv, NAME.csv and NAME.json of a directory with Python's own csv
and json parsers and checks that the three hold the same rows under the same columns, with
null in JSON where the TSV is empty, and that every column holds one type, the one the
program's table of columns gives it (the file column_types there, "NAME number", "NAME
text" or "NAME truth" a line): numbers in JSON, strings, or true and false. Prints what
differs; exit 1."""
import csv
import json
import pathlib
import sys

# The columns a list may hold and those of texts, from the program's table of columns.
KNOWN = set()
TEXT = set()
TRUTHS = set()
LEAGUES = {"AL", "NL", "ML"}


def is_number(text):
    whole, _, fraction = text.partition(".")
    return (whole + fraction).isdigit() and ("." not in text or fraction != "")


def check(base):
    faults = []
    with open(base.with_suffix(".tsv"), encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    assert lines[-1] == "", "the TSV ends in a line end"
    tsv = [line.split("\t") for line in lines[:-1]]
    with open(base.with_suffix(".csv"), encoding="utf-8", newline="") as f:
        raw = f.read()
    if not raw.endswith("\r\n") or "\n" in raw.replace("\r\n", ""):
        faults.append("CSV lines do not end in CR LF")
    rows = list(csv.reader(raw.splitlines(keepends=True), strict=True))
    with open(base.with_suffix(".json"), encoding="utf-8") as f:
        objects = json.load(f)
    header = tsv[0]
    if rows[0] != header:
        faults.append(f"CSV header {rows[0]} is not the TSV's {header}")
    if unknown := set(header) - KNOWN:
        faults.append(f"unknown columns {sorted(unknown)}")
    if not isinstance(objects, list):
        faults.append("JSON is not one array")
        return faults
    if len(rows) != len(tsv) or len(objects) != len(tsv) - 1:
        faults.append(f"rows: TSV {len(tsv) - 1}, CSV {len(rows) - 1}, JSON {len(objects)}")
        return faults
    for number, (values, parsed, obj) in enumerate(zip(tsv[1:], rows[1:], objects), 1):
        if parsed != values:
            faults.append(f"row {number}: CSV {parsed} is not TSV {values}")
        if list(obj) != header:
            faults.append(f"row {number}: JSON keys {list(obj)}")
            continue
        for column, value in zip(header, values):
            got = obj[column]
            if value == "":
                ok = got is None
            elif column in TRUTHS:
                ok = isinstance(got, bool) and value == ("true" if got else "false")
            elif column not in TEXT:
                ok = is_number(value) and isinstance(got, (int, float)) and \
                    not isinstance(got, bool) and abs(got - float(value)) < 1e-9 and \
                    (isinstance(got, int)) == ("." not in value)
            else:
                ok = got == value and isinstance(got, str)
            if not ok:
                faults.append(f"row {number}: {column} is {got!r} in JSON, {value!r} in TSV, "
                              f"in a column of {'texts' if column in TEXT else 'truths' if column in TRUTHS else 'numbers'}")
            if column.endswith("league") and value not in LEAGUES:
                faults.append(f"row {number}: {column} {value!r}")
    return faults


def main():
    directory = pathlib.Path(sys.argv[1])
    for line in (directory / "column_types").read_text(encoding="utf-8").splitlines():
        name, kind = line.split()
        KNOWN.add(name)
        if kind == "text":
            TEXT.add(name)
        elif kind == "truth":
            TRUTHS.add(name)
    bases = sorted({p.with_suffix("") for p in directory.glob("*.tsv")})
    failed = False
    for base in bases:
        for fault in check(base):
            print(f"{base.name}: {fault}")
            failed = True
    print(f"{len(bases)} tables read back" + (", with faults" if failed else ""))
    return 1 if failed or not bases else 0


if __name__ == "__main__":
    sys.exit(main())
