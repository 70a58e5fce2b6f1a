#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

"""Brumo's fifteen values and their texts, computed a second time.

Written from the formulas as documented, not from the C++ engine, so that the
two can check each other. Every single-precision step is rounded to single
here by hand; double steps use Python floats, whose math functions are the
same C library the program calls. Prints the reference table in the format of
brumo-calc's output (column names, units, one line per point) to stdout.

    tests/reference.py > tests/data/reference.csv
"""

import math
import struct
import sys
from fractions import Fraction

INF = math.inf
# x86-64 gives this quiet NaN, sign bit set, for every invalid operation.
NEG_NAN = struct.unpack("<d", struct.pack("<Q", 0xFFF8000000000000))[0]


# --- IEEE single precision -------------------------------------------------

def f32(x):
    """x rounded to single precision, to nearest, ties to even."""
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0]
    except OverflowError:
        return math.copysign(INF, x)


def bits32(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def from_bits32(b):
    return struct.unpack("<f", struct.pack("<I", b))[0]


def ddiv(a, b):
    """IEEE division; Python raises where the hardware gives inf or NaN."""
    if b == 0:
        if math.isnan(a):
            return a
        if a == 0:
            return NEG_NAN
        return math.copysign(INF, a) * math.copysign(1.0, b)
    return a / b


# A double result of +, -, * or / of two singles, rounded once to single, is
# the correctly rounded single result (53 >= 2 * 24 + 2).
def fadd(a, b):
    return f32(a + b)


def fsub(a, b):
    return f32(a - b)


def fmul(a, b):
    return f32(a * b)


def fdiv(a, b):
    return f32(ddiv(a, b))


def ln(x):
    if math.isnan(x):
        return x
    if x == 0:
        return -INF
    if x < 0:
        return NEG_NAN
    if x == INF:
        return INF
    return math.log(x)


def exp(x):
    try:
        return math.exp(x)
    except OverflowError:
        return INF


def pow10(a):
    try:
        return math.pow(10.0, a)
    except OverflowError:
        return INF


def roundf(x):
    """C's roundf: halfway cases away from zero (Python's round goes to even)."""
    if math.isnan(x) or math.isinf(x) or abs(x) >= 2.0**23:
        return x
    return math.copysign(math.floor(abs(x) + 0.5), x)


# --- The formulas, in the order of a calculation run -----------------------

def chain(t, h, p, relF):
    """The fifteen results for single-precision inputs, in the export order."""
    pO = f32(p - ddiv(h, 8.7 - 0.0005 * h))
    LD = f32(ddiv(0.349 * pO, t + 273.15))
    tK = f32(t + 273.15)

    a = f32(ddiv(7.5 * t, tK))
    b = f32(pow10(a))
    pS = f32(6.1078 * b)

    c = fdiv(pS, 100.0)
    d = fmul(c, relF)
    Sd = fsub(pS, d)

    # Second method, with its coefficients held in single precision.
    ai = f32(7.45)
    bi = f32(235.0)
    z1 = fdiv(fmul(ai, t), fadd(t, bi))
    es = f32(6.1 * exp(2.3025851 * z1))
    e = fdiv(fmul(es, relF), 100.0)
    dru = e
    z2 = f32(ddiv(e, 6.1))
    z3 = f32(0.434292289 * ln(z2))
    TP2 = fdiv(fmul(bi, z3), fsub(ai, z3))
    perCubicMetre = f32(ddiv(216.7 * e, t + 273.15) * 100.0)
    feu2 = fdiv(roundf(perCubicMetre), 100.0)

    pD = fsub(pS, Sd)

    lg = ddiv(ln(pD), ln(10.0))
    TP = f32(ddiv(234.67 * lg - 184.2, 8.233 - lg))

    q = fdiv(pD, pO)
    spezF1 = f32((q * 0.622) * 1000.0)
    spezF2 = fmul(spezF1, LD)
    saettF1 = fmul(fdiv(spezF1, relF), 100.0)
    saettF2 = fmul(saettF1, LD)
    aequT = f32(t + 1.5 * pD)

    return [pO, LD, tK, pS, Sd, pD, dru, TP, TP2, spezF1, spezF2, feu2,
            saettF1, saettF2, aequT]


# --- Text ------------------------------------------------------------------

def text(x):
    """%g with six significant digits, as the C library writes it."""
    if math.isnan(x):
        # Python writes every NaN as "nan"; the C library shows the sign.
        return "-nan" if math.copysign(1.0, x) < 0 else "nan"
    return "%.6g" % x


def parse(word):
    """A decimal number as written, rounded once to the nearest single."""
    negative = word.startswith("-")
    q = abs(Fraction(word))
    if q == 0:
        return -0.0 if negative else 0.0
    # Rounding through double could round twice; pick among the neighbours.
    guess = bits32(f32(float(q)))
    best = None
    for b in (guess - 1, guess, guess + 1):
        if b < 0 or b >= 0x7F800000:
            continue
        distance = abs(Fraction(from_bits32(b)) - q)
        key = (distance, b & 1)
        if best is None or key < best[0]:
            best = (key, b)
    if best is None:
        raise ValueError(word + " is beyond single precision")
    value = from_bits32(best[1])
    return -value if negative else value


# --- The points ------------------------------------------------------------

BASE = ("20", "0", "1013", "50")


def vary(index, words):
    """The base point with one input replaced by each of words."""
    for w in words:
        point = list(BASE)
        point[index] = str(w)
        yield tuple(point)


def lcg(seed):
    """A fixed pseudo-random sequence that no library update can change."""
    state = seed
    while True:
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        yield state >> 33


def points():
    # The worked examples.
    yield from [
        ("20", "0", "1013", "50"), ("0", "500", "1013", "80"), ("-5", "300", "1015", "60"),
        ("20", "0", "1013", "0"), ("20", "0", "1013", "100"), ("25", "0", "1013", "100"),
        ("0", "0", "1013", "100"), ("20", "17400", "1013", "50"), ("20", "17399", "1013", "50"),
        ("20", "20000", "1013", "50"), ("20", "0", "0", "50"), ("-235", "0", "1013", "50"),
        ("-273", "0", "1013", "50"), ("0", "0", "0", "0"),
    ]

    # Each input over its useful range and beyond, the others as usual.
    yield from vary(0, range(-100, 61))
    yield from vary(0, list(range(-300, -100, 7)) + list(range(61, 400, 13)))
    yield from vary(1, list(range(-1000, 40001, 250)) + [17398, 17401, 17402])
    yield from vary(2, list(range(0, 2001, 25)) + [-1013, 1])
    yield from vary(3, list(range(-20, 121)) + [-100, -50, 150, 200, 500, 1000])

    # Large whole numbers; from about a million on, single precision can no
    # longer hold every temperature times 7.5 exactly.
    large = [65535, 999999, 1000000, 1234567, 16777216, 16777217, 100000000,
             2147483646, 2147483647, 2147483648]
    large += [-w for w in large]
    large += [1000003 + 7919 * k for k in range(60)]
    large += [-(1000003 + 7919 * k) for k in range(60)]
    large += [123456789 * k for k in range(1, 17)]
    for index in range(4):
        yield from vary(index, large if index == 0 else large[:20])

    # Negative humidities over a few temperatures: both dew points not a number.
    for t in (-30, -5, 0, 7, 20, 35):
        for relF in (-1, -7, -33, -100):
            yield (str(t), "0", "1013", str(relF))

    # Inputs with decimals or exponents, and values at the edges of the plain
    # notation (station pressure equals the sea-level pressure at altitude 0).
    yield from [
        ("20.5", "0", "1013.25", "50"), ("2e1", "0", "1013", "5E1"), ("-5.5", "12.5", "+1013.25", "61.3"),
        ("1.5E-3", "0", "1013", "50"), ("0.1", "0.1", "1013.1", "0.1"), ("-0", "0", "1013", "50"),
        ("20", "-0", "-0", "50"), ("20", "0", "1013", "-0"), ("-0", "-0", "-0", "-0"),
        ("20", "0", "1013", "1e-40"), ("1e-45", "0", "1013", "50"), ("20", "0", "1e-40", "50"),
        ("20", "0", "1013", "3.4028234e38"), ("3.4028234e38", "0", "1013", "50"),
        ("-3.4028234e38", "0", "1013", "50"), ("20", "3.4028234e38", "1013", "50"),
        ("20", "-3.4028234e38", "1013", "50"), ("20", "0", "3.4028234e38", "50"),
        ("1e10", "1e10", "1e10", "1e10"), ("-1e10", "-1e10", "-1e10", "-1e10"),
        ("20", "0", "999999.5", "50"), ("20", "0", "999999.4", "50"), ("20", "0", "1e6", "50"),
        ("20", "0", "99999.95", "50"), ("20", "0", "99999.94", "50"), ("20", "0", "123456.5", "50"),
        ("20", "0", "0.0001", "50"), ("20", "0", "0.00001", "50"), ("20", "0", "0.000099999", "50"),
        ("20", "0", "0.00009999995", "50"), ("20", "0", "1.17549435e-38", "50"),
        ("20", "0", "-1.17549435e-38", "50"), ("20", "0", "1.5e-39", "50"),
        ("999726.85", "0", "1013", "50"), ("-273.15", "0", "1013", "50"), ("-273.1499", "0", "1013", "50"),
        ("-235.0001", "0", "1013", "50"), ("-234.9999", "0", "1013", "50"), ("17.25", "0", "1013", "99.99"),
        ("20", "17400.001", "1013", "50"), ("20", "0.5", "1013", "50"), ("0.00001", "0", "1013", "50"),
    ]

    # A realistic spread of stations and weather, whole numbers as typed.
    rand = lcg(20261212)
    for _ in range(2000):
        t = next(rand) % 76 - 30
        h = next(rand) % 3001
        p = next(rand) % 101 + 950
        relF = next(rand) % 100 + 1
        yield (str(t), str(h), str(p), str(relF))


INPUT_HEADER = "Temperatur;Hoehe ueber Meeresspiegel;Luftdruck;Luftfeuchtigkeit;"
INPUT_UNITS = "Grad Celsius;Meter;hPa;%;"
EXPORT_HEADER = (
    "oertlicher Luftdruck;Luftdichte;Temperatur in Kelvin;Saettigungsdruck;"
    "Saettigungsdefizit;Dampfdruck;Dampfdruck nach alternativer Methode ;"
    "Taupunkt;Taupunkt nach alternativer Methode;spezifische Feuchte;"
    "spezifische Feuchte;spezifische Feuchte nach alternativer Methode;"
    "Saettigungs-Feuchte;Saettigungs-Feuchte;Aequivalent-Temperatur;")
EXPORT_UNITS = (
    "hPa;kg/m\u00b3;K;hPa;hPa;hPa;mbar;Grad Celsius;Grad Celsius;"
    "Gramm Wasser/ kg Luft;Gramm Wasser/ Kubikmeter Luft;"
    "Gramm Wasser/ Kubikmeter Luft;Gramm Wasser/ kg Luft;"
    "Gramm Wasser/ Kubikmeter Luft;Grad Celsius;")


def main():
    out = [INPUT_HEADER + EXPORT_HEADER, INPUT_UNITS + EXPORT_UNITS]
    seen = set()
    for point in points():
        if point in seen:
            continue
        seen.add(point)
        values = chain(*(parse(w) for w in point))
        out.append("".join(w + ";" for w in point) + "".join(text(v) + ";" for v in values))
    sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main()
