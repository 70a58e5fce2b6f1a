// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// brumo-calc's reading of a line, on any bytes: an accepted line holds four
// numbers, each the nearest single to what was written; a rejected one gets a
// message that shows no raw control bytes.
#include "punkt.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char *>(data), size);
    Punkt p;
    std::string why;
    if (lesePunkt(line, p, why)) {
        for (int k = 0; k < 4; ++k) {
            if (!istZahl(p.text[k]) || !std::isfinite(p.wert[k]))
                std::abort();
            const float nearest = std::strtof(std::string(p.text[k]).c_str(), nullptr);
            if (std::memcmp(&nearest, &p.wert[k], sizeof nearest) != 0)
                std::abort();
        }
        return 0;
    }
    if (why.empty())
        std::abort();
    for (const char c : why)
        if ((static_cast<unsigned char>(c) < 0x20) || c == 0x7f)
            std::abort();
    return 0;
}
