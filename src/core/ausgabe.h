// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_AUSGABE_H
#define BRUMO_AUSGABE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A message on standard error, after brumo-calc's name.
void meldung(std::string_view text);

// Output through one buffer: memory does not grow with the input, and a
// write error ends the program (quietly when the reader has gone away).
// Without a file descriptor it keeps everything, messages in their place,
// until another Ausgabe takes it over.
class Ausgabe
{
  public:
    explicit Ausgabe(int fd = 1) : fd_(fd) {}

    // Room for n bytes at the returned place; fertig() says where they end.
    char *platz(std::size_t n)
    {
        if (puffer_.size() - fuellung_ < n)
            mehrPlatz(n);
        return puffer_.data() + fuellung_;
    }
    void fertig(char *end)
    {
        fuellung_ = static_cast<std::size_t>(end - puffer_.data());
    }
    void text(std::string_view s);
    // A message, after everything before it.
    void meldung(const std::string &text);
    // Writes out what is buffered.
    void leeren();
    // Writes what a keeping Ausgabe holds, messages in their place, and empties it.
    void uebernimm(Ausgabe &gehalten);

  private:
    void mehrPlatz(std::size_t n);
    void schreibe(const char *p, std::size_t n);

    int fd_;
    std::vector<char> puffer_ = std::vector<char>(std::size_t(1) << 16);
    std::size_t fuellung_ = 0;
    std::vector<std::pair<std::size_t, std::string>> meldungen_; // kept ones, and where
};

#endif
