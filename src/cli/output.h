// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_OUTPUT_H
#define BRUMO_OUTPUT_H

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A message on standard error (or fd), after brumo-calc's name.
void report(std::string_view text, int fd = 2);

// Output through one buffer: memory does not grow with the input, and a
// write error ends the program (quietly when the reader has gone away).
// Made with keepAll instead of a file descriptor, it keeps everything,
// messages in their place, until another Output takes it over.
class Output
{
  public:
    static constexpr int keepAll = -1;

    // Rows to fd, messages to errorFd.
    explicit Output(int fd = 1, int errorFd = 2) : fd_(fd), errorFd_(errorFd) {}

    // Room for n bytes at the returned place; commit() says where they end.
    char *reserve(std::size_t n)
    {
        if (buffer_.size() - used_ < n)
            grow(n);
        return buffer_.data() + used_;
    }
    void commit(char *end)
    {
        used_ = static_cast<std::size_t>(end - buffer_.data());
    }
    void text(std::string_view s);
    // A message, after everything before it.
    void message(const std::string &text);
    // Writes out what is buffered.
    void flush();
    // Writes what a keeping Output holds, messages in their place, and empties it.
    void takeOver(Output &kept);

  private:
    void grow(std::size_t n);
    void write(const char *p, std::size_t n);

    int fd_;
    int errorFd_;
    std::vector<char> buffer_ = std::vector<char>(std::size_t(1) << 16);
    std::size_t used_ = 0;
    std::vector<std::pair<std::size_t, std::string>> messages_; // kept ones, and where
};

#endif
