// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_BEREICH_H
#define BRUMO_BEREICH_H

#include "punkt.h"

#include <cmath>
#include <string>
#include <string_view>

// Where the formulas mean something: above absolute zero, a pressure above 0,
// a relative humidity from 0 to 100 %, and then a station pressure above 0.
// Inline: it is asked of every reading.
inline bool imBereich(Groesse g, float wert)
{
    switch (g) {
    case Groesse::Temperatur:
        return double(wert) > -273.15;
    case Groesse::Luftdruck:
        return wert > 0;
    case Groesse::Feuchte:
        return wert >= 0 && wert <= 100;
    case Groesse::Hoehe:
        break;
    }
    return true;
}

// What surface weather on Earth has ever had, rounded outwards from the
// records the WMO keeps: sea-level pressure 870 hPa (Typhoon Tip) to
// 1089.1 hPa (Tosontsengel), -89.2 degrees Celsius (Vostok) to 56.7 (Death
// Valley), the Dead Sea's shore to Everest's summit, where the station
// pressure falls to about 250 hPa.
struct Spanne {
    float von, bis;
    constexpr bool enthaelt(float wert) const
    {
        return wert >= von && wert <= bis;
    }
};
constexpr Spanne plausibel(Groesse g, bool ortsdruck)
{
    switch (g) {
    case Groesse::Temperatur:
        return {-90, 60};
    case Groesse::Hoehe:
        return {-430, 8850};
    case Groesse::Luftdruck:
        return ortsdruck ? Spanne{250, 1090} : Spanne{870, 1090};
    case Groesse::Feuchte:
        break;
    }
    return {0, 100};
}

// From this altitude on, wieOrtsdruck() may hold: below, a station's
// pressure and a sea-level one are too near to tell apart.
inline constexpr float wieOrtsdruckAb = 500;

// The standard atmosphere's pressure at altitude h (ICAO), near enough here.
inline double standardDruck(float h)
{
    return 1013.25 * std::pow(1 - 2.25577e-5 * double(h), 5.25588);
}

// Whether a sea-level pressure p given with altitude h (500 m or more) is
// rather the pressure at that altitude: within 30 hPa of the standard
// atmosphere's there. standard is standardDruck(h).
inline bool wieOrtsdruck(float p, float h, double standard)
{
    return h >= wieOrtsdruckAb && std::abs(double(p) - standard) < 30;
}

// Whether wieOrtsdruck() can hold, told without a power: the standard
// pressure falls and bends upwards, so from 500 to 9000 m it lies below the
// straight line between its values there.
inline bool wieOrtsdruckMoeglich(float p, float h)
{
    if (h < wieOrtsdruckAb)
        return false;
    if (h > 9000)
        return true;
    static const double bei500 = standardDruck(500), bei9000 = standardDruck(9000);
    const double sehne = bei500 + (double(h) - 500) * (bei9000 - bei500) / 8500;
    return double(p) < sehne + 30;
}

// Why a value outside what weather has had is likely in a file: "a thousands
// point? ...", "degrees Fahrenheit? ...", "a column mix-up?".
// hoehe is the altitude given with the value.
// einheitBenannt: the column's name states its unit, so no other is guessed.
enum class Ursache {
    Tausenderpunkt,
    ZollHg,
    Pascal,
    Kilopascal,
    Ortsdruck,
    Kelvin,
    Fahrenheit,
    Fuss,
    Vertauscht,
    Anzahl // how many there are
};
// meereshoeheBenannt: the pressure column's name says sea level.
Ursache wahrscheinlicheUrsache(Groesse g, float wert, std::string_view text, bool ortsdruck,
                               float hoehe, bool einheitBenannt = false,
                               bool meereshoeheBenannt = false);
// How a message says it: "pascals? then say so: --units=Pa".
const char *ursacheText(Ursache u);

// Where a fixed value such as "1.215" could be meant with a thousands point
// (1215) and that reading is one weather has had: that reading; else empty.
std::string tausenderpunkt(Groesse g, std::string_view text);

// Why text, the value of g, is outside, and how to declare it missing if it
// looks like a mark.
std::string ausserhalb(Groesse g, std::string_view text);

// Whether the station pressure pO that p gives is one the formulas take.
inline bool ortsdruckImBereich(float pO)
{
    return pO > 0;
}
// Why not: "\"1013\" hPa at 17000 m gives a station pressure of -83987 hPa; ..."
std::string ortsdruckAusserhalb(const Punkt &p, float pO);

#endif
