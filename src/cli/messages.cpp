// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "messages.h"

#include "i18n.h"

#include <vector>

const char *groessenName(Groesse g)
{
    switch (g) {
    case Groesse::Temperatur:
        return _("temperature");
    case Groesse::Hoehe:
        return _("altitude");
    case Groesse::Luftdruck:
        return _("pressure");
    case Groesse::Feuchte:
        break;
    }
    return _("humidity");
}

std::string fieldPrefix(std::size_t column, Groesse g)
{
    // TRANSLATORS: the start of a message on a field of a line: its column and quantity.
    return format(_("field %s (%s): "), {std::to_string(column), groessenName(g)});
}

std::string entryName(std::size_t number)
{
    return format(_("entry %s"), {std::to_string(number)});
}

std::string entryPrefix(Groesse g)
{
    // TRANSLATORS: the start of a message on an entry of --fields: "entry 3" and its quantity.
    return format(_("%s (%s): "), {entryName(std::size_t(g) + 1), groessenName(g)});
}

std::string wherePrefix(std::string_view input, std::size_t line)
{
    if (input.empty())
        return {};
    std::string where(input);
    if (line)
        where += ':' + std::to_string(line);
    return where + ": ";
}

std::string countedLines(std::size_t n)
{
    return format(plural("%s line", "%s lines", n), {std::to_string(n)});
}

std::string aboutLines(std::size_t n, std::size_t first, const char *one, const char *many,
                       std::initializer_list<std::string_view> more)
{
    const std::string count = std::to_string(n), line = std::to_string(first);
    std::vector<std::string_view> args;
    if (n != 1)
        args.push_back(count);
    args.push_back(line);
    args.insert(args.end(), more.begin(), more.end());
    return format(n == 1 ? one : many, args.data(), args.size());
}
