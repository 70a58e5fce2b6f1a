// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_LINEKIND_H
#define BRUMO_LINEKIND_H

#include "auswahl.h"
#include "fields.h"
#include "missing.h"

#include <optional>
#include <string_view>
#include <vector>

// The separator a first line "sep=X" names, as Excel writes and reads it.
std::optional<char> separatorLine(std::string_view line);

// What a line of an input is. Each line is classified once, before anything
// else looks at it; the read loop and the line processor act on the kind.
enum class LineKind {
    Empty,         // blanks only
    Separators,    // separators only, or an HTML line break between rows
    Comment,       // starts with #, unless it is a spreadsheet's error value
    SeparatorLine, // "sep=;" as the first line, as Excel writes it
    Names,         // the chosen fields hold text and none a number
    Units,         // names without a single digit, right under the header
    Statistics,    // a word such as "Minimum" where the rows hold their key
    NoKey,         // an empty key field where the rows hold one: sensor numbers
    Data,          // anything else: a reading, or a line a message names
};

// Lines under the header line that can belong to it: a second line of names
// (WeatherLink), units, and one more (the processing line of a Campbell TOA5
// file). Beyond, a line is data, and gets values or a message.
constexpr std::size_t mostLinesUnderHeader = 3;

// Where a line stands, which says what it can be beyond empty, separators,
// a comment or data.
enum class LineAt {
    FirstLine,             // of an input: a sep= line, names or data
    BeforeData,            // names or data
    UnderHeader,           // units or data
    UnderHeaderAfterEmpty, // units, names (another table) or data
    AfterEmpty,            // in the data, after an empty line: names (another table) or data
    InData,                // data; a row of statistics or without a key where the input has a key
};

// Whether the first field is a key the data rows fill (a number, a date or a
// time) where the first column is not chosen: told by the first data row
// whose first field holds something.
enum class KeyField { Undecided, Yes, No };

// The rules that tell the kinds apart, each in one place.
class LineClassifier
{
  public:
    LineClassifier(const Auswahl &auswahl, const MissingMarks &marks)
        : auswahl_(auswahl), marks_(marks)
    {
    }

    // The dialect's separator is the input's, or unknown before its first line.
    LineKind classify(std::string_view line, LineAt at, const Dialect &dialect, KeyField key);

    // The names rule: none of the chosen fields that the line has is a
    // number, and one of them at least holds text that is no declared mark
    // of a missing reading. Units hold no digit at all: "2.6 °C" is a
    // reading with its unit, a date a reading too.
    bool holdsNames(const std::vector<Field> &fields, Separator separator, bool units) const;

    // Whether a field of the line is a number: a table's row, not a footer.
    bool holdsNumber(std::string_view line, const Dialect &dialect);

  private:
    const Auswahl &auswahl_;
    const MissingMarks &marks_;
    FieldSplitter splitter_;
};

// The kinds that go on to the line processor and are handed with the line.
inline bool isRowKind(LineKind kind)
{
    return kind == LineKind::Comment || kind == LineKind::Statistics || kind == LineKind::NoKey ||
           kind == LineKind::Data;
}

#endif
