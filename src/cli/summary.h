// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_SUMMARY_H
#define BRUMO_SUMMARY_H

#include "lineprocessor.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The wording of what the read loop says about an input as a whole or about
// a block of its lines, so that the loop itself only decides when.

// A message and the line it is about (0: the input as a whole).
struct Said {
    std::size_t line = 0;
    std::string text;
};

// What is said once about an input's lines when it ends, in the order said.
// The width of passed rows was set by widthFrom ("the header line of a.csv"),
// or, where that is empty, by this input's header line or, without names,
// its first line.
std::vector<Said> inputSummary(const InputTally &t, const std::string &widthFrom, bool hasNames,
                               bool ortsdruck);

// Values no surface weather has had, computed all the same: one warning for
// each quantity and likely cause, at its first line, in the order of the
// lines, with how many more there are.
std::vector<Said> plausibilityWarnings(const InputTally &t, bool ortsdruck);

// The lines before a table, left out: how many, and whether the table starts
// with a line of names (which --header-line can name).
std::string tableStartsHere(std::size_t before, std::size_t line, bool names);

// A line of names after an empty line, with a table under it.
std::string otherTableStartsHere(std::size_t line);

#endif
