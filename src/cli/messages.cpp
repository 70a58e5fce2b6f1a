// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "messages.h"

const char *groessenName(Groesse g)
{
    switch (g) {
    case Groesse::Temperatur:
        return "temperature";
    case Groesse::Hoehe:
        return "altitude";
    case Groesse::Luftdruck:
        return "pressure";
    case Groesse::Feuchte:
        break;
    }
    return "humidity";
}

std::string fieldPrefix(std::size_t column, Groesse g)
{
    return "field " + std::to_string(column) + " (" + groessenName(g) + "): ";
}

std::string entryName(std::size_t number)
{
    return "entry " + std::to_string(number);
}

std::string entryPrefix(Groesse g)
{
    return entryName(std::size_t(g) + 1) + " (" + groessenName(g) + "): ";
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
    return std::to_string(n) + (n == 1 ? " line" : " lines");
}

std::string linesHave(std::size_t n, std::size_t first)
{
    if (n == 1)
        return "line " + std::to_string(first) + " has";
    return countedLines(n) + " (the first: line " + std::to_string(first) + ") have";
}
