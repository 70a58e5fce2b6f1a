// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_LINES_H
#define BRUMO_LINES_H

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// What a LineReader hands its lines to.
class LineSink
{
  public:
    virtual ~LineSink() = default;
    // One line of UTF-8 text, without its line end, and its number from 1.
    // The line stays valid until batchDone(). Returns false to stop reading.
    virtual bool line(std::string_view line, std::size_t number) = 0;
    // A line that cannot be read at all, and why; it is not handed over.
    virtual void unreadable(std::size_t number, const std::string &why) = 0;
    // Every line of one read has been handed over; they stay valid until now.
    virtual void batchDone() {}
    // The next read would wait for the input: whatever is ready should be
    // shown now.
    virtual void aboutToWait() = 0;
};

// How reading one input ended.
struct ReadEnd {
    int error = 0; // the errno of a failed read
    // Why the input is no text at all, as its first bytes tell; nothing was
    // handed over, and a pipe or terminal was read to its end. A packed
    // input says how to unpack it where the reader knows the file's name:
    // a %s in notText stands for it.
    std::string notText;
};

// Reads a file descriptor line by line, as text in UTF-8, whatever a
// spreadsheet saved: a UTF-8 byte order mark is dropped; UTF-16 with its
// byte order mark is converted; an input that is not UTF-8 is read as
// Windows-1252 from its first line that is not. Lines end with LF or CR LF,
// or with CR alone where the first block read has no LF (Excel for Mac); a
// CR elsewhere is part of its line. Memory grows only with the longest line,
// never with the number of lines.
class LineReader
{
  public:
    static constexpr std::size_t longest = std::size_t(1) << 20;

    // Reads fd to its end, or until a line stops it; standardInput: fd is
    // the program's standard input, which messages cannot name as a file.
    ReadEnd read(int fd, LineSink &sink, bool standardInput = false);

  private:
    std::vector<char> buffer_ = std::vector<char>(std::size_t(1) << 18);
    std::vector<char> raw_;             // UTF-16 not yet converted
    std::deque<std::string> converted_; // lines read as Windows-1252, until batchDone
};

#endif
