// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "rows.h"

#include "beschriftung.h"
#include "werte.h"
#include "zahltext.h"

#include <cstring>

namespace {

struct Listenzeile {
    const char *beschriftung;
    float Werte::*wert;
};

// The window's order, with the saturation deficit that it does not show.
const Listenzeile listenzeilen[] = {
    {beschriftung::LuftdruckOrt, &Werte::pO},       {beschriftung::Luftdichte, &Werte::LD},
    {beschriftung::TempKelvin, &Werte::tK},         {beschriftung::Saettigungsdruck, &Werte::pS},
    {beschriftung::Saettigungsdefizit, &Werte::Sd}, {beschriftung::Dampfdruck, &Werte::pD},
    {beschriftung::Dampfdruck_alt, &Werte::dru},    {beschriftung::SpezFeuchte1, &Werte::spezF1},
    {beschriftung::SpezFeuchte2, &Werte::spezF2},   {beschriftung::SpezFeuchte_alt, &Werte::feu2},
    {beschriftung::SaettFeuchte1, &Werte::saettF1}, {beschriftung::SaettFeuchte2, &Werte::saettF2},
    {beschriftung::AequivalentTemp, &Werte::aequT}, {beschriftung::Taupunkt, &Werte::TP},
    {beschriftung::Taupunkt_alt, &Werte::TP2},
};
const char *const eingabeBeschriftung[4] = {beschriftung::Temperatur, beschriftung::Hoehe,
                                            beschriftung::Luftdruck, beschriftung::Feuchtigkeit};
constexpr std::size_t listWidth = 52;

// The most a value's text takes with its semicolon.
constexpr std::size_t valueWidth = zahlTextPlatz + 1;

// An input number echoed with the output's decimal mark.
char *writeInput(char *o, std::string_view text, bool decimalComma)
{
    const char mark = decimalComma ? ',' : '.';
    for (const char c : text)
        *o++ = c == '.' || c == ',' ? mark : c;
    return o;
}

char *writeValue(char *o, float v, bool decimalComma)
{
    char *const start = o;
    o = zahlTextIn(o, v);
    if (decimalComma)
        if (auto *mark = static_cast<char *>(std::memchr(start, '.', std::size_t(o - start))))
            *mark = ',';
    return o;
}

// The fifteen values, each followed by a semicolon.
char *writeValues(char *o, const Werte &w, bool decimalComma)
{
    for (const Exportspalte &s : exportReihenfolge) {
        o = writeValue(o, w.*s.wert, decimalComma);
        *o++ = ';';
    }
    return o;
}

} // namespace

const std::vector<Field> &splitLine(FieldSplitter &splitter, const RowContext &c,
                                    std::string_view &line, Separator &separator, std::size_t most)
{
    separator = c.passThrough ? c.separator : plainLine(line);
    return splitter.split(line, separator, most);
}

void RowWriter::line(const RowContext &c, std::string_view line, std::size_t number)
{
    const std::string_view whole = line;
    Separator separator;
    // A row passed through as it came needs only the fields that are read.
    const bool asItCame = c.passThrough && c.separator == Separator::Semicolon &&
                          line.find('"') == std::string_view::npos;
    const std::vector<Field> &fields = splitLine(
        splitter_, c, line, separator, asItCame ? c.auswahl->letzteSpalte() : std::size_t(-1));
    Punkt p;
    std::string why;
    if (c.auswahl->waehle(fields, separator, p, why)) {
        if (!c.passThrough || c.asList) {
            point(c, p);
        } else {
            const Werte w = berechne(engine_, p.wert[0], p.wert[1], p.wert[2], p.wert[3]);
            passedRow(c, whole, asItCame ? nullptr : &fields, &w);
        }
        return;
    }
    reject(c, number, why);
    // The line keeps its row, without values.
    if (c.passThrough && !c.asList)
        passedRow(c, whole, asItCame ? nullptr : &fields, nullptr);
}

void RowWriter::reject(const RowContext &c, std::size_t number, const std::string &why)
{
    failed_ = true;
    out_.message(*c.inputName + ":" + std::to_string(number) + ": " + why);
}

