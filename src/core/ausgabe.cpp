// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "ausgabe.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

void meldung(std::string_view text)
{
    std::string line = "brumo-calc: ";
    line.append(text);
    line += '\n';
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
}

void Ausgabe::mehrPlatz(std::size_t n)
{
    if (fd_ >= 0)
        leeren();
    if (puffer_.size() - fuellung_ < n)
        puffer_.resize(std::max(fuellung_ + n, fd_ >= 0 ? n : 2 * puffer_.size()));
}

void Ausgabe::text(std::string_view s)
{
    // More than the buffer holds goes out as it is.
    if (fd_ >= 0 && s.size() > puffer_.size()) {
        leeren();
        schreibe(s.data(), s.size());
        return;
    }
    char *p = platz(s.size());
    fertig(static_cast<char *>(std::memcpy(p, s.data(), s.size())) + s.size());
}

void Ausgabe::meldung(const std::string &text)
{
    if (fd_ < 0) {
        meldungen_.emplace_back(fuellung_, text);
        return;
    }
    // Whatever came before is written first, so that the two streams read in order.
    leeren();
    ::meldung(text);
}

void Ausgabe::leeren()
{
    if (fd_ < 0)
        return;
    schreibe(puffer_.data(), fuellung_);
    fuellung_ = 0;
}

void Ausgabe::schreibe(const char *p, std::size_t n)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd_, p + done, n - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            // A reader that has gone away wants nothing more, not a message.
            if (errno != EPIPE)
                ::meldung(std::string("write error: ") + std::strerror(errno));
            std::_Exit(1);
        }
        done += static_cast<std::size_t>(w);
    }
}

void Ausgabe::uebernimm(Ausgabe &gehalten)
{
    std::size_t von = 0;
    for (const auto &[bei, text] : gehalten.meldungen_) {
        this->text(std::string_view(gehalten.puffer_.data() + von, bei - von));
        meldung(text);
        von = bei;
    }
    this->text(std::string_view(gehalten.puffer_.data() + von, gehalten.fuellung_ - von));
    gehalten.fuellung_ = 0;
    gehalten.meldungen_.clear();
}
