// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// brumo-calc: Brumo's values for many points at once, one line per point.

#include "calc.h"
#include "i18n.h"

#include <unistd.h>

int main(int argc, char **argv)
{
    useUserLanguage();
    return brumoCalc(std::vector<std::string_view>(argv + 1, argv + argc), STDOUT_FILENO,
                     STDERR_FILENO);
}
