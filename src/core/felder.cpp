// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "felder.h"

#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Trenner trennerVon(std::string_view zeile)
{
    bool tab = false, komma = false, nurDezimalKomma = true, leer = false;
    bool zitat = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (c == '"')
            zitat = !zitat;
        if (zitat)
            continue;
        switch (c) {
        case ';':
            return Trenner::Semikolon;
        case '\t':
            tab = true;
            break;
        case ' ':
            leer = true;
            break;
        case ',':
            komma = true;
            if (!(i > 0 && isDigit(zeile[i - 1]) && i + 1 < zeile.size() && isDigit(zeile[i + 1])))
                nurDezimalKomma = false;
            break;
        default:
            break;
        }
    }
    if (tab)
        return Trenner::Tab;
    if (komma && !(nurDezimalKomma && leer))
        return Trenner::Komma;
    return Trenner::Leer;
}

const std::vector<Feld> &Felder::teile(std::string_view zeile, Trenner trenner,
                                       std::size_t hoechstens)
{
    felder_.clear();
    // Unquoting never lengthens a field: with room for the whole line the
    // buffer does not move, and the views into it stay valid.
    entzitiert_.clear();
    entzitiert_.reserve(zeile.size());

    const char *p = zeile.data();
    const char *const end = p + zeile.size();
    const bool leer = trenner == Trenner::Leer;
    const char sep = trenner == Trenner::Semikolon ? ';' : trenner == Trenner::Komma ? ',' : '\t';
    auto istTrenner = [&](char c) { return leer ? isBlank(c) : c == sep; };

    if (leer) {
        while (p < end && isBlank(*p))
            ++p;
        if (p == end)
            return felder_;
    }
    while (true) {
        const char *q = p;
        while (q < end && isBlank(*q))
            ++q;
        if (q < end && *q == '"') {
            // The quoted text, then whatever stands before the next separator.
            const std::size_t start = entzitiert_.size();
            ++q;
            while (q < end) {
                if (*q == '"') {
                    if (q + 1 < end && q[1] == '"') {
                        entzitiert_ += '"';
                        q += 2;
                        continue;
                    }
                    ++q;
                    break;
                }
                entzitiert_ += *q++;
            }
            while (q < end && !istTrenner(*q))
                entzitiert_ += *q++;
            felder_.push_back({std::string_view(entzitiert_).substr(start), true});
            p = q;
        } else {
            // Fields are short: a loop beats a call of memchr.
            const char *e = leer ? q : p;
            if (leer)
                while (e < end && !isBlank(*e))
                    ++e;
            else
                while (e < end && *e != sep)
                    ++e;
            felder_.push_back({std::string_view(p, std::size_t(e - p)), false});
            p = e;
        }
        if (p == end || felder_.size() == hoechstens)
            break;
        ++p; // the separator
        if (leer) {
            while (p < end && isBlank(*p))
                ++p;
            if (p == end)
                break;
        }
    }
    return felder_;
}

bool brauchtZitat(std::string_view text)
{
    return text.find_first_of(";\"") != std::string_view::npos;
}

char *schreibeFeld(char *out, std::string_view text)
{
    if (!brauchtZitat(text))
        return static_cast<char *>(std::memcpy(out, text.data(), text.size())) + text.size();
    *out++ = '"';
    for (const char c : text) {
        if (c == '"')
            *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}
