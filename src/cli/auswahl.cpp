// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "auswahl.h"

#include "numbers.h"
#include "text.h"

#include <algorithm>
#include <charconv>
#include <utility>

const char *const groesse[4] = {"temperature", "altitude", "pressure", "humidity"};

std::string feldMeldung(std::size_t column, int k)
{
    return "field " + std::to_string(column) + " (" + groesse[k] + "): ";
}

namespace {

std::string_view ohneZitat(std::string_view s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return s.substr(1, s.size() - 2);
    return s;
}

// The start of a message about entry k of the list.
std::string eintragMeldung(std::size_t k)
{
    return "entry " + std::to_string(k + 1) + " (" + groesse[k] + "): ";
}

} // namespace

Separator plainLine(std::string_view &line)
{
    line = trim(line);
    if (!line.empty() && (line.back() == ';' || line.back() == ','))
        line = trim(line.substr(0, line.size() - 1));
    const Separator t = separatorOf(line);
    return t == Separator::Tab ? Separator::Blanks : t;
}

Auswahl::Auswahl()
{
    for (std::size_t k = 0; k < 4; ++k)
        eintrag_[k].spalte = k + 1;
}

bool Auswahl::setze(std::string_view liste, std::string &why)
{
    std::vector<std::string_view> teile;
    for (std::size_t i = 0;;) {
        const std::size_t end = std::min(liste.find(',', i), liste.size());
        teile.push_back(liste.substr(i, end - i));
        if (end == liste.size())
            break;
        i = end + 1;
    }
    if (teile.size() != 4) {
        why = "expected 4 entries (temperature, altitude, pressure, humidity), got " +
              std::to_string(teile.size());
        return false;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        Eintrag e;
        std::string_view t = ohneZitat(trim(teile[k]));
        const std::string wer = eintragMeldung(k);
        if (t.empty()) {
            why = wer + "empty; expected a column number, a column name or =NUMBER";
            return false;
        }
        if (t[0] == '=') {
            std::string warum;
            e.text = trim(t.substr(1));
            if (!readNumber(e.text, e.wert, warum)) {
                why = wer + warum;
                return false;
            }
        } else if (t.find_first_not_of("0123456789") == std::string_view::npos) {
            const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), e.spalte);
            if (error != std::errc() || e.spalte == 0) {
                why = wer + "column " + std::string(t) + " does not exist; columns count from 1";
                return false;
            }
        } else {
            e.name = t;
        }
        eintrag_[k] = std::move(e);
    }
    genauVier_ = false;
    return true;
}

bool Auswahl::mitNamen() const
{
    for (const Eintrag &e : eintrag_)
        if (!e.name.empty())
            return true;
    return false;
}

bool Auswahl::loeseNamen(const std::vector<Field> &kopf, std::string &why)
{
    for (std::size_t k = 0; k < 4; ++k) {
        Eintrag &e = eintrag_[k];
        if (e.name.empty())
            continue;
        e.spalte = 0;
        for (std::size_t c = 0; c < kopf.size() && e.spalte == 0; ++c)
            if (trim(kopf[c].text) == e.name)
                e.spalte = c + 1;
        if (e.spalte == 0) {
            why = eintragMeldung(k) + "no column named " + quoted(e.name) + " in the header line";
            return false;
        }
    }
    return true;
}

std::size_t Auswahl::letzteSpalte() const
{
    std::size_t c = 0;
    for (const Eintrag &e : eintrag_)
        c = std::max(c, e.spalte);
    return c;
}

bool Auswahl::istKopf(const std::vector<Field> &fields, Separator separator) const
{
    for (const Eintrag &e : eintrag_) {
        if (e.spalte == 0 || e.spalte > fields.size())
            continue;
        const Field &f = fields[e.spalte - 1];
        if (isNumber(trim(f.text), commaIsDecimal(separator, f)))
            return false;
    }
    return true;
}

bool Auswahl::waehle(const std::vector<Field> &fields, Separator separator, Punkt &punkt,
                     std::string &why) const
{
    if (genauVier_ && fields.size() != 4) {
        why = std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
              ", expected 4: temperature, altitude, pressure, humidity";
        return false;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const Eintrag &e = eintrag_[k];
        if (e.spalte == 0) {
            punkt.text[k] = e.text;
            punkt.wert[k] = e.wert;
            continue;
        }
        if (e.spalte > fields.size()) {
            why = feldMeldung(e.spalte, int(k)) + "missing; the line has " +
                  std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields");
            return false;
        }
        const Field &f = fields[e.spalte - 1];
        punkt.text[k] = trim(f.text);
        if (!readNumber(punkt.text[k], punkt.wert[k], why, commaIsDecimal(separator, f))) {
            why = feldMeldung(e.spalte, int(k)) + why;
            return false;
        }
    }
    return true;
}
