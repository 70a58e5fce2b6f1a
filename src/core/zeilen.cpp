// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "zeilen.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace {

// Whether a read of fd would have to wait: a terminal or a pipe with nothing
// in it yet. A file never waits.
bool mussWarten(int fd)
{
    pollfd p{fd, POLLIN, 0};
    int n;
    while ((n = ::poll(&p, 1, 0)) < 0 && errno == EINTR) {
    }
    return n == 0;
}

} // namespace

int Zeilenleser::lies(int fd, Zeilenempfaenger &empfaenger)
{
    std::size_t nr = 0;
    std::size_t belegt = 0; // the start of an unfinished line, at the front
    bool zuLang = false;    // the current line is being skipped
    auto liefere = [&](const char *p, std::size_t n) {
        ++nr;
        if (n > 0 && p[n - 1] == '\r')
            --n;
        bool weiter = true;
        if (zuLang || n > laengste)
            empfaenger.zuLang(nr);
        else
            weiter = empfaenger.zeile(std::string_view(p, n), nr);
        zuLang = false;
        return weiter;
    };

    while (true) {
        if (belegt == puffer_.size()) {
            // The line does not fit: room for one of the longest lines with
            // CR LF, and beyond that it is skipped.
            if (puffer_.size() < laengste + 2) {
                puffer_.resize(std::min(puffer_.size() * 2, laengste + 2));
            } else {
                zuLang = true;
                belegt = 0;
            }
        }
        if (mussWarten(fd))
            empfaenger.warten();
        const ssize_t n = ::read(fd, puffer_.data() + belegt, puffer_.size() - belegt);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;

        char *const p = puffer_.data();
        const std::size_t ende = belegt + static_cast<std::size_t>(n);
        std::size_t start = 0;
        std::size_t suche = belegt;
        while (const auto *nl =
                   static_cast<const char *>(std::memchr(p + suche, '\n', ende - suche))) {
            const auto pos = static_cast<std::size_t>(nl - p);
            if (!liefere(p + start, pos - start)) {
                empfaenger.gelesen();
                return 0;
            }
            start = suche = pos + 1;
        }
        empfaenger.gelesen();
        belegt = ende - start;
        if (start > 0 && belegt > 0)
            std::memmove(p, p + start, belegt);
    }
    if (zuLang || belegt > 0) {
        liefere(puffer_.data(), belegt);
        empfaenger.gelesen();
    }
    return 0;
}