void RowWriter::point(const RowContext &c, const Punkt &p)
{
    const Werte w = berechne(engine_, p.wert[0], p.wert[1], p.wert[2], p.wert[3]);
    if (c.asList) {
        list(c, p, w);
        return;
    }
    std::size_t n = 15 * valueWidth + 1;
    for (const std::string_view &t : p.text)
        n += t.size() + 1;
    char *o = out_.reserve(n);
    for (const std::string_view &t : p.text) {
        o = writeInput(o, t, c.decimalComma);
        *o++ = ';';
    }
    o = writeValues(o, w, c.decimalComma);
    *o++ = '\n';
    out_.commit(o);
}

void RowWriter::list(const RowContext &c, const Punkt &p, const Werte &w)
{
    if (listed_++)
        out_.text("\n");
    std::string text;
    for (int k = 0; k < 4; ++k) {
        text.resize(p.text[k].size());
        text.resize(std::size_t(writeInput(text.data(), p.text[k], c.decimalComma) - text.data()));
        listLine(eingabeBeschriftung[k], text);
    }
    for (const Listenzeile &l : listenzeilen) {
        char value[valueWidth];
        listLine(l.beschriftung,
                 std::string_view(
                     value, std::size_t(writeValue(value, w.*l.wert, c.decimalComma) - value)));
    }
}

void RowWriter::listLine(std::string_view caption, std::string_view value)
{
    while (!caption.empty() && caption.back() == ' ')
        caption.remove_suffix(1);
    out_.text(caption);
    out_.text(std::string(listWidth - caption.size(), ' '));
    out_.text(value);
    out_.text("\n");
}

// A row of --fields: the line as it came when that is how it goes out
// (fields null), else field by field, quoted where needed.
void RowWriter::passedRow(const RowContext &c, std::string_view line,
                          const std::vector<Field> *fields, const Werte *w)
{
    std::size_t n = 15 * valueWidth + 2;
    char *o;
    if (!fields) {
        o = out_.reserve(n + line.size());
        o = static_cast<char *>(std::memcpy(o, line.data(), line.size())) + line.size();
        *o++ = ';';
    } else {
        for (const Field &f : *fields)
            n += 2 * f.text.size() + 3;
        o = out_.reserve(n);
        for (const Field &f : *fields) {
            o = writeField(o, f.text);
            *o++ = ';';
        }
    }
    o = w ? writeValues(o, *w, c.decimalComma) : static_cast<char *>(std::memset(o, ';', 15)) + 15;
    *o++ = '\n';
    out_.commit(o);
}

void writePlainHeader(Output &out)
{
    for (const Eingabespalte &s : eingabespalten) {
        out.text(s.name);
        out.text(";");
    }
    out.text(exportSpalten());
    out.text("\n");
    for (const Eingabespalte &s : eingabespalten) {
        out.text(s.einheit);
        out.text(";");
    }
    out.text(exportEinheiten());
    out.text("\n");
}

void writePassThroughHeader(Output &out, const Auswahl &auswahl, const std::vector<Field> &fields,
                            bool names)
{
    std::string columns, units;
    for (std::size_t c = 1; c <= fields.size(); ++c) {
        std::string name;
        const char *unit = "";
        for (int k = 0; k < 4; ++k) {
            if (auswahl.spalte(k) == c) {
                // Units of the chosen columns are known; of others, not.
                unit = eingabespalten[k].einheit;
                if (!names && name.empty())
                    name = eingabespalten[k].name;
            }
        }
        if (names)
            name = fields[c - 1].text;
        else if (name.empty())
            name = "Spalte " + std::to_string(c);
        std::string field(2 * name.size() + 2, '\0');
        field.resize(std::size_t(writeField(field.data(), name) - field.data()));
        columns += field;
        columns += ';';
        units += unit;
        units += ';';
    }
    out.text(columns);
    out.text(exportSpalten());
    out.text("\n");
    out.text(units);
    out.text(exportEinheiten());
    out.text("\n");
}
