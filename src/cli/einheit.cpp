// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "einheit.h"

#include "i18n.h"

#include "messages.h"
#include "numbers.h"
#include "text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

struct Wort {
    std::string_view wort;
    Einheit einheit;
};
// Compared without case; "°" (U+00B0) may stand before F and C.
constexpr Wort woerter[] = {
    {"f", Einheit::Fahrenheit},
    {"degf", Einheit::Fahrenheit},
    {"fahrenheit", Einheit::Fahrenheit},
    {"k", Einheit::Kelvin},
    {"kelvin", Einheit::Kelvin},
    {"0.1c", Einheit::ZehntelGrad},
    {"c", Einheit::Standard},
    {"degc", Einheit::Standard},
    {"celsius", Einheit::Standard},
    {"ft", Einheit::Fuss},
    {"feet", Einheit::Fuss},
    {"m", Einheit::Standard},
    {"pa", Einheit::Pascal},
    {"kpa", Einheit::Kilopascal},
    {"0.1hpa", Einheit::ZehntelHPa},
    {"hpa", Einheit::Standard},
    {"mbar", Einheit::Standard},
    {"inhg", Einheit::ZollHg},
    {"in hg", Einheit::ZollHg},
    {"mmhg", Einheit::MillimeterHg},
    {"%", Einheit::Standard},
    {"%rf", Einheit::Standard},
    {"%rh", Einheit::Standard},
    {"fraction", Einheit::Anteil},
};

// Which quantity a word of the standard units is of.
constexpr std::pair<std::string_view, Groesse> standardWoerter[] = {
    {"c", Groesse::Temperatur}, {"degc", Groesse::Temperatur}, {"celsius", Groesse::Temperatur},
    {"m", Groesse::Hoehe},      {"hpa", Groesse::Luftdruck},   {"mbar", Groesse::Luftdruck},
    {"%", Groesse::Feuchte},    {"%rf", Groesse::Feuchte},     {"%rh", Groesse::Feuchte},
};

std::string normal(std::string_view wort)
{
    wort = trim(wort);
    if (wort.starts_with("\xc2\xb0")) // °
        wort.remove_prefix(2);
    std::string out(wort);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// How --units writes each unit, and the row of units under the header.
struct Name {
    Einheit einheit;
    const char *wort;
    const char *zeile;
};
constexpr Name namen[] = {
    {Einheit::Fahrenheit, "F", "Grad Fahrenheit"},
    {Einheit::Kelvin, "K", "K"},
    {Einheit::ZehntelGrad, "0.1C", "0,1 Grad Celsius"},
    {Einheit::Fuss, "ft", "ft"},
    {Einheit::Pascal, "Pa", "Pa"},
    {Einheit::Kilopascal, "kPa", "kPa"},
    {Einheit::ZehntelHPa, "0.1hPa", "0,1 hPa"},
    {Einheit::ZollHg, "inHg", "inHg"},
    {Einheit::MillimeterHg, "mmHg", "mmHg"},
    {Einheit::Anteil, "fraction", "Anteil"},
};

// The decimal exponent a power-of-ten unit adds, 0 for the others.
int zehnerpotenz(Einheit e)
{
    switch (e) {
    case Einheit::ZehntelGrad:
    case Einheit::ZehntelHPa:
        return -1;
    case Einheit::Pascal:
        return -2;
    case Einheit::Kilopascal:
        return 1;
    case Einheit::Anteil:
        return 2;
    default:
        return 0;
    }
}

} // namespace

Groesse groesseVon(Einheit e)
{
    switch (e) {
    case Einheit::Fahrenheit:
    case Einheit::Kelvin:
    case Einheit::ZehntelGrad:
        return Groesse::Temperatur;
    case Einheit::Fuss:
        return Groesse::Hoehe;
    case Einheit::Pascal:
    case Einheit::Kilopascal:
    case Einheit::ZehntelHPa:
    case Einheit::ZollHg:
    case Einheit::MillimeterHg:
        return Groesse::Luftdruck;
    case Einheit::Anteil:
    case Einheit::Standard:
        break;
    }
    return Groesse::Feuchte;
}

