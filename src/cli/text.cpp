// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "text.h"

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
        if (s[i] == '"' || s[i] == '\\')
            out += '\\';
        out.append(s.substr(i, n));
        i += n;
    }
    out += cut ? "\"..." : "\"";
    return out;
}
