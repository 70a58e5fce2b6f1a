// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "tablestart.h"

#include "numbers.h"
#include "text.h"

#include <algorithm>

namespace {

struct Candidate {
    TableStart start;
    std::size_t rows = 0; // lines of the table with a reading
};

// The table under one separator: where its readings start, and the lines of
// names right above them if there are any.
Candidate tableUnder(Separator separator, const std::vector<std::string_view> &sample,
                     const std::vector<std::size_t> &looked, const Auswahl &auswahl,
                     const LineClassifier &classifier)
{
    FieldSplitter splitter;
    const std::size_t last = auswahl.letzteSpalte();
    std::vector<bool> reading(looked.size());
    std::vector<bool> names(looked.size());
    std::vector<std::size_t> breite(looked.size());
    std::vector<bool> voll(looked.size()); // every chosen field a number
    for (std::size_t k = 0; k < looked.size(); ++k) {
        const std::vector<Field> &fields = splitter.split(sample[looked[k]], separator);
        breite[k] = fields.size();
        voll[k] = std::all_of(groessen.begin(), groessen.end(), [&](Groesse g) {
            const std::size_t c = auswahl.spalte(g);
            return c == 0 ||
                   (c <= fields.size() &&
                    isNumber(trim(fields[c - 1].text), commaIsDecimal(separator, fields[c - 1])));
        });
        const bool wide = fields.size() >= std::max<std::size_t>(last, 1);
        reading[k] = wide && !auswahl.istKopf(fields, separator);
        names[k] = classifier.holdsNames(fields, separator, false);
    }
    Candidate c;
    c.start.separator = separator;
    // A table's readings come two in a row, or the last line is one. It
    // starts with the first reading under the last lines of names above
    // them, its header: a line of metadata may look like a reading. But
    // names amid readings with no empty line above are a bad line of the
    // table, not a header, and make no preamble of the readings above.
    std::size_t pair = looked.size();
    for (std::size_t k = 0; k < looked.size() && pair == looked.size(); ++k)
        if (reading[k] && (k + 1 == looked.size() || reading[k + 1]))
            pair = k;
    if (pair == looked.size())
        return c;
    // Across an empty line, a line of names is the header only where it is
    // as wide as the readings: a title above a gap is none.
    const auto headerAbove = [&](std::size_t from) {
        std::size_t top = from;
        while (top > 0 && from - top <= mostLinesUnderHeader && names[top - 1] &&
               (looked[top] == looked[top - 1] + 1 || breite[top - 1] == breite[from]))
            --top;
        return top;
    };
    std::size_t from = pair;
    while (from > 0 && !names[from - 1])
        --from;
    std::size_t top = headerAbove(from);
    const auto firstReading = [&](std::size_t k) {
        while (!reading[k])
            ++k;
        return k;
    };
    // A line above as wide as the readings and whose chosen fields are all
    // numbers is a reading of the table (the names below it a bad line) or,
    // across an empty line, of a first table; another is metadata
    // (Open-Meteo's six fields of latitude, longitude and zone, a TOA5
    // file's line of logger, serial number and program).
    bool tableAbove = false;
    for (std::size_t k = 0; k < top && !tableAbove; ++k)
        tableAbove = reading[k] && voll[k] && breite[k] == breite[from];
    if (tableAbove) {
        from = firstReading(0);
        top = headerAbove(from);
    } else if (top == from) {
        top = from = firstReading(from);
    } else {
        // Lines between the header and the first reading are the table's (a
        // line of stars, a bad line), and named as its lines are.
        from = firstReading(from);
    }
    c.rows = std::size_t(std::count(reading.begin() + std::ptrdiff_t(from), reading.end(), true));
    // Its header is the first of the lines of names right above it: a
    // second line of names or a line of units goes under the header.
    c.start.header = top < from;
    c.start.first = looked[top];
    return c;
}

} // namespace

std::optional<TableStart> findTable(const std::vector<std::string_view> &sample,
                                    const Auswahl &auswahl, const MissingMarks &marks,
                                    std::optional<Separator> separator)
{
    const LineClassifier classifier(auswahl, marks);
    std::vector<std::size_t> looked; // the lines that hold something
    for (std::size_t i = 0; i < sample.size(); ++i)
        if (!isSkippedLine(sample[i]))
            looked.push_back(i);
    if (looked.empty())
        return std::nullopt;
    // The separators the lines use, the first line's first: where two give
    // as many rows, it decides, as it always has.
    std::vector<Separator> tried;
    if (separator)
        tried.push_back(*separator);
    for (const std::size_t i : looked) {
        if (const Separator s = separatorOf(sample[i]);
            !separator && std::find(tried.begin(), tried.end(), s) == tried.end())
            tried.push_back(s);
    }
    Candidate best;
    for (const Separator s : tried)
        if (const Candidate c = tableUnder(s, sample, looked, auswahl, classifier);
            c.rows > best.rows)
            best = c;
    if (best.rows == 0)
        return std::nullopt;
    return best.start;
}
