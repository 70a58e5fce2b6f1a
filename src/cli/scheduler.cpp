// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "scheduler.h"

#include <system_error>

Scheduler::~Scheduler()
{
    if (thread_.joinable()) {
        stop_ = true;
        start_.release();
        thread_.join();
    }
}

void Scheduler::work(const std::vector<PendingLine> &lines, const RowContext &c,
                     LineProcessor &main)
{
    const std::size_t n = lines.size();
    std::size_t half = n;
#ifdef BRUMO_FUZZ_ONE_THREAD
    // Two threads would bump the fuzzer's coverage counters at once, so an
    // input could be new on one run and not on the next. The second half
    // takes the same way here, on this thread, before the first.
    if (n >= twoThreadsFrom) {
        half = n / 2;
        context_ = c;
        for (const PendingLine *l = lines.data() + half; l != lines.data() + n; ++l)
            side_.line(context_, l->text, l->number, l->kind);
        for (std::size_t i = 0; i < half; ++i)
            main.line(c, lines[i].text, lines[i].number, lines[i].kind);
        out_.takeOver(kept_);
        return;
    }
#endif
    if (n >= twoThreadsFrom && !noThread_ && !thread_.joinable()) {
        try {
            thread_ = std::thread(&Scheduler::helper, this);
        } catch (const std::system_error &) {
            noThread_ = true; // one thread does it all
        }
    }
    if (n >= twoThreadsFrom && thread_.joinable()) {
        half = n / 2;
        from_ = lines.data() + half;
        to_ = lines.data() + n;
        context_ = c;
        start_.release();
    }
    for (std::size_t i = 0; i < half; ++i)
        main.line(c, lines[i].text, lines[i].number, lines[i].kind);
    if (half < n) {
        done_.acquire();
        out_.takeOver(kept_);
    }
}

void Scheduler::helper()
{
    while (true) {
        start_.acquire();
        if (stop_)
            return;
        for (const PendingLine *l = from_; l != to_; ++l)
            side_.line(context_, l->text, l->number, l->kind);
        done_.release();
    }
}
