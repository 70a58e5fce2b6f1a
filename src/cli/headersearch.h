// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_HEADERSEARCH_H
#define BRUMO_HEADERSEARCH_H

#include "auswahl.h"
#include "fields.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Columns chosen by name: the header is the first line that holds them all,
// a comment line too, within the first lines of an input. Until it is found,
// the line most like a header is kept for the message should none be.
class HeaderSearch
{
  public:
    // It is at the top, after a few lines of preamble at most, and input
    // that follows a log must not wait for the end.
    static constexpr std::size_t within = 100;

    void restart();

    enum class Look { Found, NotYet, GivenUp };
    // Looks at one line, split by known or by its own separator into fields.
    // Found: fields and separator are the header's.
    Look look(std::string_view line, std::size_t number, std::optional<Separator> known,
              const Auswahl &auswahl, const std::vector<Field> *&fields, Separator &separator);

    // Why no header was found, for a message after "--fields: "; given up
    // says that the search ended before the input did.
    std::string whyNone(Auswahl &auswahl, bool givenUp) const;

  private:
    FieldSplitter splitter_;
    std::size_t looked_ = 0;
    std::string bestGuess_;
    std::size_t bestGuessNames_ = 0;
    bool allHoldNumbers_ = true; // every line looked at has a field that is a number
    // For each name asked for, the first line with names that begin with it
    // or hold it ("temperature_2m (°C)" for "temperature_2m"), and those.
    struct Near {
        std::size_t line = 0;
        std::vector<std::string> names;
    };
    std::array<Near, 4> near_;
    std::array<bool, 4> seen_{}; // the name itself in some line
};

#endif
