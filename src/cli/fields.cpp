// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "fields.h"

#include "numbers.h"
#include "text.h"

#include <algorithm>

#include <cstring>
#include <utility>

namespace {

constexpr std::pair<Separator, char> separatorChars[] = {{Separator::Semicolon, ';'},
                                                         {Separator::Comma, ','},
                                                         {Separator::Tab, '\t'},
                                                         {Separator::Blanks, ' '}};

} // namespace

char separatorChar(Separator s)
{
    for (const auto &[separator, c] : separatorChars)
        if (separator == s)
            return c;
    return ' ';
}

std::optional<Separator> separatorNamed(char c)
{
    for (const auto &[separator, named] : separatorChars)
        if (named == c)
            return separator;
    return std::nullopt;
}

bool isCommentLine(std::string_view line)
{
    const std::string_view text = trim(line);
    if (text.empty() || text[0] != '#')
        return false;
    // A spreadsheet's error value (#NV, #DIV/0!) in the first cell is a
    // reading that failed, not a comment.
    const std::size_t end = std::min(text.find_first_of(";,\t "), text.size());
    return !isSpreadsheetError(text.substr(0, end));
}

bool isSkippedLine(std::string_view line)
{
    const std::string_view text = trim(line);
    if (text.empty())
        return true;
    if (text[0] == '#')
        return isCommentLine(text);
    // Only a line that starts with a separator or a tag can be the rest.
    if (text[0] != ';' && text[0] != ',' && text[0] != '<')
        return false;
    return text.find_first_not_of(" \t;,") == std::string_view::npos || text == "<br>";
}

Separator plainLine(std::string_view &line, std::optional<Separator> given)
{
    line = trim(line);
    while (!line.empty() && (line.back() == ';' || line.back() == ','))
        line = trim(line.substr(0, line.size() - 1));
    const Separator t = given ? *given : separatorOf(line);
    return t == Separator::Tab ? Separator::Blanks : t;
}

Separator separatorOf(std::string_view line)
{
    bool tab = false, comma = false, onlyDecimalCommas = true, blanks = false;
    // A quote opens quoted text only where a field starts, as the splitter
    // reads it; anywhere else it is part of the text. Most lines have none.
    const bool quotes = std::memchr(line.data(), '"', line.size()) != nullptr;
    bool inQuotes = false;
    bool fieldStart = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quotes) {
        } else if (inQuotes) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"')
                    ++i;
                else
                    inQuotes = false;
            }
            continue;
        } else if (c == '"' && fieldStart) {
            inQuotes = true;
            continue;
        } else {
            fieldStart = c == ';' || c == ',' || isBlank(c);
        }
        switch (c) {
        case ';':
            return Separator::Semicolon;
        case '\t':
            tab = true;
            break;
        case ' ':
            blanks = true;
            break;
        case ',':
            comma = true;
            if (!(i > 0 && isDigit(line[i - 1]) && i + 1 < line.size() && isDigit(line[i + 1])))
                onlyDecimalCommas = false;
            break;
        default:
            break;
        }
    }
    if (tab)
        return Separator::Tab;
    if (comma && !(onlyDecimalCommas && blanks))
        return Separator::Comma;
    return Separator::Blanks;
}

const std::vector<Field> &FieldSplitter::split(std::string_view line, Separator separator,
                                               std::size_t most)
{
    fields_.clear();
    // Unquoting never lengthens a field: with room for the whole line the
    // buffer does not move, and the views into it stay valid.
    unquoted_.clear();
    unquoted_.reserve(line.size());

    leftOpen_ = false;
    const char *p = line.data();
    const char *const end = p + line.size();
    const bool blanks = separator == Separator::Blanks;
    // What may stand before a quote that opens a field: blanks, but not the
    // separator itself, or an empty field would be skipped.
    const auto isPadding = [&](char c) {
        return c == ' ' || (c == '\t' && separator != Separator::Tab);
    };
    const char sep = separatorChar(separator);
    auto isSeparator = [&](char c) { return blanks ? isBlank(c) : c == sep; };

    if (blanks) {
        while (p < end && isBlank(*p))
            ++p;
        if (p == end)
            return fields_;
    }
    while (true) {
        const char *q = p;
        while (q < end && isPadding(*q))
            ++q;
        if (q < end && *q == '"') {
            // The quoted text, then whatever stands before the next separator.
            const std::size_t start = unquoted_.size();
            ++q;
            leftOpen_ = true;
            while (q < end) {
                if (*q == '"') {
                    if (q + 1 < end && q[1] == '"') {
                        unquoted_ += '"';
                        q += 2;
                        continue;
                    }
                    ++q;
                    leftOpen_ = false;
                    break;
                }
                unquoted_ += *q++;
            }
            while (q < end && !isSeparator(*q))
                unquoted_ += *q++;
            fields_.push_back({std::string_view(unquoted_).substr(start), true});
            p = q;
        } else {
            // Fields are short: a loop beats a call of memchr.
            const char *e = blanks ? q : p;
            if (blanks)
                while (e < end && !isBlank(*e))
                    ++e;
            else
                while (e < end && *e != sep)
                    ++e;
            fields_.push_back({std::string_view(p, std::size_t(e - p)), false});
            p = e;
        }
        if (p == end || fields_.size() == most)
            break;
        ++p; // the separator
        if (blanks) {
            while (p < end && isBlank(*p))
                ++p;
            if (p == end)
                break;
        }
    }
    return fields_;
}

void QuoteScanner::feed(std::string_view text)
{
    const bool blanks = separator_ == Separator::Blanks;
    const char sep = separatorChar(separator_);
    const auto isSeparator = [&](char c) { return blanks ? isBlank(c) : c == sep; };
    for (const char c : text) {
        switch (state_) {
        case State::FieldStart:
            // Blanks before a field, as the splitter skips them, keep it at its start.
            if (c == '"')
                state_ = State::Quoted;
            else if (!isSeparator(c) && !(c == ' ' || (c == '\t' && separator_ != Separator::Tab)))
                state_ = State::Unquoted;
            break;
        case State::Unquoted:
            if (isSeparator(c))
                state_ = State::FieldStart;
            break;
        case State::Quoted:
            if (c == '"')
                state_ = State::QuoteInQuoted;
            break;
        case State::QuoteInQuoted:
            // "" is a quote in the text; anything else follows the closing one.
            state_ = c == '"'         ? State::Quoted
                     : isSeparator(c) ? State::FieldStart
                                      : State::Unquoted;
            break;
        }
    }
}

namespace {

bool needsQuotes(std::string_view text)
{
    return text.find_first_of(";\"\r\n") != std::string_view::npos;
}

} // namespace

char *writeField(char *out, std::string_view text)
{
    if (!needsQuotes(text))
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
