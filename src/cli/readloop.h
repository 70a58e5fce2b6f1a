// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_READLOOP_H
#define BRUMO_READLOOP_H

#include "auswahl.h"
#include "headersearch.h"
#include "lineprocessor.h"
#include "lines.h"
#include "messages.h"
#include "missing.h"
#include "output.h"
#include "rows.h"
#include "scheduler.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the command line asks of a run: how to read and what to write.
struct RunOptions {
    bool asList = false;
    bool withHeader = true;
    bool decimalComma = false;
    // The columns to read; without, four-number lines give four-column rows.
    std::optional<Auswahl> columns;
    MissingMarks missing;
    std::size_t headerLine = 0; // --header-line: the header's line, 0 to look for it
    bool ortsdruck = false;     // --station-pressure
    bool plausibility = true;   // not --no-plausibility
};

// brumo-calc's inputs read line by line: on each input, a first line sep=X,
// then the header line (looked for where columns are chosen by name), then
// every data line handed on in batches, a record with a line break in a
// quoted cell joined into one.
class ReadLoop : private LineSink
{
  public:
    // What went wrong goes to status.
    ReadLoop(Output &out, RunOptions options, ExitStatus &status);

    // The row of one point given on the command line.
    void point(const Punkt &p);

    // Reads one input to its end, name naming it in messages.
    void read(int fd, const std::string &name);

    // After the last input: the header lines of four-column rows, if no row
    // and no input that is no text came before.
    void finish();

  private:
    bool line(std::string_view line, std::size_t number) override;
    void unreadable(std::size_t number, const std::string &why) override;
    void aboutToWait() override;
    void batchDone() override;

    bool sample(std::string_view line, std::size_t number);
    bool endSample();
    bool beforeData(std::string_view line, std::size_t number);
    bool findHeader(std::string_view line, std::size_t number);
    void noHeader(bool givenUp);
    void startData(const std::vector<Field> &fields, bool names);
    bool keepsComments() const;
    enum class Names { Names, Units };
    bool holdsNames(std::string_view line, Names kind);
    bool headerGoesOn(std::string_view line, std::size_t number);
    bool otherTable(std::string_view line, std::size_t number);
    void passThroughHeader();
    void record(std::string_view line, std::size_t number);
    void dataLine(std::string_view line, std::size_t number);
    void decideKeyField(std::string_view line);
    void endOfInput();
    void summary(const InputTally &t);
    void implausible(const InputTally &t);
    void plainHeader();
    void workOnPending();
    void message(std::size_t number, const std::string &why);

    Output &out_;
    const RunOptions options_;
    Auswahl auswahl_;
    LineReader reader_;
    RowContext context_;
    ExitStatus &status_;

    // The run, across its inputs.
    bool headerWritten_ = false;
    bool headerDue_ = true;      // an empty run still writes the header lines
    std::size_t inputs_ = 0;     // read so far, this one too
    std::string widthFrom_;      // the line that set the width of passed rows
    std::size_t widthInput_ = 0; // and its input

    std::size_t widthUpTo_ = 0;            // without a header: the first line's fields,
                                           // until the first batch has set the width
    bool headerPending_ = false;           // the header of passed rows, not yet out
    std::vector<std::string> headerNames_; // its names
    // The lines under the header that belong to it, and their numbers.
    std::vector<std::pair<std::string, std::size_t>> headerRows_;

    // What became of the input's lines that the LineProcessor did not see:
    // with the records it counts (InputTally::records()), each line read is
    // counted once, which is checked when the input ends.
    struct LineAccount {
        std::size_t read = 0;       // handed over by the reader, unreadable ones too
        std::size_t skipped = 0;    // empty, separators only, a comment without a row of its own
        std::size_t header = 0;     // sep=, the header line, names or units under it
        std::size_t preamble = 0;   // before the header or the table: left out
        std::size_t unread = 0;     // left unread and named as a block (another table, a
                                    // quote open too long, a sep= line refused)
        std::size_t continued = 0;  // lines of a record after its first (a quoted line break)
        std::size_t unreadable = 0; // named one by one by the reader
        std::size_t others() const
        {
            return skipped + header + preamble + unread + continued + unreadable;
        }
    };
    LineAccount account_;

    // The input being read. Each line moves it on:
    //   FirstLine      -> BeforeData (a sep=X line, or the next state's first line)
    //   BeforeData     -> InQuotedHeader (a quoted cell of the header goes on)
    //   InQuotedHeader -> BeforeData (the quote closed: the record is read)
    //   BeforeData     -> UnderHeader (the header was read)
    //                  -> InData (the first data line was read)
    //   UnderHeader    -> InData (a line with a reading; the lines of units or
    //                     names before it belong to the header)
    //   InData         -> InQuotedCell (a quoted cell goes on in the next line)
    //   InQuotedCell   -> InData (the quote closed, or the record was given up)
    //   InData         -> OtherTable (names after an empty line: the rest is left)
    enum class State {
        FirstLine,
        BeforeData,
        InQuotedHeader,
        UnderHeader,
        InData,
        InQuotedCell,
        OtherTable
    };
    State state_ = State::FirstLine;
    // At the start of an input whose columns are chosen by number, its first
    // lines are kept until they show where its table starts (and with what
    // separator), then read as if just come: until the sample is full, the
    // input ends or would keep a reader waiting.
    bool sampling_ = false;
    std::deque<std::string> sampled_; // the lines, until the next input
    std::vector<std::size_t> sampledNumbers_;
    std::size_t sampledBytes_ = 0;
    HeaderSearch headerSearch_;        // in BeforeData, with columns chosen by name
    bool hasHeader_ = false;           // from InData on: whether the input had a header line
    std::size_t linesUnderHeader_ = 0; // in UnderHeader: the lines taken into the header
    bool afterEmpty_ = false;          // in InData: the line before was empty
    bool keyDecided_ = false;          // context_.keyField is set for this input
    std::string open_;                 // in InQuotedCell: the record so far
    std::size_t openFrom_ = 0;         // and its first line
    QuoteScanner quotes_{Separator::Semicolon}; // of open_

    LineProcessor main_;
    FieldSplitter splitter_;
    std::vector<PendingLine> pending_;
    std::deque<std::string> joined_; // records of pending_ made of several lines
    Scheduler scheduler_;
};

#endif
