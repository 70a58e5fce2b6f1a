// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_MESSAGES_H
#define BRUMO_MESSAGES_H

#include "punkt.h"

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The parts every message of brumo-calc is made of, in one place. (report()
// in output.h puts the program's name in front.)

// How a message names a quantity: "pressure".
const char *groessenName(Groesse g);

// The start of a message about the field in column (from 1) that holds g:
// "field 3 (pressure): ".
std::string fieldPrefix(std::size_t column, Groesse g);

// An entry of a list on the command line, counted from 1: "entry 3".
std::string entryName(std::size_t number);
// The entry of -f for g: "entry 3 (pressure): ".
std::string entryPrefix(Groesse g);

// Where a message is about: "NAME:LINE: ", "NAME: " for the whole input
// (line 0), nothing for the command line (no input).
std::string wherePrefix(std::string_view input, std::size_t line = 0);

// "1 line", "3 lines".
std::string countedLines(std::size_t n);

// A summary of n lines from line first on: one (translated) names the line
// ("line %s has ..."), many (from plural()) the count and the first ("%s
// lines (the first: line %s) have ..."); more fills what follows in both.
std::string aboutLines(std::size_t n, std::size_t first, const char *one, const char *many,
                       std::initializer_list<std::string_view> more = {});

// The exit status, from whatever went wrong on either thread: 0, 1 once
// anything was rejected or could not be read or written, 2 once the command
// line asked for what the input does not have.
class ExitStatus
{
  public:
    void failed()
    {
        int ok = 0;
        value_.compare_exchange_strong(ok, 1);
    }
    void wrongUsage()
    {
        value_ = 2;
    }
    int value() const
    {
        return value_;
    }

  private:
    std::atomic<int> value_{0};
};

#endif
