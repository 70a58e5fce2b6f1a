#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

"""brumo-calc on a few lines of each kind of file that station programs, the
weather service and spreadsheets write. For each: the exit status, the
messages, and every row read back as a spreadsheet would (Python's csv
module): each value under its own name, equal to the reference computation
of the point the row was made from, or empty where the row has none.

    file_kinds.py BRUMO_CALC
"""

import csv
import io
import subprocess
import sys

from reference import EXPORT_HEADER, chain, parse, text

VALUES = EXPORT_HEADER.rstrip(";").split(";")


def utf16(s):
    return "\ufeff".encode("utf-16-le") + s.encode("utf-16-le")


DWD_TU = (b"STATIONS_ID;MESS_DATUM;QN_9;TT_TU;RF_TU;eor\r\n"
          b"        433;2015010100;    3;  -1.9; 100.0;eor\r\n"
          b"        433;2015010101;    3;-999; -999;eor\r\n"
          b"        433;2015010102;    3;   2.5;  87.0;eor\r\n")
# The temperature/humidity and pressure products joined on MESS_DATUM: the CR
# of the first file's last field stays inside the line.
DWD_JOINED = (b"MESS_DATUM;STATIONS_ID;QN_9;TT_TU;RF_TU;eor\r;STATIONS_ID;QN_8;   P;  P0;eor\r\n"
              b"2015010100;        433;    3;  -1.9; 100.0;eor\r;        433;    3; 1012.3;"
              b" 1006.5;eor\r\n"
              b"2015010101;        433;    3;-999; -999;eor\r;        433;    3; -999; -999;eor\r\n")
CUMULUS = "".join(
    ";".join(["01.03.26", "00:%02d" % i, "-0,7", "100"] + ["1,5"] * 6 + ["1012,3"] + ["0"] * 13 +
             (["x", "y", "", "", ""] if i >= 2 else [])) + "\r\n" for i in range(4)).encode()

# name, input bytes, arguments, exit status, the points of the rows in order
# (None: a row without values), pieces of the messages, one per message.
CASES = [
    ("weather service, -999 declared", DWD_TU, ["--missing=-999", "-f", "TT_TU,=48,=1013,RF_TU"], 0,
     [("-1.9", "48", "1013", "100.0"), None, ("2.5", "48", "1013", "87.0")], []),
    ("weather service, -999 not declared", DWD_TU, ["-f", "TT_TU,=48,=1013,RF_TU"], 1,
     [("-1.9", "48", "1013", "100.0"), None, ("2.5", "48", "1013", "87.0")],
     ['3: field 4 (temperature): "-999" looks like a mark of a missing reading; '
      "if it is one, say so: --missing=-999"]),
    ("weather service, two files joined", DWD_JOINED, ["--missing=-999", "-f", "TT_TU,=48,P,RF_TU"],
     0, [("-1.9", "48", "1012.3", "100.0"), None], []),
    ("station log growing from 24 to 29 fields", CUMULUS, ["-f", "3,=120,11,4"], 0,
     [("-0.7", "120", "1012.3", "100")] * 4,
     ["2 lines (the first: line 3) have more fields than the first line"]),
    ("comment header (WeeWX)",
     b"# dateTime,barometer,outHumidity,outTemp\n1717193100,1013.2,55,None\n"
     b"1717193400,1013.2,55,14.5\n",
     ["--missing=None", "-f", "outTemp,=100,barometer,outHumidity"], 0,
     [None, ("14.5", "100", "1013.2", "55")], []),
    ("preamble before the header (Netatmo)",
     b'Name;Long;Lat;ModuleName;ModuleType\n"Zuhause";13.4021,52.4675;;Indoor\n'
     b'Timestamp;"Timezone : Europe/Berlin";Temperature;Humidity;Pressure\n'
     b'1622498400;"2021/06/01 00:00:00";21.9;55;1013.2\n',
     ["-f", "Temperature,=40,Pressure,Humidity"], 0, [("21.9", "40", "1013.2", "55")], []),
    ("trailing comma and <br> lines (Weather Underground)",
     b"\nTime,TemperatureC,PressurehPa,Humidity,DateUTC<br>\n"
     b"2024-06-01 00:04:00,14.2,1015.2,71,2024-05-31 22:04:00,\n<br>\n"
     b"2024-06-01 00:09:00,-9999.0,1015.2,71,2024-05-31 22:09:00,\n<br>\n",
     ["--missing=-9999", "-f", "TemperatureC,=35,PressurehPa,Humidity"], 0,
     [("14.2", "35", "1015.2", "71"), None], []),
    ("byte order mark (Excel CSV UTF-8)",
     b"\xef\xbb\xbfTemperatur;Hoehe;Luftdruck;Feuchte\r\n18,5;120;1008,2;71\r\n",
     ["-f", "Temperatur,Hoehe,Luftdruck,Feuchte"], 0, [("18.5", "120", "1008.2", "71")], []),
    ("byte order mark, no header",
     b"\xef\xbb\xbf3,9;120;1012,3;80\r\n", [], 0, [("3.9", "120", "1012.3", "80")], []),
    ("Windows-1252 and sep= (Excel CSV)",
     b"sep=;\r\nTemperatur (\xb0C);H\xf6he (m);Luftdruck (hPa);Luftfeuchte (%)\r\n"
     b"3,7 \xb0C;120;1012;80\r\n18,5;120;1008,2;71\r\n",
     ["-f", "Temperatur (\u00b0C),H\u00f6he (m),Luftdruck (hPa),Luftfeuchte (%)"], 1,
     [None, ("18.5", "120", "1008.2", "71")],
     ['3: field 1 (temperature): "3,7 \u00b0C" is not a number; write the number alone']),
    ("UTF-16 (Excel Unicode text)", utf16("T\tH\tP\tRH\r\n20\t0\t1013\t50\r\n"), [], 0,
     [("20", "0", "1013", "50")], []),
    ("UTF-16 with --fields", utf16("Zeit\tT\tP\tRH\r\n1\t20\t1013\t50\r\n"), ["-f", "T,=0,P,RH"],
     0, [("20", "0", "1013", "50")], []),
    ("CR alone (Excel for Mac)", b"T;H;P;RH\r20;0;1013;50\r5;100;1000;70\r", [], 0,
     [("20", "0", "1013", "50"), ("5", "100", "1000", "70")], []),
    ("CR inside a field of an LF file", b"Zeit;T;P;RH;eor\n1;20;1013;50;eor\r\n", ["-f", "T,=0,P,RH"],
     0, [("20", "0", "1013", "50")], []),
    ("line break in a quoted cell",
     b'Zeit;T;P;RH;Notiz\n1;20;1013;50;"Sensor getauscht,\nneu kalibriert"\n2;x;1013;50;ok\n',
     ["-f", "T,=0,P,RH"], 1, [("20", "0", "1013", "50"), None],
     ['4: field 2 (temperature): "x" is not a number']),
    ("used range wider and longer (trailing empty cells)",
     b"18,5;120;1008,2;71;;\r\n;;;;;\r\n3,9;120;1012,3;80;;\r\n;;;;;\r\n", [], 0,
     [("18.5", "120", "1008.2", "71"), ("3.9", "120", "1012.3", "80")], []),
    ("short line padded, not shifted", b"Zeit;T;P;RH;Wind\n1;20;1013;50\n2;21;1013;50;3\n",
     ["-f", "2,=0,3,4"], 0, [("20", "0", "1013", "50"), ("21", "0", "1013", "50")], []),
    ("empty tab field before a quoted one", b'1\t\t"1013"\t50\t60\n', ["-f", "1,=0,3,4"],
     0, [("1", "0", "1013", "50")], []),
    ("quote inside the first line's text", b'Regen 5";T;P;RH\n0;20;1013;50\n', ["-f", "T,=0,P,RH"],
     0, [("20", "0", "1013", "50")], []),
    ("name holding a comma", b"Zeit;Temperatur (\xc2\xb0C, 2 m);Druck;Feuchte\n1;20;1013;50\n",
     ["-f", '"Temperatur (\u00b0C, 2 m)",=120,Druck,Feuchte'], 0, [("20", "120", "1013", "50")], []),
    ("outside the formulas' range",
     b"T;H;P;RH\n-274;0;1013;50\n20;0;1013;101\n20;0;0;50\n20;17000;1013;50\n20;0;1013;50\n",
     ["-f", "1,2,3,4"], 1, [None, None, None, None, ("20", "0", "1013", "50")],
     ['2: field 1 (temperature): "-274" is below absolute zero',
      '3: field 4 (humidity): "101" is not a relative humidity; expected 0 to 100 %',
      '4: field 3 (pressure): "0" is not a pressure; expected hPa above 0',
      '5: field 3 (pressure): "1013" hPa at 17000 m gives a station pressure of']),
]


