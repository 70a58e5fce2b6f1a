// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_LINES_H
#define BRUMO_LINES_H

#include <cstddef>
#include <string_view>
#include <vector>

// What a LineReader hands its lines to.
class LineSink
{
  public:
    virtual ~LineSink() = default;
    // One line, without its line end (LF or CR LF), and its number from 1.
    // The line stays valid until batchDone(). Returns false to stop reading.
    virtual bool line(std::string_view line, std::size_t number) = 0;
    // A line longer than LineReader::longest bytes, which is not kept.
    virtual void tooLong(std::size_t number) = 0;
    // Every line of one read has been handed over; they stay valid until now.
    virtual void batchDone() {}
    // The next read would wait for the input: whatever is ready should be
    // shown now.
    virtual void aboutToWait() = 0;
};

// Reads a file descriptor line by line. Memory grows only with the longest
// line, never with the number of lines.
class LineReader
{
  public:
    static constexpr std::size_t longest = std::size_t(1) << 20;

    // Reads fd to its end, or until a line stops it; returns 0, or the errno
    // of a failed read.
    int read(int fd, LineSink &sink);

  private:
    std::vector<char> buffer_ = std::vector<char>(std::size_t(1) << 18);
};

#endif
