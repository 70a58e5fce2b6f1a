// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_READLOOP_H
#define BRUMO_READLOOP_H

#include "auswahl.h"
#include "headersearch.h"
#include "invariant.h"
#include "linekind.h"
#include "lineprocessor.h"
#include "lines.h"
#include "messages.h"
#include "missing.h"
#include "output.h"
#include "rows.h"
#include "scheduler.h"
#include "summary.h"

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
    Einheiten einheiten;        // --units
    std::size_t headerLine = 0; // --header-line: the header's line, 0 to look for it
    std::size_t dataLine = 0;   // --data-line: the first data line of a table without header
    bool ortsdruck = false;     // --station-pressure, --pressure=station
    bool druckGesagt = false;   // --pressure=: which pressure, whatever the column's name says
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
    void read(int fd, const std::string &name, bool standardInput = false);

    // After the last input: the header lines of four-column rows, if no row
    // and no input that is no text came before.
    void finish();

  private:
    // The LineSink: each line is classified once, then moves the state on.
    bool line(std::string_view line, std::size_t number) override;
    void unreadable(std::size_t number, const std::string &why) override;
    void aboutToWait() override;
    void batchDone() override;

    // The input being read. Each line moves it on, in step() by its kind:
    //   FirstLine      -> BeforeData (a sep=X line; or any line, as BeforeData
    //                     would take it)
    //   FirstLine,
    //   BeforeData     -> InQuotedHeader (a quoted cell of the header goes on)
    //   InQuotedHeader -> BeforeData (the quote closed: the record is read as
    //                     the line it is)
    //   BeforeData     -> UnderHeader (the header was read)
    //                  -> InData (the first data line was read)
    //   UnderHeader    -> InData (a line that is no units line, or the most
    //                     lines under a header were read)
    //   UnderHeader,
    //   InData         -> InQuotedCell (a quoted cell goes on in the next line)
    //   InQuotedCell   -> InData (the quote closed, or the record was given up)
    //   InData         -> AfterNames (names after an empty line)
    //   AfterNames     -> OtherTable (a line with a number under them and a
    //                     few of text or comments: another table, and the
    //                     rest is left)
    //                  -> InData (an empty line, the end, or more text: the
    //                     names were a footer, read as data with the rest)
    // endOfInput() ends each state, and finish() the run.
    enum class State {
        FirstLine,
        BeforeData,
        InQuotedHeader,
        UnderHeader,
        InData,
        InQuotedCell,
        AfterNames,
        OtherTable
    };
    LineAt at() const;
    bool step(LineKind kind, std::string_view line, std::size_t number);
    void endOfInput();

    bool sample(std::string_view line, std::size_t number);
    bool endSample();
    bool opensQuote(std::string_view line, std::size_t number, State quoted);
    bool goOnQuoted(std::string_view line, std::size_t number);
    bool separatorLine(std::string_view line, std::size_t number);
    bool findHeader(std::string_view line, std::size_t number);
    void noHeader(bool givenUp);
    bool startTable(const std::vector<Field> &fields, bool names, std::size_t number);
    bool pressureAsNamed(const std::vector<Field> &header, std::size_t number);
    bool unitsAsNamed(const std::vector<Field> &header, std::size_t number);
    bool keepsComments() const;
    void record(std::string_view line, std::size_t number, LineKind kind);
    void dataLine(std::string_view line, std::size_t number, LineKind kind);
    void releaseNames();
    void passThroughHeader();
    void plainHeader();
    void workOnPending();
    void say(const std::vector<Said> &said);
    void message(std::size_t number, const std::string &why);

    Output &out_;
    const RunOptions options_;
    Auswahl auswahl_;
    LineReader reader_;
    RowContext context_;
    ExitStatus &status_;
    LineClassifier classifier_{auswahl_, options_.missing};

    // The header of passed rows (with --fields) and their width, across the
    // inputs of a run. The first input to reach its data sets both; the
    // header goes out once the lines under it and the first batch of data
    // have had their say.
    struct PassedHeader {
        bool due = true;                // nothing went out yet: an empty run still writes a header
        bool written = false;           // the header lines are out, and never again
        bool pending = false;           // decided, not yet out: names and rows wait
        std::vector<std::string> names; // while pending: the header line's fields
        // While pending: lines under the header that go out with it (units,
        // comments), and their numbers.
        std::vector<std::pair<std::string, std::size_t>> rows;
        // Without a header line: the first line's fields, until the first
        // batch has said how many of its empty fields at the end count.
        std::size_t widthUpTo = 0;
        std::string widthFrom;      // the line that set the width, for messages
        std::size_t widthInput = 0; // and its input, from 1
        bool hasNames = false;      // the input being read has a header line

        // written and pending exclude each other; only a pending header keeps
        // names and rows; the width is set (widthFrom) before anything waits
        // on it; the width's input is one read so far.
        void check(std::size_t inputs) const
        {
            BRUMO_INVARIANT(!(written && pending));
            BRUMO_INVARIANT(pending || (names.empty() && rows.empty()));
            BRUMO_INVARIANT(widthUpTo == 0 || !widthFrom.empty());
            BRUMO_INVARIANT(widthInput <= inputs && (widthInput == 0) == widthFrom.empty());
            (void)inputs; // when the invariants are not checked
        }
    };
    PassedHeader header_;
    std::size_t inputs_ = 0; // read so far, this one too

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

    State state_ = State::FirstLine;
    // At the start of an input whose columns are chosen by number, its first
    // lines are kept until they show where its table starts (and with what
    // separator), then read as if just come: until the sample is full, the
    // input ends or would keep a reader waiting.
    bool sampling_ = false;
    std::deque<std::string> sampled_; // the lines, until the next input
    std::vector<std::size_t> sampledNumbers_;
    std::size_t sampledBytes_ = 0;
    HeaderSearch headerSearch_;                 // in BeforeData, with columns chosen by name
    std::size_t linesUnderHeader_ = 0;          // in UnderHeader: the lines taken into the header
    bool afterEmpty_ = false;                   // in InData: the line before was empty
    KeyField key_ = KeyField::Undecided;        // context_.keyField, once decided
    std::string open_;                          // in InQuoted*: the record so far
    std::size_t openFrom_ = 0;                  // and its first line
    LineKind openKind_ = LineKind::Data;        // in InQuotedCell: the kind of its first line
    QuoteScanner quotes_{Separator::Semicolon}; // of open_
    // In AfterNames: the line of names and the lines of text or comments
    // under it, with their numbers and kinds, until a line decides.
    struct Held {
        std::string text;
        std::size_t number;
        LineKind kind;
    };
    std::vector<Held> held_;

    LineProcessor main_;
    FieldSplitter splitter_;
    std::vector<PendingLine> pending_;
    std::deque<std::string> joined_; // records of pending_ made of several lines
    Scheduler scheduler_;
};

#endif
