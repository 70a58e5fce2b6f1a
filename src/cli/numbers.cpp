// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "numbers.h"

#include "text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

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

} // namespace

bool isNumber(std::string_view text, bool comma)
{
    return !text.empty() && numberPrefix(text, comma) == text.size();
}

bool readNumber(std::string_view text, float &value, std::string &why, bool comma)
{
    if (text.empty()) {
        why = "empty; expected a number";
        return false;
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
        why =
            quoted(wieGeschrieben) + " is beyond the single-precision range (at most 3.40282e+38)";
        return false;
    }

    const std::string found = quoted(text);
    std::string_view unsigned_ = text;
    if (unsigned_[0] == '+' || unsigned_[0] == '-')
        unsigned_.remove_prefix(1);
    const bool markThenDigit = prefix > 0 && prefix + 1 < text.size() &&
                               isDecimalMark(text[prefix]) && isDigit(text[prefix + 1]);
    if (!isText(text)) {
        why = found + " holds bytes that are not text";
    } else if (markThenDigit &&
               (text.substr(0, prefix).find_first_of(".,") != std::string_view::npos)) {
        why = found + " is not a number; write one decimal mark and no digit grouping";
    } else if (markThenDigit && text[prefix] == ',') {
        why = found + " is not a number; write decimals with a point";
    } else if (equalsIgnoringCase(unsigned_, "nan") || equalsIgnoringCase(unsigned_, "inf") ||
               equalsIgnoringCase(unsigned_, "infinity")) {
        why = found + " is not a number; expected a finite number";
    } else if ((prefix > 0 && isDecimalMark(text[prefix])) ||
               (!unsigned_.empty() && isDecimalMark(unsigned_[0]) &&
                (unsigned_[0] == '.' || comma))) {
        why = found + " is not a number; write digits on both sides of the decimal point";
    } else if (prefix > 0) {
        why = found + " is not a number; write the number alone, without a unit or other text";
    } else {
        why = found + " is not a number; expected one such as 20, -5.5 or 1.5e3";
    }
    return false;
}
