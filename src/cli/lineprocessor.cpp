// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "lineprocessor.h"

#include "auswahl.h"
#include "berechne.h"
#include "bereich.h"
#include "messages.h"

#include <vector>

void LineProcessor::line(const RowContext &c, std::string_view line, std::size_t number)
{
    // A row passed through goes out as it came, separators turned into
    // semicolons, where no field needs quotes: then only the fields that are
    // read need splitting.
    const bool passed = c.dialect.wholeLines && !c.asList;
    const AsItCame asItCame = passed ? AsItCame::scan(c, line) : AsItCame{};
    Separator separator;
    const std::vector<Field> &fields = c.dialect.split(
        splitter_, line, separator, asItCame.yes ? c.auswahl->letzteSpalte() : std::size_t(-1));
    Punkt p;
    std::string why;
    const Auswahl::Ergebnis read = c.auswahl->waehle(fields, separator, *c.marks, p, why);
    if (read == Auswahl::Ergebnis::Fehler)
        reject(c, number, why);
    Werte w;
    const bool computed = read == Auswahl::Ergebnis::Gelesen && compute(c, p, number, w);
    // With --fields the line keeps its row, without values where it has none.
    if (passed)
        writer_.passedRow(c, line, asItCame, fields, computed ? &w : nullptr, number);
    else if (computed)
        writer_.write(c, p, w);
}

bool LineProcessor::compute(const RowContext &c, const Punkt &p, std::size_t number, Werte &w)
{
    w = berechne(engine_, p.wert(Groesse::Temperatur), p.wert(Groesse::Hoehe),
                 p.wert(Groesse::Luftdruck), p.wert(Groesse::Feuchte));
    if (ortsdruckImBereich(w.pO))
        return true;
    reject(c, number, c.auswahl->meldung(Groesse::Luftdruck) + ortsdruckAusserhalb(p, w.pO));
    return false;
}

void LineProcessor::reject(const RowContext &c, std::size_t number, const std::string &why)
{
    c.status->failed();
    out_.message(wherePrefix(c.inputName, number) + why);
}
