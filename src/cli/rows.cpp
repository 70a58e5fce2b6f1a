// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "rows.h"

#include "beschriftung.h"
#include "text.h"
#include "werte.h"
#include "zahltext.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

// The most a value's text takes with its semicolon, and how many values a row has.
constexpr std::size_t valueWidth = zahlTextPlatz + 1;
constexpr std::size_t valueCount = exportReihenfolge.size();

// Eight bytes at a time: the top bit of each byte of w that equals c.
inline std::uint64_t equalBytes(std::uint64_t w, char c)
{
    constexpr std::uint64_t low7 = 0x7f7f7f7f7f7f7f7f;
    const std::uint64_t x = w ^ (0x0101010101010101 * static_cast<unsigned char>(c));
    return ~(((x & low7) + low7) | x | low7);
}

// Copies n bytes from from to to with every sep turned into a semicolon;
// returns the end.
char *copyToSemicolons(char *to, const char *from, std::size_t n, char sep)
{
    if (n == 0)
        return to; // from may be null then
    if (sep == ';')
        return static_cast<char *>(std::memcpy(to, from, n)) + n;
    const std::uint64_t swap = 0x0101010101010101 * static_cast<unsigned char>(sep ^ ';');
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, from + i, 8);
        w ^= ((equalBytes(w, sep) >> 7) * 0xff) & swap;
        std::memcpy(to + i, &w, 8);
    }
    for (; i < n; ++i)
        to[i] = from[i] == sep ? ';' : from[i];
    return to + n;
}

// The number of bytes an equalBytes() mask marks.
inline std::size_t marked(std::uint64_t mask)
{
    return std::size_t(((mask >> 7) * 0x0101010101010101) >> 56);
}

// A line to pass through as it came: how many fields it has and where the
// first `width` of them end; false where a field needs quotes in the output
// (it holds a quote, a line break, or a semicolon that separates nothing).
bool scanAsItCame(std::string_view line, char sep, std::size_t width, std::size_t &count,
                  std::size_t &cut)
{
    const auto holds = [&](char c) { return std::memchr(line.data(), c, line.size()) != nullptr; };
    if (holds('"') || holds('\r') || holds('\n') || (sep != ';' && holds(';')))
        return false;
    count = 1;
    cut = line.size();
    std::size_t i = 0;
    for (; i + 8 <= line.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, line.data() + i, 8);
        std::uint64_t seps = equalBytes(w, sep);
        const std::size_t n = marked(seps);
        if (cut == line.size() && count + n > width) {
            // The width-th separator is in this word.
            for (std::size_t k = count; k < width; ++k)
                seps &= seps - 1;
            const std::size_t byte = std::size_t(std::countr_zero(seps)) / 8;
            cut = i + (std::endian::native == std::endian::little ? byte : 7 - byte);
        }
        count += n;
    }
    for (; i < line.size(); ++i)
        if (line[i] == sep && count++ == width)
            cut = i;
    return true;
}

// The fields of text up to the last that holds more than blanks, with the
// separators between them.
std::string_view withoutEmptyFields(std::string_view text, char sep)
{
    while (!text.empty()) {
        const std::size_t last = text.rfind(sep);
        const std::size_t start = last == std::string_view::npos ? 0 : last + 1;
        if (!trim(text.substr(start)).empty())
            break;
        text = text.substr(0, last == std::string_view::npos ? 0 : last);
    }
    return text;
}

