// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "numbers.h"

#include "i18n.h"

#include "text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Length of the longest start of t that is written as a number; 0 if none.
std::size_t numberPrefix(std::string_view t, bool comma)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t digits = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    if (i == digits)
        return 0;
    if (i + 1 < t.size() && (t[i] == '.' || (comma && t[i] == ',')) && isDigit(t[i + 1])) {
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

namespace {

bool equalsIgnoringCase(std::string_view s, std::string_view lower)
{
    if (s.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((s[i] | 0x20) != lower[i])
            return false;
    return true;
}

// Most numbers have few digits: then the digits and the power of ten are both
// exact singles, and one division or multiplication rounds once, to the
// nearest single (Clinger's fast path). Takes a text that numberPrefix accepts
// whole; false where it cannot tell.
bool readFast(std::string_view t, float &value)
{
    static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                            1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    std::size_t i = 0;
    const bool negativ = t[0] == '-';
    if (t[0] == '+' || t[0] == '-')
        ++i;
    std::uint32_t digits = 0;
    int counted = 0; // significant digits, at most 7: below 2^24
    int decimals = 0;
    bool pastMark = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (isDigit(c)) {
            digits = digits * 10 + std::uint32_t(c - '0');
            decimals += pastMark;
            if (digits != 0 && ++counted > 7)
                return false;
        } else if (isDecimalMark(c)) {
            pastMark = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (i < t.size()) { // the exponent
        const bool minus = t[++i] == '-';
        if (t[i] == '+' || t[i] == '-')
            ++i;
        if (t.size() - i > 2)
            return false;
        for (; i < t.size(); ++i)
            exponent = exponent * 10 + (t[i] - '0');
        if (minus)
            exponent = -exponent;
    }
    const int scale = decimals - exponent;
    if (scale < -10 || scale > 10)
        return false;
    value = scale >= 0 ? float(digits) / powersOfTen[scale] : float(digits) * powersOfTen[-scale];
    if (negativ)
        value = -value;
    return true;
}

// The minus sign U+2212, as web pages and word processors write it.
constexpr std::string_view minusSign = "\xe2\x88\x92";

// The text with a leading minus sign before a digit or decimal mark read as
// "-", in buf; else the text itself.
std::string_view asciiMinus(std::string_view text, std::string &buf)
{
    if (text.size() > minusSign.size() && text.starts_with(minusSign) &&
        (isDigit(text[minusSign.size()]) || isDecimalMark(text[minusSign.size()]))) {
        buf = "-";
        buf += text.substr(minusSign.size());
        return buf;
    }
    return text;
}

// The length of the digit grouping mark at t[i] (a blank, an apostrophe, a
// no-break or thin space), 0 if there is none.
std::size_t groupingAt(std::string_view t, std::size_t i)
{
    if (t[i] == ' ' || t[i] == '\'')
        return 1;
    for (const std::string_view mark : {"\xc2\xa0", "\xe2\x80\xaf", "\xe2\x80\x89", "\xe2\x80\x99"})
        if (t.substr(i).starts_with(mark))
            return mark.size();
    return 0;
}

// The digits of a number grouped by blanks or apostrophes ("1 013",
// "1'013'250"), ungrouped; empty if it is not such a number.
std::string ungrouped(std::string_view t)
{
    std::string digits;
    std::size_t i = 0, group = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        digits += t[i++];
    bool grouped = false;
    while (i < t.size()) {
        if (isDigit(t[i])) {
            digits += t[i++];
            ++group;
        } else if (const std::size_t n = groupingAt(t, i); n && group > 0 && group <= 3 &&
                                                           i + n + 3 <= t.size() &&
                                                           isDigits(t.substr(i + n, 3))) {
            i += n;
            group = 0;
            grouped = true;
        } else {
            break;
        }
    }
    if (grouped && i < t.size() && isDecimalMark(t[i]) && i + 1 < t.size() && isDigit(t[i + 1])) {
        digits += '.';
        for (++i; i < t.size() && isDigit(t[i]); ++i)
            digits += t[i];
    }
    return grouped && i == t.size() ? digits : std::string();
}

// A date as station programs and spreadsheets write it: 13.12.2026,
// 13/12/26 or 2026-12-13, alone or followed by a time.
bool isDate(std::string_view t)
{
    const auto digitsAt = [&](std::size_t i, std::size_t least, std::size_t most) {
        std::size_t n = 0;
        while (i + n < t.size() && isDigit(t[i + n]))
            ++n;
        return n >= least && n <= most ? n : 0;
    };
    std::size_t end = 0;
    if (const std::size_t y = digitsAt(0, 4, 4); y && t.size() >= 10 && t[4] == '-' &&
                                                 digitsAt(5, 2, 2) && t[7] == '-' &&
                                                 digitsAt(8, 2, 2)) {
        end = 10;
    } else if (const std::size_t d = digitsAt(0, 1, 2)) {
        const char sep = d < t.size() ? t[d] : 0;
        const std::size_t m = (sep == '.' || sep == '/') ? digitsAt(d + 1, 1, 2) : 0;
        if (!m || d + 1 + m >= t.size() || t[d + 1 + m] != sep)
            return false;
        const std::size_t y = digitsAt(d + 2 + m, 2, 4);
        if (!y || y == 3)
            return false;
        end = d + 2 + m + y;
    } else {
        return false;
    }
    return end == t.size() || t[end] == ' ' || t[end] == 'T';
}

} // namespace

bool isNumber(std::string_view text, bool comma)
{
    if (!text.empty() && text[0] == minusSign[0]) {
        std::string buf;
        text = asciiMinus(text, buf);
        return numberPrefix(text, comma) == text.size();
    }
    return !text.empty() && numberPrefix(text, comma) == text.size();
}

bool isSpreadsheetError(std::string_view text)
{
    // Excel's, in German and in English.
    static constexpr std::string_view errors[] = {"#NV",     "#DIV/0!", "#WERT!", "#BEZUG!",
                                                  "#NAME?",  "#ZAHL!",  "#NULL!", "#N/A",
                                                  "#VALUE!", "#REF!",   "#NUM!",  "#GETTING_DATA"};
    if (text.empty() || text[0] != '#')
        return false;
    for (const std::string_view e : errors)
        if (text == e)
            return true;
    return false;
}

bool isStatisticsWord(std::string_view text)
{
    static constexpr std::string_view words[] = {
        "minimum", "maximum", "min", "max",  "mittelwert", "mittel", "durchschnitt",
        "summe",   "average", "avg", "mean", "total",      "sum",    "median"};
    if (text.empty() || !((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')))
        return false;
    if (text.back() == ':' || text.back() == '.')
        text.remove_suffix(1);
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    for (const std::string_view w : words)
        if (lower == w)
            return true;
    return false;
}

bool readNumber(std::string_view text, float &value, std::string &why, bool comma)
{
    if (text.empty()) {
        why = _("empty; expected a number");
        return false;
    }
    if (text[0] == minusSign[0]) {
        std::string buf;
        if (const std::string_view ascii = asciiMinus(text, buf); ascii.size() != text.size()) {
            if (readNumber(ascii, value, why, comma))
                return true;
            // Named as written, minus sign and all.
            const std::string asRead = quoted(ascii);
            if (const std::size_t at = why.find(asRead); at != std::string::npos)
                why.replace(at, asRead.size(), quoted(text));
            return false;
        }
    }
    const std::size_t prefix = numberPrefix(text, comma);
    if (prefix == text.size()) {
        if (readFast(text, value))
            return true;
        const std::string_view wieGeschrieben = text;
        // from_chars knows only the point and no plus sign.
        if (text[0] == '+')
            text.remove_prefix(1);
        char kopie[64];
        std::string lang;
        const std::size_t mark = comma ? text.find(',') : std::string_view::npos;
        if (mark != std::string_view::npos) {
            char *p = kopie;
            if (text.size() >= sizeof kopie) {
                lang.assign(text);
                p = lang.data();
            } else {
                text.copy(kopie, text.size());
            }
            p[mark] = '.';
            text = std::string_view(p, text.size());
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc())
            return true;
        // Out of range either way: too large is an error, too small is
        // simply the nearest single, zero or a subnormal.
        const float nearest = std::strtof(std::string(text).c_str(), nullptr);
        if (!std::isinf(nearest)) {
            value = nearest;
            return true;
        }
        why = format(_("%s is beyond the single-precision range (at most 3.40282e+38)"),
                     {quoted(wieGeschrieben)});
        return false;
    }

    const std::string found = quoted(text);
    std::string_view unsigned_ = text;
    if (unsigned_[0] == '+' || unsigned_[0] == '-')
        unsigned_.remove_prefix(1);
    const bool markThenDigit = prefix > 0 && prefix + 1 < text.size() &&
                               isDecimalMark(text[prefix]) && isDigit(text[prefix + 1]);
    if (!isText(text)) {
        why = format(_("%s holds bytes that are not text"), {found});
    } else if (isSpreadsheetError(text)) {
        why = format(_("%s is a spreadsheet's error value (its formula could not compute); if it "
                       "marks a missing reading, say so: --missing=%s"),
                     {found, text});
    } else if (isDate(text)) {
        why = format(_("%s is a date, not a reading; is it the right column?"), {found});
    } else if (const std::string digits = ungrouped(text); !digits.empty()) {
        why = format(_("%s is written with digit grouping; write %s"), {found, digits});
    } else if (markThenDigit &&
               (text.substr(0, prefix).find_first_of(".,") != std::string_view::npos)) {
        why =
            format(_("%s is not a number; write one decimal mark and no digit grouping"), {found});
    } else if (markThenDigit && text[prefix] == ',') {
        why = format(_("%s is not a number; write decimals with a point"), {found});
    } else if (equalsIgnoringCase(unsigned_, "nan") || equalsIgnoringCase(unsigned_, "inf") ||
               equalsIgnoringCase(unsigned_, "infinity")) {
        why = format(_("%s is not a number; expected a finite number"), {found});
    } else if ((prefix > 0 && isDecimalMark(text[prefix])) ||
               (!unsigned_.empty() && isDecimalMark(unsigned_[0]) &&
                (unsigned_[0] == '.' || comma))) {
        why = format(_("%s is not a number; write digits on both sides of the decimal point"),
                     {found});
    } else if (prefix > 0) {
        why = format(_("%s is not a number; write the number alone, without a unit or other text"),
                     {found});
    } else {
        why = format(_("%s is not a number; expected one such as 20, -5.5 or 1.5e3"), {found});
    }
    return false;
}
