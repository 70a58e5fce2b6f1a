// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_READLOOP_H
#define BRUMO_READLOOP_H

#include "auswahl.h"
#include "lines.h"
#include "output.h"
#include "rows.h"
#include "scheduler.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How brumo-calc writes its output, set on the command line.
struct Settings {
    bool asList = false;
    bool withHeader = true;
    bool decimalComma = false;
    // The columns to read; without, four-number lines give four-column rows.
    std::optional<Auswahl> columns;
};

// brumo-calc's inputs read line by line: the header rule on each input's
// first line, then every data line handed on in batches.
class ReadLoop : private LineSink
{
  public:
    ReadLoop(Output &out, Settings settings);

    // The lines of column names and units of four-column rows.
    void plainHeader();

    // The row of one point given on the command line.
    void point(const Punkt &p);

    // Reads one input to its end, name naming it in messages.
    void read(int fd, const std::string &name);

    // 0 if every line was read, 1 if any was not, 2 if the columns asked for
    // were not in the header line.
    int status() const;
    void fail()
    {
        if (status_ == 0)
            status_ = 1;
    }

  private:
    bool line(std::string_view line, std::size_t number) override;
    void tooLong(std::size_t number) override;
    void aboutToWait() override;
    void batchDone() override;

    void firstLine(std::string_view line, std::size_t number);
    void workOnPending();

    Output &out_;
    const Settings settings_;
    Auswahl auswahl_;
    LineReader reader_;
    RowContext context_;

    bool firstLine_ = true;
    bool headerWritten_ = false;
    int status_ = 0;
    RowWriter mainWriter_;
    FieldSplitter headerSplitter_;

    std::vector<PendingLine> pending_;
    Scheduler scheduler_;
};

#endif
