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
import os
import subprocess
import sys
import tempfile
import time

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
DWD_ZEHN = (b"STATIONS_ID;MESS_DATUM;  QN;PP_10;TT_10;TM5_10;RF_10;TD_10;eor\r\n"
            b"       1358;202412130000;    3;  871.4;  -3.3;  -4.1; 100.0;  -3.3;eor\r\n"
            b"       1358;202412130010;    3;  871.5;  -999;  -4.2;  -999;  -3.4;eor\r\n")
DWD_KLIMA = (b"STATIONS_ID;MESS_DATUM;QN_3;  FX;  FM;QN_4; RSK;RSKF; SDK;SHK_TAG;  NM; VPM;  PM;"
             b" TMK; UPM; TXK; TNK; TGK;eor\r\n"
             b"       1358;20241213;   10;  12.1;   5.3;    3;   0.4;   7;   0.000;  12;   7.8;"
             b"   4.6;  868.9;  -1.9;  96.75;  -0.4;  -3.0;  -3.4;eor\r\n")
METEOSTAT = (b"2024-01-01,0,3.4,1.2,85,,,,,,1012.3,,\n"
             b"2024-01-01,1,3.1,1.0,86,,,,,,1012.5,0,3\n")
OPEN_METEO = ("latitude,longitude,elevation,utc_offset_seconds,timezone,timezone_abbreviation\n"
              "52.52,13.419998,38.0,3600,Europe/Berlin,GMT+1\n\n"
              "time,temperature_2m (\u00b0C),relative_humidity_2m (%),pressure_msl (hPa),"
              "surface_pressure (hPa)\n"
              "2024-01-01T00:00,3.4,89,1008.1,1003.7\n2024-01-01T01:00,,90,1008.4,1004.0\n\n"
              "time,temperature_2m_max (\u00b0C),temperature_2m_min (\u00b0C),"
              "precipitation_sum (mm)\n2024-01-01,7.2,1.1,7.20\n").encode()
WEATHERLINK = (b"\t\tTemp\tHi\tLow\tOut\tDew\tWind\r\n"
               b"Date\tTime\tOut\tTemp\tTemp\tHum\tPt.\tSpeed\r\n"
               b"01.12.26\t0:00\t3.4\t3.5\t3.3\t85\t1.2\t0.0\r\n"
               b"01.12.26\t0:30\t---\t---\t---\t---\t---\t---\r\n")
# A USB logger's export as its software writes it: a title line first.
HOBO = ("\"Plot Title: Buero\"\n"
        "\"#\",\"Date Time, GMT+01:00\",\"Temp, \u00b0C (LGR S/N: 1)\",\"RH, % (LGR S/N: 1)\","
        "\"Host Connected\",\"End Of File\"\n"
        "1,12/11/26 08:00:00 AM,21.219,42.343,,\n"
        "2,12/11/26 08:10:00 AM,21.3,42.1,Logged,Logged\n").encode()
