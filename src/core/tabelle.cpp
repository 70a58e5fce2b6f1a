// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "tabelle.h"

#include "beschriftung.h"

#include <cstring>
#include <system_error>
#include <utility>

namespace {

// A caption with a pointer to a member of Werte, so liste can walk the values in table order.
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
// Captions of the four inputs, in the order of Punkt's text and wert.
const char *const eingabeBeschriftung[4] = {beschriftung::Temperatur, beschriftung::Hoehe,
                                            beschriftung::Luftdruck, beschriftung::Feuchtigkeit};
// Values start at this column; captions are padded with blanks up to it.
constexpr std::size_t listenBreite = 52;

// The four inputs' column names and units, in the export file's manner.
const char *const eingabeSpalte[4] = {"Temperatur", "Hoehe ueber Meeresspiegel", "Luftdruck",
                                      "Luftfeuchtigkeit"};
const char *const eingabeEinheit[4] = {"Grad Celsius", "Meter", "hPa", "%"};

// The most a value's text takes, with its semicolon.
constexpr std::size_t wertBreite = 17;

// Fewer lines at once are not worth a second thread; more wait for it.
constexpr std::size_t zweiFaedenAb = 64;
// A batch this full is processed at once, which bounds how many lines are held.
constexpr std::size_t hoechstensAufEinmal = 4096;

} // namespace

// Without --fields the default Auswahl reads four columns; haupt_ writes straight to out_, neben_
// to gehalten_, which waits until its rows may follow.
Tabelle::Tabelle(Ausgabe &out, Einstellungen einstellungen)
    : out_(out), ein_(std::move(einstellungen)), auswahl_(ein_.felder.value_or(Auswahl())),
      haupt_(*this, out_), neben_(*this, gehalten_)
{
}

Tabelle::~Tabelle()
{
    // ende_ is set before the release, so the helper, woken by the semaphore, sees it and returns
    // instead of working on a batch.
    if (faden_.joinable()) {
        ende_ = true;
        los_.release();
        faden_.join();
    }
}

int Tabelle::status() const
{
    // A code set directly, such as 2 for unknown column names, outranks the errors of single
    // lines.
    if (status_ == 0 && (haupt_.fehler || neben_.fehler))
        return 1;
    return status_;
}

