// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "text.h"

#include "i18n.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

std::size_t textCharAt(std::string_view s, std::size_t i)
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

bool isText(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = textCharAt(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

namespace {

// The character of the n bytes at s[i] if it cannot be seen or passes for
// another, else 0.
char32_t invisible(std::string_view s, std::size_t i, std::size_t n)
{
    if (n == 1)
        return 0;
    const auto b = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(s[i + k])); };
    char32_t cp = n == 2   ? ((b(0) & 0x1f) << 6) | (b(1) & 0x3f)
                  : n == 3 ? ((b(0) & 0x0f) << 12) | ((b(1) & 0x3f) << 6) | (b(2) & 0x3f)
                           : 0;
    const bool hidden = cp == 0xa0 || cp == 0xad || (cp >= 0x2000 && cp <= 0x200f) ||
                        (cp >= 0x2028 && cp <= 0x202f) || cp == 0x2060 || cp == 0xfeff;
    // Dashes, the minus sign, typographic quotes and primes, and the wide
    // forms of signs and digits, which pass for their plain look-alikes.
    const bool lookAlike = (cp >= 0x2010 && cp <= 0x2015) || cp == 0x2212 ||
                           (cp >= 0x2018 && cp <= 0x201f) || cp == 0x2032 || cp == 0x2033 ||
                           (cp >= 0xff0b && cp <= 0xff19);
    return hidden || lookAlike ? cp : 0;
}

} // namespace

std::string quoted(std::string_view s)
{
    constexpr std::size_t most = 40;
    const bool cut = s.size() > most;
    if (cut)
        s = s.substr(0, most);
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = textCharAt(s, i);
        if (n == 0) {
            static const char hex[] = "0123456789abcdef";
            const auto c = static_cast<unsigned char>(s[i]);
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++i;
            continue;
        }
        if (const char32_t cp = invisible(s, i, n)) {
            // Spaces that do not look like one, marks that do not show, and
            // characters that look like plain ones.
            static const char hex[] = "0123456789abcdef";
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(cp >> shift) & 15];
            i += n;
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

bool isUtf8(std::string_view s)
{
    // Most text is ASCII throughout.
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        any |= w;
    }
    for (; i < s.size(); ++i)
        any |= static_cast<unsigned char>(s[i]);
    if ((any & 0x8080808080808080u) == 0)
        return true;
    i = 0;
    while (i < s.size()) {
        // Most text is ASCII: eight bytes at a time.
        if (i + 8 <= s.size()) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            if ((w & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Only the sequences textCharAt accepts, with controls let through.
        if (c >= 0xc2 && c <= 0xdf && i + 1 < s.size() &&
            (static_cast<unsigned char>(s[i + 1]) & 0xc0) == 0x80) {
            i += 2; // C1 controls are well-formed, if not text
            continue;
        }
        const std::size_t n = textCharAt(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xc0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += char(0xe0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    } else {
        out += char(0xf0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3f));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    }
}

void appendWindows1252(std::string &out, std::string_view s)
{
    // 0x80 to 0x9f; the rest of the upper half is Latin-1.
    static constexpr char16_t upper[32] = {
        0x20ac, 0x81,   0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8d,   0x017d, 0x8f,   0x90,   0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x9d,   0x017e, 0x0178};
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else if (c < 0xa0)
            appendUtf8(out, upper[c - 0x80]);
        else
            appendUtf8(out, c);
    }
}

bool splitList(std::string_view list, std::vector<ListEntry> &entries, std::string &why)
{
    entries.clear();
    std::size_t i = 0;
    while (true) {
        ListEntry e;
        while (i < list.size() && isBlank(list[i]))
            ++i;
        if (i < list.size() && list[i] == '"') {
            e.quoted = true;
            for (++i;; ++i) {
                if (i == list.size()) {
                    why = _("a quote in the list is not closed");
                    return false;
                }
                if (list[i] == '"') {
                    if (i + 1 < list.size() && list[i + 1] == '"') {
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                }
                e.text += list[i];
            }
        }
        const std::size_t end = std::min(list.find(',', i), list.size());
        const std::string_view rest = trim(list.substr(i, end - i));
        if (e.quoted && !rest.empty()) {
            why = _("text after the closing quote of an entry");
            return false;
        }
        if (!e.quoted)
            e.text = rest;
        entries.push_back(std::move(e));
        if (end == list.size())
            return true;
        i = end + 1;
    }
}

std::string normalName(std::string_view s)
{
    std::string out;
    bool gap = false;
    for (const char c : s) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            gap = !out.empty();
            continue;
        }
        if (gap)
            out += ' ';
        gap = false;
        out += c;
    }
    return out;
}

std::string shellWord(std::string_view s, bool fileName)
{
    const bool plain = !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("._/-+:,@%=").find(c) != std::string_view::npos;
    });
    if (plain && (!fileName || s[0] != '-'))
        return std::string(s);
    std::string out = "'";
    for (const char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    // A name starting with - would be read as an option.
    return (fileName && s.starts_with('-') ? std::string("./") : std::string()) + out + "'";
}
