// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "lineprocessor.h"

#include "auswahl.h"
#include "berechne.h"
#include "bereich.h"
#include "messages.h"
#include "numbers.h"
#include "text.h"

#include <algorithm>
#include <utility>
#include <vector>

// Turns each record of one input into counts and, for a data line, into a computed point. line()
// splits the record and sets comments, statistics rows and keyless lines aside. The Auswahl picks
// a data line's readings, compute() runs berechne on them, and checkPlausible() counts values
// outside the plausible spans. A data line the code cannot use is named by reject(), which also
// marks the shared ExitStatus. takeTally() hands over the counts and resets them, and
// InputTally::add merges tallies, keeping the sample text of whichever tally saw its case on the
// lowest line.
void LineProcessor::line(const RowContext &c, std::string_view line, std::size_t number,
                         LineKind kind)
{
    // A row passed through goes out as it came, separators turned into
    // semicolons, where no field needs quotes: then only the fields that are
    // read need splitting.
    const bool passed = c.dialect.wholeLines && !c.asList;
    const AsItCame asItCame = passed ? AsItCame::scan(c, line) : AsItCame{};
    // When the row goes out as it came, splitting stops after the last column the Auswahl reads
    // (letzteSpalte); std::size_t(-1) splits every field.
    const auto [fields, separator] = c.dialect.split(
        splitter_, line, asItCame.yes ? c.auswahl->letzteSpalte() : std::size_t(-1));
    switch (kind) {
    case LineKind::Comment:
        ++tally_.comments;
        writer_.passedRow(c, line, asItCame, fields, nullptr, number);
        return;
    case LineKind::Statistics:
        // The key follows the lowest line number: it is set by the first statistics row and
        // replaced only by a row numbered before the current first.
        if (!tally_.statistics.lines || number < tally_.statistics.first)
            tally_.statisticsKey.assign(trim(fields[0].text));
        tally_.statistics.add(number);
        if (passed)
            writer_.passedRow(c, line, asItCame, fields, nullptr, number);
        return;
    case LineKind::NoKey:
        // Told right under the header before the rows showed their key: a
        // reading after all where they have none.
        if (!c.keyField)
            break;
        tally_.noKey.add(number);
        if (passed)
            writer_.passedRow(c, line, asItCame, fields, nullptr, number);
        return;
    default:
        break;
    }
    Punkt p;
    std::string why;
    const Auswahl::Ergebnis read = c.auswahl->waehle(fields, separator, *c.marks, p, why);
    // Every data line counts once in lines, and the branches below and after compute() settle it
    // as a point, a missing reading or a rejection, which keeps addsUp() true.
    ++tally_.lines;
    switch (read) {
    case Auswahl::Ergebnis::Gelesen:
        break;
    // A reading declared missing is neither computed nor named, and it is not counted as rejected.
    case Auswahl::Ergebnis::Fehlt:
        ++tally_.missing;
        break;
    case Auswahl::Ergebnis::LeeresFeld:
        tally_.emptyField.add(number);
        reject(c, number, why);
        break;
    case Auswahl::Ergebnis::ZuVieleFelder:
        tally_.manyFields.add(number);
        reject(c, number, why);
        break;
    case Auswahl::Ergebnis::Fehler:
        reject(c, number, why);
        break;
    }
    Werte w;
    // compute() is tried only on a fully read line, and it can still reject: a read line whose
    // station pressure is out of range ends up rejected.
    const bool computed = read == Auswahl::Ergebnis::Gelesen && compute(c, p, number, w);
    if (computed) {
        ++tally_.points;
        // The humidity maximum is tracked only when humidity is read (column not 0), is in the
        // standard unit, and no unit was named for it, since only then can a fraction pass for per
        // cent.
        if (c.auswahl->einheiten()[Groesse::Feuchte] == Einheit::Standard &&
            c.auswahl->spalte(Groesse::Feuchte) != 0 &&
            !c.einheitBenannt[std::size_t(Groesse::Feuchte)])
            tally_.feuchteHoechstens = std::max(tally_.feuchteHoechstens, p.wert(Groesse::Feuchte));
        checkPlausible(c, p, number);
    } else if (read != Auswahl::Ergebnis::Fehlt) {
        ++tally_.rejected;
    }
    // With --fields the line keeps its row, without values where it has none.
    if (passed)
        writer_.passedRow(c, line, asItCame, fields, computed ? &w : nullptr, number);
    else if (computed)
        writer_.write(c, p, w);
}

