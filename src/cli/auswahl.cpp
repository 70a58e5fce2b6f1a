// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "auswahl.h"

#include "i18n.h"

#include "bereich.h"
#include "lines.h"
#include "messages.h"
#include "numbers.h"
#include "text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

// Without --fields the quantities come from columns 1 to 4 in list order, and genauVier_ keeps its
// default of true, so waehle() demands exactly four fields; the ranges are filled at once for
// waehle() to use.
Auswahl::Auswahl()
{
    for (std::size_t k = 0; k < 4; ++k)
        eintrag_[k].spalte = k + 1;
    setzeSpannen();
}

// Both setters call this, so spannen_ always follows the latest plausibel_ and ortsdruck_. Without
// plausibility each range is the whole float range, so the nines-only test in waehle() refuses no
// finite value; with station pressure the pressure range widens down to 250 hPa.
void Auswahl::setzeSpannen()
{
    constexpr float most = std::numeric_limits<float>::max();
    for (const Groesse g : groessen)
        spannen_[std::size_t(g)] = plausibel_ ? plausibel(g, ortsdruck_) : Spanne{-most, most};
}

// Parses the entries in list order: text after '=' is a fixed value, unquoted digits a column,
// anything else a name passed through normalName(). Fixed values are only read as numbers here:
// units and ranges wait for setzeEinheiten(), and columns for names wait for loeseNamen().
bool Auswahl::setze(std::string_view liste, std::string &why)
{
    std::vector<ListEntry> teile;
    if (!splitList(liste, teile, why))
        return false;
    // A wrong count first looks for a decimal comma that the list split on: "3,=34,5,11,4" gives
    // five entries, and at k = 1 "=34" followed by the digits "5" yields a hint on the second
    // entry to write =34.5.
    if (teile.size() != 4) {
        // "=34,5" is a fixed value with a decimal comma, split in two.
        for (std::size_t k = 0; k + 1 < teile.size(); ++k) {
            const std::string &t = teile[k].text;
            if (!teile[k].quoted && t.size() > 1 && t[0] == '=' && isNumber(trim(t.substr(1))) &&
                isDigits(teile[k + 1].text)) {
                why = entryPrefix(groessen[k]) +
                      format(_("\"%s,%s\" is a decimal comma, which separates entries here; "
                               "write %s.%s"),
                             {t, teile[k + 1].text, t, teile[k + 1].text});
                return false;
            }
        }
        why = format(_("expected 4 entries (temperature, altitude, pressure, humidity), got %s"),
                     {std::to_string(teile.size())});
        return false;
    }
    for (const Groesse g : groessen) {
        const std::size_t k = std::size_t(g);
        Eintrag e;
        const std::string_view t = teile[k].text;
        const std::string wer = entryPrefix(g);
        const char *noColumn = _("column %s does not exist; columns count from 1");
        if (t.empty()) {
            why = wer + _("empty; expected a column number, a column name or =NUMBER");
            return false;
        }
        if (t[0] == '=') {
            std::string warum;
            e.text = trim(t.substr(1));
            if (!readNumber(e.text, e.wert, warum)) {
                // This second read, with a decimal comma allowed, only picks the message: a quoted
                // "=34,5" reaches here whole, reads with the comma, and the error suggests =34.5.
                // The value is discarded and setze still fails.
                if (float ignored; readNumber(e.text, ignored, warum, true)) {
                    std::string punkt = e.text;
                    std::replace(punkt.begin(), punkt.end(), ',', '.');
                    warum = format(_("\"=%s\" has a decimal comma; write =%s"), {e.text, punkt});
                }
                why = wer + warum;
                return false;
            }
            // Its range is known once its unit is: in setzeEinheiten().
        } else if (!teile[k].quoted && isDigits(t)) {
            // On failure from_chars leaves e.spalte at its default 0. That is why the zero test
            // also requires success: otherwise an overflowing number would be reported as column
            // 0.
            const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), e.spalte);
            if (error == std::errc() && e.spalte == 0) {
                why = wer + format(noColumn, {t});
                return false;
            }
            // A line of the longest length, separators only, has one more field than bytes.
            if (error != std::errc() || e.spalte > LineReader::longest + 1) {
                why = wer + format(_("column %s is beyond every line: a line of at most %s "
                                     "bytes has at most %s columns"),
                                   {t, std::to_string(LineReader::longest),
                                    std::to_string(LineReader::longest + 1)});
                return false;
            }
        } else if (!teile[k].quoted && t.size() > 1 && t[0] == '-' && isDigits(t.substr(1))) {
            // A name written as a negative number is a mistyped column.
            why = wer + format(noColumn, {t});
            return false;
        } else {
            e.name = normalName(t);
        }
        eintrag_[k] = std::move(e);
    }
    genauVier_ = false;
    // From here on a line may have any number of fields. Named entries still have column 0 and are
    // skipped by this test; loeseNamen() repeats it once they have columns.
    return eineSpalteJe(why);
}

