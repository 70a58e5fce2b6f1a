// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_ZAHLTEXT_H
#define BRUMO_ZAHLTEXT_H

#include <cstddef>
#include <string>

// The text a number is shown and exported as: the value widened to double,
// written by a stream with default settings (%g, six significant digits),
// always with a decimal point whatever the user's locale.
std::string zahlText(float value);

// The room zahlTextIn needs at out: it writes at most 12 characters, but
// stores whole 64-bit words, so the last one may reach past the text.
inline constexpr std::size_t zahlTextPlatz = 16;

// The same text made in memory, without a stream, for many values at once,
// the same for every float. Returns the end of the text.
char *zahlTextIn(char *out, float value);

#endif
