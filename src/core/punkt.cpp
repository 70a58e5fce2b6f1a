// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "punkt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

// Names of the four quantities in the order of the Auswahl entries and of Punkt's text and wert,
// used only to label messages.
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

// Strips only spaces and tabs, on both ends; other whitespace such as a carriage return stays.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Removes one pair of quotes only when both ends are quotes, so a lone quote or an unbalanced "20
// stays as written.
std::string_view ohneZitat(std::string_view s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return s.substr(1, s.size() - 2);
    return s;
}

// Length of the longest start of t that is written as a number; 0 if none.
std::size_t zahlAnfang(std::string_view t, bool komma)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t digits = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    // No digit before the mark means no number: ".5" and "-" both give 0.
    if (i == digits)
        return 0;
    // A mark counts only with a digit after it: "12." gives 2, leaving the point as trailing text
    // for the caller to report.
    if (i + 1 < t.size() && (t[i] == '.' || (komma && t[i] == ',')) && isDigit(t[i + 1])) {
        i += 2;
        while (i < t.size() && isDigit(t[i]))
            ++i;
    }
    // An exponent counts only when it has digits: "1e" and "1e+" give 1, while "1,5e3" with komma
    // gives 5.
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
    // Printable ASCII; tab, DEL and the other control bytes fall through and are rejected.
    if (c >= 0x20 && c < 0x7f)
        return 1;
    std::size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    // Leads 0xc0 and 0xc1 are left out here, as they could only start overlong two-byte forms.
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        min = 0xa0; // C1 control characters are not text either
        cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        // The minima reject overlong forms: a three-byte sequence must encode at least U+0800.
        min = 0x800;
        cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        min = 0x10000;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of s is not text; zitat relies on this when it shortens a
    // message.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xc0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3f);
    }
    // Surrogates and values past U+10FFFF, which lead 0xf4 can still reach, are rejected.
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
    // Only the first 40 bytes are shown; a multibyte character split by the cut shows its
    // remaining bytes as \x escapes.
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
        // Quote and backslash are escaped so the quoted text stays unambiguous inside the message.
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
    // ORing 0x20 lowers ASCII capitals, so lower must already be lowercase: "NaN" matches "nan".
    if (s.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((s[i] | 0x20) != lower[i])
            return false;
    return true;
}

bool isDecimalMark(char c)
{
    return c == '.' || c == ',';
}