def expected_values(point):
    if point is None:
        return [""] * 15
    return [text(v) for v in chain(*(parse(w) for w in point))]


def check(calc, name, data, args, status, points, messages):
    done = subprocess.run([calc] + args, input=data, capture_output=True)
    problems = []
    if done.returncode != status:
        problems.append("exit status %d, expected %d" % (done.returncode, status))
    err = done.stderr.decode("utf-8").splitlines()
    if len(err) != len(messages) or any(m not in e for m, e in zip(messages, err)):
        problems.append("messages: %r, expected ones holding %r" % (err, messages))
    rows = list(csv.reader(io.StringIO(done.stdout.decode("utf-8"), newline=""), delimiter=";"))
    header = rows[0] if rows else []
    try:
        first = header.index(VALUES[0])
    except ValueError:
        return problems + ["no header with the values' names: %r" % header]
    if header[first:first + 15] != VALUES:
        problems.append("values' names out of order: %r" % header[first:])
    # Every field is followed by a semicolon: the last one closes the row.
    rows = [r[:-1] if r and r[-1] == "" else r for r in rows]
    data_rows = rows[2:]
    if len(data_rows) != len(points):
        problems.append("%d rows, expected %d" % (len(data_rows), len(points)))
    for n, (row, point) in enumerate(zip(data_rows, points), start=1):
        got = row[first:first + 15]
        want = expected_values(point)
        if got != want:
            problems.append("row %d: values %r, expected %r (from %r)" % (n, got, want, point))
        # Fields beyond the values only where a line had more text than the header.
        if len(row) < first + 15 or (len(row) > first + 15 and not row[-1]):
            problems.append("row %d has %d fields around %d values" % (n, len(row), first + 15))
    return problems


def main():
    calc = sys.argv[1]
    failed = 0
    for case in CASES:
        problems = check(calc, *case)
        if problems:
            failed += 1
            print("FAIL %s:\n  %s" % (case[0], "\n  ".join(problems)))
        else:
            print("ok   %s" % case[0])
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
