// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_INVARIANT_H
#define BRUMO_INVARIANT_H

#include <cstdio>
#include <cstdlib>

// An invariant that holds whatever the input. The sanitizer and fuzz builds
// check it and abort at its place when it breaks; the release build does
// not spend a comparison on it.
#ifdef BRUMO_CHECKED
#define BRUMO_INVARIANT(condition)                                                                 \
    ((condition)                                                                                   \
         ? void(0)                                                                                 \
         : (std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition), \
            std::abort()))
#else
#define BRUMO_INVARIANT(condition) void(0)
#endif

#endif
