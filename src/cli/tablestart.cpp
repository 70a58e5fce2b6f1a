// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "tablestart.h"

#include <algorithm>

namespace {

struct Candidate {
    TableStart start;
    std::size_t rows = 0; // lines of the table with a reading
};

// The table under one separator: where its readings start, and the lines of
// names right above them if there are any.
Candidate tableUnder(Separator separator, const std::vector<std::string_view> &sample,
                     const std::vector<std::size_t> &looked, const Auswahl &auswahl)
{
    FieldSplitter splitter;
    const std::size_t last = auswahl.letzteSpalte();
    std::vector<bool> reading(looked.size());
    std::vector<bool> names(looked.size());
    for (std::size_t k = 0; k < looked.size(); ++k) {
        const std::vector<Field> &fields = splitter.split(sample[looked[k]], separator);
        const bool wide = fields.size() >= std::max<std::size_t>(last, 2);
        const bool noNumber = auswahl.istKopf(fields, separator);
        reading[k] = wide && !noNumber;
        names[k] = fields.size() >= 2 && noNumber;
    }
    Candidate c;
    c.start.separator = separator;
    // A table's readings come two in a row, or it is one line long. It
    // starts with the first reading under the last line of names above
    // them: a line of metadata may look like a reading, but a bad line
    // between a table's readings never makes a preamble of those above it.
    std::size_t pair = looked.size();
    for (std::size_t k = 0; k < looked.size() && pair == looked.size(); ++k)
        if (reading[k] && (looked.size() == 1 || (k + 1 < looked.size() && reading[k + 1])))
            pair = k;
    if (pair == looked.size())
        return c;
    std::size_t from = pair;
    while (from > 0 && !names[from - 1])
        --from;
    while (!reading[from])
        ++from;
    c.rows = std::size_t(std::count(reading.begin() + std::ptrdiff_t(from), reading.end(), true));
    // Its header is the first of the lines of names right above it: a
    // second line of names or a line of units goes under the header.
    std::size_t top = from;
    while (top > 0 && from - top <= mostLinesUnderHeader && names[top - 1])
        --top;
    c.start.header = top < from;
    c.start.first = looked[top];
    return c;
}

} // namespace

std::optional<TableStart> findTable(const std::vector<std::string_view> &sample,
                                    const Auswahl &auswahl)
{
    std::vector<std::size_t> looked; // the lines that hold something
    for (std::size_t i = 0; i < sample.size(); ++i)
        if (!isSkippedLine(sample[i]))
            looked.push_back(i);
    if (looked.empty())
        return std::nullopt;
    // The separators the lines use, the first line's first: where two give
    // as many rows, it decides, as it always has.
    std::vector<Separator> tried;
    for (const std::size_t i : looked)
        if (const Separator s = separatorOf(sample[i]);
            std::find(tried.begin(), tried.end(), s) == tried.end())
            tried.push_back(s);
    Candidate best;
    for (const Separator s : tried)
        if (const Candidate c = tableUnder(s, sample, looked, auswahl); c.rows > best.rows)
            best = c;
    if (best.rows == 0)
        return std::nullopt;
    return best.start;
}