# A test reference year: a description, its names, a line of stars, the table.
TRY = (b"Koordinatensystem : Lambert konform konisch\n"
       b"Hoehenlage        : 107 Meter ueber NN\n"
       b"\tErstellung des Datensatzes im Mai 2016\n"
       b"p  Luftdruck in Standorthoehe [hPa]\n"
       b"RW      HW MM DD HH     t    p  WR   WG N    x  RF\n"
       b"***\n"
       b"4201500 2848500  1  1  1  -1.6  1005 240  3.0 8  3.2  90\n"
       b"4201500 2848500  1  1  2  -1.7  1005 240  3.1 8  3.2  91\n")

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
     ["-f", "Temperatur (\u00b0C),H\u00f6he (m),Luftdruck (hPa),Luftfeuchte (%)"], 0,
     [("3.7", "120", "1012", "80"), ("18.5", "120", "1008.2", "71")], []),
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
    # Pressure at the station's height: the chain from it, as at altitude 0.
    ("weather service, 10 minutes, --station-pressure", DWD_ZEHN,
     ["--station-pressure", "--missing=-999", "-f", "TT_10,=1213,PP_10,RF_10"], 0,
     [("-3.3", "0", "871.4", "100.0"), None], []),
    ("weather service, 10 minutes, without --station-pressure: refused, as its name says",
     DWD_ZEHN, ["--missing=-999", "-f", "TT_10,=1213,PP_10,RF_10"], 2, [],
     ['1: column "PP_10" holds the pressure at the station (the weather service\'s name for it); '
      "say so: --station-pressure (to read it as sea-level pressure all the same: "
      "--pressure=sea-level)"]),
    ("weather service, 10 minutes, read as sea level all the same: named by its value", DWD_ZEHN,
     ["--pressure=sea-level", "--missing=-999", "-f", "TT_10,=1213,PP_10,RF_10"], 0,
     [("-3.3", "1213", "871.4", "100.0"), None],
     ['2: warning: "871.4" hPa at "1213" m is about the air pressure at that height']),
    ("Open-Meteo's sea-level pressure is no station pressure", OPEN_METEO,
     ["--station-pressure", "-f", "2,=38,4,3"], 2, [],
     ['4: warning: the table seems to start here',
      '4: column "pressure_msl (hPa)" holds the pressure at sea level (Open-Meteo\'s name for '
      "it); leave out --station-pressure (to read it at the station all the same: "
      "--pressure=station)"]),
    ("a home station's absolute pressure", b"Zeit;Temp;Hum;ABS Pressure(hPa)\n1;20;50;960\n",
     ["-f", "Temp,=455,ABS Pressure(hPa),Hum"], 2, [],
     ['1: column "ABS Pressure(hPa)" holds the pressure at the station (its name says so)']),
    ("a laboratory logger's absolute pressure, read at the station",
     "Zeit;T [\u00b0C];rF [%];abs. Luftdruck [hPa]\n1;20;50;990\n".encode(),
     ["--station-pressure", "-f", "2,=180,4,3"], 0, [("20", "0", "990", "50")], []),
    ("weather service, daily climate, --station-pressure", DWD_KLIMA,
     ["--station-pressure", "-f", "TMK,=1213,PM,UPM"], 0, [("-1.9", "0", "868.9", "96.75")], []),
    ("Meteostat: no header, empty fields at the end filled later", METEOSTAT,
     ["-f", "3,=38,11,5"], 0,
     [("3.4", "38", "1012.3", "85"), ("3.1", "38", "1012.5", "86")], []),
    ("Open-Meteo by names: metadata, a second table", OPEN_METEO,
     ["--missing=\"\"", "-f",
      "temperature_2m (\u00b0C),=38,pressure_msl (hPa),relative_humidity_2m (%)"], 1,
     [("3.4", "38", "1008.1", "89"), None],
     ["8: another table starts here (a line of names after an empty line)"]),
    ("Open-Meteo by numbers from its header line", OPEN_METEO,
     ["--header-line=4", "--station-pressure", "-f", "2,=38,5,3"], 1,
     [("3.4", "0", "1003.7", "89"), None],
     ["6: field 2 (temperature): empty", "8: another table starts here",
      "line 6 has an empty field where a reading belongs"]),
    ("Open-Meteo by numbers: where its table starts, told", OPEN_METEO,
     ["--station-pressure", "-f", "2,=38,5,3"], 1,
     [("3.4", "0", "1003.7", "89"), None],
     ["4: warning: the table seems to start here, with its line of names; 2 lines before it "
      "are left out (to say so: --header-line=4)", "6: field 2 (temperature): empty",
      "8: another table starts here", "line 6 has an empty field where a reading belongs"]),
    ("a logger's title decides neither separator nor width", HOBO, ["-f", "3,=250,=1013.25,4"], 0,
     [("21.219", "250", "1013.25", "42.343"), ("21.3", "250", "1013.25", "42.1")],
     ["2: warning: the table seems to start here, with its line of names; 1 line before it is "
      "left out (to say so: --header-line=2)"]),
    ("a test reference year's description is no table", TRY,
     ["--station-pressure", "-f", "6,=107,7,12"], 1,
     [None, ("-1.6", "0", "1005", "90"), ("-1.7", "0", "1005", "91")],
     ["5: warning: the table seems to start here, with its line of names; 4 lines before it "
      "are left out (to say so: --header-line=5)",
      "6: field 6 (temperature): missing; the line has 1 field"]),
    ("WeatherLink: tabs, two header lines", WEATHERLINK,
     ["--missing=---", "-f", "3,=38,=1013,6"], 0,
     [None, ("3.4", "38", "1013", "85"), None], []),
    ("spreadsheet: units line, error values, line break in a name",
     '"Zeit";"Temperatur\n(\u00b0C)";Druck;Feuchte\r\n;\u00b0C;hPa;%\r\n'
     "1;20;1013;50\r\n2;#NV;1013;50\r\n#DIV/0!;\u22125;1013;50\r\n".encode(),
     ["-f", "Temperatur (\u00b0C),=0,Druck,Feuchte"], 1,
     [None, ("20", "0", "1013", "50"), None, ("-5", "0", "1013", "50")],
     ['5: field 2 (temperature): "#NV" is a spreadsheet\'s error value']),
    ("spreadsheet: thousands point, grouping, a date",
     "T;P;RH\r\n20;1.013;50\r\n20;1 013;50\r\n13.12.2026;1013;50\r\n".encode(),
     ["-f", "1,=5,2,3"], 1, [("20", "5", "1.013", "50"), None, None],
     ['3: field 2 (pressure): "1 013" is written with digit grouping; write 1013',
      '4: field 1 (temperature): "13.12.2026" is a date',
      '2: warning: pressure "1.013" is beyond what surface weather has had']),
    # Lines under the header: units have no digit, and there are a few at most.
    ("values with their units (a dashboard's download) are read",
     "Zeit;T;RH;P\n2026-12-13 00:00:00;2.6 \u00b0C;83%;1013.5 hPa\n"
     "2026-12-13 00:10:00;-0.4\u00b0C;83\u00a0%;1013,5 mbar\n".encode(), ["-f", "T,=0,P,RH"], 0,
     [("2.6", "0", "1013.5", "83"), ("-0.4", "0", "1013.5", "83")], []),
    ("a value in another unit or of another quantity is named",
     "Zeit;T;RH;P\n1;35 \u00b0F;83 %;1013 hPa\n2;3 \u00b0C;1013 hPa;83 %\n".encode(),
     ["-f", "T,=0,P,RH"], 1, [None, None],
     ['2: field 2 (temperature): "35 \u00b0F" is in another unit than the column is read in; '
      "say so: --units=F",
      '3: field 4 (pressure): "83 %" is a value of humidity, not of pressure',
      "no line gave a point: all 2 lines were rejected"]),
    ("a USB logger's date is no units line: its lines named",
     "Buero,Time,Celsius(\u00b0C),Humidity(%rh),dew point(\u00b0C),Serial Number\n"
     "1,11/12/2026 08:00:00,20.5,45.9,9.6,012345678\n"
     "2,11/12/2026 08:10:00,20.6,45.8,9.6\n".encode(), [], 1, [],
     ["2: 2 fields, expected 4", "3: 2 fields, expected 4",
      "no line gave a point: all 2 lines were rejected"]),
    ("three lines under the header belong to it, a fourth is data",
     b"Zeit;T;P;RH\n;Grad Celsius;hPa;%\n;C;mbar;rh\n;a;b;c\n;d;e;f\n1;20;1013;50\n",
     ["-f", "T,=0,P,RH"], 1, [None, None, None, None, ("20", "0", "1013", "50")],
     ['5: field 2 (temperature): "d" is not a number']),
    ("rows of statistics under the table (a spreadsheet saved as text)",
     "Datum;Zeit;T;RH;P\r\n01.12.26;00:00;3,9;80;1012,3\r\n01.12.26;00:10;3,7;77;1012,3\r\n"
     "Minimum;;3,7;77;1012,3\r\nMittelwert;;3,8;78,5;1012,3\r\n".encode(),
     ["-f", "T,=120,P,RH"], 0,
     [("3.9", "120", "1012.3", "80"), ("3.7", "120", "1012.3", "77"), None, None],
     ['2 lines (the first: line 4) are rows of statistics ("Minimum") under the table, '
      "not readings; they get no values"]),
    ("names after the statistics with no table under them: a footer, not another table",
     b"Zeit;T;P;RH\n1;20;1013;50\nMittelwert;20;1013;50\n\nErstellt mit;WSWin 2.1\n",
     ["-f", "T,=0,P,RH"], 1, [("20", "0", "1013", "50"), None, None],
     ['5: field 2 (temperature): "WSWin 2.1" is not a number',
      'line 3 is a row of statistics ("Mittelwert")']),
    ("a line of sensor numbers under a station program's header is no reading",
     b"Datum,Zeit,Temp,Feuchte,Druck\n,,1,2,133\n01.12.26,00:00,3.4,85,1012.3\n",
     ["-f", "Temp,=120,Druck,Feuchte"], 0, [None, ("3.4", "120", "1012.3", "85")],
     ["line 2 has nothing in its first field, where the rows have their time or number "
      "(sensor numbers, channel ids?): not a reading; it gets no values"]),
    # Units a column's name states (item by item as each source writes it).
    ("a US home station's archive: the units its names state are refused unsaid",
     "Time,Temp - \u00b0F,Hum - %,Barometer - in Hg\n2026-12-13 00:00,35.6,85,30.02\n".encode(),
     ["-f", "2,=100,4,3"], 2, [],
     ['1: column "Temp - \u00b0F" is in F, as its name says; say so: --units=F']),
    ("the same with --units: computed",
     "Time,Temp - \u00b0F,Hum - %,Barometer - in Hg\n2026-12-13 00:00,35.6,85,30.02\n".encode(),
     ["--units=F,inHg", "-f", "2,=100,4,3"], 0,
     [("2", "100", "1016.594278", "85")], []),
    ("a reanalysis' kelvin and pascals", b"time,t2m,d2m,msl,sp\n2024-01-01T00:00,276.4,274.1,"
     b"101234.5,100120.3\n", ["--station-pressure", "-f", "2,=38,5,=80"], 2, [],
     ['1: column "t2m" is in K, as its name says; say so: --units=K']),
    ("a reanalysis' kelvin and pascals, said", b"time,t2m,d2m,msl,sp\n2024-01-01T00:00,276.4,"
     b"274.1,101234.5,100120.3\n", ["--units=K,Pa", "--station-pressure", "-f", "2,=38,5,=80"], 0,
     [("3.25", "0", "1001.203", "80")], []),
    ("a climate chamber at 85 \u00b0C: named, but no other unit guessed",
     "Zeit;Temperatur Ist [\u00b0C];Feuchte Ist [%rF]\n1;85;20\n".encode(),
     ["-f", "2,=0,=1013,3"], 0, [("85", "0", "1013", "20")],
     ['2: warning: temperature "85" is beyond what surface weather has had (-90 to 60 degrees '
      "Celsius; a column mix-up?), computed all the same"]),
    ("a humidity saved as a fraction is named", b"T;P;RH\n20;1013;0,86\n21;1013;0,9\n",
     ["-f", "1,=0,2,3"], 0, [("20", "0", "1013", "0.86"), ("21", "0", "1013", "0.9")],
     ["every humidity reading lies between 0 and 1.5 %: a fraction"]),
    ("a building-simulation weather file: records before the rows, station pressure in Pa",
     b"LOCATION,Berlin,,DEU,IWEC,103840,52.47,13.40,1.0,49.0\nDESIGN CONDITIONS,0\n"
     b"TYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\nHOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n"
     b"COMMENTS 1,x\nCOMMENTS 2,y\nDATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n"
     b"1999,1,1,1,60,?9?9?9?9E0?9?9?9*9*9?9*9*9,1.7,-3.3,70,100800,0\n",
     ["--data-line=9", "--units=Pa", "--station-pressure", "-f", "7,=49,10,9"], 0,
     [("1.7", "0", "1008", "70")], []),
    ("sep= and a title before the table",
     b"sep=;\nWetterstation Berlin\n\nDatum;Temp;Hoehe;Druck;Feuchte\n2024-01-01;2,5;100;1013,2;80\n"
     b"2024-01-02;3,5;100;1012,2;81\n", ["-f", "2,3,4,5"], 0,
     [("2.5", "100", "1013.2", "80"), ("3.5", "100", "1012.2", "81")],
     ["4: warning: the table seems to start here, with its line of names; 1 line before it is "
      "left out (to say so: --header-line=4)"]),
    ("a second table with a units line under its names",
     "Datum;Temp;Hoehe;Druck;Feuchte\n2024-01-01;2,5;100;1013,2;80\n\nDatum;Temp;Wind;Druck;"
     "Feuchte\n;\u00b0C;m/s;hPa;%\n2024-01-01;2,5;3;1013,2;80\n".encode(), ["-f", "2,3,4,5"], 1,
     [("2.5", "100", "1013.2", "80")], ["4: another table starts here"]),
    ("a title above an empty line is no header",
     b"Station XYZ, Hourly data\n\n  Date  Time  Temp  Alt  Press  RH\n"
     b"2024-01-01 00:00 2.5 100 1013.2 80\n2024-01-01 01:00 2.4 100 1013.1 81\n",
     ["-f", "3,4,5,6"], 0, [("2.5", "100", "1013.2", "80"), ("2.4", "100", "1013.1", "81")],
     ["3: warning: the table seems to start here, with its line of names; 1 line before it is "
      "left out (to say so: --header-line=3)"]),
    ("header cells with line breaks, columns by number",
     "\"Datum\n(UTC)\";\"Temp\n(\u00b0C)\";\"Hoehe\n(m)\";\"Druck\n(hPa)\";\"Feuchte\n(%)\"\n"
     "2024-01-01;2,5;100;1013,2;80\n2024-01-02;3,5;100;1012,2;81\n".encode(), ["-f", "2,3,4,5"], 0,
     [("2.5", "100", "1013.2", "80"), ("3.5", "100", "1012.2", "81")], []),
    ("a research datalogger's TOA5 file by numbers: its first line is no table",
     b'"TOA5","CR1000","CR1000","1234","CR1000.Std.32","CPU:met.CR1","12345","Hourly"\n'
     b'"TIMESTAMP","RECORD","AirTC_Avg","RH","BP_mbar_Avg"\n"TS","RN","Deg C","%","mbar"\n'
     b'"","","Avg","Smp","Avg"\n"2024-01-01 01:00:00",0,2.5,85,965.3\n'
     b'"2024-01-01 02:00:00",1,"NAN",86,965.1\n',
     ["--station-pressure", "--missing=NAN", "-f", "3,=430,5,4"], 0,
     [None, None, ("2.5", "0", "965.3", "85"), None],
     ["2: warning: the table seems to start here, with its line of names; 1 line before it is "
      "left out (to say so: --header-line=2)"]),
    ("the same by names: its barometer is the station's",
     b'"TOA5","CR1000","CR1000","1234","CR1000.Std.32","CPU:met.CR1","12345","Hourly"\n'
     b'"TIMESTAMP","RECORD","AirTC_Avg","RH","BP_mbar_Avg"\n"TS","RN","Deg C","%","mbar"\n'
     b'"","","Avg","Smp","Avg"\n"2024-01-01 01:00:00",0,2.5,85,965.3\n',
     ["--missing=NAN", "-f", "AirTC_Avg,=430,BP_mbar_Avg,RH"], 2, [],
     ['2: column "BP_mbar_Avg" holds the pressure at the station']),
    ("a word in a column of words is no statistics",
     b"Station;T;P;RH\nTotal;20;1013;50\n", ["-f", "T,=0,P,RH"], 0,
     [("20", "0", "1013", "50")], []),
    ("every pressure a declared gap",
     b"T;P;RH\n20;-999;50\n21;-999;50\n", ["--missing=-999", "-f", "1,=0,2,3"], 0,
     [None, None], ["no line gave a point: 2 of 2 lines have a reading declared missing"]),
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
    if status == 2 and not points:
        # Refused before any row.
        return problems + (["rows: %r" % rows] if rows else [])
    header = rows[0] if rows else []
    # The values' names in order (an input column may share the first's name).
    starts = [i for i in range(len(header)) if header[i:i + 15] == VALUES]
    if not starts:
        return problems + ["no header with the values' names in order: %r" % header]
    first = starts[-1]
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


