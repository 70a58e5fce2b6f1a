// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// Proves zahlTextIn on every float: all 2^32 bit patterns, each compared with
// the C library's %g of the value widened to double, on every core. Prints
// progress, every mismatch and the count; exits 0 only if there is none.
//
// Usage: zahltext_alle [FIRST LAST] (bit patterns as hexadecimal, inclusive)

#include "zahltext.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

int main(int argc, char **argv)
{
    std::uint64_t first = 0, last = 0xffffffff;
    if (argc == 3) {
        first = std::strtoull(argv[1], nullptr, 16);
        last = std::strtoull(argv[2], nullptr, 16);
    } else if (argc != 1 || first > last) {
        std::fprintf(stderr, "usage: zahltext_alle [FIRST LAST]\n");
        return 2;
    }
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    constexpr std::uint64_t block = 1 << 20;
    std::atomic<std::uint64_t> next{first}, done{0}, wrong{0};
    std::mutex print;
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t total = last - first + 1;

    auto work = [&] {
        char fast[16], libc[32];
        for (std::uint64_t from; (from = next.fetch_add(block)) <= last;) {
            const std::uint64_t to = std::min(last, from + block - 1);
            for (std::uint64_t b = from; b <= to; ++b) {
                const float v = std::bit_cast<float>(static_cast<std::uint32_t>(b));
                const auto n = std::size_t(zahlTextIn(fast, v) - fast);
                const int m = std::snprintf(libc, sizeof libc, "%g", double(v));
                if (std::size_t(m) != n || std::memcmp(fast, libc, n) != 0) {
                    ++wrong;
                    const std::lock_guard lock(print);
                    std::printf("bits %08" PRIx64 ": %%g %s, zahlTextIn %.*s\n", b, libc, int(n),
                                fast);
                }
            }
            const std::uint64_t now = done += to - from + 1;
            if (now / block % 256 == 0 || now == total) {
                const std::lock_guard lock(print);
                const double s =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::fprintf(stderr, "\r%6.2f %%  %.0f s  %" PRIu64 " mismatches",
                             100.0 * now / total, s, wrong.load());
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i)
        pool.emplace_back(work);
    for (std::thread &t : pool)
        t.join();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "\n");
    std::printf("%" PRIu64 " bit patterns from %08" PRIx64 " to %08" PRIx64 ", %u threads, %.0f s: "
                "%" PRIu64 " mismatches\n",
                total, first, last, threads, s, wrong.load());
    return wrong == 0 ? 0 : 1;
}
