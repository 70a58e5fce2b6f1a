// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_AUSWAHL_H
#define BRUMO_AUSWAHL_H

#include "bereich.h"
#include "einheit.h"
#include "fields.h"
#include "missing.h"
#include "punkt.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which field of a line gives each of the four quantities: a column, counted
// from 1, a column named in the header line, or a fixed value for every line.
class Auswahl
{
  public:
    // Columns 1 to 4, and a line must have exactly four fields.
    Auswahl();

    // Takes a list such as "3,=120,11,4" or "Temperature,=120,Pressure,RH".
    // On failure returns false and says in why which entry is wrong.
    bool setze(std::string_view liste, std::string &why);

    bool mitNamen() const;

    // Whether a line holds every chosen name: the header line.
    bool hatAlleNamen(const std::vector<Field> &kopf) const;

    // Finds the named columns in a header line. On failure returns false and
    // says in why which name is not there, or is there twice, and what the
    // line holds.
    bool loeseNamen(const std::vector<Field> &kopf, std::string &why);

    // A first line is column names when none of its chosen fields is a number.
    bool istKopf(const std::vector<Field> &fields, Separator separator) const;

    // Fehler, LeeresFeld and ZuVieleFelder are errors; the last two are also
    // counted, so that an input's end can say once what to do about them.
    enum class Ergebnis { Gelesen, Fehlt, Fehler, LeeresFeld, ZuVieleFelder };

    // Reads the four numbers from a line's fields: a point, a missing reading
    // (a field holds one of the marks), or an error, and then why says which
    // field is wrong and how. A number outside the range where the formulas
    // mean something is an error.
    Ergebnis waehle(const std::vector<Field> &fields, Separator separator,
                    const MissingMarks &marks, Punkt &punkt, std::string &why) const;

    // The start of a message about quantity g: its field, or its entry of
    // the list where it is a fixed value.
    std::string meldung(Groesse g) const;

    // Whether the pressure is given at the station's height
    // (--station-pressure), not at sea level.
    void setzeOrtsdruck(bool ja)
    {
        ortsdruck_ = ja;
        setzeSpannen();
    }
    bool ortsdruck() const
    {
        return ortsdruck_;
    }
    // Whether values no weather has had are looked at (not
    // --no-plausibility): then nines only there are a gap's mark.
    void setzePlausibel(bool ja)
    {
        plausibel_ = ja;
        setzeSpannen();
    }

    // The units the readings are written in (--units); fixed values are
    // read in them too. False, and why, where a fixed value is no number.
    bool setzeEinheiten(const Einheiten &einheiten, std::string &why);
    const Einheiten &einheiten() const
    {
        return einheiten_;
    }

    // The last column it reads, counted from 1.
    std::size_t letzteSpalte() const;

    // The column name chosen for quantity g, empty if none.
    const std::string &name(Groesse g) const
    {
        return eintrag_[std::size_t(g)].name;
    }

    // The column of quantity g, counted from 1; 0 for a fixed value.
    std::size_t spalte(Groesse g) const
    {
        return eintrag_[std::size_t(g)].spalte;
    }

  private:
    struct Eintrag {
        std::size_t spalte = 0;
        std::string name;
        std::string text; // a fixed value as written
        float wert = 0;
    };
    Eintrag eintrag_[4];
    bool genauVier_ = true;
    Einheiten einheiten_;
    bool ortsdruck_ = false;
    bool plausibel_ = true;
    // What weather has had, by quantity; everything without plausibel_.
    std::array<Spanne, 4> spannen_;
    void setzeSpannen();

    bool eineSpalteJe(std::string &why) const;
};

#endif
