// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_ROWS_H
#define BRUMO_ROWS_H

#include "auswahl.h"
#include "engine.h"
#include "fields.h"
#include "messages.h"
#include "output.h"
#include "punkt.h"
#include "werte.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // The input in messages; empty for a point from the command line.
    std::string inputName;
};

// What becomes of a data line: its row, its block of the list, or its message
// and (with --fields) its row without values. Each writer has its own engine
// and fields, so two can work at once, each into its own Output.
class RowWriter
{
  public:
    explicit RowWriter(Output &out) : out_(out) {}

    void line(const RowContext &c, std::string_view line, std::size_t number);
    // The row, or the block of the list, of one point.
    void point(const RowContext &c, const Punkt &p, std::size_t number);
    // The same in two steps: the values, or false once the point is rejected;
    // then its row.
    bool compute(const RowContext &c, const Punkt &p, std::size_t number, Werte &w);
    void write(const RowContext &c, const Punkt &p, const Werte &w);
    void reject(const RowContext &c, std::size_t number, const std::string &why);

    // Passed rows with more fields than the header that hold text: how many
    // and the first, since the last call.
    struct Longer {
        std::size_t lines = 0;
        std::size_t first = 0;
    };
    Longer takeLonger()
    {
        return std::exchange(longer_, Longer{});
    }

  private:
    // A line that goes out as it came: its fields, and where the first
    // RowContext::width of them end.
    struct AsItCame {
        bool yes = false;
        std::size_t count = 0;
        std::size_t cut = 0;
    };
    void passedRow(const RowContext &c, std::string_view line, const AsItCame &asItCame,
                   const std::vector<Field> &fields, const Werte *w, std::size_t number);
    void list(const RowContext &c, const Punkt &p, const Werte &w);
    void listLine(std::string_view caption, std::string_view value);

    Output &out_;
    FieldSplitter splitter_;
    engine engine_;
    std::size_t listed_ = 0;
    Longer longer_;
};

// The lines of column names and units before four-column rows.
void writePlainHeader(Output &out);

// The same before --fields rows: the input's own column names (or, where
// the input has none, made-up ones) for the first width columns, then the
// values'.
void writePassThroughHeader(Output &out, const Auswahl &auswahl, const std::vector<Field> &fields,
                            bool names, std::size_t width);

#endif
