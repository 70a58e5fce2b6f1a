// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "bereich.h"

#include "missing.h"
#include "text.h"
#include "zahltext.h"

std::string ausserhalb(Groesse g, std::string_view text)
{
    std::string why = quoted(text);
    if (g == Groesse::Temperatur)
        why += " is below absolute zero (-273.15 degrees Celsius)";
    else if (g == Groesse::Luftdruck)
        why += " is not a pressure; expected hPa above 0";
    else
        why += " is not a relative humidity; expected 0 to 100 %";
    if (looksLikeMark(text))
        why += "; if it marks a missing reading, say so: --missing=" + markFor(text);
    return why;
}

std::string ortsdruckAusserhalb(const Punkt &p, float pO)
{
    char text[zahlTextPlatz];
    return "\"" + std::string(p.text(Groesse::Luftdruck)) + "\" hPa at " +
           std::string(p.text(Groesse::Hoehe)) + " m gives a station pressure of " +
           std::string(text, zahlTextIn(text, pO)) + " hPa; expected above 0";
}
