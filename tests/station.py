#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

"""What brumo-calc --fields must print for a station log with a header line,
found a second way: Python's csv module splits the lines, reference.py
computes the values.

    station.py FILE DELIMITER T ALTITUDE P RH [--decimal-comma]

T, P and RH are column numbers from 1; ALTITUDE is the fixed altitude.
"""

import csv
import sys

from reference import EXPORT_HEADER, EXPORT_UNITS, chain, parse, text


def field(f):
    if ";" in f or '"' in f:
        return '"' + f.replace('"', '""') + '"'
    return f


def main():
    path, delimiter, t, altitude, p, rh = sys.argv[1:7]
    comma = "--decimal-comma" in sys.argv[7:]
    columns = (int(t), None, int(p), int(rh))
    with open(path, encoding="utf-8", newline="") as f:
        lines = [line.rstrip("\r\n") for line in f]
    out = []
    header = next(csv.reader([lines[0]], delimiter=delimiter))
    units = [""] * len(header)
    for c, unit in zip(columns, ("Grad Celsius", "Meter", "hPa", "%")):
        if c:
            units[c - 1] = unit
    out.append("".join(field(n) + ";" for n in header) + EXPORT_HEADER)
    out.append("".join(u + ";" for u in units) + EXPORT_UNITS)
    width = len(header)
    for line in lines[1:]:
        fields = next(csv.reader([line], delimiter=delimiter))
        # Every row as wide as the header: padded, or empty fields dropped.
        while len(fields) > width and not fields[-1].strip():
            fields.pop()
        extra = fields[width:]
        row = "".join(field(f) + ";" for f in fields[:width]) + ";" * (width - len(fields))
        try:
            words = [fields[c - 1].strip() if c else altitude for c in columns]
            if delimiter != ",":
                words = [w.replace(",", ".") for w in words]
            values = [text(v) for v in chain(*(parse(w) for w in words))]
            if comma:
                values = [v.replace(".", ",") for v in values]
            row += "".join(v + ";" for v in values)
        except (IndexError, ValueError):
            row += ";" * 15
        out.append(row + "".join(field(f) + ";" for f in extra))
    sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main()