// Most numbers have few digits: then the digits and the power of ten are both
// exact singles, and one division or multiplication rounds once, to the
// nearest single (Clinger's fast path). Takes a text that zahlAnfang accepts
// whole; false where it cannot tell.
bool schnell(std::string_view t, float &wert)
{
    // Every power up to 1e10 is exact in a float, since 5^10 is below 2^24.
    static constexpr float zehn[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    std::size_t i = 0;
    const bool negativ = t[0] == '-';
    if (t[0] == '+' || t[0] == '-')
        ++i;
    std::uint32_t ziffern = 0;
    int gezaehlt = 0; // significant digits, at most 7: below 2^24
    int nachkomma = 0;
    bool komma = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (isDigit(c)) {
            ziffern = ziffern * 10 + std::uint32_t(c - '0');
            // Counts digits after the mark, leading zeros included: "0.05" gives ziffern 5 and
            // nachkomma 2.
            nachkomma += komma;
            // Leading zeros are not counted, so "0.0001234" still takes the fast path.
            if (ziffern != 0 && ++gezaehlt > 7)
                return false;
        } else if (isDecimalMark(c)) {
            // Either mark is taken, since zahlAnfang already decided whether a comma may be one.
            komma = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    // Whatever follows the digits must be an e or E, as zahlAnfang accepted the whole text; ++i
    // steps past it.
    if (i < t.size()) { // the exponent
        const bool minus = t[++i] == '-';
        if (t[i] == '+' || t[i] == '-')
            ++i;
        // Exponents of three or more digits go to the slower conversion.
        if (t.size() - i > 2)
            return false;
        for (; i < t.size(); ++i)
            exponent = exponent * 10 + (t[i] - '0');
        if (minus)
            exponent = -exponent;
    }
    // Example: "1.5e3" gives ziffern 15, nachkomma 1 and exponent 3, so skala -2 and 15 * 100 =
    // 1500.
    const int skala = nachkomma - exponent;
    // Beyond ten either way the table has no power of ten, and a larger one would no longer be
    // exact.
    if (skala < -10 || skala > 10)
        return false;
    wert = skala >= 0 ? float(ziffern) / zehn[skala] : float(ziffern) * zehn[-skala];
    if (negativ)
        wert = -wert;
    return true;
}

} // namespace

// True only when the whole text is one number; the empty text and surrounding blanks make it
// false.
bool istZahl(std::string_view text, bool komma)
{
    return !text.empty() && zahlAnfang(text, komma) == text.size();
}

bool leseZahl(std::string_view text, float &wert, std::string &why, bool komma)
{
    if (text.empty()) {
        why = "empty; expected a number";
        return false;
    }
    const std::size_t anfang = zahlAnfang(text, komma);
    // The text is a number as a whole; only its conversion can still fail.
    if (anfang == text.size()) {
        if (schnell(text, wert))
            return true;
        // The spelling as given, sign and comma included, for the message.
        const std::string_view wieGeschrieben = text;
        // from_chars knows only the point and no plus sign.
        if (text[0] == '+')
            text.remove_prefix(1);
        char kopie[64];
        std::string lang;
        // zahlAnfang admits at most one mark, so replacing the first comma turns "18,5" into
        // "18.5" for from_chars.
        const std::size_t mark = komma ? text.find(',') : std::string_view::npos;
        if (mark != std::string_view::npos) {
            char *p = kopie;
            // The copy goes to the heap only when the text does not fit the 64-byte buffer.
            if (text.size() >= sizeof kopie) {
                lang.assign(text);
                p = lang.data();
            } else {
                text.copy(kopie, text.size());
            }
            p[mark] = '.';
            text = std::string_view(p, text.size());
        }
        // On failure from_chars leaves wert as it was, so only a success sets it here.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wert);
        if (error == std::errc())
            return true;
        // Out of range either way: too large is an error, too small is
        // simply the nearest single, zero or a subnormal.
        const float nearest = std::strtof(std::string(text).c_str(), nullptr);
        // strtof gets a terminated copy because text may point into kopie, which has no
        // terminator; an infinite result means the text was too large.
        if (!std::isinf(nearest)) {
            wert = nearest;
            return true;
        }
        why = zitat(wieGeschrieben) + " is beyond the single-precision range (at most 3.40282e+38)";
        return false;
    }

    // The reasons below are tried in order and the first that applies gives the message: bytes,
    // grouping, comma, non-finite words, bare mark, trailing text.
    const std::string found = zitat(text);
    std::string_view unsigned_ = text;
    if (unsigned_[0] == '+' || unsigned_[0] == '-')
        unsigned_.remove_prefix(1);
    // True when the number stops at a mark that a digit follows, as in "1,5" without komma or at
    // the second point of "1.5.2".
    const bool markThenDigit = anfang > 0 && anfang + 1 < text.size() &&
                               isDecimalMark(text[anfang]) && isDigit(text[anfang + 1]);
    if (!istText(text)) {
        why = found + " holds bytes that are not text";
    } else if (markThenDigit &&
               (text.substr(0, anfang).find_first_of(".,") != std::string_view::npos)) {
        // Example: "1.234,5" stops at the comma after "1.234", which already holds a mark.
        why = found + " is not a number; write one decimal mark and no digit grouping";
    } else if (markThenDigit && text[anfang] == ',') {
        // Example: "18,5" in a field where a comma cannot be the mark.
        why = found + " is not a number; write decimals with a point";
    } else if (gleichOhneGross(unsigned_, "nan") || gleichOhneGross(unsigned_, "inf") ||
               gleichOhneGross(unsigned_, "infinity")) {
        why = found + " is not a number; expected a finite number";
    } else if ((anfang > 0 && isDecimalMark(text[anfang])) ||
               (!unsigned_.empty() && isDecimalMark(unsigned_[0]) &&
                (unsigned_[0] == '.' || komma))) {
        // Examples: "12." stops at its point and ".5" starts with one; ",5" counts here only where
        // komma allows a comma.
        why = found + " is not a number; write digits on both sides of the decimal point";
    } else if (anfang > 0) {
        // Example: "20C" or "20 C", a number followed by other text.
        why = found + " is not a number; write the number alone, without a unit or other text";
    } else {
        // Nothing at the start is a number, as in "abc" or ",5" without komma.
        why = found + " is not a number; expected one such as 20, -5.5 or 1.5e3";
    }
    return false;
}

Trenner vierFelder(std::string_view &zeile)
{
    // Trims first so a trailing separator can be found; zeile is changed for the caller, who then
    // splits the shortened line.
    zeile = trim(zeile);
    // One trailing semicolon or comma is dropped, so "20;100;1013;50;" has four fields, not five.
    if (!zeile.empty() && (zeile.back() == ';' || zeile.back() == ','))
        zeile = trim(zeile.substr(0, zeile.size() - 1));
    const Trenner t = trennerVon(zeile);
    // Tab becomes blank splitting, which takes runs of blanks and tabs alike.
    return t == Trenner::Tab ? Trenner::Leer : t;
}

Auswahl::Auswahl()
{
    // By default entry k reads column k + 1, so plain lines give temperature, altitude, pressure
    // and humidity in that order.
    for (std::size_t k = 0; k < 4; ++k)
        eintrag_[k].spalte = k + 1;
}

bool Auswahl::setze(std::string_view liste, std::string &why)
{
    std::vector<std::string_view> teile;
    // Splits at every comma and keeps empty pieces: "1,,3,4" gives four pieces, the second empty,
    // and an empty list gives one.
    for (std::size_t i = 0;;) {
        const std::size_t end = std::min(liste.find(',', i), liste.size());
        teile.push_back(liste.substr(i, end - i));
        if (end == liste.size())
            break;
        i = end + 1;
    }
    if (teile.size() != 4) {
        why = "expected 4 entries (temperature, altitude, pressure, humidity), got " +
              std::to_string(teile.size());
        return false;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        Eintrag e;
        // Blanks are trimmed before the quotes are removed; the quoted content itself is not
        // trimmed.
        std::string_view t = ohneZitat(trim(teile[k]));
        const std::string wer = "entry " + std::to_string(k + 1) + " (" + groesse[k] + "): ";
        if (t.empty()) {
            why = wer + "empty; expected a column number, a column name or =NUMBER";
            return false;
        }
        // "=NUMBER" makes a constant: waehle then uses its text and value for every line instead
        // of a column.
        if (t[0] == '=') {
            std::string warum;
            e.text = trim(t.substr(1));
            if (!leseZahl(e.text, e.wert, warum)) {
                why = wer + warum;
                return false;
            }
        } else if (t.find_first_not_of("0123456789") == std::string_view::npos) {
            const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), e.spalte);
            if (error != std::errc() || e.spalte == 0) {
                why = wer + "column " + std::string(t) + " does not exist; columns count from 1";
                return false;
            }
        } else {
            // Anything else is a column name, which loeseNamen later looks up in the header line.
            e.name = t;
        }
        // Each entry is replaced as soon as it is checked, so when a later entry fails the earlier
        // ones are already changed.
        eintrag_[k] = std::move(e);
    }
    // A chosen list lets lines have any number of fields; waehle then checks only the columns it
    // reads.
    genauVier_ = false;
    return true;
}

