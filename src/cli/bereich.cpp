// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "bereich.h"

#include "i18n.h"

#include "missing.h"
#include "text.h"
#include "zahltext.h"

#include <string>

// Temperature and pressure have texts of their own. Every other quantity gets the humidity text,
// since imBereich() never refuses an altitude. The mark hint is added when looksLikeMark() accepts
// the text, with markFor() saying how to write the mark.
std::string ausserhalb(Groesse g, std::string_view text)
{
    const char *pattern =
        g == Groesse::Temperatur  ? _("%s is below absolute zero (-273.15 degrees Celsius)")
        : g == Groesse::Luftdruck ? _("%s is not a pressure; expected hPa above 0")
                                  : _("%s is not a relative humidity; expected 0 to 100 %%");
    std::string why = format(pattern, {quoted(text)});
    if (looksLikeMark(text))
        why += format(_("; if it marks a missing reading, say so: --missing=%s"), {markFor(text)});
    return why;
}

// pO is written with zahlTextIn() into a stack buffer of zahlTextPlatz bytes. The thousands hint
// is added when the pressure text, read without its point, is a plausible sea-level pressure:
// "1.013" adds "without it: 1013".
std::string ortsdruckAusserhalb(const Punkt &p, float pO)
{
    char text[zahlTextPlatz];
    std::string why = format(_("\"%s\" hPa at %s m gives a station pressure of %s hPa; expected "
                               "above 0"),
                             {p.text(Groesse::Luftdruck), p.text(Groesse::Hoehe),
                              std::string_view(text, zahlTextIn(text, pO))});
    // "1.013" from a column formatted with a thousands point.
    if (const std::string tausend = tausenderpunkt(Groesse::Luftdruck, p.text(Groesse::Luftdruck));
        !tausend.empty())
        why += format(_(" (a thousands point? without it: %s)"), {tausend});
    return why;
}

namespace {

// Written as "1.013": digits, a point and three digits, as a thousands
// point groups them; the number those digits make, or -1.
float ohneTausenderpunkt(std::string_view text)
{
    // Accepts one to three leading digits not starting with 0, then a point and exactly three
    // digits. "1.013" gives 1013, while "0.123", "12.34" and "1234.567" give -1. At most six
    // digits reach stoi(), well inside int.
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || point > 3 || text.size() != point + 4 ||
        !isDigits(text.substr(0, point)) || text[0] == '0' || !isDigits(text.substr(point + 1)))
        return -1;
    return float(
        std::stoi(std::string(text.substr(0, point)) + std::string(text.substr(point + 1))));
}

} // namespace

// Returns the first cause whose corrected value is plausible, starting with a thousands point.
// Unless the name states a unit, it then tries pressure as inHg (29.92 × 33.8639 ≈ 1013.2), Pa
// (101325 / 100) or kPa (101.3 × 10). Next come temperature as kelvin (293.15 gives 20) or
// Fahrenheit (86 gives 30), and altitude in feet (10000 gives 3048). Otherwise it is a mix-up.
Ursache wahrscheinlicheUrsache(Groesse g, float wert, std::string_view text, bool ortsdruck,
                               float hoehe, bool einheitBenannt, bool meereshoeheBenannt)
{
    const Spanne s = plausibel(g, ortsdruck);
    if (const float tausend = ohneTausenderpunkt(text); tausend >= 0 && s.enthaelt(tausend))
        return Ursache::Tausenderpunkt;
    if (einheitBenannt && g != Groesse::Luftdruck)
        return Ursache::Vertauscht;
    switch (g) {
    case Groesse::Luftdruck:
        // A unit the name states is no guess.
        if (!einheitBenannt && s.enthaelt(wert * 33.8639f))
            return Ursache::ZollHg;
        if (!einheitBenannt && s.enthaelt(wert / 100))
            return Ursache::Pascal;
        if (!einheitBenannt && s.enthaelt(wert * 10))
            return Ursache::Kilopascal;
        // From where wieOrtsdruck() compares, the altitude says what the
        // station's pressure would be, and this is not it.
        if (!ortsdruck && !meereshoeheBenannt && hoehe < wieOrtsdruckAb &&
            plausibel(g, true).enthaelt(wert))
            return Ursache::Ortsdruck;
        break;
    case Groesse::Temperatur:
        if (wert > 150 && s.enthaelt(wert - 273.15f))
            return Ursache::Kelvin;
        if (wert > s.bis && s.enthaelt((wert - 32) * 5 / 9))
            return Ursache::Fahrenheit;
        break;
    case Groesse::Hoehe:
        if (wert > s.bis && s.enthaelt(wert * 0.3048f))
            return Ursache::Fuss;
        break;
    case Groesse::Feuchte:
        break;
    }
    return Ursache::Vertauscht;
}

const char *ursacheText(Ursache u)
{
    switch (u) {
    case Ursache::Tausenderpunkt:
        return _("a thousands point? brumo-calc reads it as a decimal point");
    case Ursache::ZollHg:
        return _("inches of mercury? then say so: --units=inHg");
    case Ursache::Pascal:
        return _("pascals? then say so: --units=Pa");
    case Ursache::Kilopascal:
        return _("kilopascals? then say so: --units=kPa");
    case Ursache::Ortsdruck:
        return _("the pressure at the station? then say so: --station-pressure");
    case Ursache::Kelvin:
        return _("kelvin? then say so: --units=K");
    case Ursache::Fahrenheit:
        return _("degrees Fahrenheit? then say so: --units=F");
    case Ursache::Fuss:
        return _("feet? then say so: --units=ft");
    case Ursache::Vertauscht:
    case Ursache::Anzahl:
        break;
    }
    return _("a column mix-up?");
}

// Uses the sea-level ranges whatever the pressure option, and returns the integer as text: "1.215"
// as an altitude gives "1215".
std::string tausenderpunkt(Groesse g, std::string_view text)
{
    const float tausend = ohneTausenderpunkt(text);
    if (tausend < 0 || !plausibel(g, false).enthaelt(tausend))
        return {};
    return std::to_string(int(tausend));
}