// Two quantities from one column is a slip of the keyboard.
bool Auswahl::eineSpalteJe(std::string &why) const
{
    for (const Groesse a : groessen)
        for (const Groesse b : groessen) {
            const std::size_t c = spalte(a);
            if (std::size_t(a) < std::size_t(b) && c != 0 && c == spalte(b)) {
                why = format(_("%s (%s) and %s (%s) both read column %s; each quantity needs a "
                               "column of its own"),
                             {entryName(std::size_t(a) + 1), groessenName(a),
                              entryName(std::size_t(b) + 1), groessenName(b), std::to_string(c)});
                return false;
            }
        }
    return true;
}

bool Auswahl::mitNamen() const
{
    for (const Eintrag &e : eintrag_)
        if (!e.name.empty())
            return true;
    return false;
}

// Only presence is tested, on normalised text. A name found twice still passes here and is refused
// by loeseNamen(). With no names at all, every line passes.
bool Auswahl::hatAlleNamen(const std::vector<Field> &kopf) const
{
    for (const Eintrag &e : eintrag_) {
        if (e.name.empty())
            continue;
        if (std::none_of(kopf.begin(), kopf.end(),
                         [&](const Field &f) { return normalName(f.text) == e.name; }))
            return false;
    }
    return true;
}

// Collects each 1-based column whose normalised header text equals the name and demands exactly
// one. Entries resolved before a failing one keep their new columns. The closing test also catches
// a name that lands on a numbered column: "3,=120,Pressure,RH" with Pressure in column 3.
bool Auswahl::loeseNamen(const std::vector<Field> &kopf, std::string &why)
{
    for (const Groesse g : groessen) {
        Eintrag &e = eintrag_[std::size_t(g)];
        if (e.name.empty())
            continue;
        std::vector<std::size_t> spalten;
        for (std::size_t c = 0; c < kopf.size(); ++c)
            if (normalName(kopf[c].text) == e.name)
                spalten.push_back(c + 1);
        if (spalten.size() > 1) {
            why = entryPrefix(g) +
                  format(_("columns %s and %s are both named %s; choose one by its number"),
                         {std::to_string(spalten[0]), std::to_string(spalten[1]), quoted(e.name)});
            return false;
        }
        if (spalten.empty()) {
            std::string names;
            for (std::size_t c = 0; c < kopf.size(); ++c)
                names += (c ? ", " : "") + quoted(trim(kopf[c].text));
            why = entryPrefix(g) + format(_("no column named %s in the header line; it has %s"),
                                          {quoted(e.name), names});
            return false;
        }
        e.spalte = spalten[0];
    }
    return eineSpalteJe(why);
}

std::size_t Auswahl::letzteSpalte() const
{
    std::size_t c = 0;
    for (const Eintrag &e : eintrag_)
        c = std::max(c, e.spalte);
    return c;
}

// Only chosen columns that the line has are looked at; fixed values, unresolved names and columns
// past its end are skipped. A line holding none of the chosen fields therefore counts as a header.
bool Auswahl::istKopf(const std::vector<Field> &fields, Separator separator) const
{
    for (const Eintrag &e : eintrag_) {
        if (e.spalte == 0 || e.spalte > fields.size())
            continue;
        const Field &f = fields[e.spalte - 1];
        if (isNumber(trim(f.text), commaIsDecimal(separator, f)))
            return false;
    }
    return true;
}

// Only fixed values are read here; the test skips columns, names (also at column 0 until resolved)
// and entries without text. Each is read anew in its unit, over the number setze() read, and then
// range-checked. In the standard unit it is also tested for a thousands point: "=1.215" as
// altitude could be 1215 m, so it is refused with the hint =1215 or =1.2150.
bool Auswahl::setzeEinheiten(const Einheiten &einheiten, std::string &why)
{
    einheiten_ = einheiten;
    for (const Groesse g : groessen) {
        Eintrag &e = eintrag_[std::size_t(g)];
        if (e.spalte != 0 || !e.name.empty() || e.text.empty())
            continue;
        const std::string wer = entryPrefix(g);
        if (!leseIn(einheiten_[g], e.text, false, e.wert, why)) {
            why = wer + why;
            return false;
        }
        if (!imBereich(g, e.wert)) {
            why = wer + ausserhalb(g, e.text);
            return false;
        }
        if (const std::string tausend = tausenderpunkt(g, e.text);
            !tausend.empty() && einheiten_[g] == Einheit::Standard) {
            why = wer + format(_("\"=%1$s\" reads as %1$s, or as %2$s with a thousands "
                                 "point; write =%2$s for %2$s, =%1$s0 for %1$s"),
                               {e.text, tausend});
            return false;
        }
    }
    return true;
}

std::string Auswahl::meldung(Groesse g) const
{
    const Eintrag &e = eintrag_[std::size_t(g)];
    if (e.spalte == 0)
        // TRANSLATORS: the start of a message on a fixed value of --fields: "entry 2 (altitude): "
        // and the value.
        return format(_("--fields %s=%s: "), {entryPrefix(g), e.text});
    return fieldPrefix(e.spalte, g);
}

