// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "output.h"

#include "i18n.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

void report(std::string_view text, int fd)
{
    std::string line = "brumo-calc: ";
    line.append(text);
    line += '\n';
    [[maybe_unused]] const ssize_t n = ::write(fd, line.data(), line.size());
}

void Output::grow(std::size_t n)
{
    if (fd_ != keepAll)
        flush();
    if (buffer_.size() - used_ < n)
        buffer_.resize(std::max(used_ + n, fd_ != keepAll ? n : 2 * buffer_.size()));
}

void Output::text(std::string_view s)
{
    // More than the buffer holds goes out as it is.
    if (fd_ != keepAll && s.size() > buffer_.size()) {
        flush();
        write(s.data(), s.size());
        return;
    }
    char *p = reserve(s.size());
    commit(static_cast<char *>(std::memcpy(p, s.data(), s.size())) + s.size());
}

void Output::message(const std::string &text)
{
    if (fd_ == keepAll) {
        messages_.emplace_back(used_, text);
        return;
    }
    // Whatever came before is written first, so that the two streams read in order.
    flush();
    report(text, errorFd_);
}

void Output::flush()
{
    if (fd_ == keepAll)
        return;
    write(buffer_.data(), used_);
    used_ = 0;
}

void Output::write(const char *p, std::size_t n)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd_, p + done, n - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            // A reader that has gone away wants nothing more, not a message.
            if (const int error = errno; error != EPIPE)
                report(format(_("write error: %s"), {std::strerror(error)}), errorFd_);
            std::_Exit(1);
        }
        done += static_cast<std::size_t>(w);
    }
}

void Output::takeOver(Output &kept)
{
    std::size_t from = 0;
    for (const auto &[at, text] : kept.messages_) {
        this->text(std::string_view(kept.buffer_.data() + from, at - from));
        message(text);
        from = at;
    }
    this->text(std::string_view(kept.buffer_.data() + from, kept.used_ - from));
    kept.used_ = 0;
    kept.messages_.clear();
}
