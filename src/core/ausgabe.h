// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_AUSGABE_H
#define BRUMO_AUSGABE_H

#include <cstddef>
#include <string_view>
#include <vector>

// A message on standard error, after brumo-calc's name.
void meldung(std::string_view text);

// Output through one buffer: memory does not grow with the input, and a
// write error ends the program (quietly when the reader has gone away).
class Ausgabe
{
  public:
    explicit Ausgabe(int fd = 1) : fd_(fd) {}

    // Room for n bytes at the returned place; fertig() says where they end.
    char *platz(std::size_t n)
    {
        if (puffer_.size() - fuellung_ < n) {
            leeren();
            if (puffer_.size() < n)
                puffer_.resize(n);
        }
        return puffer_.data() + fuellung_;
    }
    void fertig(char *end)
    {
        fuellung_ = static_cast<std::size_t>(end - puffer_.data());
    }
    void text(std::string_view s);
    bool leer() const
    {
        return fuellung_ == 0;
    }
    // Writes out what is buffered.
    void leeren();

  private:
    int fd_;
    std::vector<char> puffer_ = std::vector<char>(std::size_t(1) << 16);
    std::size_t fuellung_ = 0;
};

#endif