bool einheitNamens(std::string_view wort, Einheit &e)
{
    const std::string n = normal(wort);
    for (const Wort &w : woerter)
        if (w.wort == n) {
            e = w.einheit;
            return true;
        }
    return false;
}

bool einheitNamens(std::string_view wort, Einheit &e, Groesse &g)
{
    if (!einheitNamens(wort, e))
        return false;
    g = groesseVon(e);
    const std::string n = normal(wort);
    if (e == Einheit::Standard)
        for (const auto &[w, q] : standardWoerter)
            if (w == n)
                g = q;
    return true;
}

bool zahlMitEinheit(std::string_view text, bool comma, std::string_view &zahl, Einheit &e,
                    Groesse &g)
{
    // A minus sign (U+2212) as web pages write it stands for a minus.
    const std::size_t minus = text.starts_with("\xe2\x88\x92") ? 3 : 0;
    const std::size_t zahlAb = numberPrefix(text.substr(minus), comma);
    const std::size_t n = zahlAb ? minus + zahlAb : 0;
    if (n == 0 || n == text.size())
        return false;
    std::string_view rest = text.substr(n);
    // Blanks, no-break spaces (U+00A0, U+202F) between.
    while (true) {
        if (rest.starts_with(' ') || rest.starts_with('\t'))
            rest.remove_prefix(1);
        else if (rest.starts_with("\xc2\xa0"))
            rest.remove_prefix(2);
        else if (rest.starts_with("\xe2\x80\xaf"))
            rest.remove_prefix(3);
        else
            break;
    }
    if (!einheitNamens(rest, e, g))
        return false;
    zahl = text.substr(0, n);
    return true;
}

bool einheitImNamen(std::string_view name, Groesse g, const std::vector<std::string> &kopf,
                    Einheit &e)
{
    const std::string n = normal(name);
    const auto neben = [&](std::string_view other) {
        return std::find(kopf.begin(), kopf.end(), other) != kopf.end();
    };
    // Sources whose names say which they are, and their units.
    struct Konvention {
        std::string_view name, neben;
        Groesse g;
        Einheit e;
    };
    static constexpr Konvention konventionen[] = {
        {"t2m", "msl", Groesse::Temperatur, Einheit::Kelvin},
        {"t2m", "sp", Groesse::Temperatur, Einheit::Kelvin},
        {"msl", "t2m", Groesse::Luftdruck, Einheit::Pascal},
        {"sp", "t2m", Groesse::Luftdruck, Einheit::Pascal},
        {"pa", "ta", Groesse::Luftdruck, Einheit::Kilopascal},
        {"pa_f", "ta_f", Groesse::Luftdruck, Einheit::Kilopascal},
        {"t", "pmer", Groesse::Temperatur, Einheit::Kelvin},
        {"pmer", "", Groesse::Luftdruck, Einheit::Pascal},
        {"pres", "pmer", Groesse::Luftdruck, Einheit::Pascal},
    };
    for (const Konvention &k : konventionen)
        if (k.g == g && n == k.name && (k.neben.empty() || neben(k.neben))) {
            e = k.e;
            return true;
        }
    // The words of the name: in brackets, after " - ", or apart.
    std::vector<std::string> teile;
    std::string teil;
    for (const char c : n) {
        if (c == ' ' || c == '_' || c == '(' || c == ')' || c == '[' || c == ']' || c == '/' ||
            c == ',' || c == ':' || c == ';') {
            if (!teil.empty())
                teile.push_back(std::exchange(teil, {}));
        } else {
            teil += c;
        }
    }
    if (!teil.empty())
        teile.push_back(teil);
    for (std::size_t k = 0; k < teile.size(); ++k) {
        std::string wort = teile[k];
        // "0.1 °C", "in Hg": two words.
        if (k + 1 < teile.size() && (wort == "0.1" || wort == "0,1" || wort == "in")) {
            std::string next = teile[k + 1];
            if (next.starts_with("\xc2\xb0"))
                next.erase(0, 2);
            wort = (wort == "in" ? "in " : "0.1") + next;
        }
        Einheit u;
        Groesse q;
        // The first word names the quantity ("PA_F", "K"); a unit follows it,
        // or stands in brackets.
        const bool inKlammern = n.find('(' + teile[k] + ')') != std::string::npos ||
                                n.find('[' + teile[k] + ']') != std::string::npos;
        if ((einheitNamens(wort, u, q) || einheitNamens(teile[k], u, q)) && q == g &&
            (inKlammern || (k > 0 && teile[k].size() > 1))) {
            e = u;
            return true;
        }
    }
    return false;
}

