// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "missing.h"

#include "i18n.h"

#include "messages.h"
#include "numbers.h"
#include "text.h"

#include <algorithm>
#include <cstddef>

// Reads --missing lists into marks that declare a field missing. set() refuses a comma between
// digits that could be a decimal comma, then stores each entry either as a number (its value and
// its markFor text) or as text. It also keeps every list given, and withGiven() writes that list
// into a hint. markFor() writes a number's text in one form, and looksLikeMark() and
// looksLikeMarkWord() tell whether an undeclared field looks like a mark.
bool MissingMarks::set(std::string_view list, std::string &why)
{
    std::vector<ListEntry> entries;
    if (!splitList(list, entries, why))
        return false;
    // "-99,9" is one number to a German and two marks to the list: refuse to
    // guess. A blank after the comma, or a quote, says which.
    bool inQuotes = false;
    // Looks for a comma outside quotes that has a digit on both sides.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == '"')
            inQuotes = !inQuotes;
        if (inQuotes || list[i] != ',' || i == 0 || i + 1 == list.size() || !isDigit(list[i - 1]) ||
            !isDigit(list[i + 1]))
            continue;
        // Example "-99,9": i is 3, from is 0, both is "-99,9", comma is 3, left is "-99" and right
        // is "9".
        const std::size_t from = list.rfind(',', i - 1) + 1; // npos + 1 is 0
        const std::string_view both =
            trim(list.substr(from, std::min(list.find(',', i + 1), list.size()) - from));
        const std::size_t comma = i - std::size_t(both.data() - list.data());
        const std::string_view left = both.substr(0, comma), right = both.substr(comma + 1);
        const auto nines = [](std::string_view s) {
            if (s.starts_with('-'))
                s.remove_prefix(1);
            return !s.empty() && s.find_first_not_of('9') == std::string_view::npos;
        };
        // Three decimals of nines or more would be no mark: two marks.
        if (left.find('.') != std::string_view::npos || right.find('.') != std::string_view::npos ||
            (nines(left) && nines(right) && right.size() >= 3))
            continue; // only two marks can be meant
        std::string number(both);
        number[comma] = '.';
        why = format(_("%s may be one number with a decimal comma or two marks; write %s for the "
                       "number; for two marks, a blank after the comma (\"%s, %s\") or --missing "
                       "twice"),
                     {quoted(both), number, both.substr(0, comma), both.substr(comma + 1)});
        return false;
    }
    // Lists from repeated --missing options build one comma-separated list for withGiven().
    if (!given_.empty())
        given_ += ',';
    given_ += list;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const ListEntry &e = entries[k];
        float value;
        std::string ignored;
        // Only an unquoted empty entry is refused; a quoted "" becomes a text mark that matches
        // empty fields.
        if (e.text.empty() && !e.quoted) {
            why = format(_("%s is empty; to declare empty fields missing, write \"\""),
                         {entryName(k + 1)});
            return false;
        }
        // Text marks match a trimmed field only in exact form (isMarkText); number marks keep
        // their value and their markFor form.
        if (isNumber(e.text) && readNumber(e.text, value, ignored)) {
            values_.push_back(value);
            numberTexts_.push_back(markFor(e.text));
        } else
            texts_.push_back(e.text);
    }
    return true;
}

void MissingMarks::withGiven(std::string &hint) const
{
    static constexpr std::string_view option = "--missing=";
    // The last --missing= in the hint wins. With "-999" given and a hint ending in
    // "--missing=-99", the option becomes shellWord("-999,-99").
    const std::size_t at = hint.rfind(option);
    if (at == std::string::npos || given_.empty())
        return;
    const std::size_t from = at + option.size();
    // The hint ends with the mark: the list to write is the marks given and it.
    hint.replace(from, std::string::npos, shellWord(given_ + ',' + hint.substr(from), false));
}

bool looksLikeMarkWord(std::string_view trimmed)
{
    static constexpr std::string_view words[] = {"nan", "na", "n/a", "null", "none", "m", "mq"};
    // A run of two or more minus signs alone, such as "--", counts as a mark word.
    if (trimmed.size() >= 2 && trimmed.find_first_not_of('-') == std::string_view::npos)
        return true;
    std::string lower(trimmed);
    // Only ASCII letters are lowered before the comparison.
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return std::find(std::begin(words), std::end(words), lower) != std::end(words);
}

bool MissingMarks::isMarkText(std::string_view trimmed) const
{
    return std::find(texts_.begin(), texts_.end(), trimmed) != texts_.end();
}

std::string markFor(std::string_view number)
{
    std::string s(number);
    // The minus sign (U+2212) is read as a minus everywhere.
    if (s.starts_with("\xe2\x88\x92"))
        s.replace(0, 3, "-");
    // "+9.0" becomes "9" and "-99,90" becomes "-99.9"; trailing zeros are dropped only after a
    // decimal point and without an exponent, so "10" stays "10".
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
    // Only nines, minus signs and dots, with at least two nines: "-99.9" and "-9.9" pass, while
    // "9" and "-98" do not.
    std::size_t nines = 0;
    for (const char c : s) {
        if (c == '9')
            ++nines;
        else if (c != '-' && c != '.')
            return false;
    }
    return nines >= 2;
}
