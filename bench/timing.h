// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_TIMING_H
#define BRUMO_TIMING_H

// What both benchmarks time with.

#include <algorithm>
#include <chrono>
#include <vector>

namespace timing {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double nsSince(Clock::time_point start)
{
    return secondsSince(start) * 1e9;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace timing

#endif
