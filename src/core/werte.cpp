// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "werte.h"

namespace {

std::string zeile(const char *Exportspalte::*feld)
{
    std::string text;
    for (const Exportspalte &s : exportReihenfolge) {
        text += s.*feld;
        text += ';';
    }
    return text;
}

} // namespace

const std::string &exportSpalten()
{
    static const std::string text = zeile(&Exportspalte::name);
    return text;
}

const std::string &exportEinheiten()
{
    static const std::string text = zeile(&Exportspalte::einheit);
    return text;
}
