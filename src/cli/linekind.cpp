// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "linekind.h"

#include "numbers.h"
#include "text.h"

#include <algorithm>

std::optional<char> separatorLine(std::string_view line)
{
    // The separator may itself be a tab or a blank, which trimming would take.
    if (line.size() == 5 && line.substr(0, 4) == "sep=")
        return line[4];
    line = trim(line);
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.substr(1, line.size() - 2);
    if (line.size() == 5 && line.substr(0, 4) == "sep=")
        return line[4];
    return std::nullopt;
}

bool LineClassifier::holdsNames(const std::vector<Field> &fields, Separator separator,
                                bool units) const
{
    if (!auswahl_.istKopf(fields, separator))
        return false;
    bool text = false;
    for (const Groesse g : groessen) {
        const std::size_t c = auswahl_.spalte(g);
        if (c == 0 || c > fields.size())
            continue;
        const std::string_view t = trim(fields[c - 1].text);
        if (units && std::any_of(t.begin(), t.end(), isDigit))
            return false;
        text = text || (!t.empty() && !marks_.isMarkText(t));
    }
    return text;
}

LineKind LineClassifier::classify(std::string_view line, LineAt at, const Dialect &dialect,
                                  KeyField key)
{
    if (isSkippedLineFast(line)) {
        if (trim(line).empty())
            return LineKind::Empty;
        return isCommentLine(line) ? LineKind::Comment : LineKind::Separators;
    }
    if (at == LineAt::FirstLine && separatorLine(line))
        return LineKind::SeparatorLine;
    std::string_view text = line;
    switch (at) {
    case LineAt::FirstLine:
    case LineAt::BeforeData: {
        if (auswahl_.mitNamen())
            return LineKind::Data; // the header search looks for the names asked for
        // The first line decides the separator where nothing did before.
        if (dialect.wholeLines && !dialect.separator) {
            const Separator separator = separatorOf(line);
            return holdsNames(splitter_.split(line, separator), separator, false) ? LineKind::Names
                                                                                  : LineKind::Data;
        }
        const Dialect::Split split = dialect.split(splitter_, text);
        return holdsNames(split.fields, split.separator, false) ? LineKind::Names : LineKind::Data;
    }
    case LineAt::UnderHeader:
    case LineAt::UnderHeaderAfterEmpty:
    case LineAt::AfterEmpty: {
        const Dialect::Split split = dialect.split(splitter_, text);
        if (at != LineAt::AfterEmpty && holdsNames(split.fields, split.separator, true))
            return LineKind::Units;
        if (at != LineAt::UnderHeader && holdsNames(split.fields, split.separator, false))
            return LineKind::Names;
        break;
    }
    case LineAt::InData:
        break;
    }
    // Most data lines start with their key: a number, a date or a time.
    if (key == KeyField::No || isDigit(line[0]))
        return LineKind::Data;
    const std::vector<Field> &fields = dialect.split(splitter_, text, 2).fields;
    const std::string_view first = fields.empty() ? std::string_view() : trim(fields[0].text);
    // Right under the header, before a data row has shown whether the input
    // has a key, an empty one may be the line of sensor numbers.
    const bool underHeader = at == LineAt::UnderHeader || at == LineAt::UnderHeaderAfterEmpty;
    if (first.empty() && (key == KeyField::Yes || underHeader))
        return LineKind::NoKey;
    if (key == KeyField::Yes && isStatisticsWord(first))
        return LineKind::Statistics;
    return LineKind::Data;
}

bool LineClassifier::holdsNumber(std::string_view line, const Dialect &dialect)
{
    const Dialect::Split split = dialect.split(splitter_, line);
    return std::any_of(split.fields.begin(), split.fields.end(), [&](const Field &f) {
        return isNumber(trim(f.text), commaIsDecimal(split.separator, f));
    });
}
