// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "ausgabe.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

void meldung(std::string_view text)
{
    std::string line = "brumo-calc: ";
    line.append(text);
    line += '\n';
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
}

void Ausgabe::text(std::string_view s)
{
    char *p = platz(s.size());
    fertig(static_cast<char *>(std::memcpy(p, s.data(), s.size())) + s.size());
}

void Ausgabe::leeren()
{
    std::size_t done = 0;
    while (done < fuellung_) {
        const ssize_t n = ::write(fd_, puffer_.data() + done, fuellung_ - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A reader that has gone away wants nothing more, not a message.
            if (errno != EPIPE)
                meldung(std::string("write error: ") + std::strerror(errno));
            std::_Exit(1);
        }
        done += static_cast<std::size_t>(n);
    }
    fuellung_ = 0;
}
