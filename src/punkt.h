// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_PUNKT_H
#define BRUMO_PUNKT_H

#include <string>
#include <string_view>

// One point of brumo-calc's input: temperature, altitude, sea-level pressure
// and relative humidity, each as written and as the engine takes it.
struct Punkt {
    std::string_view text[4];
    float wert[4];
};

// Whether text is written as a number: optional sign, digits, optionally a
// point and digits, optionally an exponent. Says nothing about its range.
bool istZahl(std::string_view text);

// Reads one number, rounded to the nearest single-precision value. On failure
// returns false and says in why what was found and what was expected.
bool leseZahl(std::string_view text, float &wert, std::string &why);

// Reads the four numbers of one line (no line end). Fields are separated by
// blanks, tabs, semicolons or commas; one separator may end the line. On
// failure returns false and says in why which field is wrong and how.
bool lesePunkt(std::string_view zeile, Punkt &punkt, std::string &why);

// What the four fields hold, for messages.
extern const char *const groesse[4];

#endif
