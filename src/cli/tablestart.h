// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_TABLESTART_H
#define BRUMO_TABLESTART_H

#include "auswahl.h"
#include "fields.h"
#include "linekind.h"
#include "missing.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Where the table of an input starts and how its fields are separated, told
// from its first lines when the columns are chosen by number. Its readings
// are lines that have every chosen column and a number in one of them at
// least, two in a row somewhere or the last line (one line of a description
// amid others is no table); it
// starts with the first of them, or the first of the lines of names right
// above it. The
// separator is the one under which the most lines are readings. Lines before it (a title, a
// description, a block of metadata) are its preamble. A title decides nothing: neither the
// separator nor the width of the rows.
struct TableStart {
    Separator separator = Separator::Semicolon;
    std::size_t first = 0; // index of the table's first line in the sample
    bool header = false;   // that line holds names
};

// The table in a sample of lines, empty ones and comments included; none
// where no two lines in a row hold a reading.
// separator: the input's where a sep= line gave it.
std::optional<TableStart> findTable(const std::vector<std::string_view> &sample,
                                    const Auswahl &auswahl, const MissingMarks &marks,
                                    std::optional<Separator> separator = std::nullopt);

#endif
