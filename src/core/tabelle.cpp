// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "tabelle.h"

#include "beschriftung.h"

#include <cstring>
#include <utility>

namespace {

struct Listenzeile {
    const char *beschriftung;
    float Werte::*wert;
};

// The window's order, with the saturation deficit that it does not show.
const Listenzeile listenzeilen[] = {
    {beschriftung::LuftdruckOrt, &Werte::pO},       {beschriftung::Luftdichte, &Werte::LD},
    {beschriftung::TempKelvin, &Werte::tK},         {beschriftung::Saettigungsdruck, &Werte::pS},
    {"Saettigungsdefizit in hPa", &Werte::Sd},      {beschriftung::Dampfdruck, &Werte::pD},
    {beschriftung::Dampfdruck_alt, &Werte::dru},    {beschriftung::SpezFeuchte1, &Werte::spezF1},
    {beschriftung::SpezFeuchte2, &Werte::spezF2},   {beschriftung::SpezFeuchte_alt, &Werte::feu2},
    {beschriftung::SaettFeuchte1, &Werte::saettF1}, {beschriftung::SaettFeuchte2, &Werte::saettF2},
    {beschriftung::AequivalentTemp, &Werte::aequT}, {beschriftung::Taupunkt, &Werte::TP},
    {beschriftung::Taupunkt_alt, &Werte::TP2},
};
const char *const eingabeBeschriftung[4] = {beschriftung::Temperatur, beschriftung::Hoehe,
                                            beschriftung::Luftdruck, beschriftung::Feuchtigkeit};
constexpr std::size_t listenBreite = 52;

// The four inputs' column names and units, in the export file's manner.
const char *const eingabeSpalte[4] = {"Temperatur", "Hoehe ueber Meeresspiegel", "Luftdruck",
                                      "Luftfeuchtigkeit"};
const char *const eingabeEinheit[4] = {"Grad Celsius", "Meter", "hPa", "%"};

// The most a value's text takes, with its semicolon.
constexpr std::size_t wertBreite = 17;

} // namespace

Tabelle::Tabelle(Ausgabe &out, Einstellungen einstellungen)
    : out_(out), ein_(std::move(einstellungen)), auswahl_(ein_.felder.value_or(Auswahl()))
{
}

void Tabelle::kopf()
{
    if (ein_.alsListe || !ein_.mitKopf || ein_.felder)
        return;
    for (const char *s : eingabeSpalte) {
        out_.text(s);
        out_.text(";");
    }
    out_.text(exportSpalten);
    out_.text("\n");
    for (const char *s : eingabeEinheit) {
        out_.text(s);
        out_.text(";");
    }
    out_.text(exportEinheiten);
    out_.text("\n");
}

// Echoes an input number with the output's decimal mark.
char *Tabelle::zahl(char *o, std::string_view text) const
{
    const char mark = ein_.dezimalKomma ? ',' : '.';
    for (const char c : text)
        *o++ = c == '.' || c == ',' ? mark : c;
    return o;
}

char *Tabelle::wert(char *o, float v) const
{
    char *const anfang = o;
    o = zahlTextIn(o, v);
    if (ein_.dezimalKomma)
        if (auto *mark = static_cast<char *>(std::memchr(anfang, '.', std::size_t(o - anfang))))
            *mark = ',';
    return o;
}

char *Tabelle::werte(char *o, const Werte &w) const
{
    for (const float v : w.liste()) {
        o = wert(o, v);
        *o++ = ';';
    }
    return o;
}

void Tabelle::punkt(const Punkt &p)
{
    const Werte w = berechne(e_, p.wert[0], p.wert[1], p.wert[2], p.wert[3]);
    if (ein_.alsListe) {
        liste(p, w);
        return;
    }
    std::size_t n = 15 * wertBreite + 1;
    for (const std::string_view &t : p.text)
        n += t.size() + 1;
    char *o = out_.platz(n);
    for (const std::string_view &t : p.text) {
        o = zahl(o, t);
        *o++ = ';';
    }
    o = werte(o, w);
    *o++ = '\n';
    out_.fertig(o);
}

void Tabelle::liste(const Punkt &p, const Werte &w)
{
    if (gelistet_++)
        out_.text("\n");
    std::string text;
    for (int k = 0; k < 4; ++k) {
        text.resize(p.text[k].size());
        text.resize(std::size_t(zahl(text.data(), p.text[k]) - text.data()));
        listenzeile(eingabeBeschriftung[k], text);
    }
    for (const Listenzeile &l : listenzeilen) {
        char zahl[wertBreite];
        listenzeile(l.beschriftung,
                    std::string_view(zahl, std::size_t(wert(zahl, w.*l.wert) - zahl)));
    }
}

