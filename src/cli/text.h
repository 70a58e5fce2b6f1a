// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_TEXT_H
#define BRUMO_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Character classes of the C locale, whatever the user's locale says.
inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits only, and at least one.
inline bool isDigits(std::string_view s)
{
    for (const char c : s)
        if (!isDigit(c))
            return false;
    return !s.empty();
}

// The point, or the comma where a decimal comma may stand.
inline bool isDecimalMark(char c)
{
    return c == '.' || c == ',';
}

// What separates fields in runs: blanks and tabs.
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Length of the UTF-8 sequence of a printable character at s[i], 0 if the
// bytes there are not text (control characters, broken or overlong sequences).
std::size_t textCharAt(std::string_view s, std::size_t i);

// Whether s is printable UTF-8 throughout.
bool isText(std::string_view s);

// Whether s is well-formed UTF-8 (control characters allowed).
bool isUtf8(std::string_view s);

// Appends the character cp to out in UTF-8.
void appendUtf8(std::string &out, char32_t cp);

// Appends s, read as Windows-1252 (what Excel on German Windows saves as
// "CSV"), to out in UTF-8. The five bytes that code page leaves undefined
// stay the control characters of the same number, as Windows reads them.
void appendWindows1252(std::string &out, std::string_view s);

// A name as it is compared and written: its words, with one blank between
// them where blanks, tabs or line breaks stood.
std::string normalName(std::string_view s);

// An entry of a list given on the command line.
struct ListEntry {
    std::string text;
    bool quoted = false;
};

// Splits a comma-separated list from the command line, blanks around entries
// dropped. An entry in double quotes may hold commas, with "" for a quote
// (as in RFC 4180). False, and why, when a quote is left open.
bool splitList(std::string_view list, std::vector<ListEntry> &entries, std::string &why);

// s as a message shows it: in quotes, at most 40 bytes, bytes that are not
// text escaped, and so are invisible characters and look-alikes (\u2212).
std::string quoted(std::string_view s);

// A file name (or, not fileName, an option's value) as a word of a shell's
// command line: as it is where it holds nothing a shell reads, else in
// single quotes; a file name starting with - behind ./.
std::string shellWord(std::string_view s, bool fileName = true);

#endif