// An input number echoed with the output's decimal mark, and a minus sign
// (U+2212) as the plain minus it was read as.
inline char *writeInput(char *o, std::string_view text, bool decimalComma)
{
    const char mark = decimalComma ? ',' : '.';
    if (!text.empty() && text[0] == '\xe2') [[unlikely]] {
        if (text.starts_with("\xe2\x88\x92")) {
            *o++ = '-';
            text.remove_prefix(3);
        }
    }
    for (const char c : text)
        *o++ = isDecimalMark(c) ? mark : c;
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

AsItCame AsItCame::scan(const RowContext &c, std::string_view line)
{
    AsItCame a;
    if (*c.dialect.separator != Separator::Blanks)
        a.yes = scanAsItCame(line, separatorChar(*c.dialect.separator), c.width, a.count, a.cut);
    return a;
}

void RowWriter::write(const RowContext &c, const Punkt &p, const Werte &w)
{
    if (c.asList) {
        list(c, p, w);
        return;
    }
    std::size_t n = valueCount * valueWidth + 1;
    for (const std::string_view &t : p.texte)
        n += t.size() + 1;
    char *o = out_.reserve(n);
    for (const std::string_view &t : p.texte) {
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
    for (const Groesse g : groessen) {
        text.resize(p.text(g).size());
        text.resize(std::size_t(writeInput(text.data(), p.text(g), c.decimalComma) - text.data()));
        std::string_view caption = g == Groesse::Luftdruck && c.ortsdruck
                                       ? beschriftung::LuftdruckOrt
                                       : eingabeBeschriftung[std::size_t(g)];
        // An input read in another unit is listed in it, as written.
        std::string anders;
        if (const char *einheit = einheitsZeile(c.auswahl->einheiten()[g])) {
            anders.assign(caption.substr(0, caption.find(" in ") + 4));
            anders += einheit;
            caption = anders;
        }
        listLine(caption, text);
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

// A row of --fields: the line as it came when that is how it goes out,
// else field by field, quoted where needed. Either way it has the header's
// width before the values: a short line is padded, empty fields beyond are
// dropped, and text beyond follows the values.
void RowWriter::passedRow(const RowContext &c, std::string_view line, const AsItCame &asItCame,
                          const std::vector<Field> &fields, const Werte *w, std::size_t number)
{
    const std::size_t width = c.width;
    std::size_t n = valueCount * valueWidth + width + 2;
    char *o;
    std::string_view extraText; // as it came, after the width's last separator
    std::size_t extraFrom = 0;  // or from this field on
    std::size_t extraTo = 0;
    const char sep = asItCame.yes ? separatorChar(*c.dialect.separator) : ';';
    if (asItCame.yes) {
        if (asItCame.count > width) {
            // Empty fields beyond the width are dropped; text is kept as written.
            extraText = withoutEmptyFields(line.substr(asItCame.cut + 1), sep);
            line = line.substr(0, asItCame.cut);
        }
        o = out_.reserve(n + line.size() + extraText.size() + 1);
        o = copyToSemicolons(o, line.data(), line.size(), sep);
        *o++ = ';';
        for (std::size_t k = std::min(asItCame.count, width); k < width; ++k)
            *o++ = ';';
    } else {
        extraTo = fields.size();
        while (extraTo > width && trim(fields[extraTo - 1].text).empty())
            --extraTo;
        extraFrom = std::min(width, extraTo);
        for (const Field &f : fields)
            n += 2 * f.text.size() + 3;
        o = out_.reserve(n);
        for (std::size_t k = 0; k < extraFrom; ++k) {
            o = writeField(o, fields[k].text);
            *o++ = ';';
        }
        for (std::size_t k = extraFrom; k < width; ++k)
            *o++ = ';';
    }
    o = w ? writeValues(o, *w, c.decimalComma)
          : static_cast<char *>(std::memset(o, ';', valueCount)) + valueCount;
    if (!extraText.empty() || extraFrom < extraTo) {
        longer_.add(number);
        o = copyToSemicolons(o, extraText.data(), extraText.size(), sep);
        if (!extraText.empty())
            *o++ = ';';
        for (std::size_t k = extraFrom; k < extraTo; ++k) {
            o = writeField(o, fields[k].text);
            *o++ = ';';
        }
    }
    *o++ = '\n';
    out_.commit(o);
}

namespace {

// An input column's name: the pressure given at the station is named as the
// export names the station pressure.
const char *eingabeName(Groesse g, bool ortsdruck)
{
    if (g == Groesse::Luftdruck && ortsdruck)
        return exportReihenfolge[0].name;
    return eingabespalten[std::size_t(g)].name;
}

} // namespace

void writePlainHeader(Output &out, bool ortsdruck, const Einheiten &einheiten)
{
    for (const Groesse g : groessen) {
        out.text(eingabeName(g, ortsdruck));
        out.text(";");
    }
    out.text(exportSpalten());
    out.text("\n");
    for (const Groesse g : groessen) {
        const char *anders = einheitsZeile(einheiten[g]);
        out.text(anders ? anders : eingabespalten[std::size_t(g)].einheit);
        out.text(";");
    }
    out.text(exportEinheiten());
    out.text("\n");
}

void writePassThroughHeader(Output &out, const Auswahl &auswahl,
                            const std::vector<std::string> &names, bool hasNames, std::size_t width,
                            bool ortsdruck)
{
    std::string columns, units;
    for (std::size_t c = 1; c <= width; ++c) {
        std::string name;
        const char *unit = "";
        for (const Groesse g : groessen) {
            const std::size_t k = std::size_t(g);
            if (auswahl.spalte(g) == c) {
                // Units of the chosen columns are known; of others, not.
                unit = eingabespalten[k].einheit;
                if (const char *anders = einheitsZeile(auswahl.einheiten()[g]))
                    unit = anders;
                if (!hasNames && name.empty())
                    name = eingabeName(g, ortsdruck);
            }
        }
        if (hasNames && c <= names.size())
            name = names[c - 1];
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
