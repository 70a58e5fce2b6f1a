// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_PUNKT_H
#define BRUMO_PUNKT_H

#include <array>
#include <cstddef>
#include <string_view>

// The four quantities of a point, in the order brumo-calc takes them.
enum class Groesse { Temperatur, Hoehe, Luftdruck, Feuchte };
inline constexpr std::array<Groesse, 4> groessen{Groesse::Temperatur, Groesse::Hoehe,
                                                 Groesse::Luftdruck, Groesse::Feuchte};

// One point of brumo-calc's input: each quantity as written and as the
// engine takes it.
struct Punkt {
    std::array<std::string_view, 4> texte;
    std::array<float, 4> werte;

    std::string_view &text(Groesse g)
    {
        return texte[std::size_t(g)];
    }
    std::string_view text(Groesse g) const
    {
        return texte[std::size_t(g)];
    }
    float &wert(Groesse g)
    {
        return werte[std::size_t(g)];
    }
    float wert(Groesse g) const
    {
        return werte[std::size_t(g)];
    }
};

#endif
