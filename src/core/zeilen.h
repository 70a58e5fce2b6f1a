// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_ZEILEN_H
#define BRUMO_ZEILEN_H

#include <cstddef>
#include <string_view>
#include <vector>

// What a Zeilenleser hands its lines to.
class Zeilenempfaenger
{
  public:
    virtual ~Zeilenempfaenger() = default;
    // One line, without its line end (LF or CR LF), and its number from 1.
    // The line stays valid until gelesen(). Returns false to stop reading.
    virtual bool zeile(std::string_view zeile, std::size_t nr) = 0;
    // A line longer than Zeilenleser::laengste bytes, which is not kept.
    virtual void zuLang(std::size_t nr) = 0;
    // Every line of one read has been handed over; they stay valid until now.
    virtual void gelesen() {}
    // The next read would wait for the input: whatever is ready should be
    // shown now.
    virtual void warten() = 0;
};

// Reads a file descriptor line by line. Memory grows only with the longest
// line, never with the number of lines.
class Zeilenleser
{
  public:
    static constexpr std::size_t laengste = std::size_t(1) << 20;

    // Reads fd to its end, or until a line stops it; returns 0, or the errno
    // of a failed read.
    int lies(int fd, Zeilenempfaenger &empfaenger);

  private:
    std::vector<char> puffer_ = std::vector<char>(std::size_t(1) << 18);
};

#endif