def refused_at_a_pause(calc):
    """A column refused while the reader waits for more: nothing goes out."""
    p = subprocess.Popen([calc, "-f", "1,2,3,4"], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    p.stdin.write(b"T;H;P0;RH\n")
    p.stdin.flush()
    time.sleep(0.5)
    try:
        p.stdin.write(b"20;100;980;50\n")
        p.stdin.close()
    except BrokenPipeError:
        pass
    out, err = p.stdout.read(), p.stderr.read()
    p.wait()
    problems = []
    if p.returncode != 2:
        problems.append("exit status %d, expected 2" % p.returncode)
    if out:
        problems.append("rows: %r" % out)
    if b'column "P0" holds the pressure at the station' not in err:
        problems.append("messages: %r" % err)
    return problems


def table_after_a_pause(calc):
    """A title, then the names, then a pause: the table is found as in a file."""
    p = subprocess.Popen([calc, "--no-header", "-f", "2,3,4,5"], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    p.stdin.write(b"Wetterstation Berlin\n\nDatum;Temp;Hoehe;Druck;Feuchte\n")
    p.stdin.flush()
    time.sleep(0.5)
    p.stdin.write(b"2024-01-01;2,5;100;1013,2;80\n")
    p.stdin.close()
    out, err = p.stdout.read(), p.stderr.read()
    p.wait()
    if p.returncode != 0 or not out.startswith(b"2024-01-01;2,5;100;1013,2;80;1001.64;"):
        return ["exit status %d, rows %r, messages %r" % (p.returncode, out, err)]
    return []


def header_of_one_input_only(calc):
    """What a header line says of its units is its input's, not the next's."""
    with tempfile.TemporaryDirectory() as d:
        first, second = os.path.join(d, "c1.csv"), os.path.join(d, "c2.csv")
        with open(first, "wb") as f:
            f.write("T [\u00b0C];H;P;RH\n20;100;1000;50\n".encode())
        with open(second, "wb") as f:
            f.write(b"300;100;1000;50\n")
        done = subprocess.run([calc, "-f", "1,2,3,4", first, second], capture_output=True)
    if b"kelvin? then say so: --units=K" not in done.stderr:
        return ["messages: %r" % done.stderr]
    return []


def main():
    calc = sys.argv[1]
    failed = 0
    checks = [(case[0], lambda case=case: check(calc, *case)) for case in CASES]
    checks += [("a refusal at a pause stops the reading", lambda: refused_at_a_pause(calc)),
               ("a header's units are its input's", lambda: header_of_one_input_only(calc)),
               ("the table after a pause in a pipe", lambda: table_after_a_pause(calc))]
    for name, run in checks:
        problems = run()
        if problems:
            failed += 1
            print("FAIL %s:\n  %s" % (name, "\n  ".join(problems)))
        else:
            print("ok   %s" % name)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