void Tabelle::listenzeile(std::string_view caption, std::string_view value)
{
    while (!caption.empty() && caption.back() == ' ')
        caption.remove_suffix(1);
    out_.text(caption);
    out_.text(std::string(listenBreite - caption.size(), ' '));
    out_.text(value);
    out_.text("\n");
}

void Tabelle::lies(int fd, const std::string &name)
{
    name_ = &name;
    ersteZeile_ = true;
    if (const int error = leser_.lies(fd, *this)) {
        out_.leeren();
        meldung(name + ": read error: " + std::strerror(error));
        fehler();
    }
}

bool Tabelle::zeile(std::string_view zeile, std::size_t nr)
{
    const std::size_t first = zeile.find_first_not_of(" \t");
    if (first == std::string_view::npos || zeile[first] == '#')
        return true;

    Trenner t;
    if (!ein_.felder) {
        t = vierFelder(zeile);
    } else {
        if (ersteZeile_)
            trenner_ = trennerVon(zeile);
        t = trenner_;
    }
    const std::vector<Feld> &felder = felder_.teile(zeile, t);

    if (ersteZeile_) {
        ersteZeile_ = false;
        std::string why;
        if (auswahl_.mitNamen()) {
            if (!auswahl_.loeseNamen(felder, why)) {
                out_.leeren();
                meldung(*name_ + ":" + std::to_string(nr) + ": --fields: " + why);
                status_ = 2;
                return false;
            }
            feldKopf(felder, true);
            return true;
        }
        const bool namen = auswahl_.istKopf(felder, t);
        feldKopf(felder, namen);
        if (namen)
            return true;
    }

    Punkt p;
    std::string why;
    if (auswahl_.waehle(felder, t, p, why)) {
        if (!ein_.felder || ein_.alsListe) {
            punkt(p);
        } else {
            const Werte w = berechne(e_, p.wert[0], p.wert[1], p.wert[2], p.wert[3]);
            feldZeile(zeile, felder, &w);
        }
        return true;
    }
    ablehnen(nr, why);
    // The line keeps its row, without values.
    if (ein_.felder && !ein_.alsListe)
        feldZeile(zeile, felder, nullptr);
    return true;
}

void Tabelle::feldKopf(const std::vector<Feld> &felder, bool namen)
{
    if (!ein_.felder || ein_.alsListe || !ein_.mitKopf || kopfGeschrieben_)
        return;
    kopfGeschrieben_ = true;
    std::string spalten, einheiten;
    for (std::size_t c = 1; c <= felder.size(); ++c) {
        std::string name;
        const char *einheit = "";
        for (int k = 0; k < 4; ++k) {
            if (auswahl_.spalte(k) == c) {
                // Units of the chosen columns are known; of others, not.
                einheit = eingabeEinheit[k];
                if (!namen && name.empty())
                    name = eingabeSpalte[k];
            }
        }
        if (namen)
            name = felder[c - 1].text;
        else if (name.empty())
            name = "Spalte " + std::to_string(c);
        std::string feld(2 * name.size() + 2, '\0');
        feld.resize(std::size_t(schreibeFeld(feld.data(), name) - feld.data()));
        spalten += feld;
        spalten += ';';
        einheiten += einheit;
        einheiten += ';';
    }
    out_.text(spalten);
    out_.text(exportSpalten);
    out_.text("\n");
    out_.text(einheiten);
    out_.text(exportEinheiten);
    out_.text("\n");
}

void Tabelle::feldZeile(std::string_view zeile, const std::vector<Feld> &felder, const Werte *w)
{
    std::size_t n = 15 * wertBreite + 2;
    char *o;
    // Most lines are written back as they came: semicolons and no quotes.
    if (trenner_ == Trenner::Semikolon && zeile.find('"') == std::string_view::npos) {
        o = out_.platz(n + zeile.size());
        o = static_cast<char *>(std::memcpy(o, zeile.data(), zeile.size())) + zeile.size();
        *o++ = ';';
    } else {
        for (const Feld &f : felder)
            n += 2 * f.text.size() + 3;
        o = out_.platz(n);
        for (const Feld &f : felder) {
            o = schreibeFeld(o, f.text);
            *o++ = ';';
        }
    }
    o = w ? werte(o, *w) : static_cast<char *>(std::memset(o, ';', 15)) + 15;
    *o++ = '\n';
    out_.fertig(o);
}

void Tabelle::ablehnen(std::size_t nr, const std::string &why)
{
    fehler();
    // Whatever came before is written first, so that the two streams read in order.
    out_.leeren();
    meldung(*name_ + ":" + std::to_string(nr) + ": " + why);
}

void Tabelle::zuLang(std::size_t nr)
{
    ablehnen(nr, "line longer than " + std::to_string(Zeilenleser::laengste) + " bytes");
}

void Tabelle::warten()
{
    out_.leeren();
}
