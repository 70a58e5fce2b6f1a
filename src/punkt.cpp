// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "punkt.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

const char *const groesse[4] = {"temperature", "altitude", "pressure", "humidity"};

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Length of the longest start of t that is written as a number; 0 if none.
std::size_t zahlAnfang(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t digits = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    if (i == digits)
        return 0;
    if (i + 1 < t.size() && t[i] == '.' && isDigit(t[i + 1])) {
        i += 2;
        while (i < t.size() && isDigit(t[i]))
            ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        const std::size_t exponent = j;
        while (j < t.size() && isDigit(t[j]))
            ++j;
        if (j > exponent)
            i = j;
    }
    return i;
}

// Length of the UTF-8 sequence of a printable character at s[i], 0 if the
// bytes there are not text (control characters, broken or overlong sequences).
std::size_t textZeichen(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c >= 0x20 && c < 0x7f)
        return 1;
    std::size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        min = 0xa0; // C1 control characters are not text either
        cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        min = 0x800;
        cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        min = 0x10000;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xc0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

bool istText(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = textZeichen(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// The text as a message shows it: in quotes, bytes that are not text escaped.
std::string zitat(std::string_view s)
{
    constexpr std::size_t most = 40;
    const bool cut = s.size() > most;
    if (cut)
        s = s.substr(0, most);
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = textZeichen(s, i);
        if (n == 0) {
            static const char hex[] = "0123456789abcdef";
            const auto c = static_cast<unsigned char>(s[i]);
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++i;
            continue;
        }
        if (s[i] == '"' || s[i] == '\\')
            out += '\\';
        out.append(s.substr(i, n));
        i += n;
    }
    out += cut ? "\"..." : "\"";
    return out;
}

bool gleichOhneGross(std::string_view s, std::string_view lower)
{
    if (s.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((s[i] | 0x20) != lower[i])
            return false;
    return true;
}

} // namespace

bool istZahl(std::string_view text)
{
    return !text.empty() && zahlAnfang(text) == text.size();
}

bool leseZahl(std::string_view text, float &wert, std::string &why)
{
    if (text.empty()) {
        why = "empty; expected a number";
        return false;
    }
    const std::size_t anfang = zahlAnfang(text);
    if (anfang == text.size()) {
        const char *first = text.data() + (text[0] == '+');
        const char *last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, wert);
        if (error == std::errc())
            return true;
        // Out of range either way: too large is an error, too small is
        // simply the nearest single, zero or a subnormal.
        const float nearest = std::strtof(std::string(text).c_str(), nullptr);
        if (!std::isinf(nearest)) {
            wert = nearest;
            return true;
        }
        why = zitat(text) + " is beyond the single-precision range (at most 3.40282e+38)";
        return false;
    }

    const std::string found = zitat(text);
    std::string_view unsigned_ = text;
    if (unsigned_[0] == '+' || unsigned_[0] == '-')
        unsigned_.remove_prefix(1);
    if (!istText(text)) {
        why = found + " holds bytes that are not text";
    } else if (anfang > 0 && text[anfang] == ',' && anfang + 1 < text.size() &&
               isDigit(text[anfang + 1])) {
        why = found + " is not a number; write decimals with a point";
    } else if (gleichOhneGross(unsigned_, "nan") || gleichOhneGross(unsigned_, "inf") ||
               gleichOhneGross(unsigned_, "infinity")) {
        why = found + " is not a number; expected a finite number";
    } else if ((anfang > 0 && text[anfang] == '.') || (!unsigned_.empty() && unsigned_[0] == '.')) {
        why = found + " is not a number; write digits on both sides of the decimal point";
    } else if (anfang > 0) {
        why = found + " is not a number; write the number alone, without a unit or other text";
    } else {
        why = found + " is not a number; expected one such as 20, -5.5 or 1.5e3";
    }
    return false;
}

bool lesePunkt(std::string_view zeile, Punkt &punkt, std::string &why)
{
    zeile = trim(zeile);
    // Brumo's own files end every field with a semicolon.
    if (!zeile.empty() && (zeile.back() == ';' || zeile.back() == ','))
        zeile = trim(zeile.substr(0, zeile.size() - 1));

    // A comma separates only where no other separator is in use; between two
    // digits of a blank-separated line it is a decimal comma.
    char sep = ' ';
    if (zeile.find(';') != std::string_view::npos) {
        sep = ';';
    } else if (zeile.find(',') != std::string_view::npos &&
               zeile.find('\t') == std::string_view::npos) {
        sep = ',';
        for (std::size_t i = zeile.find(','); i != std::string_view::npos;
             i = zeile.find(',', i + 1)) {
            if (i > 0 && !isBlank(zeile[i - 1]) && i + 1 < zeile.size() && !isBlank(zeile[i + 1]) &&
                zeile.find(' ') != std::string_view::npos) {
                sep = ' ';
                break;
            }
        }
    }

    std::size_t count = 0;
    std::size_t i = 0;
    if (sep == ' ') {
        while (true) {
            while (i < zeile.size() && isBlank(zeile[i]))
                ++i;
            if (i == zeile.size())
                break;
            const std::size_t start = i;
            while (i < zeile.size() && !isBlank(zeile[i]))
                ++i;
            if (count < 4)
                punkt.text[count] = zeile.substr(start, i - start);
            ++count;
        }
    } else {
        while (true) {
            const std::size_t end = std::min(zeile.find(sep, i), zeile.size());
            if (count < 4)
                punkt.text[count] = trim(zeile.substr(i, end - i));
            ++count;
            if (end == zeile.size())
                break;
            i = end + 1;
        }
    }

    if (count != 4) {
        why = std::to_string(count) + (count == 1 ? " field" : " fields") +
              ", expected 4: temperature, altitude, pressure, humidity";
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        if (!leseZahl(punkt.text[k], punkt.wert[k], why)) {
            why = "field " + std::to_string(k + 1) + " (" + groesse[k] + "): " + why;
            return false;
        }
    }
    return true;
}