// Fills punkt in groessen order and stops at the first error. A mark only sets fehlt and goes on,
// so a later error in the same line still gives Fehler. A field is tried as a plain number, a text
// mark, a number with a unit, a numeric mark, then converted, tested for nines and range-checked.
Auswahl::Ergebnis Auswahl::waehle(const std::vector<Field> &fields, Separator separator,
                                  const MissingMarks &marks, Punkt &punkt, std::string &why) const
{
    // Applies only without --fields. More than four fields give ZuVieleFelder so the caller can
    // count them, and fewer give Fehler; three fields read "3 fields, expected 4: ...".
    if (genauVier_ && fields.size() != 4) {
        why = format(plural("%s field, expected 4: temperature, altitude, pressure, humidity",
                            "%s fields, expected 4: temperature, altitude, pressure, humidity",
                            fields.size()),
                     {std::to_string(fields.size())});
        return fields.size() > 4 ? Ergebnis::ZuVieleFelder : Ergebnis::Fehler;
    }
    bool fehlt = false;
    for (const Groesse g : groessen) {
        const Eintrag &e = eintrag_[std::size_t(g)];
        if (e.spalte == 0) {
            punkt.text(g) = e.text;
            punkt.wert(g) = e.wert;
        } else if (e.spalte > fields.size()) {
            why = fieldPrefix(e.spalte, g) +
                  format(plural("missing; the line has %s field", "missing; the line has %s fields",
                                fields.size()),
                         {std::to_string(fields.size())});
            return Ergebnis::Fehler;
        } else {
            const Field &f = fields[e.spalte - 1];
            punkt.text(g) = trim(f.text);
            // A text mark is never a number, so only what is not needs comparing.
            const Einheit einheit = einheiten_[g];
            const bool comma = commaIsDecimal(separator, f);
            // The number as written, its unit aside: what marks are compared with.
            std::string_view zahl = punkt.text(g);
            bool gelesen = readNumber(zahl, punkt.wert(g), why, comma);
            if (!gelesen) {
                if (marks.isMarkText(punkt.text(g))) {
                    fehlt = true;
                    continue;
                }
                // A number with its unit, as a dashboard writes every value:
                // read where the unit is the one the column is read in.
                Einheit mit;
                Groesse von;
                // A suffix in the column's own quantity and unit is read again from the number
                // part. A suffix in another unit of that quantity asks for --units, and one of
                // another quantity suggests a column mix-up. Without a recognised suffix, why
                // keeps readNumber()'s message.
                if (zahlMitEinheit(punkt.text(g), comma, zahl, mit, von)) {
                    if (von == g && mit == einheit)
                        gelesen = readNumber(zahl, punkt.wert(g), why, comma);
                    else if (von == g)
                        why = format(_("%s is in another unit than the column is read in; say "
                                       "so: --units=%s"),
                                     {quoted(punkt.text(g)), einheitsWort(mit, von)});
                    else
                        // TRANSLATORS: a reading, then two quantities: "\"83 %\" is a value
                        // of humidity, not of pressure; ..."
                        why = format(_("%s is a value of %s, not of %s; is it the right column?"),
                                     {quoted(punkt.text(g)), groessenName(von), groessenName(g)});
                }
            }
            // An empty field returns LeeresFeld so empty cells can be counted. The --missing= test
            // below keeps a second hint off a message that already carries one.
            if (!gelesen) {
                why = fieldPrefix(e.spalte, g) + why;
                // A word sources write for a gap gets the hint a -999 gets.
                if (looksLikeMarkWord(punkt.text(g)) && why.find("--missing=") == std::string::npos)
                    why += format(_("; if it marks a missing reading, say so: --missing=%s"),
                                  {punkt.text(g)});
                marks.withGiven(why);
                return punkt.text(g).empty() ? Ergebnis::LeeresFeld : Ergebnis::Fehler;
            }
            // Numeric marks are compared before any unit conversion, so --missing=-999 matches a
            // -999 in a column read with --units=F.
            if (marks.isMarkValue(punkt.wert(g))) {
                fehlt = true;
                continue;
            }
            if (einheit != Einheit::Standard && !leseIn(einheit, zahl, comma, punkt.wert(g), why)) {
                why = fieldPrefix(e.spalte, g) + why;
                return Ergebnis::Fehler;
            }
            // Nines only, and no weather ever had it: a gap the file's
            // writer marked in its own way.
            if (!spannen_[std::size_t(g)].enthaelt(punkt.wert(g)) && looksLikeMark(punkt.text(g))) {
                why = fieldPrefix(e.spalte, g) +
                      format(_("%s looks like a mark of a missing reading; if it is one, say so: "
                               "--missing=%s"),
                             {quoted(punkt.text(g)), markFor(punkt.text(g))});
                marks.withGiven(why);
                return Ergebnis::Fehler;
            }
        }
        // Fixed values and read columns both reach this test, but marks do not, since they
        // continue above. A humidity of 101 or a pressure of 0 ends the line here.
        if (!imBereich(g, punkt.wert(g))) {
            why = meldung(g) + ausserhalb(g, punkt.text(g));
            marks.withGiven(why);
            return Ergebnis::Fehler;
        }
    }
    return fehlt ? Ergebnis::Fehlt : Ergebnis::Gelesen;
}
