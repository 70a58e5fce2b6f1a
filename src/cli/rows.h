// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_ROWS_H
#define BRUMO_ROWS_H

#include "auswahl.h"
#include "druckart.h"
#include "fields.h"
#include "messages.h"
#include "output.h"
#include "punkt.h"
#include "werte.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Lines of one kind: how many, and the first of them.
struct LineCount {
    std::size_t lines = 0;
    std::size_t first = 0;
    void add(std::size_t number)
    {
        if (lines++ == 0 || number < first)
            first = number;
    }
    void add(const LineCount &other)
    {
        if (other.lines && (lines == 0 || other.first < first))
            first = other.first;
        lines += other.lines;
    }
};

// What a RowWriter needs to know about the run and the input being read. It
// is handed to every call and not changed while a call runs.
struct RowContext {
    const Auswahl *auswahl = nullptr;
    const MissingMarks *marks = nullptr;
    ExitStatus *status = nullptr; // shared by both threads
    // How the input is written. With --fields (whole lines) the lines are
    // passed through with their values.
    Dialect dialect;
    // The fields a passed row has before its values: the header's.
    std::size_t width = 0;
    bool asList = false;
    bool decimalComma = false;
    // The pressure is the station's (--station-pressure).
    bool ortsdruck = false;
    // Values no weather has had are counted (not --no-plausibility).
    bool plausibility = true;
    // The header's name states the unit of the quantity's column: no
    // warning guesses another.
    std::array<bool, 4> einheitBenannt{};
    // Which pressure the pressure column's name states: where it says sea
    // level, no warning takes it for the station's.
    Druckart druckBenannt = Druckart::Unbekannt;
    // The first field is no chosen column and the input's first data line
    // has a number or a time there: a word there makes a row of statistics.
    bool keyField = false;
    // The input in messages; empty for a point from the command line.
    std::string inputName;
};

// A line that goes out as it came with --fields: how many fields it has and
// where the first RowContext::width of them end. Not so (yes false) where a
// field needs quotes in the output or the fields are blank-separated.
struct AsItCame {
    bool yes = false;
    std::size_t count = 0;
    std::size_t cut = 0;
    static AsItCame scan(const RowContext &c, std::string_view line);
};

// Writes the rows, or the blocks of the list, from the values it is given.
class RowWriter
{
  public:
    explicit RowWriter(Output &out) : out_(out) {}

    // The row, or the block of the list, of one point.
    void write(const RowContext &c, const Punkt &p, const Werte &w);
    // A row of --fields: the line with the header's width, then its values
    // (w) or empty fields (no w).
    void passedRow(const RowContext &c, std::string_view line, const AsItCame &asItCame,
                   const std::vector<Field> &fields, const Werte *w, std::size_t number);

    // Passed rows with more fields than the header that hold text, since
    // the last call.
    LineCount takeLonger()
    {
        return std::exchange(longer_, LineCount{});
    }

  private:
    void list(const RowContext &c, const Punkt &p, const Werte &w);
    void listLine(std::string_view caption, std::string_view value);

    Output &out_;
    std::size_t listed_ = 0;
    LineCount longer_;
};

// The lines of column names and units before four-column rows.
// The pressure column is named for the station's with ortsdruck.
// The units row names the units the readings were read in.
void writePlainHeader(Output &out, bool ortsdruck, const Einheiten &einheiten);

// The same before --fields rows: the input's own column names (or, where
// the input has none, made-up ones) for the first width columns, then the
// values'.
void writePassThroughHeader(Output &out, const Auswahl &auswahl,
                            const std::vector<std::string> &names, bool hasNames, std::size_t width,
                            bool ortsdruck);

#endif
