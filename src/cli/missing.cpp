// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "missing.h"

#include "messages.h"
#include "numbers.h"
#include "text.h"

#include <algorithm>

bool MissingMarks::set(std::string_view list, std::string &why)
{
    std::vector<ListEntry> entries;
    if (!splitList(list, entries, why))
        return false;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const ListEntry &e = entries[k];
        float value;
        std::string ignored;
        if (e.text.empty() && !e.quoted) {
            why = entryName(k + 1) + " is empty; to declare empty fields missing, write \"\"";
            return false;
        }
        if (isNumber(e.text) && readNumber(e.text, value, ignored))
            values_.push_back(value);
        else
            texts_.push_back(e.text);
    }
    return true;
}

bool MissingMarks::isMarkText(std::string_view trimmed) const
{
    return std::find(texts_.begin(), texts_.end(), trimmed) != texts_.end();
}

std::string markFor(std::string_view number)
{
    std::string s(number);
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.find('.') != std::string::npos && s.find_first_of("eE") == std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    return s;
}

bool looksLikeMark(std::string_view number)
{
    const std::string s = markFor(number);
    std::size_t nines = 0;
    for (const char c : s) {
        if (c == '9')
            ++nines;
        else if (c != '-' && c != '.')
            return false;
    }
    return nines >= 2;
}
