// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_NUMBERS_H
#define BRUMO_NUMBERS_H

#include <string>
#include <string_view>

// Whether text is written as a number: optional sign, digits, optionally a
// decimal mark and digits, optionally an exponent. The decimal mark is the
// point, or the comma too where comma is set; a minus sign (U+2212) counts as
// a minus. Says nothing about its range.
bool isNumber(std::string_view text, bool comma = false);

// Length of the longest start of t that is written as a number; 0 if none.
std::size_t numberPrefix(std::string_view t, bool comma);

// Whether text is one of the error values a spreadsheet writes into a cell
// whose formula failed (#NV, #DIV/0!, #N/A, ...).
bool isSpreadsheetError(std::string_view text);
// Whether a trimmed field names a statistic of the rows above it, as the row
// under a table that a spreadsheet or a station program adds: "Minimum",
// "Mittelwert", "Total:".
bool isStatisticsWord(std::string_view text);

// Reads one number, rounded to the nearest single-precision value. On failure
// returns false and says in why what was found and what was expected.
bool readNumber(std::string_view text, float &value, std::string &why, bool comma = false);

#endif
