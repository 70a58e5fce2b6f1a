// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_LINEPROCESSOR_H
#define BRUMO_LINEPROCESSOR_H

#include "bereich.h"
#include "engine.h"
#include "fields.h"
#include "linekind.h"
#include "output.h"
#include "punkt.h"
#include "rows.h"
#include "werte.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// What an input's lines showed that is said once, at its end: counted by
// each processor, added up when the input ends.
struct InputTally {
    LineCount longer;     // passed rows with more fields than the header
    LineCount emptyField; // a chosen field empty
    LineCount manyFields; // more than four fields where four are read
    // Values no surface weather has had, by quantity and likely cause, with
    // the first: one warning for each.
    struct Implausible {
        LineCount count;
        std::string text;
        float wert = 0;
    };
    static constexpr std::size_t ursachen = std::size_t(Ursache::Anzahl);
    std::array<Implausible, 4 * ursachen> implausible;
    static std::size_t index(Groesse g, Ursache u)
    {
        return std::size_t(g) * ursachen + std::size_t(u);
    }
    // A sea-level pressure that is rather the station's; text the pressure,
    // altitude the altitude, of the first.
    Implausible stationLike;
    std::string altitude;
    // Rows of statistics under the table (not computed), and the first one's
    // first field.
    LineCount statistics;
    std::string statisticsKey;
    // Lines without the key the rows have (sensor numbers): not computed.
    LineCount noKey;
    // Every record handed over is one of: a comment's row, a row of
    // statistics, a line without a key, or a data line; and every data line one of: a point, a
    // declared gap, or a line named in a message of its own.
    std::size_t comments = 0; // comments that keep their rows
    std::size_t lines = 0;    // data lines
    std::size_t points = 0;   // computed
    std::size_t missing = 0;  // with a reading declared missing
    std::size_t rejected = 0; // named, without values
    // The highest humidity computed in per cent, -1 before the first: all
    // of them up to 1.5 are rather a fraction.
    float feuchteHoechstens = -1;

    std::size_t records() const
    {
        return comments + statistics.lines + noKey.lines + lines;
    }
    bool addsUp() const
    {
        return lines == points + missing + rejected;
    }

    void add(const InputTally &other);
};

// What becomes of a data line: split, its readings chosen, its values
// computed and checked, then written by the RowWriter, or its message. Each
// processor has its own engine, splitter and writer, so two can work at
// once, each into its own Output.
class LineProcessor
{
  public:
    explicit LineProcessor(Output &out) : out_(out), writer_(out) {}

    // A record of one of the kinds isRowKind() names.
    void line(const RowContext &c, std::string_view line, std::size_t number, LineKind kind);

    // The values of a point, or false once it is rejected (and named).
    bool compute(const RowContext &c, const Punkt &p, std::size_t number, Werte &w);
    void reject(const RowContext &c, std::size_t number, const std::string &why);

    RowWriter &writer()
    {
        return writer_;
    }

    // What the lines showed since the last call.
    InputTally takeTally();
    // Counts p's values that no weather has had, if c asks for it.
    void checkPlausible(const RowContext &c, const Punkt &p, std::size_t number);

  private:
    Output &out_;
    RowWriter writer_;
    FieldSplitter splitter_;
    engine engine_;
    InputTally tally_;
    float standardFuer_ = 0;             // the altitude of standard_
    double standard_ = standardDruck(0); // standardDruck(standardFuer_)
};

#endif
