// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "summary.h"

#include "i18n.h"

#include "bereich.h"
#include "messages.h"
#include "text.h"
#include "zahltext.h"

#include <algorithm>

// Builds the messages said once when an input ends, in a fixed order: each nonempty line count
// (longer, empty field, many fields, statistics, no key), then the humidity warning, then the
// plausibility warnings, then a note when no line gave a point.
std::vector<Said> inputSummary(const InputTally &t, const std::string &widthFrom, bool hasNames,
                               bool ortsdruck)
{
    // A non-empty widthFrom wins; otherwise the width came from this input's header line when it
    // has names, or else from its first line.
    const std::string widerThan = !widthFrom.empty() ? widthFrom
                                  : hasNames         ? _("the header line")
                                                     : _("the first line");
    std::vector<Said> said;
    // Every message said here is about the input as a whole, so its line is 0; only the
    // plausibility warnings carry a line of their own.
    const auto say = [&](std::string text) { said.push_back({0, std::move(text)}); };
    // Nothing is said when a count has no lines; the singular text names the one line, while the
    // plural forms name both the count and the first line.
    if (const LineCount &n = t.longer; n.lines)
        say(aboutLines(n.lines, n.first,
                       _("line %s has more fields than %s; the extra fields follow the values"),
                       plural("%s line (the first: line %s) has more fields than %s; the extra "
                              "fields follow the values",
                              "%s lines (the first: line %s) have more fields than %s; the extra "
                              "fields follow the values",
                              n.lines),
                       {widerThan}));
    // This suggests --missing with an empty mark, since the empty field was not taken as a
    // declared gap.
    if (const LineCount &n = t.emptyField; n.lines)
        say(aboutLines(n.lines, n.first,
                       _("line %s has an empty field where a reading belongs; if empty fields "
                         "mark missing readings, say so: --missing='\"\"'"),
                       plural("%s line (the first: line %s) has an empty field where a reading "
                              "belongs; if empty fields mark missing readings, say so: "
                              "--missing='\"\"'",
                              "%s lines (the first: line %s) have an empty field where a reading "
                              "belongs; if empty fields mark missing readings, say so: "
                              "--missing='\"\"'",
                              n.lines)));
    if (const LineCount &n = t.manyFields; n.lines)
        say(aboutLines(n.lines, n.first,
                       _("line %s has more than four fields; to read four of their columns, "
                         "choose them with -f (see brumo-calc --help)"),
                       plural("%s line (the first: line %s) has more than four fields; to read "
                              "four of their columns, choose them with -f (see brumo-calc --help)",
                              "%s lines (the first: line %s) have more than four fields; to read "
                              "four of their columns, choose them with -f (see brumo-calc --help)",
                              n.lines)));
    // The statistics key from the tally is quoted into the text, so the user sees the word that
    // marked the row.
    if (const LineCount &n = t.statistics; n.lines)
        say(aboutLines(n.lines, n.first,
                       _("line %s is a row of statistics (%s) under the table, not a reading; it "
                         "gets no values"),
                       plural("%s line (the first: line %s) is a row of statistics (%s) under the "
                              "table, not a reading; it gets no values",
                              "%s lines (the first: line %s) are rows of statistics (%s) under the "
                              "table, not readings; they get no values",
                              n.lines),
                       {quoted(t.statisticsKey)}));
    if (const LineCount &n = t.noKey; n.lines)
        say(aboutLines(n.lines, n.first,
                       _("line %s has nothing in its first field, where the rows have their time "
                         "or number (sensor numbers, channel ids?): not a reading; it gets no "
                         "values"),
                       plural("%s line (the first: line %s) has nothing in its first field, where "
                              "the rows have their time or number (sensor numbers, channel "
                              "ids?): not a reading; it gets no values",
                              "%s lines (the first: line %s) have nothing in their first field, "
                              "where the rows have their time or number (sensor numbers, channel "
                              "ids?): not readings; they get no values",
                              n.lines)));
    // Computed here but inserted after the humidity warning, so that warning comes ahead of all
    // plausibility warnings.
    const std::vector<Said> warnings = plausibilityWarnings(t, ortsdruck);
    // A spreadsheet's percent cell saved as its value: 0.86 for 86 %. One reading
    // of 1 % is weather; a column of them is not.
    if (t.points >= 2 && t.feuchteHoechstens > 0 && t.feuchteHoechstens <= 1.5f)
        say(format(_("warning: %s"),
                   {_("every humidity reading lies between 0 and 1.5 %: a fraction (0.86 for "
                      "86 %)? then say so: --units=fraction")}));
    // The plausibility warnings keep the order by first line that plausibilityWarnings gave them.
    said.insert(said.end(), warnings.begin(), warnings.end());
    // Rejected lines are named one by one; lines with a declared gap are not.
    // Of an input where none gave a point, that is said once as well.
    if (!t.points && !t.missing && t.rejected > 1) {
        // TRANSLATORS: how many lines the input has ("5 lines").
        say(format(_("no line gave a point: all %s were rejected"), {countedLines(t.rejected)}));
    } else if (t.missing && !t.points) {
        // TRANSLATORS: the number of lines with a declared missing reading, then how many lines the
        // input has ("5 lines").
        std::string what = format(plural("no line gave a point: %s of %s has a reading declared "
                                         "missing",
                                         "no line gave a point: %s of %s have a reading declared "
                                         "missing",
                                         t.missing),
                                  {std::to_string(t.missing), countedLines(t.lines)});
        // The rejected lines are added only when there are any: 3 missing of 10 lines with 7
        // rejected gives "3 of 10 lines have a reading declared missing, 7 were rejected".
        if (t.rejected)
            what += format(plural(", %s were rejected", ", %s were rejected", t.rejected),
                           {std::to_string(t.rejected)});
        say(what);
    }
    return said;
}

