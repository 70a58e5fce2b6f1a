// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace {

// Whether a read of fd would have to wait: a terminal or a pipe with nothing
// in it yet. A file never waits.
bool wouldWait(int fd)
{
    pollfd p{fd, POLLIN, 0};
    int n;
    while ((n = ::poll(&p, 1, 0)) < 0 && errno == EINTR) {
    }
    return n == 0;
}

} // namespace

int LineReader::read(int fd, LineSink &sink)
{
    std::size_t nr = 0;
    std::size_t kept = 0;  // the start of an unfinished line, at the front
    bool skipping = false; // the current line is being skipped
    auto deliver = [&](const char *p, std::size_t n) {
        ++nr;
        if (n > 0 && p[n - 1] == '\r')
            --n;
        bool goOn = true;
        if (skipping || n > longest)
            sink.tooLong(nr);
        else
            goOn = sink.line(std::string_view(p, n), nr);
        skipping = false;
        return goOn;
    };

    while (true) {
        if (kept == buffer_.size()) {
            // The line does not fit: room for one of the longest lines with
            // CR LF, and beyond that it is skipped.
            if (buffer_.size() < longest + 2) {
                buffer_.resize(std::min(buffer_.size() * 2, longest + 2));
            } else {
                skipping = true;
                kept = 0;
            }
        }
        if (wouldWait(fd))
            sink.aboutToWait();
        const ssize_t n = ::read(fd, buffer_.data() + kept, buffer_.size() - kept);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;

        char *const p = buffer_.data();
        const std::size_t end = kept + static_cast<std::size_t>(n);
        std::size_t start = 0;
        std::size_t search = kept;
        while (const auto *nl =
                   static_cast<const char *>(std::memchr(p + search, '\n', end - search))) {
            const auto pos = static_cast<std::size_t>(nl - p);
            if (!deliver(p + start, pos - start)) {
                sink.batchDone();
                return 0;
            }
            start = search = pos + 1;
        }
        sink.batchDone();
        kept = end - start;
        if (start > 0 && kept > 0)
            std::memmove(p, p + start, kept);
    }
    if (skipping || kept > 0) {
        deliver(buffer_.data(), kept);
        sink.batchDone();
    }
    return 0;
}
