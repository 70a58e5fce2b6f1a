// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// brumo-calc's reading of a line, on any bytes: an accepted line holds four
// numbers, each the nearest single to what was written; a rejected one gets a
// message that shows no raw control bytes. Fields split under any separator,
// written back with semicolons and split again, are the same fields; a number
// with a decimal comma is the number with a point, one with a minus sign the
// number with a minus.
#include "auswahl.h"
#include "fields.h"
#include "numbers.h"
#include "text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What was written, read by the C library: a minus sign (U+2212) read as
// "-", a decimal comma as a point.
float nearest(std::string text)
{
    if (text.starts_with("\xe2\x88\x92"))
        text.replace(0, 3, "-");
    for (char &c : text)
        if (c == ',')
            c = '.';
    return std::strtof(text.c_str(), nullptr);
}

bool same(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void fields(const std::string &line)
{
    static FieldSplitter f, wieder;
    for (const Separator t :
         {Separator::Blanks, Separator::Semicolon, Separator::Comma, Separator::Tab}) {
        const std::vector<Field> &teile = f.split(line, t);
        // A record read in two pieces is open where the splitter leaves it open.
        QuoteScanner quotes(t);
        quotes.feed(std::string_view(line).substr(0, line.size() / 3));
        quotes.feed(std::string_view(line).substr(line.size() / 3));
        if (quotes.open() != f.leftOpen())
            std::abort();
        std::string zurueck(2 * line.size() + 2 * teile.size() + 2, '\0');
        char *o = zurueck.data();
        std::vector<std::string> texte;
        for (const Field &feld : teile) {
            if (!texte.empty())
                *o++ = ';';
            o = writeField(o, feld.text);
            texte.emplace_back(feld.text);

            std::string why;
            float wert;
            const std::string_view zahl = trim(feld.text);
            if (readNumber(zahl, wert, why, commaIsDecimal(t, feld)) &&
                !same(wert, nearest(std::string(zahl))))
                std::abort();
        }
        zurueck.resize(std::size_t(o - zurueck.data()));
        if (texte.empty())
            continue; // blanks only: no field to write back
        const std::vector<Field> &neu = wieder.split(zurueck, Separator::Semicolon);
        if (neu.size() != texte.size())
            std::abort();
        for (std::size_t i = 0; i < texte.size(); ++i)
            if (neu[i].text != texte[i])
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char *>(data), size);
    if (line.find('\n') == std::string::npos)
        fields(line);
    // A plain line of four numbers, as brumo-calc reads one.
    static FieldSplitter splitter;
    static const Auswahl vier;
    std::string_view plain = line;
    const Separator t = plainLine(plain);
    Punkt p;
    std::string why;
    static const MissingMarks none;
    const Auswahl::Ergebnis read = vier.waehle(splitter.split(plain, t), t, none, p, why);
    if (read == Auswahl::Ergebnis::Fehlt)
        std::abort(); // no marks declared
    if (read == Auswahl::Ergebnis::Gelesen) {
        for (const Groesse g : groessen) {
            // A number, or a number with its unit ("20°C").
            std::string_view zahl = p.text(g);
            Einheit e;
            Groesse q;
            if ((!isNumber(zahl, true) && !zahlMitEinheit(p.text(g), true, zahl, e, q)) ||
                !std::isfinite(p.wert(g)))
                std::abort();
            if (!same(nearest(std::string(zahl)), p.wert(g)))
                std::abort();
        }
        return 0;
    }
    if (why.empty())
        std::abort();
    for (const char c : why)
        if ((static_cast<unsigned char>(c) < 0x20) || c == 0x7f)
            std::abort();
    return 0;
}
