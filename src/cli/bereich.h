// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_BEREICH_H
#define BRUMO_BEREICH_H

#include "punkt.h"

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