bool Auswahl::mitNamen() const
{
    for (const Eintrag &e : eintrag_)
        if (!e.name.empty())
            return true;
    return false;
}

bool Auswahl::loeseNamen(const std::vector<Feld> &kopf, std::string &why)
{
    for (std::size_t k = 0; k < 4; ++k) {
        Eintrag &e = eintrag_[k];
        if (e.name.empty())
            continue;
        // Looked up afresh for each header line; the first column whose trimmed text equals the
        // name exactly, case included, wins.
        e.spalte = 0;
        for (std::size_t c = 0; c < kopf.size() && e.spalte == 0; ++c)
            if (trim(kopf[c].text) == e.name)
                e.spalte = c + 1;
        if (e.spalte == 0) {
            why = "entry " + std::to_string(k + 1) + " (" + groesse[k] + "): no column named " +
                  zitat(e.name) + " in the header line";
            return false;
        }
    }
    return true;
}

std::size_t Auswahl::letzteSpalte() const
{
    // Constants have column 0 and so add nothing; the result is 0 when every entry is a constant.
    std::size_t c = 0;
    for (const Eintrag &e : eintrag_)
        c = std::max(c, e.spalte);
    return c;
}

bool Auswahl::istKopf(const std::vector<Feld> &felder, Trenner trenner) const
{
    for (const Eintrag &e : eintrag_) {
        // Constants and columns past the line's end say nothing either way, so a line holding none
        // of the chosen columns counts as a header.
        if (e.spalte == 0 || e.spalte > felder.size())
            continue;
        const Feld &f = felder[e.spalte - 1];
        // One chosen column holding a number makes the line data: "20;100;1013;50" is data,
        // "T;H;P;F" a header.
        if (istZahl(trim(f.text), kommaErlaubt(trenner, f)))
            return false;
    }
    return true;
}

bool Auswahl::waehle(const std::vector<Feld> &felder, Trenner trenner, Punkt &punkt,
                     std::string &why) const
{
    // Only the four-column default demands exactly four fields.
    if (genauVier_ && felder.size() != 4) {
        why = std::to_string(felder.size()) + (felder.size() == 1 ? " field" : " fields") +
              ", expected 4: temperature, altitude, pressure, humidity";
        return false;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const Eintrag &e = eintrag_[k];
        // Column 0 marks a constant from "=NUMBER".
        if (e.spalte == 0) {
            punkt.text[k] = e.text;
            punkt.wert[k] = e.wert;
            continue;
        }
        const auto wo = [&] {
            return "field " + std::to_string(e.spalte) + " (" + groesse[k] + "): ";
        };
        if (e.spalte > felder.size()) {
            why = wo() + "missing; the line has " + std::to_string(felder.size()) +
                  (felder.size() == 1 ? " field" : " fields");
            return false;
        }
        const Feld &f = felder[e.spalte - 1];
        // The text points into the split fields, so it is valid only until the next split with the
        // same Felder.
        punkt.text[k] = trim(f.text);
        // A comma may be the decimal mark unless commas separate the line and the field is
        // unquoted.
        if (!leseZahl(punkt.text[k], punkt.wert[k], why, kommaErlaubt(trenner, f))) {
            why = wo() + why;
            return false;
        }
    }
    return true;
}

bool lesePunkt(std::string_view zeile, Punkt &punkt, std::string &why)
{
    // The splitter and the default selection are shared by every call, so Punkt's texts last only
    // until the next call, and calls must not overlap.
    static Felder felder;
    static const Auswahl vier;
    const Trenner t = vierFelder(zeile);
    return vier.waehle(felder.teile(zeile, t), t, punkt, why);
}
