// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_EINHEIT_H
#define BRUMO_EINHEIT_H

#include "punkt.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The unit a quantity is written in. Standard is the one the formulas take:
// degrees Celsius, metres, hPa, per cent.
enum class Einheit {
    Standard,
    Fahrenheit,
    Kelvin,
    ZehntelGrad, // 0.1 degrees Celsius
    Fuss,        // feet
    Pascal,
    Kilopascal,
    ZehntelHPa,   // 0.1 hPa
    ZollHg,       // inches of mercury
    MillimeterHg, // millimetres of mercury
    Anteil,       // a fraction: 0.86 for 86 %
};

// The quantity a unit is of.
Groesse groesseVon(Einheit e);

// The unit a word names ("F", "inHg", "0.1hPa", ...), and the quantity, if
// any: the words of --units and of a column's name.
bool einheitNamens(std::string_view wort, Einheit &e);
// The same, with the quantity the unit is of.
bool einheitNamens(std::string_view wort, Einheit &e, Groesse &g);

// A number written with its unit ("2.6 °C", "83%", "1013.5 hPa", a blank or
// a no-break space between or none): the number, and the unit and its
// quantity. False where text is no number followed by a unit word.
bool zahlMitEinheit(std::string_view text, bool comma, std::string_view &zahl, Einheit &e,
                    Groesse &g);

// The units of the four quantities (--units): each entry names its own
// quantity. False, and why, for an unknown unit or two of one quantity.
struct Einheiten {
    std::array<Einheit, 4> je{};
    bool set(std::string_view liste, std::string &why);
    Einheit operator[](Groesse g) const
    {
        return je[std::size_t(g)];
    }
};

// A reading written in unit e, in the unit the formulas take. A power-of-ten
// unit moves the decimal point of the text, so that 98644.84 Pa is exactly
// what 986.4484 hPa is; the others are computed in double precision from the
// decimal text and rounded to single precision once. False, and why, where
// the text is no number.
bool leseIn(Einheit e, std::string_view text, bool comma, float &wert, std::string &why);

// The unit a column's name states for quantity g ("Temp - °F", "T [°C]",
// "Temperature_Fahrenheit", "T in 0.1 °C", "Barometer - in Hg"), or a
// source's own convention where its names tell the source (ERA5's t2m in K
// and msl, sp in Pa, the flux networks' PA in kPa, a SYNOP file's t in K and
// pres, pmer in Pa). False where the name states none.
bool einheitImNamen(std::string_view name, Groesse g, const std::vector<std::string> &kopf,
                    Einheit &e);

// How the option --units names a unit ("F", "inHg", "C" for the standard
// temperature).
std::string einheitsWort(Einheit e, Groesse g);

// The unit's name in the row of units under the header ("Grad Fahrenheit").
const char *einheitsZeile(Einheit e);

#endif