// Gathers one warning for each nonempty count (the pressure that looks like a station's, then each
// quantity and cause), sorts them by first line and says how many more lines share each.
std::vector<Said> plausibilityWarnings(const InputTally &t, bool ortsdruck)
{
    std::vector<std::pair<LineCount, std::string>> warnings;
    // The warning about a pressure like the station's is pushed first, so after the stable sort it
    // stays ahead of any other warning with the same first line.
    if (const LineCount &n = t.stationLike.count; n.lines)
        warnings.push_back({n, format(_("%s hPa at %s m is about the air pressure at that "
                                        "height, not at sea level (the pressure at the station? "
                                        "then say so: --station-pressure)"),
                                      {quoted(t.stationLike.text), quoted(t.altitude)})});
    // The implausible counts lie flat, ursachen entries for each quantity: entry k = 2 * ursachen
    // + 1 is the third quantity's second cause.
    for (std::size_t k = 0; k < t.implausible.size(); ++k) {
        const InputTally::Implausible &i = t.implausible[k];
        if (!i.count.lines)
            continue;
        const Groesse g = groessen[k / InputTally::ursachen];
        const Ursache u = Ursache(k % InputTally::ursachen);
        // The range comes from plausibel with the same ortsdruck, so the numbers in the text match
        // the limits the reading was checked against.
        const Spanne s = plausibel(g, ortsdruck);
        // "-90 to 60 degrees Celsius"
        const char *range = g == Groesse::Temperatur ? _("%s to %s degrees Celsius")
                            : g == Groesse::Hoehe    ? _("%s to %s m")
                            : ortsdruck              ? _("%s to %s hPa at a station")
                                                     : _("%s to %s hPa at sea level");
        warnings.push_back(
            {i.count,
             // TRANSLATORS: a quantity, the reading as written, the range ("-90 to 60 degrees
             // Celsius"), the likely cause.
             format(_("%s %s is beyond what surface weather has had (%s; %s), computed all the "
                      "same"),
                    {groessenName(g), quoted(i.text),
                     format(range, {zahlText(s.von), zahlText(s.bis)}), ursacheText(u)})});
    }
    // Sorting by first line puts the warnings in the order of the lines; stable_sort keeps the
    // push order where two start on the same line.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const auto &a, const auto &b) { return a.first.first < b.first.first; });
    std::vector<Said> said;
    for (const auto &[n, what] : warnings) {
        std::string more;
        // The count excludes the line already named: four lines give "; so do 3 more lines", one
        // line gives nothing.
        if (n.lines > 1)
            more = format(plural("; so do %s more line", "; so do %s more lines", n.lines - 1),
                          {std::to_string(n.lines - 1)});
        // The first line goes with the message so the caller can say it at that line rather than
        // at the end.
        said.push_back({n.first, format(_("warning: %s"), {what + more})});
    }
    return said;
}

std::string tableStartsHere(std::size_t before, std::size_t line, bool names)
{
    const std::string left =
        format(plural("%s line before it is left out", "%s lines before it are left out", before),
               {std::to_string(before)});
    return format(
        _("warning: %s"),
        {names ? format(_("the table seems to start here, with its line of names; %s "
                          "(to say so: --header-line=%s)"),
                        {left, std::to_string(line)})
               : format(_("the table seems to start here, without a line of names; %s"), {left})});
}

// The given line goes into the suggested --header-line, so the user can read this second table on
// its own.
std::string otherTableStartsHere(std::size_t line)
{
    return format(_("another table starts here (a line of names after an empty line); its lines "
                    "are not read under the columns of the first (to read it, say where its "
                    "header is: --header-line=%s)"),
                  {std::to_string(line)});
}
