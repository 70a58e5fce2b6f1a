// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "headersearch.h"

#include "i18n.h"

#include "messages.h"
#include "numbers.h"
#include "text.h"

void HeaderSearch::restart()
{
    looked_ = 0;
    bestGuess_.clear();
    bestGuessNames_ = 0;
    allHoldNumbers_ = true;
    near_ = {};
    seen_ = {};
}

HeaderSearch::Look HeaderSearch::look(std::string_view line, std::size_t number,
                                      std::optional<Separator> known, const Auswahl &auswahl,
                                      const std::vector<Field> *&fields, Separator &separator)
{
    // A comment line is read without its mark; any other as it is.
    std::string_view text = line;
    if (const std::string_view t = trim(line); !t.empty() && t[0] == '#')
        text = trim(t.substr(1));
    separator = known ? *known : separatorOf(text);
    fields = &splitter_.split(text, separator);
    if (auswahl.hatAlleNamen(*fields))
        return Look::Found;
    // A line of separators only or a <br> tells nothing of what the lines are.
    if (isSkippedLine(line) && !isCommentLine(line))
        return ++looked_ == within ? Look::GivenUp : Look::NotYet;
    for (const Groesse g : groessen) {
        Near &n = near_[std::size_t(g)];
        const std::string &wanted = auswahl.name(g);
        if (wanted.empty())
            continue;
        if (n.line) {
            for (const Field &f : *fields)
                seen_[std::size_t(g)] = seen_[std::size_t(g)] || normalName(f.text) == wanted;
            continue;
        }
        for (const Field &f : *fields) {
            const std::string name = normalName(f.text);
            if (name == wanted)
                seen_[std::size_t(g)] = true;
            else if (name.find(wanted) != std::string::npos)
                n.names.push_back(name);
        }
        if (!n.names.empty())
            n.line = number;
    }
    // The line with the most fields that are names.
    std::size_t names = 0;
    bool numbers = false;
    for (const Field &f : *fields) {
        const std::string_view t = trim(f.text);
        const bool number = isNumber(t, commaIsDecimal(separator, f));
        names += !t.empty() && !number;
        numbers = numbers || number;
    }
    allHoldNumbers_ = allHoldNumbers_ && numbers;
    if (bestGuess_.empty() || names > bestGuessNames_) {
        bestGuess_.assign(text);
        bestGuessNames_ = names;
    }
    return ++looked_ == within ? Look::GivenUp : Look::NotYet;
}

std::string HeaderSearch::whyNone(Auswahl &auswahl, bool givenUp) const
{
    std::string why;
    for (const Groesse g : groessen) {
        const Near &n = near_[std::size_t(g)];
        if (!n.line || seen_[std::size_t(g)])
            continue;
        std::string names;
        for (std::size_t k = 0; k < n.names.size(); ++k)
            names += (k ? ", " : "") + quoted(n.names[k]);
        return entryPrefix(g) + format(_("no column named %s; line %s has %s"),
                                       {quoted(auswahl.name(g)), std::to_string(n.line), names});
    }
    if (bestGuess_.empty()) {
        why = _("the input has no header line");
    } else if (allHoldNumbers_) {
        // A station program's log as it writes it: data from the first line.
        why = _("the input has no line of names (each line holds numbers, as readings do); "
                "choose the columns by their numbers, such as -f 3,=120,5,4");
    } else {
        FieldSplitter splitter;
        const std::string_view guess = bestGuess_;
        if (auswahl.loeseNamen(splitter.split(guess, separatorOf(guess)), why))
            why = _("no line holds all the columns asked for");
    }
    if (givenUp)
        why += format(plural(" (looked for in the first %s line)",
                             " (looked for in the first %s lines)", within),
                      {std::to_string(within)});
    return why;
}
