// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_DRUCKART_H
#define BRUMO_DRUCKART_H

#include "fields.h"

#include <string>
#include <string_view>
#include <vector>

// Which pressure a column holds, where its name says so: the pressure at the
// station's height, or the one reduced to sea level.
enum class Druckart { Unbekannt, Ortsdruck, Meereshoehe };

struct Druckname {
    Druckart art = Druckart::Unbekannt;
    const char *quelle = nullptr; // whose name it is, for a message (translatable)
};

// What the column named name holds, as its source writes it: the weather
// services' and programs' own names, and the words home stations and
// loggers put in theirs (abs, rel). A name that means one pressure in one
// source and the other in another counts only beside the names that tell
// the source (header: the header line's fields).
Druckname druckart(std::string_view name, const std::vector<Field> &header);

// A column name as its meaning is looked up: lower case, without a unit in
// brackets or after " - " ("surface_pressure (hPa)" is "surface_pressure").
std::string bedeutungsname(std::string_view name);

#endif
