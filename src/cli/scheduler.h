// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_SCHEDULER_H
#define BRUMO_SCHEDULER_H

#include "lineprocessor.h"
#include "output.h"
#include "rows.h"

#include <cstddef>
#include <semaphore>
#include <string_view>
#include <thread>
#include <vector>

// A line read and not yet worked on.
struct PendingLine {
    std::string_view text;
    std::size_t number;
    LineKind kind;
};

// Works on many lines in two halves, the second on a second thread, and
// writes the rows and messages of both in the order of the lines.
//
// The second thread touches only what a call of work() hands it: its own
// LineProcessor and Output, its half of the lines, and a copy of the context
// (with the Auswahl it points to). work() returns only once that half is
// done, so between calls the caller may change anything, and during a call
// it changes nothing: the thread never sees a change half made.
class Scheduler
{
  public:
    explicit Scheduler(Output &out) : out_(out) {}
    ~Scheduler();
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;

    // Fewer lines at once are not worth a second thread.
    static constexpr std::size_t twoThreadsFrom = 64;

    // The rows of the lines, the first half by main, which writes to the
    // Output given at construction.
    void work(const std::vector<PendingLine> &lines, const RowContext &c, LineProcessor &main);

    InputTally takeTally()
    {
        return side_.takeTally();
    }

  private:
    void helper();

    Output &out_;
    Output kept_{Output::keepAll}; // the second half's, until the first is out
    LineProcessor side_{kept_};
    std::thread thread_;
    bool noThread_ = false;
    std::binary_semaphore start_{0}, done_{0};

    // The job, set before start_ is released and left alone until done_.
    const PendingLine *from_ = nullptr, *to_ = nullptr;
    RowContext context_;
    bool stop_ = false;
};

#endif
