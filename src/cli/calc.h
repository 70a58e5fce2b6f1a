// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_CALC_H
#define BRUMO_CALC_H

#include <string_view>
#include <vector>

// A whole run of brumo-calc on its arguments (without the program's name),
// rows to outFd and messages to errorFd; returns the exit status.
int brumoCalc(const std::vector<std::string_view> &args, int outFd, int errorFd);

#endif