void Tabelle::kopf()
{
    // Skipped for the list, without a header, and under --fields, where feldKopf writes a header
    // from the first line instead.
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

void Tabelle::punkt(const Punkt &p)
{
    haupt_.punkt(p);
}

void Tabelle::lies(int fd, const std::string &name)
{
    // Only the address is kept: name must outlive this call, as messages read it while lines are
    // worked on.
    name_ = &name;
    // Each input's first line is checked anew for column names and, under --fields, for its
    // separator.
    ersteZeile_ = true;
    if (const int error = leser_.lies(fd, *this)) {
        out_.meldung(name + ": read error: " + std::strerror(error));
        fehler();
    }
}

bool Tabelle::zeile(std::string_view zeile, std::size_t nr)
{
    const std::size_t first = zeile.find_first_not_of(" \t");
    // Blank and comment lines are skipped before the first-line check, so a leading comment is
    // never taken for a header.
    if (first == std::string_view::npos || zeile[first] == '#')
        return true;
    if (!ersteZeile_) {
        if (ein_.alsListe) {
            haupt_.zeile(zeile, nr); // the list's blank lines count the points
        } else {
            // Only a view of the line is kept, so its text must stay readable until the batch is
            // processed.
            gesammelt_.push_back({zeile, nr});
            // Batches are also processed at gelesen and before a too long line is reported.
            if (gesammelt_.size() == hoechstensAufEinmal)
                verarbeite();
        }
        return true;
    }

    // The first line: the separator of --fields, and column names or data.
    ersteZeile_ = false;
    // Under --fields the first line fixes the separator for every line of this input.
    if (ein_.felder)
        trenner_ = trennerVon(zeile);
    std::string_view z = zeile;
    Trenner t;
    // z may be trimmed by the split, so the untouched zeile is kept for the data path.
    const std::vector<Feld> &felder = haupt_.teile(z, t);
    if (auswahl_.mitNamen()) {
        std::string why;
        // Unknown names stop this input with status 2, returning false to the reader.
        if (!auswahl_.loeseNamen(felder, why)) {
            out_.meldung(*name_ + ":" + std::to_string(nr) + ": --fields: " + why);
            status_ = 2;
            return false;
        }
        // A line of names is a header only, never data.
        feldKopf(felder, true);
        return true;
    }
    // Without names asked for, the first line is a header when none of the chosen columns holds a
    // number.
    const bool namen = auswahl_.istKopf(felder, t);
    feldKopf(felder, namen);
    // A first line of data is worked on at once, ahead of the lines gathered after it.
    if (!namen)
        haupt_.zeile(zeile, nr);
    return true;
}

void Tabelle::gelesen()
{
    if (!gesammelt_.empty())
        verarbeite();
}

// The lines gathered, in two halves on two threads when there are many; the
// second half's rows and messages are kept until the first half's are out.
void Tabelle::verarbeite()
{
    const std::size_t n = gesammelt_.size();
    std::size_t haelfte = n;
    // The helper thread is started on the first batch large enough; if that fails, ohneFaden_
    // keeps later batches from trying again.
    if (n >= zweiFaedenAb && !ohneFaden_ && !faden_.joinable()) {
        try {
            faden_ = std::thread(&Tabelle::helfer, this);
        } catch (const std::system_error &) {
            ohneFaden_ = true; // one thread does it all
        }
    }
    if (n >= zweiFaedenAb && faden_.joinable()) {
        haelfte = n / 2;
        // The range is set before the release, which makes it visible to the helper.
        von_ = gesammelt_.data() + haelfte;
        bis_ = gesammelt_.data() + n;
        los_.release();
    }
    for (std::size_t i = 0; i < haelfte; ++i)
        haupt_.zeile(gesammelt_[i].text, gesammelt_[i].nr);
    if (haelfte < n) {
        // Waits for the helper, then appends its held rows and messages after the main thread's,
        // keeping the input order.
        fertig_.acquire();
        out_.uebernimm(gehalten_);
    }
    // Cleared only after the helper is done, as it reads the batch through von_ and bis_.
    gesammelt_.clear();
}

void Tabelle::helfer()
{
    while (true) {
        los_.acquire();
        // Checked after each wake-up; the destructor sets it before its release.
        if (ende_)
            return;
        for (const Zeile *z = von_; z != bis_; ++z)
            neben_.zeile(z->text, z->nr);
        // Wakes verarbeite, which waits on fertig_ before taking gehalten_.
        fertig_.release();
    }
}

void Tabelle::feldKopf(const std::vector<Feld> &felder, bool namen)
{
    if (!ein_.felder || ein_.alsListe || !ein_.mitKopf || kopfGeschrieben_)
        return;
    // Written once, from the first input's first line only.
    kopfGeschrieben_ = true;
    std::string spalten, einheiten;
    // One column per field of the first line, each with a name and a unit, then the export's
    // computed columns.
    for (std::size_t c = 1; c <= felder.size(); ++c) {
        std::string name;
        const char *einheit = "";
        // When several entries share a column, the first names it and the last gives its unit.
        for (int k = 0; k < 4; ++k) {
            if (auswahl_.spalte(k) == c) {
                // Units of the chosen columns are known; of others, not.
                einheit = eingabeEinheit[k];
                if (!namen && name.empty())
                    name = eingabeSpalte[k];
            }
        }
        // With names, the header line's own field text is used as it stands, untrimmed.
        if (namen)
            name = felder[c - 1].text;
        else if (name.empty())
            name = "Spalte " + std::to_string(c);
        // Sized by schreibeFeld's rule, then shrunk to what it wrote.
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

void Tabelle::zuLang(std::size_t nr)
{
    // Lines gathered before this one are worked off first, so its message follows theirs.
    verarbeite();
    haupt_.ablehnen(nr, "line longer than " + std::to_string(Zeilenleser::laengste) + " bytes");
}

void Tabelle::warten()
{
    out_.leeren();
}

const std::vector<Feld> &Tabelle::Werk::teile(std::string_view &zeile, Trenner &trenner,
                                              std::size_t hoechstens)
{
    // Under --fields every line uses the first line's separator; otherwise each uses its own,
    // after vierFelder trims zeile.
    trenner = t_.ein_.felder ? t_.trenner_ : vierFelder(zeile);
    return felder_.teile(zeile, trenner, hoechstens);
}

void Tabelle::Werk::zeile(std::string_view zeile, std::size_t nr)
{
    const std::string_view ganz = zeile;
    Trenner t;
    // A row passed through as it came needs only the fields that are read.
    const bool wieGekommen = t_.ein_.felder && t_.trenner_ == Trenner::Semikolon &&
                             zeile.find('"') == std::string_view::npos;
    // A semicolon row without quotes is copied out as it came, so splitting can stop after the
    // last column read.
    const std::vector<Feld> &felder =
        teile(zeile, t, wieGekommen ? t_.auswahl_.letzteSpalte() : std::size_t(-1));
    Punkt p;
    std::string why;
    if (t_.auswahl_.waehle(felder, t, p, why)) {
        // Four-column rows and list blocks go through punkt; --fields rows repeat the input fields
        // before the values.
        if (!t_.ein_.felder || t_.ein_.alsListe) {
            punkt(p);
        } else {
            const Werte w = berechne(e_, p.wert[0], p.wert[1], p.wert[2], p.wert[3]);
            feldZeile(ganz, wieGekommen ? nullptr : &felder, &w);
        }
        return;
    }
    // The message goes to this Werk's output, so the helper's messages stay held together with its
    // rows.
    ablehnen(nr, why);
    // The line keeps its row, without values.
    if (t_.ein_.felder && !t_.ein_.alsListe)
        feldZeile(ganz, wieGekommen ? nullptr : &felder, nullptr);
}

void Tabelle::Werk::ablehnen(std::size_t nr, const std::string &why)
{
    // Read by status() once the lines are done.
    fehler = true;
    out_.meldung(*t_.name_ + ":" + std::to_string(nr) + ": " + why);
}

// Echoes an input number with the output's decimal mark.
char *Tabelle::Werk::zahl(char *o, std::string_view text) const
{
    const char mark = t_.ein_.dezimalKomma ? ',' : '.';
    // Every mark becomes the output's; the text keeps its length, which liste relies on.
    for (const char c : text)
        *o++ = c == '.' || c == ',' ? mark : c;
    return o;
}

char *Tabelle::Werk::wert(char *o, float v) const
{
    char *const anfang = o;
    o = zahlTextIn(o, v);
    // Only the first point is replaced.
    if (t_.ein_.dezimalKomma)
        if (auto *mark = static_cast<char *>(std::memchr(anfang, '.', std::size_t(o - anfang))))
            *mark = ',';
    return o;
}

char *Tabelle::Werk::werte(char *o, const Werte &w) const
{
    for (const float v : w.liste()) {
        o = wert(o, v);
        *o++ = ';';
    }
    return o;
}

void Tabelle::Werk::punkt(const Punkt &p)
{
    const Werte w = berechne(e_, p.wert[0], p.wert[1], p.wert[2], p.wert[3]);
    if (t_.ein_.alsListe) {
        liste(p, w);
        return;
    }
    // Room for 15 values of wertBreite each and the newline, plus each input's text and semicolon.
    std::size_t n = 15 * wertBreite + 1;
    for (const std::string_view &t : p.text)
        n += t.size() + 1;
    // platz reserves the room and fertig commits what was written, up to o.
    char *o = out_.platz(n);
    for (const std::string_view &t : p.text) {
        o = zahl(o, t);
        *o++ = ';';
    }
    o = werte(o, w);
    *o++ = '\n';
    out_.fertig(o);
}

void Tabelle::Werk::liste(const Punkt &p, const Werte &w)
{
    // A blank line separates blocks, with none before the first.
    if (gelistet_++)
        out_.text("\n");
    std::string text;
    for (int k = 0; k < 4; ++k) {
        // zahl writes as many bytes as the text has, so the string is sized to it and cut to the
        // end zahl returns.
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

void Tabelle::Werk::listenzeile(std::string_view caption, std::string_view value)
{
    // Trailing blanks of a caption are dropped so every value starts at listenBreite.
    while (!caption.empty() && caption.back() == ' ')
        caption.remove_suffix(1);
    out_.text(caption);
    out_.text(std::string(listenBreite - caption.size(), ' '));
    out_.text(value);
    out_.text("\n");
}

// A row of --fields: the line as it came when that is how it goes out
// (felder null), else field by field, quoted where needed.
void Tabelle::Werk::feldZeile(std::string_view zeile, const std::vector<Feld> *felder,
                              const Werte *w)
{
    // Room for 15 values, the semicolon after the input fields and the newline.
    std::size_t n = 15 * wertBreite + 2;
    char *o;
    if (!felder) {
        o = out_.platz(n + zeile.size());
        o = static_cast<char *>(std::memcpy(o, zeile.data(), zeile.size())) + zeile.size();
        *o++ = ';';
    } else {
        // Worst case per field: every byte a doubled quote, two enclosing quotes and the
        // semicolon.
        for (const Feld &f : *felder)
            n += 2 * f.text.size() + 3;
        o = out_.platz(n);
        for (const Feld &f : *felder) {
            o = schreibeFeld(o, f.text);
            *o++ = ';';
        }
    }
    // Without values, 15 empty columns keep the row as wide as the others.
    o = w ? werte(o, *w) : static_cast<char *>(std::memset(o, ';', 15)) + 15;
    *o++ = '\n';
    out_.fertig(o);
}