bool LineProcessor::compute(const RowContext &c, const Punkt &p, std::size_t number, Werte &w)
{
    // A pressure at the station is where the chain starts: at altitude 0
    // the station pressure is the pressure given, and the altitude enters
    // nothing else.
    w = berechne(engine_, p.wert(Groesse::Temperatur), c.ortsdruck ? 0.0f : p.wert(Groesse::Hoehe),
                 p.wert(Groesse::Luftdruck), p.wert(Groesse::Feuchte));
    // Only a station pressure inside its range yields values; the message joins the pressure
    // field's wording with what ortsdruckAusserhalb says.
    if (ortsdruckImBereich(w.pO))
        return true;
    reject(c, number, c.auswahl->meldung(Groesse::Luftdruck) + ortsdruckAusserhalb(p, w.pO));
    return false;
}

void LineProcessor::reject(const RowContext &c, std::size_t number, const std::string &why)
{
    // failed() turns the status to 1 only while it is 0, so a 2 from wrongUsage() is never
    // lowered.
    c.status->failed();
    out_.message(wherePrefix(c.inputName, number) + why);
}

void LineProcessor::checkPlausible(const RowContext &c, const Punkt &p, std::size_t number)
{
    if (!c.plausibility)
        return;
    // Most points are what weather has: told with a few comparisons.
    const float t = p.wert(Groesse::Temperatur), h = p.wert(Groesse::Hoehe),
                pr = p.wert(Groesse::Luftdruck);
    constexpr Spanne temperatur = plausibel(Groesse::Temperatur, false);
    constexpr Spanne hoehe = plausibel(Groesse::Hoehe, false);
    constexpr Spanne druck = plausibel(Groesse::Luftdruck, false);
    // A pressure counts as possibly the station's only when the input is not station pressure
    // already and the pressure was not named as sea-level.
    const bool moeglich =
        !c.ortsdruck && c.druckBenannt != Druckart::Meereshoehe && wieOrtsdruckMoeglich(pr, h);
    if (temperatur.enthaelt(t) && hoehe.enthaelt(h) && druck.enthaelt(pr) && !moeglich)
        return;
    bool stationLike = false;
    if (moeglich) {
        // A station's altitude repeats on every line: its standard pressure too.
        if (h != standardFuer_) {
            standardFuer_ = h;
            standard_ = standardDruck(h);
        }
        stationLike = wieOrtsdruck(pr, h, standard_);
    }
    for (const Groesse g : groessen) {
        // A pressure that looks like the station's is left out of the implausible counts and is
        // counted in stationLike below.
        if (plausibel(g, c.ortsdruck).enthaelt(p.wert(g)) ||
            (stationLike && g == Groesse::Luftdruck))
            continue;
        const Ursache u = wahrscheinlicheUrsache(g, p.wert(g), p.text(g), c.ortsdruck, h,
                                                 c.einheitBenannt[std::size_t(g)],
                                                 c.druckBenannt == Druckart::Meereshoehe);
        InputTally::Implausible &i = tally_.implausible[InputTally::index(g, u)];
        // Only the first line of each quantity and cause sets the sample text and value that the
        // warning shows.
        if (i.count.lines == 0) {
            i.text = p.text(g);
            i.wert = p.wert(g);
        }
        i.count.add(number);
    }
    if (stationLike) {
        InputTally::Implausible &i = tally_.stationLike;
        if (i.count.lines == 0) {
            i.text = p.text(Groesse::Luftdruck);
            i.wert = p.wert(Groesse::Luftdruck);
            tally_.altitude = p.text(Groesse::Hoehe);
        }
        i.count.add(number);
    }
}

InputTally LineProcessor::takeTally()
{
    tally_.longer = writer_.takeLonger();
    // std::exchange returns the counts and leaves an empty tally, so the next call reports only
    // the lines read since this one.
    return std::exchange(tally_, InputTally{});
}

void InputTally::add(const InputTally &other)
{
    longer.add(other.longer);
    emptyField.add(other.emptyField);
    manyFields.add(other.manyFields);
    for (std::size_t k = 0; k < implausible.size(); ++k) {
        Implausible &mine = implausible[k];
        const Implausible &theirs = other.implausible[k];
        if (theirs.count.lines && (!mine.count.lines || theirs.count.first < mine.count.first)) {
            mine.text = theirs.text;
            mine.wert = theirs.wert;
        }
        mine.count.add(theirs.count);
    }
    if (other.stationLike.count.lines &&
        (!stationLike.count.lines || other.stationLike.count.first < stationLike.count.first)) {
        stationLike.text = other.stationLike.text;
        altitude = other.altitude;
    }
    stationLike.count.add(other.stationLike.count);
    if (other.statistics.lines && (!statistics.lines || other.statistics.first < statistics.first))
        statisticsKey = other.statisticsKey;
    statistics.add(other.statistics);
    noKey.add(other.noKey);
    comments += other.comments;
    lines += other.lines;
    points += other.points;
    missing += other.missing;
    rejected += other.rejected;
    feuchteHoechstens = std::max(feuchteHoechstens, other.feuchteHoechstens);
}