std::string einheitsWort(Einheit e, Groesse g)
{
    for (const Name &n : namen)
        if (n.einheit == e)
            return n.wort;
    constexpr const char *standard[] = {"C", "m", "hPa", "%"};
    return standard[std::size_t(g)];
}

bool Einheiten::set(std::string_view liste, std::string &why)
{
    std::vector<ListEntry> entries;
    if (!splitList(liste, entries, why))
        return false;
    std::array<bool, 4> gesetzt{};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::string_view t = entries[k].text;
        Einheit e;
        Groesse g;
        if (!einheitNamens(t, e, g)) {
            why = format(_("%s: %s is no unit brumo-calc reads; it reads F, K, 0.1C (temperature), "
                           "ft (altitude), Pa, kPa, 0.1hPa, inHg, mmHg (pressure) and fraction "
                           "(humidity), and C, m, hPa, %% as they are"),
                         {entryName(k + 1), quoted(t)});
            return false;
        }
        if (std::exchange(gesetzt[std::size_t(g)], true)) {
            why = format(_("%s: a second unit of %s"), {entryName(k + 1), groessenName(g)});
            return false;
        }
        je[std::size_t(g)] = e;
    }
    return true;
}

bool leseIn(Einheit e, std::string_view text, bool comma, float &wert, std::string &why)
{
    if (!readNumber(text, wert, why, comma))
        return false;
    if (e == Einheit::Standard)
        return true;
    // The text as plain ASCII with a decimal point.
    std::string s(text);
    if (s.starts_with("\xe2\x88\x92"))
        s.replace(0, 3, "-");
    if (comma)
        std::replace(s.begin(), s.end(), ',', '.');
    if (s.starts_with('+'))
        s.erase(0, 1);
    if (const int k = zehnerpotenz(e)) {
        // The same decimal number with its point moved: one rounding, from
        // the decimal value, as if it had been written in the unit.
        long long exponent = 0;
        if (const std::size_t at = s.find_first_of("eE"); at != std::string::npos) {
            const auto [end, error] = std::from_chars(s.data() + at + 1 + (s[at + 1] == '+'),
                                                      s.data() + s.size(), exponent);
            // Beyond any float the shift changes nothing: 0, or refused as read.
            if (error != std::errc() || exponent > 100000 || exponent < -100000)
                return true;
            s.resize(at);
        }
        s += 'e' + std::to_string(exponent + k);
        std::string ignored;
        if (readNumber(s, wert, ignored))
            return true;
        why = format(_("%s is beyond the single-precision range (at most 3.40282e+38)"),
                     {quoted(text)});
        return false;
    }
    const double x = std::strtod(s.c_str(), nullptr);
    double y = x;
    switch (e) {
    case Einheit::Fahrenheit:
        y = (x - 32) * 5 / 9;
        break;
    case Einheit::Kelvin:
        y = x - 273.15;
        break;
    case Einheit::Fuss:
        y = x * 0.3048;
        break;
    case Einheit::ZollHg:
        y = x * 33.8639;
        break;
    case Einheit::MillimeterHg:
        y = x * (1013.25 / 760);
        break;
    default:
        break;
    }
    wert = float(y);
    if (!std::isfinite(wert)) {
        why = format(_("%s is beyond the single-precision range (at most 3.40282e+38)"),
                     {quoted(text)});
        return false;
    }
    return true;
}

const char *einheitsZeile(Einheit e)
{
    for (const Name &n : namen)
        if (n.einheit == e)
            return n.zeile;
    return nullptr;
}
