// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_FELDER_H
#define BRUMO_FELDER_H

#include <string>
#include <string_view>
#include <vector>

// What separates the fields of a line. Blanks are runs of blanks and tabs, as
// awk splits; the others separate one field from the next at every
// occurrence, as cut splits, so that empty fields keep their place.
enum class Trenner { Leer, Semikolon, Komma, Tab };

// The separator a line uses, looking past quoted text: a semicolon wins, then
// a tab, then a comma, unless the line has blanks and every comma stands
// between two digits: decimal commas, as in "18,5 120 1008,2 71".
Trenner trennerVon(std::string_view zeile);

struct Feld {
    std::string_view text; // without the quotes, "" turned into "
    bool zitiert = false;  // written in quotes, so it cannot hold a separator
};

// One line split into fields. A field whose first character other than a
// blank is a quote runs to the matching quote, separators and all, with ""
// standing for one quote (RFC 4180); a quote left open takes the rest of the
// line. The fields stay valid until the next call.
class Felder
{
  public:
    // At most hoechstens fields; the rest of the line is left unsplit.
    const std::vector<Feld> &teile(std::string_view zeile, Trenner trenner,
                                   std::size_t hoechstens = std::size_t(-1));

    const std::vector<Feld> &felder() const
    {
        return felder_;
    }

  private:
    std::vector<Feld> felder_;
    std::string entzitiert_;
};

// Whether a number in a field may use a comma as its decimal mark: wherever
// the comma cannot be the separator.
inline bool kommaErlaubt(Trenner trenner, const Feld &feld)
{
    return trenner != Trenner::Komma || feld.zitiert;
}

// Writes a field for a semicolon-separated line: as it is, or in quotes with
// quotes doubled when it holds a semicolon or a quote. Returns the end; out
// needs room for 2 * text.size() + 2.
char *schreibeFeld(char *out, std::string_view text);

// Whether a field must be quoted in a semicolon-separated line.
bool brauchtZitat(std::string_view text);

#endif
